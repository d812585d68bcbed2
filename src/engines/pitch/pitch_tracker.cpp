#include "engines/pitch/pitch_tracker.h"

#include "engines/pitch/engine_basics.h"

namespace {

constexpr double kGlideAtReferenceRate = 0.005;

}  // namespace

TPitchTracker::TPitchTracker(float rate)
    : FEstimator(rate), FKeptPerSample(1 - rate / kReferenceRate * kGlideAtReferenceRate) {}

void TPitchTracker::SetWindow(int length) {
    FWindow = length;
    FFilled = 0;
}

void TPitchTracker::Hear(std::span<const float> samples) {
    // What lies beyond the transform's reach is left out, though the window still takes as long to fill.
    const std::span<float> kept = FEstimator.Samples();
    if (FFilled < kept.size())
        std::ranges::copy(samples.first(std::min(samples.size(), kept.size() - FFilled)),
                          kept.begin() + ptrdiff_t(FFilled));
    FFilled += samples.size();
    FGlided += samples.size();
    if (FFilled < FWindow) return;

    // The sample that fills the window already glides towards the new estimate.
    FGlideStart = AfterGliding(FGlided - 1);
    FEstimate = FEstimator.Estimate(FWindow);
    FGlided = 1;
    FFilled = 0;
}

double TPitchTracker::AfterGliding(size_t samples) const {
    const double kept = std::pow(FKeptPerSample, double(samples));
    return std::clamp<double>(FEstimate + (FGlideStart - FEstimate) * kept, kLowestFundamental, kHighestFundamental);
}
