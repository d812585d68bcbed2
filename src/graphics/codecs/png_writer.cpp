/*
 * Saves an image as a PNG with 8-bit red, green and blue and no alpha. WritePNG has all rows
 * converted and filtered, compresses them in memory as one block, and then writes the signature
 * and the chunks in order. WriteChunk frames each chunk with its length and checksum.
 */
#include <new>

#include "graphics/codecs/png.h"
#include "graphics/codecs/png_format.h"
#include "platform/core/byte_reader.h"

using namespace png;

namespace {

constexpr size_t kPixelSize = 3;

/// Numbers are written big-endian, blocks of bytes as they are.
void WriteChunk(TStream& stream, uint32_t type, const auto&... fields) {
    TMemoryStream chunk;
    const auto append = [&chunk]<class T>(const T& field) {
        if constexpr (std::is_class_v<T>) {
            chunk.WriteBytes(field);
        } else {
            chunk.WriteValue(ByteSwapped(field));
        }
    };
    (append(type), ..., append(fields));
    // The length leaves out the type, while the checksum covers it: 100 bytes of data make a
    // buffer of 104, and 100 is written.
    stream.WriteValue(ByteSwapped(uint32_t(chunk.Size() - sizeof type)));
    stream.WriteBytes(chunk.Bytes());
    stream.WriteValue(ByteSwapped(Checksum(chunk.Bytes())));
}

// Flat faces and gradients, which is what we save, shrink best under the Paeth filter.
TBytes FilteredRows(const TImageView& image) {
    const TPixelFormat threeBytes{24};
    // `above` starts as zeros, which is what PNG readers assume above the first row.
    TBytes rows, row(image.Width * kPixelSize), above(row.size());
    rows.reserve((1 + row.size()) * image.Height);
    for (int y = 0; y < image.Height; ++y) {
        ConvertRow(image.Format, image.Row(y), 0, threeBytes, row.data(), 0, image.Width);
        for (size_t i = 0; i < row.size(); i += kPixelSize) std::swap(row[i], row[i + 2]);
        rows.push_back(kPaeth);
        for (size_t i = 0; i < row.size(); ++i) {
            // The difference wraps at 256: a byte of 3 predicted as 250 is stored as 9, and 250 +
            // 9 wraps back to 3.
            rows.push_back(uint8_t(row[i] - Predict(kPaeth, row.data(), above.data(), i, kPixelSize)));
        }
        row.swap(above);
    }
    return rows;
}

TBytes Deflate(const TBytes& bytes, int level) {
    // Goes in as the room available, enough for the worst case, and comes back as the length used.
    uLongf size = compressBound(uLong(bytes.size()));
    TBytes deflated(size);
    if (compress2(deflated.data(), &size, bytes.data(), uLong(bytes.size()), level) != Z_OK) throw std::bad_alloc();
    deflated.resize(size);
    return deflated;
}

}  // namespace

void WritePNG(TStream& stream, const TImageView& image, uint32_t pixelsPerMetre, bool compress) {
    constexpr uint8_t kDepth = 8, kStandardMethod = 0, kNotInterlaced = 0;
    // Compressing before the first write leaves the stream untouched if memory runs out here.
    const TBytes data = Deflate(FilteredRows(image), compress ? Z_DEFAULT_COMPRESSION : Z_NO_COMPRESSION);
    stream.WriteBytes(kSignature);
    WriteChunk(stream, kHeaderChunk, image.Width, image.Height, kDepth, kRgb, kStandardMethod, kStandardMethod,
               kNotInterlaced);
    WriteChunk(stream, kDensityChunk, pixelsPerMetre, pixelsPerMetre, kUnitMetre);
    WriteChunk(stream, kDataChunk, data);
    WriteChunk(stream, kEndChunk);
}
