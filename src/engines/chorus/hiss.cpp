#include "engines/chorus/hiss.h"

#include <atomic>

#include "numeric/simd.h"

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
    const TStereo lifted = 2 * (lfo < 0 ? TStereo{} : lfo) + 1;
    // The cookbook's peak for both sides at once, in double precision, each lane as a design of its own computes it.
    const TDouble2 gain = _mm_cvtps_pd(Twice(lifted));
    const TDouble2 alpha(FPeak.Alpha), twiceCosine(2 * FPeak.Cosine);
    const TDouble2 raised = alpha * gain, lowered = alpha / gain, scale = 1 / (1 + lowered);
    const auto single = [](TDouble2 value) { return FirstPair(_mm_cvtpd_ps(value)); };
    FFilter.setSides({.B0 = single((1 + raised) * scale),
                      .B1 = single(-twiceCosine * scale),
                      .B2 = single((1 - raised) * scale),
                      .C1 = single(twiceCosine * scale),
                      .C2 = single(-(1 - lowered) * scale)});
    FFramesSinceDesign = 0;
}
