/*
 * Turns solid colours and gradients into rows of B, G, R, A pixels. The constructor prepares an
 * affine map from pixels to ramp positions, and Shade evaluates it along a row. Each gradient
 * position picks the nearest ramp entry, to which an ordered dither is added before the fraction
 * bits are dropped. Groups of four pixels are written at once, with a separate tail that stays
 * inside the span.
 */
#include "runtime/vecprims/renderer/paint.h"

#include "abi/color.h"
#include "numeric/rounding.h"
#include "numeric/simd.h"

namespace {

constexpr int kLastEntry = kRampSize - 1;
constexpr int kRampShift = 7;
static_assert(1 << kRampShift == kRampUnit);

/// Pixels are shaded four at a time, which is also the period of the dither.
constexpr int kGroup = 4;
/// Bounds that keep the anchor, and the gradient's plane, well within the range of an int and of a float.
constexpr int kFarthestAnchor = 1 << 20;
constexpr double kLargestRampPosition = 1e15;

/// An ordered dither, in ramp units, for every lane of seven pixels: a group may start at any of the first four.
constexpr auto kDither = [] {
    constexpr int kOrder[kGroup][kGroup] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    std::array<std::array<TRampEntry, 2 * kGroup - 1>, kGroup> rows{};
    for (int y = 0; y < kGroup; ++y) {
        for (int x = 0; x < 2 * kGroup - 1; ++x) {
            // The levels run from 4 (order 0) to 124 (order 15) out of 128, so they only decide
            // whether a fraction rounds up. The highest opaque entry, 255 * 128 = 32640, reaches
            // 32764 and still fits an int16_t.
            const auto level = int16_t((2 * kOrder[y][x % kGroup] + 1) * kRampUnit / (2 * kGroup * kGroup));
            rows[y][x] = {level, level, level, level};
        }
    }
    return rows;
}();

bool IsOpaqueRamp(std::span<const TRampEntry> ramp) {
    int16_t lowest = INT16_MAX;
    for (const TRampEntry& entry : ramp) lowest = std::min(lowest, entry.Alpha);
    // The dither only adds, so an alpha that starts at 255 units or more cannot fall below 255 in
    // a pixel.
    return lowest >= 255 * kRampUnit;
}

/// Two pixels as words in the order B, G, R, A.
__m128i DitheredPair(const TRampEntry& first, const TRampEntry& second, const TRampEntry* dither) {
    const auto load = [](const TRampEntry& entry) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&entry)); };
    // Saturation keeps a sum that is too large from wrapping round to a negative word.
    const __m128i fine = _mm_adds_epi16(_mm_unpacklo_epi64(load(first), load(second)),
                                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(dither)));
    constexpr int kSwapRedAndBlue = _MM_SHUFFLE(3, 0, 1, 2);
    return _mm_srai_epi16(_mm_shufflehi_epi16(_mm_shufflelo_epi16(fine, kSwapRedAndBlue), kSwapRedAndBlue), kRampShift);
}

inline __m128i PixelsAt(TFloat4 positions, const TRampEntry* ramp, const TRampEntry* dither) {
    // Adding a half before truncation picks the nearest entry: 3.6 becomes 4.1 and then 4. The
    // clamp extends the end colours beyond the gradient and keeps the index inside the ramp.
    const TInt4 index = _mm_cvttps_epi32(Clamped(positions + 0.5f, 0, kLastEntry));
    return _mm_packus_epi16(DitheredPair(ramp[Lane<0>(index)], ramp[Lane<1>(index)], dither),
                            DitheredPair(ramp[Lane<2>(index)], ramp[Lane<3>(index)], dither + 2));
}

// Calls nextGroup once per four pixels from left to right, so the callback may keep a running
// position. Six pixels take one whole store and then two single pixels from a second group.
void FillByGroups(std::span<uint32_t> pixels, auto nextGroup) {
    uint32_t* at = pixels.data();
    size_t left = pixels.size();
    for (; left >= kGroup; left -= kGroup, at += kGroup) _mm_storeu_si128(reinterpret_cast<__m128i*>(at), nextGroup());
    if (left == 0) return;
    for (__m128i group = nextGroup(); left > 0; --left, group = _mm_srli_si128(group, sizeof(uint32_t)))
        *at++ = _mm_cvtsi128_si32(group);
}

}  // namespace

TShader::TShader(const TPaint& paint, const TAffine& transform) : FPaint(paint) {
    if (paint.Kind == TPaint::TKind::Solid) {
        FOpaque = paint.Color >> 24 == 255;
        return;
    }
    FOpaque = IsOpaqueRamp(paint.Ramp);

    const TAffine toBuffer = paint.Placement.Then(transform);
    const auto anchor = [](double at) { return std::clamp(Floor(at), -kFarthestAnchor, kFarthestAnchor); };
    FAnchor = {anchor(toBuffer.Origin.X), anchor(toBuffer.Origin.Y)};
    // Read from left to right: the centre of a pixel counted from the anchor, then its place in
    // the gradient's plane, then that place scaled so that 1 falls on the last entry.
    FToRamp = TAffine::Translation({FAnchor.X + 0.5, FAnchor.Y + 0.5})
                  .Then(toBuffer.Inverse())
                  .Then(TAffine::Scaling(kLastEntry, kLastEntry));
    // Every point lies beyond the end of a gradient that has no extent.
    if (!(Length(FToRamp.XAxis) + Length(FToRamp.YAxis) + Length(FToRamp.Origin) < kLargestRampPosition))
        FToRamp = {{}, {}, {kLastEntry, 0}};
}

void TShader::Shade(int x, int y, std::span<uint32_t> pixels) const {
    switch (FPaint.Kind) {
        case TPaint::TKind::Linear: return ShadeGradient<false>(x - FAnchor.X, y - FAnchor.Y, pixels);
        case TPaint::TKind::Radial: return ShadeGradient<true>(x - FAnchor.X, y - FAnchor.Y, pixels);
        // The colour has red and blue the other way round from the pixels, so they are swapped
        // once for the whole span.
        default: return FillByGroups(pixels, [group = _mm_set1_epi32(SwapRedBlue(FPaint.Color))] { return group; });
    }
}

template <bool kRadial>
void TShader::ShadeGradient(int x, int y, std::span<uint32_t> pixels) const {
    const TRampEntry* ramp = FPaint.Ramp.data();
    // The mask also wraps coordinates left of or above the anchor: -1 & 3 is 3. Starting at column
    // 3, a group reads entries 3 to 6 of the row.
    const TRampEntry* dither = &kDither[y & (kGroup - 1)][x & (kGroup - 1)];
    const TVertex rowStart = FToRamp.Map({0, double(y)});
    const TFloat4 startU(float(rowStart.X)), stepU(float(FToRamp.XAxis.X));
    const TFloat4 startV(float(rowStart.Y)), stepV(float(FToRamp.XAxis.Y));

    // Here the position does not change along the row. One group can be repeated, since the dither
    // has the same period of four.
    const bool isVertical = !kRadial && FToRamp.XAxis.X == 0;
    if (isVertical) return FillByGroups(pixels, [group = PixelsAt(startU, ramp, dither)] { return group; });

    TFloat4 columns = TFloat4(_mm_setr_ps(0, 1, 2, 3)) + float(x);
    FillByGroups(pixels, [&] {
        // Positions are computed afresh from the column number instead of being summed up, so
        // rounding errors do not build up along a wide row.
        const TFloat4 u = startU + columns * stepU, v = startV + columns * stepV;
        columns += float(kGroup);
        return PixelsAt(kRadial ? xsimd::sqrt(u * u + v * v) : u, ramp, dither);
    });
}
