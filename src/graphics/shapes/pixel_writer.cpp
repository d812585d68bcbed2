/*
 * Blends one colour into 24-bit and 32-bit bitmaps, at levels from 0 to kFullLevel. A TPixelWriter
 * fixes its clip, channel mask and blend routine when it is built, so the bitmap's mode, channel
 * and clip have to be set beforehand. Fill handles rectangles of one level by storing, mixing or
 * saturated arithmetic. The blend routine handles runs in which each pixel has its own level.
 */
#include "graphics/shapes/pixel_writer.h"

#include <emmintrin.h>

#include <cstring>

#include "base/color_math.h"
#include "base/vector_primitives.h"
#include "graphics/kernels/row_kernels.h"

namespace {

/// Two pixels as eight 16-bit lanes. Adding and subtracting leave the saturation to the packing that follows.
template <TDIBPixelMode kMode>
__m128i MixLanes(__m128i pixels, __m128i color, __m128i levels) {
    // The products use all 16 bits as unsigned numbers, hence the logical shifts; an arithmetic
    // shift would make large ones negative.
    const __m128i paint = _mm_mullo_epi16(color, levels);
    // A sum of up to 510 packs to 255, and a difference below 0 packs to 0.
    if constexpr (kMode == pmAdd) return _mm_add_epi16(pixels, _mm_srli_epi16(paint, 8));
    if constexpr (kMode == pmSubtract) return _mm_sub_epi16(pixels, _mm_srli_epi16(paint, 8));
    // Both weights add up to kFullLevel, so the sum stays within the lane. A lane masked to level
    // 0 gives all its weight to the old pixel, which is how the mask protects channels.
    const __m128i kept = _mm_mullo_epi16(pixels, _mm_sub_epi16(_mm_set1_epi16(kFullLevel), levels));
    return _mm_srli_epi16(_mm_add_epi16(kept, paint), 8);
}

// `step` is the distance in bytes from one pixel to the next, so a run need not follow a row.
// Levels must lie in 0..kFullLevel, and nothing is clipped here.
template <int kPixelBytes, TDIBPixelMode kMode>
void BlendRun(uint8_t* pixel, ptrdiff_t step, std::span<const int32_t> levels, TPixelColor color, uint64_t laneMask) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i colorLanes = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), zero);
    const __m128i mask = _mm_set1_epi64x(static_cast<int64_t>(laneMask));
    const auto mix = [&](__m128i pixels, __m128i levelLanes) {
        return MixLanes<kMode>(pixels, colorLanes, _mm_and_si128(levelLanes, mask));
    };

    size_t i = 0;
    // Four at a time works just for adjacent 32-bit pixels; the loop below takes the rest, and all
    // 24-bit runs.
    for (; kPixelBytes == 4 && step == 4 && i + 4 <= levels.size(); i += 4, pixel += 16) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&levels[i]));
        // Copies each level into both halves of its 32 bits, so that the unpacking below yields
        // four equal lanes per pixel: levels a, b, c, d become aaaabbbb and ccccdddd.
        const __m128i doubled = _mm_or_si128(four, _mm_slli_epi32(four, 16));
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel));
        const __m128i low = mix(_mm_unpacklo_epi8(bytes, zero), _mm_unpacklo_epi32(doubled, doubled));
        const __m128i high = mix(_mm_unpackhi_epi8(bytes, zero), _mm_unpackhi_epi32(doubled, doubled));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), _mm_packus_epi16(low, high));
    }
    for (; i < levels.size(); ++i, pixel += step) {
        TPixelColor value = 0;
        // Copies exactly the pixel's bytes, because a 4-byte access in a 24-bit row would touch
        // the next pixel or run past the end.
        std::memcpy(&value, pixel, kPixelBytes);
        value = color_lanes::Narrow(mix(color_lanes::Widen(value), color_lanes::Spread(levels[i])));
        std::memcpy(pixel, &value, kPixelBytes);
    }
}

template <int kPixelBytes>
auto BlendRunFor(TDIBPixelMode mode) {
    // pmChannel falls to the default: it mixes like pmNormal, and the lane mask confines it to one
    // channel.
    switch (mode) {
        case pmAdd: return &BlendRun<kPixelBytes, pmAdd>;
        case pmSubtract: return &BlendRun<kPixelBytes, pmSubtract>;
        default: return &BlendRun<kPixelBytes, pmNormal>;
    }
}

// Points into `color` itself, so the colour must outlive the use of the pointer.
const uint8_t* BytesOf(const TPixelColor& color) { return reinterpret_cast<const uint8_t*>(&color); }

}  // namespace

// Returns an empty rectangle for a bitmap without bits or true colour, which spares callers their
// own tests.
TRect DrawableArea(const TDIB& dib, const TRect& rect) {
    const TRect area = rect.Intersect(dib.GetClipRect());
    return !area.IsEmpty() && dib.IsTrueColor() && dib.GetBits() ? area : TRect{};
}

// In pmChannel the mask keeps one 16-bit lane, for channel 1 0xFFFF0000; in other modes it keeps
// all four.
TPixelWriter::TPixelWriter(TDIB& dib, TPixelColor color)
    : FDib(dib),
      FColor(color),
      FClip(DrawableArea(dib, dib.GetClipRect())),
      FLaneMask(dib.PixelMode() == pmChannel ? uint64_t{0xFFFF} << (16 * dib.Channel()) : AllChannels(0xFFFF)),
      FBlendRun(dib.BitCount() == 24 ? BlendRunFor<3>(dib.PixelMode()) : BlendRunFor<4>(dib.PixelMode())) {}

void TPixelWriter::Fill(const TRect& rect, int level) const {
    const TRect area = rect.Intersect(FClip);
    if (area.IsEmpty() || level <= 0) return;
    level = std::min(level, kFullLevel);
    switch (FDib.PixelMode()) {
        case pmNormal: return level == kFullLevel ? Store(area) : Mix(area, level);
        // Even at full level this can't use Store, which would overwrite the other channels.
        case pmChannel: return Mix(area, level);
        case pmAdd:
        case pmSubtract: return AddOrSubtract(area, level);
        default: return;
    }
}

void TPixelWriter::Store(const TRect& area) const {
    if (FDib.BitCount() == 24) {
        ippiSet_8u_C3R(BytesOf(FColor), FDib.PixelPtr(area.Left, area.Top), static_cast<int>(FDib.Pitch()),
                       {area.Width(), area.Height()});
    } else if (area.Width() == 1) {
        // A single column goes out in one call that steps by the pitch, instead of one call per
        // pixel.
        FillColumn32(FDib.Pixel32(area.Left, area.Top), FColor, area.Height(), FDib.Pitch());
    } else {
        for (int y = area.Top; y < area.Bottom; ++y) FillRow(FDib.Pixel32(area.Left, y), FColor, area.Width());
    }
}

void TPixelWriter::Mix(const TRect& area, int level) const {
    // Channels outside the mask keep the full weight and get no paint, so they come out unchanged.
    const TChannelWords kept = AllChannels(kFullLevel) - (AllChannels(static_cast<uint16_t>(level)) & FLaneMask);
    const bool is24 = FDib.BitCount() == 24;
    const TChannelWords paint = (is24 ? ColorScaleToWords(FColor, level) : ColorMulToWords(FColor, level)) & FLaneMask;
    // The two row kernels take `kept` and `paint` in opposite orders.
    for (int y = area.Top; y < area.Bottom; ++y) {
        if (is24)
            MulAddRow24(FDib.PixelPtr(area.Left, y), FDib.PixelPtr(area.Left, y), area.Width(), kept, paint);
        else
            MulAddRow32(FDib.Pixel32(area.Left, y), FDib.Pixel32(area.Left, y), area.Width(), paint, kept);
    }
}

void TPixelWriter::AddOrSubtract(const TRect& area, int level) const {
    const bool is24 = FDib.BitCount() == 24;
    const auto apply = FDib.PixelMode() == pmAdd ? (is24 ? ippiAddC_8u_C3IRSfs : ippiAddC_8u_C4IRSfs)
                                                 : (is24 ? ippiSubC_8u_C3IRSfs : ippiSubC_8u_C4IRSfs);
    // The level is applied to the colour once, and then every pixel changes by the same amount.
    const TPixelColor amount = ColorScaleAll(FColor, level);
    // The final 0 means no scaling, and results saturate: 200 plus 100 gives 255. The four-channel
    // versions change alpha too.
    apply(BytesOf(amount), FDib.PixelPtr(area.Left, area.Top), static_cast<int>(FDib.Pitch()),
          {area.Width(), area.Height()}, 0);
}

// Gives 0 for bitmaps that are not true colour. With three bytes per pixel the top byte stays 0.
TPixelColor TDIB::GetPixel(int x, int y) const {
    TPixelColor value = 0;
    if (IsTrueColor()) std::memcpy(&value, PixelPtr(x, y), BytesPerPixel());
    return value;
}

// The clamp keeps the level in the range the blend arithmetic relies on. Each call builds a
// writer, so for many pixels one shared writer saves the setup.
void TDIB::BlendPixel(int x, int y, TPixelColor color, int opacity) {
    TPixelWriter(*this, color).Blend(x, y, std::clamp(opacity, 0, kFullLevel));
}
