/*
 * Reads and writes single pixels at each depth and builds row conversion from them. ConvertRow
 * copies indices where the colour tables agree; otherwise each pixel passes through an opaque
 * 0xAARRGGBB colour, from ReadColor to WriteColor. The remaining functions supply default colour
 * tables and check masks and image sizes.
 */
#include "graphics/pixel_format.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace {

// Drops the low bits that the field has no room for: level 255 in mask 0x7C00 becomes 31, then
// 0x7C00. A field wider than 8 bits would make the shift negative.
uint32_t PackField(int level, uint32_t mask) {
    return uint32_t(level >> (8 - std::popcount(mask))) << std::countr_zero(mask);
}

// Repeating a field's bits below it spreads its values evenly over 0..255.
int UnpackField(uint32_t value, uint32_t mask) {
    // With 5 bits, 31 becomes 248, and 248 | 248 >> 5 gives 255. A single bit needs three rounds:
    // 128, 192, 240, 255.
    const int bits = std::popcount(mask);
    int level = int((value & mask) >> std::countr_zero(mask)) << (8 - bits);
    for (int filled = bits; filled < 8; filled *= 2) level |= level >> filled;
    return level;
}

// Plain squared distance in red, green and blue. Of equally near entries the lowest index wins.
int NearestIndex(const TPixelFormat& format, TPixelColor color) {
    const auto distance = [color](TPixelColor entry) {
        const int red = PixelRed(entry) - PixelRed(color);
        const int green = PixelGreen(entry) - PixelGreen(color);
        const int blue = PixelBlue(entry) - PixelBlue(color);
        return red * red + green * green + blue * blue;
    };
    const auto first = format.ColorTable.begin();
    return int(std::ranges::min_element(first, first + format.ColorCount(), {}, distance) - first);
}

TPixelColor ReadColor(const TPixelFormat& format, const uint8_t* row, int x) {
    // Table entries may have 0 in their top byte, so the alpha is put in here.
    if (format.BitCount <= 8) return format.ColorTable[ReadIndex(row, x, format.BitCount)] | kOpaqueAlpha;
    const uint8_t* pixel = row + ptrdiff_t{x} * (format.BitCount / 8);
    if (format.BitCount == 16) return format.ColorMasks.Unpack(pixel[0] | pixel[1] << 8);
    return MakePixel(pixel[2], pixel[1], pixel[0]);
}

void WriteColor(const TPixelFormat& format, uint8_t* row, int x, TPixelColor color) {
    if (format.BitCount <= 8) return WriteIndex(row, x, format.BitCount, NearestIndex(format, color));
    // The low byte comes first in memory, so copying three bytes of the colour writes blue, green
    // and red, and copying four adds the alpha.
    const uint32_t value = format.BitCount == 16 ? format.ColorMasks.Pack(color) : color;
    const int size = format.BitCount / 8;
    std::memcpy(row + ptrdiff_t{x} * size, &value, size);
}

// True if the source's table is the beginning of the destination's. Copying indices then skips the
// search and keeps apart entries that have the same colour.
bool IndicesCarryOver(const TPixelFormat& source, const TPixelFormat& dest) {
    const bool isIndexed = source.BitCount <= dest.BitCount && dest.BitCount <= 8;
    return isIndexed && std::equal(source.ColorTable.begin(), source.ColorTable.begin() + source.ColorCount(),
                                   dest.ColorTable.begin());
}

}  // namespace

bool TDIBColorMasks::Fits(int bitCount) const {
    if (bitCount != 16) return *this == DefaultFor(bitCount);
    const int red = std::popcount(RedMask), green = std::popcount(GreenMask), blue = std::popcount(BlueMask);
    const auto [narrowest, widest] = std::minmax({red, green, blue});
    // Rebuilding the masks from their bit counts exposes gaps, overlaps and a wrong order in one
    // comparison. The range checks come first, because they keep the shifts in FromBitCounts
    // within 32 bits.
    return narrowest >= 1 && widest <= 8 && red + green + blue <= 16 && *this == FromBitCounts(red, green, blue);
}

uint32_t TDIBColorMasks::Pack(TPixelColor color) const {
    return PackField(PixelRed(color), RedMask) | PackField(PixelGreen(color), GreenMask) |
           PackField(PixelBlue(color), BlueMask);
}

TPixelColor TDIBColorMasks::Unpack(uint32_t value) const {
    return MakePixel(UnpackField(value, RedMask), UnpackField(value, GreenMask), UnpackField(value, BlueMask));
}

TColorTable DefaultColorTable(int bitCount) {
    if (bitCount == 1) return {0x000000, 0xFFFFFF};

    const auto masks = bitCount == 4 ? TDIBColorMasks::FromBitCounts(1, 2, 1) : TDIBColorMasks::FromBitCounts(3, 3, 2);
    TColorTable table;
    for (uint32_t index = 0; index < table.size(); ++index) {
        // Scales a field where it lies, without shifting it down: red in 3-3-2 has mask 224, so
        // index 96 gives 96 * 255 / 224 = 109. For 4 bits the entries from 16 on repeat the first
        // sixteen.
        const auto level = [index](uint32_t mask) { return int((index & mask) * 255 / mask); };
        table[index] = MakePixel(level(masks.RedMask), level(masks.GreenMask), level(masks.BlueMask), 0);
    }
    return table;
}

bool IsPossibleImage(int64_t width, int64_t height, int bitCount) {
    constexpr int64_t kLimit = std::numeric_limits<int32_t>::max();
    constexpr std::array kDepths{1, 4, 8, 16, 24, 32};
    if (std::ranges::find(kDepths, bitCount) == kDepths.end()) return false;
    // The order matters: a width of 0 would give a pitch of 0 and a division by it. Dividing the
    // limit also avoids a product that could overflow.
    return width >= 1 && width <= kLimit && height >= 1 && height <= kLimit / RowPitch(width, bitCount);
}

// The leftmost pixel of a byte lies in its highest bits.
int ReadIndex(const uint8_t* row, int x, int bitCount) {
    // Pixel 5 at 4 bits starts at bit 20, which is byte 2, bit 4; the shift is then 0 and the low
    // half is read.
    const int64_t bit = int64_t{x} * bitCount;
    return row[bit >> 3] >> (8 - bitCount - (bit & 7)) & ((1 << bitCount) - 1);
}

// Changes only this pixel's bits of the byte; surplus high bits of `index` are cut off.
void WriteIndex(uint8_t* row, int x, int bitCount, int index) {
    const int64_t bit = int64_t{x} * bitCount;
    const int shift = 8 - bitCount - int(bit & 7);
    const int mask = ((1 << bitCount) - 1) << shift;
    row[bit >> 3] = uint8_t((row[bit >> 3] & ~mask) | (index << shift & mask));
}

void ConvertRow(const TPixelFormat& sourceFormat, const uint8_t* source, int sourceX, const TPixelFormat& destFormat,
                uint8_t* dest, int destX, int count) {
    if (IndicesCarryOver(sourceFormat, destFormat)) {
        for (int i = 0; i < count; ++i) {
            WriteIndex(dest, destX + i, destFormat.BitCount, ReadIndex(source, sourceX + i, sourceFormat.BitCount));
        }
        return;
    }
    for (int i = 0; i < count; ++i)
        WriteColor(destFormat, dest, destX + i, ReadColor(sourceFormat, source, sourceX + i));
}
