// The compositing kernels of row_kernels.h. They are bound by arithmetic rather than by memory, so they are written
// once for any vector width and run on the widest that the processor has.
#include <immintrin.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "graphics/kernels/row_kernels.h"
#include "platform/core/cpu_info.h"

namespace {

template <class T, int Size>
struct TVectorOf {
    using TType [[gnu::vector_size(Size)]] = T;
};

// Vectors of 32 bytes pass by value between the functions below. All of them are inlined into the one that enables
// AVX2, so no call is made under the calling convention that lacks it.
#pragma GCC diagnostic ignored "-Wpsabi"

using TWords128 = TVectorOf<uint16_t, 16>::TType;
using TWords256 = TVectorOf<uint16_t, 32>::TType;
using TBytes128 = TVectorOf<uint8_t, 16>::TType;
using TBytes256 = TVectorOf<uint8_t, 32>::TType;

// GCC 12 does not make these two of plain vector code. Some processors shift on one unit only, so a high product
// is worth more than a low one and a shift.

/// The high 16 bits of each lane's product.
TWords128 MulHigh(TWords128 a, TWords128 b) { return TWords128(_mm_mulhi_epu16(__m128i(a), __m128i(b))); }
[[gnu::target("avx2")]] TWords256 MulHigh(TWords256 a, TWords256 b) {
    return TWords256(_mm256_mulhi_epu16(__m256i(a), __m256i(b)));
}

/// Each byte's sum, stopping at 255.
TBytes128 AddSaturated(TBytes128 a, TBytes128 b) { return TBytes128(_mm_adds_epu8(__m128i(a), __m128i(b))); }
[[gnu::target("avx2")]] TBytes256 AddSaturated(TBytes256 a, TBytes256 b) {
    return TBytes256(_mm256_adds_epu8(__m256i(a), __m256i(b)));
}

/// `Count` pixels. Seen as words, they hold blue and red in the low bytes, green and alpha in the high ones. A single
/// pixel sits in a register of 16 bytes, so that the row's last pixels take the same instructions as the rest.
template <int Count>
struct TPixelGroup {
    static constexpr int kBytes = std::max(16, 4 * Count);
    using TWords = typename TVectorOf<uint16_t, kBytes>::TType;
    using TBytes = typename TVectorOf<uint8_t, kBytes>::TType;

    TWords Words;

    /// Every byte × opacity / 256, for an opacity of 0..255: the high half of (byte × 256) × (opacity × 256).
    void Scale(uint16_t opacity) {
        const TWords factor = TWords{} + uint16_t(opacity << 8);
        Words = MulHigh(Words & 0xFF, factor) | (MulHigh(Words & 0xFF00, factor) & 0xFF00);
    }

    void FadeTo(const TPixelGroup& other, uint16_t amount) {
        const uint16_t rest = kFullLevel - amount;
        const TWords low = (Words & 0xFF) * rest + (other.Words & 0xFF) * amount;
        const TWords high = (Words >> 8) * rest + (other.Words >> 8) * amount;
        Words = (low >> 8) | (high & 0xFF00);
    }

    // Adding 1 to the destination before the division by 256 makes it exact under a transparent source. A high byte
    // of 255 has no room for the 1, so it gets 255 low bits instead: they make the product (d + 1) × (255 − alpha) − 1,
    // or 0 under an opaque source, and the 1 added afterwards gives the same high byte.
    void CoverWith(const TPixelGroup& source) {
        // (255 − source alpha) × 256, the part of the destination that shows through.
        const TWords clear = HighWordTwice(~source.Words & 0xFF00);
        const TWords low = MulHigh((Words & 0xFF) + 1, clear);
        const TWords high = (MulHigh(Words | 0xFF, clear) + 1) & 0xFF00;
        Words = TWords(AddSaturated(TBytes(source.Words), TBytes(low | high)));
    }

    /// Each pixel's high word, in both of its words.
    static TWords HighWordTwice(const TWords& words) {
        return [&]<size_t... I>(std::index_sequence<I...>) { return __builtin_shufflevector(words, words, (I | 1)...); }
        (std::make_index_sequence<kBytes / 2>());
    }
};

struct TRows {
    const TPixelColor* Source;
    TPixelColor* Dest;
    int Width, Height;
    ptrdiff_t SourcePitch, DestPitch;
};

/// Combines as many whole groups as a row has from `x` on, and answers where it stopped.
template <int Count>
int CombineGroups(const uint8_t* source, uint8_t* dest, int x, int width, auto combine) {
    for (; x <= width - Count; x += Count) {
        const ptrdiff_t offset = x * ptrdiff_t{sizeof(TPixelColor)};
        TPixelGroup<Count> from{}, to{};
        std::memcpy(&from.Words, source + offset, Count * sizeof(TPixelColor));
        std::memcpy(&to.Words, dest + offset, Count * sizeof(TPixelColor));
        combine(from, to);
        std::memcpy(dest + offset, &to.Words, Count * sizeof(TPixelColor));
    }
    return x;
}

template <int Count>
void CombineRowsBy(TRows rows, auto combine) {
    for (int y = 0; y < rows.Height; ++y) {
        const uint8_t* source = reinterpret_cast<const uint8_t*>(rows.Source) + y * rows.SourcePitch;
        uint8_t* dest = reinterpret_cast<uint8_t*>(rows.Dest) + y * rows.DestPitch;
        int x = CombineGroups<Count>(source, dest, 0, rows.Width, combine);
        x = CombineGroups<4>(source, dest, x, rows.Width, combine);
        CombineGroups<1>(source, dest, x, rows.Width, combine);
    }
}

[[gnu::flatten, gnu::target("avx2")]] void CombineRowsWide(const TRows& rows, auto combine) {
    CombineRowsBy<8>(rows, combine);
}

[[gnu::flatten]] void CombineRows(const TRows& rows, auto combine) {
    if (CPUInfo().InstructionSets.Has(isAVX2)) return CombineRowsWide(rows, combine);
    CombineRowsBy<4>(rows, combine);
}

}  // namespace

void BlendRowsPremul(const TPixelColor* source, TPixelColor* dest, int width, int height, ptrdiff_t sourcePitch,
                     ptrdiff_t destPitch) {
    CombineRows({source, dest, width, height, sourcePitch, destPitch},
                [](auto& from, auto& to) { to.CoverWith(from); });
}

void BlendRowsPremulOpacity(const TPixelColor* source, TPixelColor* dest, int width, int height, ptrdiff_t sourcePitch,
                            ptrdiff_t destPitch, int opacity) {
    // At full opacity the source stays as it is, and 256 × 256 would not fit the factor's 16 bits.
    if (opacity >= kFullLevel) return BlendRowsPremul(source, dest, width, height, sourcePitch, destPitch);
    CombineRows({source, dest, width, height, sourcePitch, destPitch}, [opacity](auto& from, auto& to) {
        from.Scale(uint16_t(opacity));
        to.CoverWith(from);
    });
}

void CrossfadeRows(const TPixelColor* source, TPixelColor* dest, int width, int height, ptrdiff_t sourcePitch,
                   ptrdiff_t destPitch, int opacity) {
    CombineRows({source, dest, width, height, sourcePitch, destPitch},
                [opacity](auto& from, auto& to) { to.FadeTo(from, uint16_t(opacity)); });
}
