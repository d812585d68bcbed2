#pragma once

#include <algorithm>

#include "engines/pitch/pitch_estimator.h"

/// Follows a signal's fundamental: estimates it once per window, without overlap, and glides between estimates.
class TPitchTracker {
public:
    static constexpr int kShortestWindow = 2, kWindowCapacity = 8916;

    explicit TPitchTracker(float rate);

    /// In samples, within the limits above. The window starts again, empty.
    void SetWindow(int length);

    /// How many of `samples` the window still holds.
    size_t Limit(size_t samples) const { return std::min(samples, FWindow - FFilled); }
    /// Takes no more than Limit allows.
    void Hear(std::span<const float> samples);

    /// In Hz, `ahead` samples after the latest one heard.
    float Frequency(size_t ahead) const { return float(AfterGliding(FGlided + ahead)); }

private:
    double AfterGliding(size_t samples) const;

    TPitchEstimator FEstimator;
    size_t FWindow = kWindowCapacity, FFilled = 0;
    const double FKeptPerSample;  ///< the share of the way to the estimate that is left after a sample
    double FGlideStart = kLowestFundamental, FEstimate = kLowestFundamental;
    size_t FGlided = 0;  ///< samples since the glide started
};
