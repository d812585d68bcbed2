#pragma once

#include <algorithm>
#include <cmath>

#include "engines/pitch/engine_basics.h"
#include "engines/pitch/high_pass.h"

/// Tells a voiced signal from a noisy one by how often it crosses zero.
class TVoicingDetector {
public:
    explicit TVoicingDetector(float rate)
        : FHighPass(VoicingHighPass(rate)), FDecay(DecayFor(rate)), FFadeStep(1 / (rate * kFadeSeconds)) {}

    /// Takes the next sample and answers its voiced share, 0..1.
    float Process(float sample) {
        const float sign = FHighPass.Process(sample) >= 0 ? 1.0f : -1.0f;
        FCrossings = std::abs(sign - FSign) * kCrossingWeight + FCrossings * FDecay;
        FSign = sign;
        FVoiced = FCrossings <= kThreshold ? std::min(FVoiced + FFadeStep, 1.0f) : std::max(FVoiced - FFadeStep, 0.0f);
        return FVoiced;
    }

private:
    static constexpr float kCrossingWeight = 0.05f, kThreshold = 0.6f, kFadeSeconds = 0.015f;

    /// The quotient that serves the higher rates would pass 1 at the lower ones, and nothing would count as voiced.
    static float DecayFor(float rate) {
        constexpr double kReferenceDecay = 0.955;
        const double scale = double(kReferenceRate) / rate;
        return float(rate < kReferenceRate ? std::pow(kReferenceDecay, scale) : kReferenceDecay * scale);
    }

    TSection<float> FHighPass;
    float FDecay, FFadeStep;
    float FSign = 0, FCrossings = 0, FVoiced = 1;
};
