#pragma once

#include <vector>

#include "numeric/simd.h"

/// One channel's recent samples, readable between them.
class FractionalDelayLine {
public:
    FractionalDelayLine() { allocate(); }

    /// Takes a new, silent ring.
    void allocate() { FBuffer.assign(kSize + kGuard, 0); }

    void write(float sample) {
        FBuffer[FWriteIndex] = sample;
        if (FWriteIndex < kGuard) FBuffer[kSize + FWriteIndex] = sample;
        FWriteIndex = (FWriteIndex + 1) & kMask;
    }

    /// Counts back from the next sample to be written, so 1 is the latest.
    float readTap(int delay) const { return FBuffer[(FWriteIndex - unsigned(delay)) & kMask]; }

    /// Four-point Hermite interpolation. Counts back from the latest sample, as far as the ring reaches.
    float readInterpolated(float delay) const {
        const TFloat4 place = Clamped(TFloat4(delay), 0, kLongestDelay);
        const TInt4 whole = xsimd::to_int(place);
        const TFloat4 f = place - xsimd::to_float(whole);
        // Each lane holds the cubic that weights one tap, the oldest first.
        const TFloat4 cubic{0.5f, -1.5f, 1.5f, -0.5f}, square{-0.5f, 2, -2.5f, 1}, linear{0, 0.5f, 0, -0.5f},
            constant{0, 0, 1, 0};
        const TFloat4 weights = ((cubic * f + square) * f + linear) * f + constant;
        return xsimd::hadd(weights * Load<TFloat4>(&FBuffer[(FWriteIndex - Lane<0>(whole) - kGuard) & kMask]));
    }

private:
    static constexpr unsigned kSize = 32768, kMask = kSize - 1;
    /// The first samples are repeated after the end, so that four taps always lie in a row.
    static constexpr unsigned kGuard = 3;
    static constexpr float kLongestDelay = kSize - kGuard;

    std::vector<float> FBuffer;
    unsigned FWriteIndex = 0;
};
