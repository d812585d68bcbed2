#pragma once

#include <cmath>

#include "engines/chorus/filter_design.h"
#include "numeric/rounding.h"
#include "numeric/stereo.h"

/// Opens at once when either side reaches the threshold, holds, then fades both sides out.
/// It counts in frames of 44.1 kHz whatever the rate.
class NoiseGate {
public:
    NoiseGate() { setRelease(kUsualReleaseSeconds); }

    void setThreshold(float amplitude) { FThreshold = amplitude; }
    void setHold(float seconds) { FHold = Trunc(seconds * kDefaultSampleRate); }
    /// The time in which the gain falls to a tenth.
    void setRelease(float seconds) {
        FRelease = float(std::pow(kReleaseFall, 1 / (double(seconds) * kDefaultSampleRate)));
    }

    TStereo process(TStereo frame) {
        if (std::abs(frame[kLeft]) >= FThreshold || std::abs(frame[kRight]) >= FThreshold) {
            FHoldLeft = FHold;
            FGain = 1;
        }
        if (FHoldLeft > 0)
            --FHoldLeft;
        else
            FGain *= FRelease;
        return frame * FGain;
    }

private:
    static constexpr double kReleaseFall = 0.1;
    static constexpr float kUsualReleaseSeconds = 0.15f;
    static constexpr float kUsualThreshold = 0.0025f;
    static constexpr int kUsualHoldFrames = 440;  ///< about 10 ms

    float FThreshold = kUsualThreshold, FGain = 0, FRelease;
    int FHold = kUsualHoldFrames, FHoldLeft = 0;
};
