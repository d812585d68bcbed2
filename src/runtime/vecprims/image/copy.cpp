/*
 * Fills and copies images whose rows lie a pitch apart, in pixels of 1, 3 or 4 bytes. The entry
 * points mostly just fix the channel counts and pass on to Copy, Repack or CopyWithBorder; the
 * plain fill does its own work. Checked turns away null image pointers and empty sizes before a
 * byte is touched. Copy may work within one image, while Repack and CopyWithBorder use memcpy and
 * need source and target that do not overlap.
 */
#include <cstring>
#include <functional>

#include "runtime/vecprims/arguments.h"
#include "runtime/vecprims/entries.h"
#include "runtime/vecprims/image/rows.h"

namespace {

template <int kChannels>
void FillPixels(uint8_t* dst, ptrdiff_t count, const uint8_t* value) {
    // The local copy lets `value` point into the pixels being filled.
    uint8_t pixel[kChannels];
    std::memcpy(pixel, value, kChannels);
    for (ptrdiff_t x = 0; x < count; ++x) std::memcpy(dst + x * kChannels, pixel, kChannels);
}

TVecStatus Copy(TSourceRows src, TTargetRows dst, TSize size, size_t channels) {
    return Checked(ShorterSide(size), {src.First, dst.First}, [&] {
        // Within one image, a row must be read before the copy of another lands on it.
        const bool lastRowFirst = std::greater<const uint8_t*>()(dst.First, src.First) == (dst.Pitch > 0);
        for (int i = 0; i < size.Height; ++i) {
            const int y = lastRowFirst ? size.Height - 1 - i : i;
            std::memmove(dst[y], src[y], size.Width * channels);
        }
    });
}

/// Copies the channels that the two layouts have in common.
template <int kSourceChannels, int kTargetChannels>
TVecStatus Repack(TSourceRows src, TTargetRows dst, TSize size) {
    return Checked(ShorterSide(size), {src.First, dst.First}, [=] {
        // From 1 to 4 channels only the first byte of a target pixel is written, and from 3 to 4
        // the first three; the others keep what they held. From 4 to 3 the fourth byte is dropped.
        constexpr size_t kCommon = std::min(kSourceChannels, kTargetChannels);
        for (int y = 0; y < size.Height; ++y)
            for (ptrdiff_t x = 0; x < size.Width; ++x)
                std::memcpy(dst[y] + x * kTargetChannels, src[y] + x * kSourceChannels, kCommon);
    });
}

/// Without a border value the source's edge pixels are repeated.
template <int kChannels>
TVecStatus CopyWithBorder(TSourceRows src, TSize srcSize, TTargetRows dst, TSize dstSize, TPoint at,
                          const uint8_t* border) {
    return Checked(std::min(ShorterSide(srcSize), ShorterSide(dstSize)), {src.First, dst.First}, [&] {
        // The source must fit into the target whole, so neither the left nor the right border
        // below can have a negative width.
        if (at.X < 0 || at.Y < 0 || at.X > dstSize.Width - srcSize.Width || at.Y > dstSize.Height - srcSize.Height)
            return TVecStatus::BadSize;
        const size_t rowBytes = size_t(srcSize.Width) * kChannels;
        for (int y = 0; y < dstSize.Height; ++y) {
            // Rows above or below the source clamp to its first or last row: 3 source rows placed
            // at 2 in a target of 8 serve the target rows 0..2, 3 and 4..7. An index changed by
            // the clamp marks a border row.
            const int sourceY = std::clamp(y - at.Y, 0, srcSize.Height - 1);
            if (border && sourceY != y - at.Y) {
                FillPixels<kChannels>(dst[y], dstSize.Width, border);
                continue;
            }
            const uint8_t* source = src[sourceY];
            uint8_t* inside = dst[y] + size_t(at.X) * kChannels;
            FillPixels<kChannels>(dst[y], at.X, border ? border : source);
            std::memcpy(inside, source, rowBytes);
            FillPixels<kChannels>(inside + rowBytes, dstSize.Width - srcSize.Width - at.X,
                                  border ? border : source + rowBytes - kChannels);
        }
        return TVecStatus::Ok;
    });
}

}  // namespace

TVecStatus ippiSet_8u_C3R(const uint8_t* value, uint8_t* dst, int dstPitch, TSize size) noexcept {
    return Checked(ShorterSide(size), {value, dst}, [&] {
        const TTargetRows rows{dst, dstPitch};
        FillPixels<3>(dst, size.Width, value);
        for (int y = 1; y < size.Height; ++y) std::memmove(rows[y], dst, size_t(size.Width) * 3);
    });
}

TVecStatus ippiCopy_8u_C3R(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, TSize size) noexcept {
    return Copy({src, srcPitch}, {dst, dstPitch}, size, 3);
}

TVecStatus ippiCopy_8u_C4R(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, TSize size) noexcept {
    return Copy({src, srcPitch}, {dst, dstPitch}, size, 4);
}

// The last argument is ignored, and the width counts single bytes.
TVecStatus ippiCopyManaged_8u_C1R(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, TSize size,
                                  int) noexcept {
    return Copy({src, srcPitch}, {dst, dstPitch}, size, 1);
}

TVecStatus ippiCopy_8u_C1C4R(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, TSize size) noexcept {
    return Repack<1, 4>({src, srcPitch}, {dst, dstPitch}, size);
}

TVecStatus ippiCopy_8u_C3AC4R(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, TSize size) noexcept {
    return Repack<3, 4>({src, srcPitch}, {dst, dstPitch}, size);
}

TVecStatus ippiCopy_8u_AC4C3R(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, TSize size) noexcept {
    return Repack<4, 3>({src, srcPitch}, {dst, dstPitch}, size);
}

TVecStatus ippiCopyConstBorder_8u_C3R(const uint8_t* src, int srcPitch, TSize srcSize, uint8_t* dst, int dstPitch,
                                      TSize dstSize, int top, int left, const uint8_t* value) noexcept {
    // CopyWithBorder takes a null border as a request to repeat the edges, so a missing value has
    // to be caught here.
    if (!value) return TVecStatus::NullPointer;
    return CopyWithBorder<3>({src, srcPitch}, srcSize, {dst, dstPitch}, dstSize, {left, top}, value);
}

TVecStatus ippiCopyConstBorder_8u_C4R(const uint8_t* src, int srcPitch, TSize srcSize, uint8_t* dst, int dstPitch,
                                      TSize dstSize, int top, int left, const uint8_t* value) noexcept {
    if (!value) return TVecStatus::NullPointer;
    return CopyWithBorder<4>({src, srcPitch}, srcSize, {dst, dstPitch}, dstSize, {left, top}, value);
}

TVecStatus ippiCopyReplicateBorder_8u_C3R(const uint8_t* src, int srcPitch, TSize srcSize, uint8_t* dst, int dstPitch,
                                          TSize dstSize, int top, int left) noexcept {
    return CopyWithBorder<3>({src, srcPitch}, srcSize, {dst, dstPitch}, dstSize, {left, top}, nullptr);
}

TVecStatus ippiCopyReplicateBorder_8u_C4R(const uint8_t* src, int srcPitch, TSize srcSize, uint8_t* dst, int dstPitch,
                                          TSize dstSize, int top, int left) noexcept {
    return CopyWithBorder<4>({src, srcPitch}, srcSize, {dst, dstPitch}, dstSize, {left, top}, nullptr);
}
