// The compositing kernels of row_kernels.h. They are bound by arithmetic rather than by memory, so they are written
// once for any vector width and run on the widest that the processor has.
#include <cstring>

#include "graphics/kernels/row_kernels.h"
#include "platform/core/cpu_info.h"

namespace {

template <class T, int Size>
struct TVectorOf {
    using TType [[gnu::vector_size(Size)]] = T;
};

/// `Count` pixels. Seen as words, they hold blue and red in the low bytes, green and alpha in the high ones.
template <int Count>
struct TPixelGroup {
    using TPixels = typename TVectorOf<uint32_t, 4 * Count>::TType;
    using TWords = typename TVectorOf<uint16_t, 4 * Count>::TType;
    using TBytes = typename TVectorOf<uint8_t, 4 * Count>::TType;

    TWords Words;

    void Scale(uint16_t factor) { Words = ((Words & 0xFF) * factor >> 8) | ((Words >> 8) * factor & 0xFF00); }

    void FadeTo(const TPixelGroup& other, uint16_t amount) {
        const uint16_t rest = kFullLevel - amount;
        const TWords low = (Words & 0xFF) * rest + (other.Words & 0xFF) * amount;
        const TWords high = (Words >> 8) * rest + (other.Words >> 8) * amount;
        Words = (low >> 8) | (high & 0xFF00);
    }

    // Adding 1 before the division by 256 makes it exact under a transparent source.
    void CoverWith(const TPixelGroup& source) {
        const TPixels clear = ~TPixels(source.Words) >> 24;
        const auto factor = TWords(clear | clear << 16);
        const auto kept = TBytes((((Words & 0xFF) + 1) * factor >> 8) | (((Words >> 8) + 1) * factor & 0xFF00));
        const TBytes room = ~TBytes(source.Words);
        Words = TWords(TBytes(source.Words) + (kept < room ? kept : room));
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
        TPixelGroup<Count> from, to;
        std::memcpy(&from.Words, source + offset, sizeof from);
        std::memcpy(&to.Words, dest + offset, sizeof to);
        combine(from, to);
        std::memcpy(dest + offset, &to.Words, sizeof to);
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
