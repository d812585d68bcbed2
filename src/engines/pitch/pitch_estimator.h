#pragma once

#include <array>
#include <span>
#include <vector>

#include "numeric/fft.h"

/// The range in which a fundamental is looked for, in Hz.
constexpr float kLowestFundamental = 60, kHighestFundamental = 1500;

/// Finds the fundamental of a stretch of signal: the spectral peak whose multiples best fit the other peaks.
/// The stretch is gathered where the transform works on it, which keeps what an estimate touches small.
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

    static constexpr size_t kMostPeaks = 100;

    void Transform(size_t length);
    void ComputeMagnitudes(int endBin);
    std::span<const TPeak> FindPeaks();
    float HarmonicScore(float position);

    const float FRate;
    const TRealFFT<float>& FTransform;  ///< shared by every estimator of its size
    const int FSize, FLowestBin, FHighestBin;
    std::vector<float> FSpectrum;  ///< the samples, and then the real and imaginary part of each bin
    std::vector<float> FWork;
    std::vector<float> FMagnitudes;  ///< compressed; computed only as far up as they are read
    int FKnownMagnitudes = 0;
    std::array<TPeak, kMostPeaks> FPeaks{};
};
