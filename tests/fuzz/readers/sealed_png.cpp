/*
 * Copies a PNG file chunk by chunk and gives each chunk a checksum computed from its type and
 * data. The header chunk tells how many bytes the filtered rows take. A later data chunk that does
 * not start like a zlib stream is resized to that count and wrapped, so sizing works only when the
 * header comes first.
 */
#include "fuzz/readers/sealed_png.h"

#include "graphics/codecs/png_format.h"
#include "platform/core/byte_reader.h"

using namespace png;

namespace {

constexpr std::uint8_t kZlibFirstByte = 0x78;
constexpr std::uint32_t kLongestSideToFill = 64;

/// What all rows take with their filter bytes; 0 for a picture too large to be worth filling.
std::size_t RowBytesFor(TByteReader header) {
    const auto width = header.ReadBigEndian<std::uint32_t>(), height = header.ReadBigEndian<std::uint32_t>();
    const auto [depth, type, compression, filtering, interlace] = header.Read<std::array<std::uint8_t, 5>>();
    if (width > kLongestSideToFill || height > kLongestSideToFill) return 0;

    const std::size_t bits = depth * (type == kRgba ? 4 : type == kRgb ? 3 : type == kGreyAlpha ? 2 : 1);
    const auto lattice = [&](std::size_t step, std::size_t rowStep) {
        return std::pair{(width + step - 1) / step, (height + rowStep - 1) / rowStep};
    };
    const auto bytesOf = [&](std::size_t columns, std::size_t rows) {
        // A pass without columns has no rows either, so it must not count their filter bytes.
        return columns ? (1 + (columns * bits + 7) / 8) * rows : 0;
    };
    if (!interlace) return bytesOf(width, height);

    // After the first, the passes double the columns and the rows in turn.
    auto [columns, rows] = lattice(8, 8);
    std::size_t total = bytesOf(columns, rows);
    // Each round adds two passes: new columns in the old rows, then new rows at full width. A 5 ×
    // 5 picture at 8 bits grows from 1 × 1 to 2 × 2, 3 × 3 and 5 × 5, which takes 2 + 5 + 8 + 21 =
    // 36 bytes.
    for (const std::size_t step : {4, 2, 1}) {
        const auto [moreColumns, moreRows] = lattice(step, step);
        total += bytesOf(moreColumns - columns, rows) + bytesOf(moreColumns, moreRows - rows);
        columns = moreColumns;
        rows = moreRows;
    }
    return total;
}

TBytes Compressed(TBytes rows, std::size_t size) {
    // Size 0 means no known target, so the rows keep their length.
    if (size > 0) rows.resize(size);
    uLongf length = compressBound(rows.size());
    TBytes compressed(length);
    compress2(compressed.data(), &length, rows.data(), rows.size(), Z_NO_COMPRESSION);
    compressed.resize(length);
    return compressed;
}

void WriteChunk(TMemoryStream& file, std::uint32_t type, TByteSpan data) {
    file.WriteValue(ByteSwapped(static_cast<std::uint32_t>(data.size())));
    file.WriteValue(ByteSwapped(type));
    file.WriteBytes(data);
    file.WriteValue(ByteSwapped(Checksum(file.Bytes().last(sizeof type + data.size()))));
}

}  // namespace

TBytes SealedPng(TByteSpan file) {
    TByteReader reader(file);
    TMemoryStream sealed;
    sealed.WriteBytes(reader.Take(kSignature.size()));
    std::size_t rowBytes = 0;
    // Anything behind the end chunk is dropped.
    for (std::uint32_t type = 0; type != kEndChunk;) {
        const auto size = reader.ReadBigEndian<std::uint32_t>();
        type = reader.ReadBigEndian<std::uint32_t>();
        const TByteSpan data = reader.Take(size);
        reader.Skip(sizeof(std::uint32_t));
        if (type == kHeaderChunk) rowBytes = RowBytesFor(TByteReader(data));
        const bool isBare = type == kDataChunk && !data.empty() && data[0] != kZlibFirstByte;
        WriteChunk(sealed, type, isBare ? Compressed({data.begin(), data.end()}, rowBytes) : data);
    }
    return {sealed.Bytes().begin(), sealed.Bytes().end()};
}
