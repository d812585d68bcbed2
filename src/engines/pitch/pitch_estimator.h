#pragma once

#include <array>
#include <span>
#include <vector>

#include "numeric/fft.h"

/// The range in which a fundamental is looked for, in Hz.
constexpr float kLowestFundamental = 60, kHighestFundamental = 1500;

/// Finds the fundamental of a stretch of signal: the spectral peak whose multiples best fit the other peaks.
class TPitchEstimator {
public:
    explicit TPitchEstimator(float rate);

    /// In Hz, from at least two samples. Without any peak it repeats the lowest one that it saw last, at first 0.
    float Estimate(std::span<const float> samples);

private:
    struct TPeak {
        float Position;  ///< in bins
        float Height;
    };

    static constexpr size_t kMostPeaks = 100;

    void Transform(std::span<const float> samples);
    void ComputeMagnitudes(int endBin);
    std::span<const TPeak> FindPeaks();
    float HarmonicScore(float position);

    const float FRate;
    const TRealFFT<float> FTransform;
    const int FSize, FLowestBin, FHighestBin;
    std::vector<float> FSpectrum;  ///< real and imaginary part of each bin
    std::vector<float> FWork;
    std::vector<float> FMagnitudes;  ///< compressed; computed only as far up as they are read
    int FKnownMagnitudes = 0;
    std::array<TPeak, kMostPeaks> FPeaks{};
};
