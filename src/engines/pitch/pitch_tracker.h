#pragma once

#include "engines/pitch/pitch_estimator.h"

/// Follows a signal's fundamental: estimates it once per window, without overlap, and glides between estimates.
class TPitchTracker {
public:
    static constexpr int kShortestWindow = 2, kWindowCapacity = 8916;

    explicit TPitchTracker(float rate);

    /// In samples, within the limits above. The window starts again, empty.
    void SetWindow(int length);

    void Process(std::span<const float> samples);

    /// In Hz, as of the latest sample.
    float Frequency();

private:
    /// Makes up at once for the glide of all the samples since it last ran.
    void Glide();

    TPitchEstimator FEstimator;
    std::vector<float> FSamples;
    size_t FWindow = kWindowCapacity, FFilled = 0;
    const double FKeptPerSample;  ///< the share of the way to the estimate that is left after a sample
    double FEstimate = kLowestFundamental, FFrequency = kLowestFundamental;
    size_t FUnglided = 0;
};
