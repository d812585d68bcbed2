/*
 * Turns a start colour, a change and a curve into a table of 16-bit channel values. Positions from
 * 0 to 1 are laid out first, then bent, optionally eased, and only at the end multiplied into
 * colours, so all shaping happens on one float per entry.
 */
#include "graphics/kernels/gradient_ramp.h"

#include <emmintrin.h>

#include <cmath>

#include "dsp/kernels/shaping.h"

namespace {

void FillLine(std::span<float> positions, float first, float step) {
    for (size_t i = 0; i < positions.size(); ++i) positions[i] = first + float(i) * step;
}

void FillCubic(std::span<float> positions, float step, float curve) {
    const bool isMirrored = curve < 0;
    // A negative curve runs the line from 1 down to 0, bends that and flips it back. With a curve
    // of -1 the middle position 0.5 becomes 0.125, then 0.875.
    FillLine(positions, isMirrored ? 1 : 0, isMirrored ? -step : step);
    ApplyCurve(positions, std::abs(curve));
    if (!isMirrored) return;
    for (float& position : positions) position = 1 - position;
}

void FillExponential(std::span<float> positions, float step, float curve) {
    FillDecayRamp(positions.data(), int(positions.size()), 1, std::exp(curve * 4 * step));
    const float last = positions.back();
    if (last == 0) return FillLine(positions, 0, step);  // a curve too slight for a float
    for (float& position : positions) position *= 1 / last;
}

}  // namespace

void ApplyCurve(std::span<float> positions, float bend) {
    // Both 0 and 1 stay put, since t³ equals t there. A bend of 0.5 takes 0.5 to 0.3125.
    for (float& t : positions) t += (t * t * t - t) * bend;
}

void RampToWords(std::span<const float> positions, TRampEntry* dest, const TFloatColor& start,
                 const TFloatColor& change) {
    const __m128 offset = _mm_loadu_ps(start.Lanes.data()), slope = _mm_loadu_ps(change.Lanes.data());
    for (const float position : positions) {
        const __m128i lanes = _mm_cvtps_epi32(_mm_add_ps(offset, _mm_mul_ps(slope, _mm_set1_ps(position))));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dest++), _mm_packs_epi32(lanes, lanes));
    }
}

void BuildGradientRamp(std::span<TRampEntry> dest, const TFloatColor& start, const TFloatColor& change, float curve,
                       TRampFlags flags) {
    if (dest.empty()) return;
    std::array<float, kRampSize> storage;
    const std::span<float> positions = std::span(storage).first(dest.size());
    // A single entry would otherwise divide by zero.
    const float step = 1.0f / float(std::max<size_t>(dest.size() - 1, 1));

    (curve != 0 && flags.Has(rfExponential) ? FillExponential : FillCubic)(positions, step, curve);
    if (flags.Has(rfEaseOut)) SquaredEaseOut(positions.data(), positions.data(), int(positions.size()));
    RampToWords(positions, dest.data(), start, change);
}
