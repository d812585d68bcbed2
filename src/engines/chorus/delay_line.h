#pragma once

#include <vector>

#include "numeric/simd.h"
#include "numeric/stereo.h"

/// Both sides' recent samples, readable between them, each side at a delay of its own.
class StereoDelayLine {
public:
    StereoDelayLine() { allocate(); }

    /// Takes a new, silent ring.
    void allocate() { FBuffer.assign(kSides * (kSize + kGuard), 0); }

    void write(TStereo frame) {
        store(FWriteIndex, frame);
        if (FWriteIndex < kGuard) store(kSize + FWriteIndex, frame);
        FWriteIndex = (FWriteIndex + 1) & kMask;
    }

    /// Counts back from the next frame to be written, so 1 is the latest.
    TStereo readTap(int delay) const {
        const float* frame = at((FWriteIndex - unsigned(delay)) & kMask);
        return TStereo{frame[kLeft], frame[kRight]};
    }

    /// Four-point Hermite interpolation. Counts back from the latest frame, as far as the ring reaches.
    TStereo readInterpolated(TStereo delays) const {
        // Left, right, left, right.
        const TFloat4 place = Clamped(Twice(delays), 0, kLongestDelay);
        const TInt4 whole = xsimd::to_int(place);
        const TFloat4 fraction = place - xsimd::to_float(whole);
        const float *left = at((FWriteIndex - Lane<0>(whole) - kGuard) & kMask),
                    *right = at((FWriteIndex - Lane<1>(whole) - kGuard) & kMask);
        // From here on the first two lanes belong to the left side and the other two to the right: its two oldest
        // taps in one vector, its two newest in the other, and the cubics that weight them.
        const TFloat4 f = _mm_unpacklo_ps(fraction, fraction);
        const TFloat4 older = sides(Load<TFloat4>(left), Load<TFloat4>(right)),
                      newer = sides(Load<TFloat4>(left + kSides * kFramesPerVector),
                                    Load<TFloat4>(right + kSides * kFramesPerVector));
        const TFloat4 olderCubic{0.5f, -1.5f, 0.5f, -1.5f}, olderSquare{-0.5f, 2, -0.5f, 2},
            olderLinear{0, 0.5f, 0, 0.5f}, newerCubic{1.5f, -0.5f, 1.5f, -0.5f}, newerSquare{-2.5f, 1, -2.5f, 1},
            newerLinear{0, -0.5f, 0, -0.5f}, newerConstant{1, 0, 1, 0};
        const TFloat4 olderWeights = ((olderCubic * f + olderSquare) * f + olderLinear) * f,
                      newerWeights = ((newerCubic * f + newerSquare) * f + newerLinear) * f + newerConstant;
        // The four products of a side are summed the first with the third, the second with the fourth, then both.
        const TFloat4 sums = olderWeights * older + newerWeights * newer;
        const TFloat4 halves = _mm_shuffle_ps(sums, sums, _MM_SHUFFLE(3, 1, 2, 0));  // left, right, left, right
        const TFloat4 total = halves + TFloat4(_mm_movehl_ps(halves, halves));
        return FirstPair(total);
    }

private:
    static constexpr unsigned kSides = 2, kSize = 32768, kMask = kSize - 1;
    /// Two interleaved frames fill one four-lane vector.
    static constexpr unsigned kFramesPerVector = 2;
    /// The first frames are repeated after the end, so that four taps always lie in a row.
    static constexpr unsigned kGuard = 3;
    static constexpr float kLongestDelay = kSize - kGuard;

    const float* at(unsigned frame) const { return &FBuffer[kSides * frame]; }

    /// The left lanes of two interleaved frames in `left`, then the right lanes of those in `right`.
    static TFloat4 sides(TFloat4 left, TFloat4 right) { return _mm_shuffle_ps(left, right, _MM_SHUFFLE(3, 1, 2, 0)); }

    void store(unsigned frame, TStereo value) {
        FBuffer[kSides * frame + kLeft] = value[kLeft];
        FBuffer[kSides * frame + kRight] = value[kRight];
    }

    std::vector<float> FBuffer;
    unsigned FWriteIndex = 0;
};
