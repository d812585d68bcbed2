/*
 * Blends a colour into 32-bit pixels through a stored coverage that has its own value for each
 * byte of a pixel. Rows are padded to whole groups, so unclipped drawing goes four pixels at a
 * time and only clipped rows need the single-pixel path. Both paths share one fixed-point formula,
 * so clipping does not change the pixels that remain.
 */
#include "runtime/glyph_vault/font/glyph_mask.h"

#include <emmintrin.h>

#include <algorithm>

#include "abi/color.h"

namespace {

constexpr int kGroup = 4;  // pixels that are blended at once
constexpr int kMaxOpacity = 4096;
constexpr uint32_t kOpaque = 0xFF000000;

class TInk {
public:
    // The clamp keeps four times the opacity within a signed 16-bit lane: 4096 gives 16384.
    TInk(uint32_t color, int opacity)
        : FColor(Low(_mm_set1_epi32(static_cast<int>(color | kOpaque)))),
          FOpacity(_mm_set1_epi16(static_cast<short>(std::clamp(opacity, 0, kMaxOpacity) << 2))) {}

    void BlendGroup(uint32_t* pixels, const uint32_t* coverage) const {
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
        const __m128i cover = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coverage));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels),
                         _mm_packus_epi16(Blend(Low(under), Low(cover)), Blend(High(under), High(cover))));
    }

    void BlendPixel(uint32_t& pixel, uint32_t coverage) const {
        const __m128i blended = Blend(Low(_mm_cvtsi32_si128(pixel)), Low(_mm_cvtsi32_si128(coverage)));
        pixel = _mm_cvtsi128_si32(_mm_packus_epi16(blended, blended));
    }

private:
    static __m128i Low(__m128i bytes) { return _mm_unpacklo_epi8(bytes, _mm_setzero_si128()); }
    static __m128i High(__m128i bytes) { return _mm_unpackhi_epi8(bytes, _mm_setzero_si128()); }

    /// Two pixels of 16-bit channels.
    __m128i Blend(__m128i under, __m128i coverage) const {
        const __m128i solid = _mm_set1_epi16(kFullLevel);
        // Stretches 0..255 to 0..256, so that full coverage can hide the target entirely: 255
        // becomes 256, while 127 stays 127.
        const __m128i outOf256 = _mm_add_epi16(coverage, _mm_srli_epi16(coverage, 7));
        // A high opacity strengthens partial coverage: at 1024, a coverage of 64 gives 4096 * 4096
        // >> 16 = 256. The minimum keeps the target's weight from turning negative.
        const __m128i alpha = _mm_min_epi16(_mm_mulhi_epu16(_mm_slli_epi16(outOf256, 6), FOpacity), solid);
        const __m128i sum =
            _mm_add_epi16(_mm_mullo_epi16(FColor, alpha), _mm_mullo_epi16(under, _mm_sub_epi16(solid, alpha)));
        return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
    }

    __m128i FColor;
    __m128i FOpacity;  // times 4: with the coverage times 64, the high word of their product is the alpha
};

}  // namespace

TGlyphMask::TGlyphMask(const TRect& bounds)
    : FBounds(bounds),
      FStride((bounds.Width() + kGroup - 1) / kGroup * kGroup),
      FCoverage(size_t(FStride) * bounds.Height()) {}

double TGlyphMask::Crispness() const {
    double sum = 0, squares = 0;
    for (const uint32_t pixel : FCoverage) {
        // The result is the mean coverage weighted by itself: pixels of 255 and 0 give 255, two of
        // 128 give 128.
        const double coverage = pixel >> 24;
        sum += coverage;
        squares += coverage * coverage;
    }
    return sum > 0 ? squares / sum : 0;
}

void TGlyphMask::Draw(const TTextTarget& target, TPoint origin, uint32_t color, int opacity) const {
    // Takes in the padding, whose zero coverage leaves the target as it was: a width of 5 is drawn
    // as two groups.
    const TRect padded = TRect::FromSize(FBounds.Left, FBounds.Top, FStride, FBounds.Height()).Moved(origin);
    const TRect visible = padded.Intersect({0, 0, target.Width, target.Height});
    const int width = visible.Width();
    const TInk ink(color, opacity);

    for (int y = visible.Top; y < visible.Bottom; ++y) {
        uint32_t* pixels = reinterpret_cast<uint32_t*>(target.Bits + ptrdiff_t{y} * target.Pitch) + visible.Left;
        const uint32_t* coverage = &FCoverage[size_t(y - padded.Top) * FStride + (visible.Left - padded.Left)];
        int x = 0;
        for (; x + kGroup <= width; x += kGroup) ink.BlendGroup(pixels + x, coverage + x);
        for (; x < width; ++x) ink.BlendPixel(pixels[x], coverage[x]);
    }
}
