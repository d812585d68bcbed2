/*
 * Measures and limits blocks of samples without keeping state between calls. IsSilent, ClipInPlace
 * and SoftClip compare magnitudes as integers through MagnitudeBits, so a not-a-number ranks above
 * the limit, while PeakAbs compares floats and passes over it.
 */
#include "dsp/kernels/levels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "dsp/audio_constants.h"

namespace {

// Orders like the magnitude, with infinity and not-a-number above every number.
int32_t MagnitudeBits(float value) { return std::bit_cast<int32_t>(value) & INT32_MAX; }

bool AnyAbove(const float* block, int count, int32_t limitBits) {
    int32_t margins = 0;
    // Both operands lie in 0..INT32_MAX, so the difference cannot overflow. It is negative just
    // for a value above the limit, and the OR keeps that sign bit.
    for (int i = 0; i < count; ++i) margins |= limitBits - MagnitudeBits(block[i]);
    return margins < 0;
}

template <class T>
void FlushTiny(T* block, int count) {
    std::replace_if(
        block, block + count, [](T value) { return std::abs(value) < kTinyThreshold; }, T{0});
}

}  // namespace

bool IsSilent(const float* block, int count, float threshold) {
    // A group is tested without branches; a loud block is still left early.
    constexpr int kGroup = 16;
    const int32_t limitBits = MagnitudeBits(threshold);
    for (; count >= kGroup; count -= kGroup, block += kGroup) {
        if (AnyAbove(block, kGroup, limitBits)) return false;
    }
    return !AnyAbove(block, count, limitBits);
}

float PeakAbs(const float* block, int count) {
    float peak = 0;
    for (int i = 0; i < count; ++i) peak = std::max(peak, std::abs(block[i]));
    return peak;
}

// For floats that are not negative, the order of the bit patterns is the order of the values.
float MaxOfTwo(float a, float b) { return std::bit_cast<int32_t>(a) > std::bit_cast<int32_t>(b) ? a : b; }

void MinInPlace(const float* src, float* dst, int count) {
    for (int i = 0; i < count; ++i) dst[i] = std::min(src[i], dst[i]);
}

void ClipInPlace(float* block, int count, float limit) {
    // The sign bit is not masked off here, so the limit must not be negative.
    const auto limitBits = std::bit_cast<int32_t>(limit);
    for (int i = 0; i < count; ++i) {
        block[i] = MagnitudeBits(block[i]) > limitBits ? std::copysign(limit, block[i]) : block[i];
    }
}

int SoftClip(float* block, int count, const TSoftClip& curve) {
    const auto thresholdBits = std::bit_cast<int32_t>(curve.Threshold);
    int clipped = 0;
    for (int i = 0; i < count; ++i) {
        if (MagnitudeBits(block[i]) <= thresholdBits) continue;
        const float excess = std::abs(block[i]) - curve.Threshold;
        // With Threshold 0.5, Range 0.5 and Rate 2, an input of 1 has an excess of 0.5 and becomes
        // 0.5 + 0.5 * (1 - e^-1), about 0.816.
        block[i] = std::copysign(curve.Threshold + curve.Range * (1 - std::exp(-excess * curve.Rate)), block[i]);
        ++clipped;
    }
    return clipped;
}

void FlushTinyFloats(float* block, int count) { FlushTiny(block, count); }

void FlushTinyDoubles(double* block, int count) { FlushTiny(block, count); }
