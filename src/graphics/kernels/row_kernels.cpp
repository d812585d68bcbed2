/*
 * Processes rows four pixels at a time with SSE2. The row helpers feed whole groups to a small
 * function and then call it once more for the one to three pixels left, so each kernel states its
 * arithmetic only once. Each group is loaded before it is stored, which is what lets a row be its
 * own destination. Arithmetic that needs more than a byte runs on channels widened to 16 bits.
 */
#include "graphics/kernels/row_kernels.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

namespace {

/// Four pixels, or two of them with each byte widened to 16 bits.
using TQuad = __m128i;

TQuad Load(const void* from) { return _mm_loadu_si128(static_cast<const TQuad*>(from)); }
void Store(void* to, TQuad quad) { _mm_storeu_si128(static_cast<TQuad*>(to), quad); }

/// Up to four 32-bit values; nothing beyond `count` is read.
template <class T>
TQuad LoadSome(const T* from, int count) {
    if (count == 4) return Load(from);
    T values[4]{};
    for (int i = 0; i < count; ++i) values[i] = from[i];
    return Load(values);
}

/// Fills a row from `compute(x, count)`, which gives the up to four pixels that start at x.
void ComputeRow(TPixelColor* dest, int count, auto compute) {
    int x = 0;
    for (; x + 4 <= count; x += 4) Store(dest + x, compute(x, 4));
    if (x >= count) return;
    // The last group is computed once and handed out from its lowest pixel up, shifting by four
    // bytes each turn, so nothing past the row's end is written.
    for (TQuad rest = compute(x, count - x); x < count; rest = _mm_srli_si128(rest, 4)) {
        dest[x++] = TPixelColor(_mm_cvtsi128_si32(rest));
    }
}

void TransformRow(const TPixelColor* source, TPixelColor* dest, int count, auto transform) {
    ComputeRow(dest, count, [=](int x, int some) { return transform(LoadSome(source + x, some)); });
}

TQuad LowPair(TQuad pixels) { return _mm_unpacklo_epi8(pixels, _mm_setzero_si128()); }
TQuad HighPair(TQuad pixels) { return _mm_unpackhi_epi8(pixels, _mm_setzero_si128()); }

/// Runs `transform` on the widened halves of its quads, and narrows the results with saturation.
TQuad InWords(auto transform, auto... quads) {
    // The narrowing reads its words as signed: a transform's result above 32767 would come out as
    // 0 instead of 255.
    return _mm_packus_epi16(transform(LowPair(quads)...), transform(HighPair(quads)...));
}

/// word × factor / 256, for words below 256.
TQuad Scaled(TQuad words, TQuad factor) { return _mm_mulhi_epu16(_mm_slli_epi16(words, 8), factor); }

TQuad Repeated(TChannelWords words) { return _mm_set1_epi64x(int64_t(words)); }

}  // namespace

void ScaleRow32(const TPixelColor* source, TPixelColor* dest, int count, int factor) {
    const auto scale = [factors = _mm_set1_epi16(int16_t(factor))](TQuad words) {
        const TQuad product = Scaled(words, factors);  // may pass 32767, which narrowing would read as negative
        // Subtracting the excess over 255 gives the smaller of the two, as SSE2 has no unsigned
        // minimum for words. A byte of 200 with a factor of 512 makes 400; the excess is 145,
        // which leaves 255.
        return _mm_sub_epi16(product, _mm_subs_epu16(product, _mm_set1_epi16(255)));
    };
    TransformRow(source, dest, count, [=](TQuad pixels) { return InWords(scale, pixels); });
}

void MulAddRow24(const uint8_t* source, uint8_t* dest, int count, TChannelWords factor, TChannelWords addend) {
    for (int x = 0; x < count; ++x) {
        for (int shift = 0; shift < 48; shift += 16) {
            // The cast back to a signed word lets an addend be negative. A byte of 100 with a
            // factor of 128 gives 50; adding 0xFFF6, which is -10, wraps round to 40.
            const auto sum = int16_t((*source++ * uint16_t(factor >> shift) >> 8) + uint16_t(addend >> shift));
            *dest++ = uint8_t(std::clamp<int>(sum, 0, 255));
        }
    }
}

void MulAddRow32(const TPixelColor* source, TPixelColor* dest, int count, TChannelWords addend, TChannelWords factor) {
    const auto mulAdd = [factors = Repeated(factor), addends = Repeated(addend)](TQuad words) {
        // The addend counts in 1/256 of a level here, and comes before the factor in the
        // parameters, unlike in MulAddRow24. For a byte of 100, a factor of 128 and an addend of
        // 2560, this is (12800 + 2560) / 256 = 60. A factor of 256 leaves room for an addend of at
        // most 255 under a white channel.
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(words, factors), addends), 8);
    };
    TransformRow(source, dest, count, [=](TQuad pixels) { return InWords(mulAdd, pixels); });
}

void AddGreyRow(const TPixelColor* source, TPixelColor* dest, int count, const int32_t* levels) {
    ComputeRow(dest, count, [=](int x, int some) {
        const TQuad wide = LoadSome(levels + x, some);
        // Two saturating packs do the limiting: a level of 300 ends as 255 and a negative one as
        // 0. The two unpacks below then repeat that byte over the pixel's four channels.
        const TQuad words = _mm_packs_epi32(wide, wide);
        const TQuad bytes = _mm_packus_epi16(words, words);
        const TQuad doubled = _mm_unpacklo_epi8(bytes, bytes);
        return _mm_adds_epu8(LoadSome(source + x, some), _mm_unpacklo_epi16(doubled, doubled));
    });
}

void WeightAddRow(const TPixelColor* source, TPixelColor* dest, int count, const float* weights,
                  const TAddendPattern& addend) {
    const TQuad lowAddend = Load(&addend[0]), highAddend = Load(&addend[2]);
    const auto weigh = [](TQuad words, TQuad weight, TQuad offset) {
        // Working in 1/64 of a level keeps fractions until the addend is in. A byte of 200 with a
        // weight of 8192 gives 6400; an addend of 640 makes it 7040, and the shift leaves 110.
        return _mm_srai_epi16(_mm_adds_epi16(Scaled(words, weight), offset), 6);
    };
    ComputeRow(dest, count, [=](int x, int some) {
        const __m128 exact = _mm_castsi128_ps(LoadSome(weights + x, some));
        // Limited while still a float, because a value too large for an integer would convert to a
        // negative one. The upper limit also keeps the product within a signed word, as the
        // saturating addition requires.
        const TQuad rounded = _mm_cvtps_epi32(_mm_min_ps(_mm_max_ps(exact, _mm_setzero_ps()), _mm_set1_ps(INT16_MAX)));
        // Puts the weight in both halves of its 32 bits; the unpacking below doubles that again,
        // so all four channels of a pixel get the same weight.
        const TQuad doubled = _mm_or_si128(rounded, _mm_slli_epi32(rounded, 16));
        const TQuad pixels = LoadSome(source + x, some);
        return _mm_packus_epi16(weigh(LowPair(pixels), _mm_unpacklo_epi32(doubled, doubled), lowAddend),
                                weigh(HighPair(pixels), _mm_unpackhi_epi32(doubled, doubled), highAddend));
    });
}

void FillRow32(TPixelColor* dest, TPixelColor value, int count) {
    StorePatternRow({value, value, value, value}, dest, count);
}

void (*FillRow)(TPixelColor*, TPixelColor, int) = FillRow32;

void FillColumn32(TPixelColor* dest, TPixelColor value, int count, ptrdiff_t stride) {
    // The stride is in bytes, so the address is stepped as bytes; a negative stride fills upwards.
    for (int y = 0; y < count; ++y) std::memcpy(reinterpret_cast<uint8_t*>(dest) + y * stride, &value, sizeof value);
}

void StorePatternRow(const TPixelPattern& pattern, TPixelColor* dest, int count) {
    const TQuad quad = Load(pattern.data());
    // Nothing but stores: at one a turn the loop's own upkeep would bound it, at less than half the speed of memset.
    int x = 0;
    for (; x + 16 <= count; x += 16) {
        Store(dest + x, quad);
        Store(dest + x + 4, quad);
        Store(dest + x + 8, quad);
        Store(dest + x + 12, quad);
    }
    // x is a multiple of 16 here, so the remaining pixels start at the pattern's first one again.
    ComputeRow(dest + x, count - x, [=](int, int) { return quad; });
}

void AddPatternRow(const TPixelColor* source, TPixelColor* dest, int count, const TPixelPattern& pattern) {
    TransformRow(source, dest, count,
                 [quad = Load(pattern.data())](TQuad pixels) { return _mm_adds_epu8(pixels, quad); });
}

void SubPatternRow(const TPixelColor* source, TPixelColor* dest, int count, const TPixelPattern& pattern) {
    TransformRow(source, dest, count,
                 [quad = Load(pattern.data())](TQuad pixels) { return _mm_subs_epu8(pixels, quad); });
}
