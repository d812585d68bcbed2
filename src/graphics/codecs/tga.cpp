/*
 * Decodes a TGA file held in memory into an image with its top row first. ReadTGA judges the
 * header's type, depth and size before it measures the file against them, and allocates the pixels
 * last.
 */
#include "graphics/codecs/tga.h"

#include "platform/core/byte_reader.h"

namespace {

struct THeader {
    uint8_t IdLength, ColorMapType, ImageType;
    uint8_t ColorMapAndOrigin[9];
    uint16_t Width, Height;
    uint8_t Depth, Descriptor;
};
static_assert(sizeof(THeader) == 18);

constexpr uint8_t kUncompressedTrueColor = 2;
constexpr uint8_t kRowsFromTop = 0x20;

/// A file that ends before the next `count` bytes is the file routines' error, not a malformed picture.
void RequireInFile(const TByteReader& reader, size_t count) {
    if (count > reader.Remaining()) throw EInOutError("Read beyond end of file");
}

}  // namespace

TImageData ReadTGA(TByteSpan file) {
    TByteReader reader(file);
    RequireInFile(reader, sizeof(THeader));
    const auto header = reader.Read<THeader>();
    const int bitCount = header.Depth == 15 ? 16 : header.Depth;
    const bool hasPixels = header.ImageType == kUncompressedTrueColor;
    // Without pixel data the file's length cannot vouch for the size, so a cap does. The product
    // is 64-bit because 65535 × 65535 overflows an int.
    const bool isPlausible = hasPixels ? bitCount >= 8 : int64_t{header.Width} * header.Height <= kMaxUnbackedPixels;
    if (!isPlausible || !IsPossibleImage(header.Width, header.Height, bitCount))
        throw EInvalidGraphic("TGA is invalid");

    const TPixelFormat format{bitCount, TDIBColorMasks::DefaultFor(bitCount)};
    if (!hasPixels) return {header.Width, header.Height, format};

    // Rows lie in the file without padding, so they are copied one by one to wherever the image's
    // rows start.
    const size_t rowSize = size_t{header.Width} * bitCount / 8;
    RequireInFile(reader, header.IdLength + rowSize * header.Height);
    reader.Skip(header.IdLength);
    const TByteSpan rows = reader.Take(rowSize * header.Height);
    TImageData image(header.Width, header.Height, format);
    for (int i = 0; i < image.Height; ++i) {
        // Without the flag the file starts at the bottom: of 10 rows, file row 0 becomes image row
        // 9.
        std::memcpy(image.Row(header.Descriptor & kRowsFromTop ? i : image.Height - 1 - i), &rows[i * rowSize],
                    rowSize);
    }
    return image;
}
