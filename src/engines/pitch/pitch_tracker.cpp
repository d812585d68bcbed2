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

void TPitchTracker::Process(std::span<const float> samples) {
    while (!samples.empty()) {
        const size_t count = std::min(samples.size(), FWindow - FFilled);
        std::ranges::copy(samples.first(count), FSamples.begin() + FFilled);
        samples = samples.subspan(count);
        FFilled += count;
        FUnglided += count;
        if (FFilled < FWindow) break;

        // The sample that fills the window already glides towards the new estimate.
        --FUnglided;
        Glide();
        FEstimate = FEstimator.Estimate({FSamples.data(), FWindow});
        FUnglided = 1;
        FFilled = 0;
    }
}

float TPitchTracker::Frequency() {
    Glide();
    return float(FFrequency);
}

void TPitchTracker::Glide() {
    const double kept = std::pow(FKeptPerSample, double(FUnglided));
    FFrequency =
        std::clamp<double>(FEstimate + (FFrequency - FEstimate) * kept, kLowestFundamental, kHighestFundamental);
    FUnglided = 0;
}
