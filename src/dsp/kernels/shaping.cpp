/*
 * Generates curves and passes samples through lookup tables. The 16-bit shapers hand Shape16 a
 * function that turns one sample into a table entry, and Shape16 scales that entry and blends it
 * with the dry input. Mirrored tables are indexed by magnitude and offset tables from their
 * middle. Inputs beyond a table are held to its end entries, except in ShapeTable16OffsetLerp,
 * which extrapolates.
 */
#include "dsp/kernels/shaping.h"

#include <algorithm>
#include <cmath>

#include "dsp/audio_constants.h"
#include "numeric/rounding.h"

namespace {

template <class T>
float Interpolate(const T* table, int index, float fraction) {
    // Reads index + 1 even when the fraction is 0, hence the guard entry after the last one.
    return table[index] + static_cast<float>(table[index + 1] - table[index]) * fraction;
}

template <class T>
float InterpolateMirrored(const T* table, int top, float position) {
    constexpr float kIndexRange = 0x1p31f;
    const float distance = std::abs(position);
    // Written as a negated comparison so that not-a-number also returns 0; beyond this range the
    // cast to int would be undefined.
    if (!(distance < kIndexRange)) return 0;
    const int index = static_cast<int>(distance);
    // At position -2.5 this is halfway between entries 2 and 3, negated below. Past the top the
    // fraction still runs from 0 to 1 between entry top and the guard, so the curve is flat there
    // only if the two are equal.
    const float entry = Interpolate(table, std::min(index, top), distance - static_cast<float>(index));
    return position < 0 ? -entry : entry;
}

template <class TCurve>
void Shape16(const float* src, float* dst, int count, float dry, float wet, TCurve entryFor) {
    const float entryGain = wet * kInt16Scale;
    for (int i = 0; i < count; ++i) dst[i] = dry * src[i] + entryGain * static_cast<float>(entryFor(src[i]));
}

}  // namespace

void TriangleWave(const float* src, float* dst, int count, float frequency, float amplitude) {
    // From here on a float has no fraction, and stopping here keeps the cast in range.
    constexpr float kFirstWholeFloat = 0x1p23f;
    for (int i = 0; i < count; ++i) {
        // The order of the arguments matters: std::min returns its first one when the second is
        // not-a-number, so the cast below still gets a number. A phase of 1.25 gives |2 * 0.25 -
        // 1| = 0.5 times the amplitude.
        const float phase = std::min(kFirstWholeFloat, src[i] * frequency);
        dst[i] = std::abs(2 * (phase - static_cast<float>(static_cast<int>(phase))) - 1) * amplitude;
    }
}

void FillDecayRamp(float* dst, int count, float amount, float ratio) {
    // The running product is kept in double so that rounding builds up less over a long block.
    // Amount 1 and ratio 0.5 give 0, 0.5, 0.75.
    double remaining = amount;
    for (int i = 0; i < count; ++i, remaining *= ratio) dst[i] = static_cast<float>(1 - remaining);
}

void SquaredEaseOut(const float* src, float* dst, int count) {
    for (int i = 0; i < count; ++i) {
        const float eased = src[i] * (2 - src[i]);
        dst[i] = eased * eased;
    }
}

void ShapeTable16(const float* src, float* dst, int count, const int16_t* table, int top, float dry, float wet,
                  float drive) {
    const float scale = drive * static_cast<float>(top);
    Shape16(src, dst, count, dry, wet, [=](float x) {
        const int index = std::clamp(Round(x * scale), -top, top);
        // The negation happens in int, so an entry of -32768 does not overflow.
        return index < 0 ? -table[-index] : table[index];
    });
}

void ShapeTable16Lerp(const float* src, float* dst, int count, const int16_t* table, int top, float dry, float wet,
                      float drive) {
    const float scale = drive * static_cast<float>(top);
    Shape16(src, dst, count, dry, wet, [=](float x) { return InterpolateMirrored(table, top, x * scale); });
}

void ShapeTableFloatLerp(const float* src, float* dst, int count, const float* table, int top, float wet, float drive) {
    const float scale = drive * static_cast<float>(top);
    for (int i = 0; i < count; ++i) dst[i] = wet * InterpolateMirrored(table, top, src[i] * scale);
}

void ShapeTable16Offset(const float* src, float* dst, int count, const int16_t* table, int top, float dry, float wet,
                        float drive) {
    // Divided as a float, so an odd top puts silence between two entries: top 255 gives 127.5.
    const float centre = static_cast<float>(top) / 2;
    Shape16(src, dst, count, dry, wet,
            [=](float x) { return table[std::clamp(Round(x * drive * centre + centre), 0, top)]; });
}

void ShapeTable16OffsetLerp(const float* src, float* dst, int count, const int16_t* table, int top, float dry,
                            float wet, float drive) {
    const float centre = static_cast<float>(top) / 2;
    Shape16(src, dst, count, dry, wet, [=](float x) {
        const float position = x * drive * centre + centre;
        const int index = std::clamp(Trunc(position), -1, top);
        // The fraction is measured from the clamped index and may exceed 1. With top 4 and x *
        // drive = 2, position 6 gives index 4 and fraction 2, which extends the line through
        // entries 4 and 5.
        return Interpolate(table, index, position - static_cast<float>(index));
    });
}
