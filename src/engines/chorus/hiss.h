#pragma once

#include <array>
#include <cstdint>

#include "engines/chorus/filters.h"

/// The noise of a bucket-brigade delay: white, under a broad peak that rises and falls with each side's LFO.
/// Every instance in a process hisses differently.
class Hiss {
public:
    Hiss();

    void setSampleRate(double rate);

    /// The next frame at full level, for LFO values in 0..1.
    TStereo next(TStereo lfo) {
        if (++FFramesSinceDesign >= kFramesPerDesign) followLfo(lfo);
        return FFilter.processSplit(TStereo{white(FStates[kLeft]), white(FStates[kRight])});
    }

private:
    static constexpr int kFramesPerDesign = 16;

    /// Uniform in -1..1.
    static float white(uint32_t& state) {
        constexpr uint32_t kMultiplier = 196314165u, kIncrement = 907633515u;
        constexpr float kFromInt32 = 0x1p-31f;
        state = state * kMultiplier + kIncrement;
        return float(int32_t(state)) * kFromInt32;
    }

    void followLfo(TStereo lfo);

    std::array<uint32_t, 2> FStates;
    BiquadShape FPeak;
    StereoBiquad FFilter;
    int FFramesSinceDesign = kFramesPerDesign;
};
