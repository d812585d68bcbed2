/*
 * Turns a bottom-up picture in blue, green, red order into a PNG. ToPng reads each pixel through
 * At, which hides both orders, and packs all rows with zlib into a single data chunk.
 */
#include "host/editor_picture.h"

#include <zlib.h>

#include <new>
#include <string_view>

namespace {

using TBytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kBitsPerChannel = 8, kTrueColor = 2, kUnfiltered = 0;

void AppendBigEndian(TBytes& bytes, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(std::uint8_t(value >> shift));
}

void AppendChunk(TBytes& png, std::string_view type, const TBytes& data) {
    AppendBigEndian(png, data.size());
    // The length counts the data alone, but the checksum covers the type too, so it starts here.
    const std::size_t start = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    AppendBigEndian(png, crc32(0, &png[start], png.size() - start));
}

TBytes Deflated(const TBytes& bytes) {
    uLongf size = compressBound(bytes.size());
    TBytes packed(size);
    if (compress(packed.data(), &size, bytes.data(), bytes.size()) != Z_OK) throw std::bad_alloc();
    packed.resize(size);
    return packed;
}

}  // namespace

TColor TEditorPicture::At(int x, int y) const {
    // Rows follow each other without padding. In a picture 4 wide and 3 high, (1, 0) lies in the
    // last stored row, at (2 * 4 + 1) * 3 = 27.
    const std::size_t blue = (std::size_t(Size.Height - 1 - y) * Size.Width + x) * kBytesPerPixel;
    return TColor(Pixels.at(blue) << 16 | Pixels.at(blue + 1) << 8 | Pixels.at(blue + 2));
}

TBytes TEditorPicture::ToPng() const {
    TBytes header;
    AppendBigEndian(header, Size.Width);
    AppendBigEndian(header, Size.Height);
    for (const std::uint8_t field : {kBitsPerChannel, kTrueColor, {}, {}, {}}) header.push_back(field);

    TBytes rows;
    for (int y = 0; y < Size.Height; ++y) {
        rows.push_back(kUnfiltered);
        for (int x = 0; x < Size.Width; ++x) {
            // At keeps red in the lowest byte, so these shifts give red, green, blue.
            for (const int shift : {0, 8, 16}) rows.push_back(std::uint8_t(At(x, y) >> shift));
        }
    }

    TBytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", Deflated(rows));
    AppendChunk(png, "IEND", {});
    return png;
}
