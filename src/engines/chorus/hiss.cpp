#include "engines/chorus/hiss.h"

#include <algorithm>
#include <atomic>

namespace {

constexpr double kPeakFrequency = 6500, kPeakQ = 0.25;
constexpr uint32_t kFirstSeed = 333784, kSeedsBetweenInstances = 747181, kSeedsBetweenSides = 67998;

constinit std::atomic<uint32_t> nextSeed = kFirstSeed;

}  // namespace

Hiss::Hiss() : FPeak(kPeakFrequency, kDefaultSampleRate, kPeakQ) {
    const uint32_t seed = nextSeed.fetch_add(kSeedsBetweenInstances);
    FStates = {seed, seed + kSeedsBetweenSides};
}

void Hiss::setSampleRate(double rate) {
    FPeak = BiquadShape(kPeakFrequency, rate, kPeakQ);
    FFramesSinceDesign = kFramesPerDesign;
}

void Hiss::followLfo(TStereo lfo) {
    // Only a start phase below zero takes the LFO under 0, where the peak would become unstable.
    const auto peak = [this](float value) {
        return designBiquad(BiquadType::Peaking, FPeak, 2 * std::max(value, 0.0f) + 1);
    };
    FFilter.setSides(peak(lfo[kLeft]), peak(lfo[kRight]));
    FFramesSinceDesign = 0;
}
