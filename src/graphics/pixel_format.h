// How pixels lie in memory at each depth, and the conversion between depths.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "graphics/pixel_color.h"

/// Bit fields of a 16-bit pixel: red, green and blue from the high bits down, blue at bit 0.
struct TDIBColorMasks {
    uint32_t RedMask = 0xFF0000, GreenMask = 0x00FF00, BlueMask = 0x0000FF;

    static constexpr TDIBColorMasks FromBitCounts(int red, int green, int blue) {
        return {((1u << red) - 1) << (green + blue), ((1u << green) - 1) << blue, (1u << blue) - 1};
    }
    /// 5-5-5 for 16 bits, 8-8-8 for every other depth.
    static constexpr TDIBColorMasks DefaultFor(int bitCount) {
        return bitCount == 16 ? FromBitCounts(5, 5, 5) : TDIBColorMasks{};
    }

    /// Whether these are fields of 1 to 8 bits, in the order above, that a pixel of this depth can have.
    bool Fits(int bitCount) const;
    uint32_t Pack(TPixelColor color) const;
    /// Gives an opaque colour; a full field becomes 255.
    TPixelColor Unpack(uint32_t value) const;

    bool operator==(const TDIBColorMasks&) const = default;
};

/// The colours that pixels of up to 8 bits index. An entry has the layout of an RGBQUAD.
using TColorTable = std::array<TPixelColor, 256>;

/// Black and white, 1-2-1 or 3-3-2 bits of red, green and blue, for a depth of 1, 4 or 8.
TColorTable DefaultColorTable(int bitCount);

struct TPixelFormat {
    int BitCount = 0;  ///< 1, 4, 8, 16, 24 or 32
    TDIBColorMasks ColorMasks{};
    TColorTable ColorTable{};

    int ColorCount() const { return BitCount >= 1 && BitCount <= 8 ? 1 << BitCount : 0; }
};

/// Bytes from one row to the next: rows are padded to a multiple of four.
constexpr int64_t RowPitch(int64_t width, int bitCount) { return (width * bitCount + 31) / 32 * 4; }

/// Whether the depth exists, both sides are at least 1 and the pixels take less than 2 GB.
bool IsPossibleImage(int64_t width, int64_t height, int bitCount);

/// The colour-table index in a row of 1, 4 or 8 bits a pixel.
int ReadIndex(const uint8_t* row, int x, int bitCount);
void WriteIndex(uint8_t* row, int x, int bitCount, int index);

/// Converts `count` pixels of a row. Alpha becomes 255; an indexed destination gets its nearest colour.
void ConvertRow(const TPixelFormat& sourceFormat, const uint8_t* source, int sourceX, const TPixelFormat& destFormat,
                uint8_t* dest, int destX, int count);
