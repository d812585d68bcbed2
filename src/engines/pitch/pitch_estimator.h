#pragma once

#include <array>
#include <atomic>
#include <span>
#include <vector>

#include "numeric/fft.h"

/// The range in which a fundamental is looked for, in Hz.
constexpr float kLowestFundamental = 60, kHighestFundamental = 1500;

/// Finds the fundamental of a stretch of signal: the spectral peak whose multiples best fit the other peaks.
/// What an estimate touches is kept small, since many engines that take turns find little of theirs in the cache:
/// the stretch is gathered where the transform works on it, and what is needed only while an estimate runs is
/// shared by every estimator of one size in the process.
class TPitchEstimator {
public:
    explicit TPitchEstimator(float rate);

    /// Where the first samples of the next stretch go, as many as count; any beyond are left out.
    std::span<float> Samples() { return {FSpectrum.data() + 1, size_t(FSize)}; }
    /// In Hz, from a stretch of at least two samples that Samples() holds as far as they fit. Without any peak it
    /// repeats the lowest one that it saw last, at first 0. Samples() then holds anything.
    float Estimate(size_t length);

private:
    struct TPeak {
        float Position;  ///< in bins
        float Height;
    };

    /// Room for one estimate.
    struct TScratch {
        explicit TScratch(const TRealFFT<float>& transform);

        std::vector<float> Work;
        std::vector<float> Magnitudes;  ///< compressed; computed only as far up as they are read
    };

    /// One for each size of transform. The transform's tables never change; the room serves one estimate at a time.
    struct TShared {
        explicit TShared(int order) : Transform(order), Room(Transform) {}

        const TRealFFT<float> Transform;
        std::atomic_flag InUse;
        TScratch Room;
    };

    static TShared& SharedFor(float rate);

    static constexpr size_t kMostPeaks = 100;

    float EstimateInRoom(size_t length);
    void Transform(size_t length);
    void ComputeMagnitudes(int endBin);
    std::span<const TPeak> FindPeaks();
    float HarmonicScore(float position);

    const float FRate;
    TShared& FShared;
    const TRealFFT<float>& FTransform;
    const int FSize, FLowestBin, FHighestBin;
    std::vector<float> FSpectrum;  ///< the samples, and then the real and imaginary part of each bin
    TScratch FOwnRoom;             ///< for when an engine on another thread has the shared room
    TScratch* FRoom = nullptr;     ///< the room of the estimate that runs
    int FKnownMagnitudes = 0;
    std::array<TPeak, kMostPeaks> FPeaks{};
};
