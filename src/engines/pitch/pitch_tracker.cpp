#include "engines/pitch/pitch_tracker.h"

#include "engines/pitch/engine_basics.h"

namespace {

constexpr double kGlideAtReferenceRate = 0.005;

}  // namespace

TPitchTracker::TPitchTracker(float rate)
    : FEstimator(rate), FSamples(kWindowCapacity), FKeptPerSample(1 - rate / kReferenceRate * kGlideAtReferenceRate) {}

void TPitchTracker::SetWindow(int length) {
    FWindow = length;
    FFilled = 0;
}

void TPitchTracker::Hear(std::span<const float> samples) {
    std::ranges::copy(samples, FSamples.begin() + FFilled);
    FFilled += samples.size();
    FGlided += samples.size();
    if (FFilled < FWindow) return;

    // The sample that fills the window already glides towards the new estimate.
    FGlideStart = AfterGliding(FGlided - 1);
    FEstimate = FEstimator.Estimate({FSamples.data(), FWindow});
    FGlided = 1;
    FFilled = 0;
}

double TPitchTracker::AfterGliding(size_t samples) const {
    const double kept = std::pow(FKeptPerSample, double(samples));
    return std::clamp<double>(FEstimate + (FGlideStart - FEstimate) * kept, kLowestFundamental, kHighestFundamental);
}
