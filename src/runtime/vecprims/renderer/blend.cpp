/*
 * Mixes paint pixels with straight alpha into a premultiplied target. Except in Replace, the mode
 * first settles a colour from paint and target, and then a weight of paint alpha times coverage
 * moves the target towards it. Normal runs of one coverage go through SSE2 four pixels at a time,
 * and their last pixels, like all other work, go one by one.
 */
#include "runtime/vecprims/renderer/blend.h"

#include <emmintrin.h>

#include "runtime/vecprims/levels.h"

namespace {

constexpr uint32_t kOpaque = 0xFF000000;

/// Every word over 255, rounded.
__m128i Over255(__m128i words) {
    // Holds for words up to 65025 (255 * 255): adding 128 gives 65153, which still fits 16 bits,
    // and 65153 * 257 >> 16 is 255.
    return _mm_mulhi_epu16(_mm_add_epi16(words, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

/// Words of 0..255: `from` at weight 0, `to` at weight 255.
__m128i MixWords(__m128i from, __m128i to, __m128i weights) {
    // The two weights add up to 255, so the sum of both products cannot exceed 65025 and overflow
    // its word.
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), weights);
    return Over255(_mm_add_epi16(_mm_mullo_epi16(from, rest), _mm_mullo_epi16(to, weights)));
}

uint32_t Mix(uint32_t from, uint32_t to, unsigned weight) {
    const auto words = [](uint32_t pixel) { return _mm_unpacklo_epi8(_mm_cvtsi32_si128(pixel), _mm_setzero_si128()); };
    const __m128i mixed = MixWords(words(from), words(to), _mm_set1_epi16(weight));
    return _mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed));
}

unsigned Screen(unsigned under, unsigned over) { return under + over - MultiplyLevels(under, over); }

unsigned HardLight(unsigned under, unsigned over) {
    // Both branches keep the doubled level within 0..255: 127 multiplies by 254, while 128 screens
    // with 1.
    return over < 128 ? MultiplyLevels(under, 2 * over) : Screen(under, 2 * over - 255);
}

unsigned Overlay(unsigned under, unsigned over) { return HardLight(over, under); }

uint32_t CombineChannels(uint32_t under, uint32_t over, unsigned (*combine)(unsigned, unsigned)) {
    uint32_t combined = 0;
    // The alpha byte is left at 0, so the caller has to set it.
    for (const int shift : {0, 8, 16}) combined |= combine(under >> shift & 0xFF, over >> shift & 0xFF) << shift;
    return combined;
}

inline uint32_t Blend(TBlendMode mode, uint32_t under, uint32_t over, unsigned cover) {
    const unsigned alpha = over >> 24;
    switch (mode) {
        case TBlendMode::Normal: break;
        case TBlendMode::Screen: over = CombineChannels(under, over, Screen); break;
        case TBlendMode::Overlay: over = CombineChannels(under, over, Overlay); break;
        case TBlendMode::HardLight: over = CombineChannels(under, over, HardLight); break;
        // The inner Mix premultiplies the paint by its alpha. Coverage alone then weighs the
        // result, so at full coverage a transparent paint erases the target.
        case TBlendMode::Replace: return Mix(under, Mix(0, over | kOpaque, alpha), cover);
    }
    // With the paint's alpha forced to 255, mixing by the weight premultiplies the colour and
    // updates the target's alpha in one step. Alpha 128 at coverage 128 gives a weight of 64.
    return Mix(under, over | kOpaque, MultiplyLevels(alpha, cover));
}

/// The normal blend of four pixels.
__m128i BlendGroup(__m128i under, __m128i over, __m128i cover) {
    const __m128i alphas = Over255(_mm_mullo_epi16(_mm_srli_epi32(over, 24), cover));
    // Each alpha sits in the low word of its pixel; the copy in the high word lets it weigh both
    // channels held there.
    const __m128i weights = _mm_or_si128(alphas, _mm_slli_epi32(alphas, 16));
    over = _mm_or_si128(over, _mm_set1_epi32(kOpaque));
    const __m128i lowBytes = _mm_set1_epi16(0xFF);
    const __m128i blueAndRed = MixWords(_mm_and_si128(under, lowBytes), _mm_and_si128(over, lowBytes), weights);
    const __m128i greenAndAlpha = MixWords(_mm_srli_epi16(under, 8), _mm_srli_epi16(over, 8), weights);
    return _mm_or_si128(blueAndRed, _mm_slli_epi16(greenAndAlpha, 8));
}

}  // namespace

void BlendEdge(TBlendMode mode, std::span<const uint32_t> paint, const uint8_t* covers, uint32_t* target) {
    for (size_t i = 0; i < paint.size(); ++i) target[i] = Blend(mode, target[i], paint[i], covers[i]);
}

void BlendRun(TBlendMode mode, std::span<const uint32_t> paint, uint8_t cover, uint32_t* target) {
    size_t i = 0;
    if (mode == TBlendMode::Normal) {
        for (; i + 4 <= paint.size(); i += 4) {
            auto* under = reinterpret_cast<__m128i*>(target + i);
            const __m128i over = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&paint[i]));
            _mm_storeu_si128(under, BlendGroup(_mm_loadu_si128(under), over, _mm_set1_epi16(cover)));
        }
    }
    // Finishes the up to three pixels left by the groups, or the whole run in other modes. Both
    // paths round alike, so no seam shows.
    for (; i < paint.size(); ++i) target[i] = Blend(mode, target[i], paint[i], cover);
}
