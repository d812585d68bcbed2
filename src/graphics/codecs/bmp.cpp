/*
 * Reads and writes device-independent bitmaps, bare or behind the 14-byte file header. ReadImage()
 * goes strictly forward through the stream: size field, header, masks, colour table, then pixels,
 * which are either copied row by row or decoded from run lengths. Both ways give top-down rows.
 * The writers put a top-down header from MakeBitmapInfo() in front of the pixels, so the rows go
 * out in the order in which they are stored.
 */
#include "graphics/codecs/bmp.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// The values are those of the header's compression field, so their order is fixed. ReadImage()
// refuses everything above the last one.
enum TCompression : uint32_t { kPlain, kRle8, kRle4, kBitFields };

#pragma pack(push, 2)
// Packing to 2 puts FileSize at offset 2, right behind Type. With natural alignment it would be at
// 4 and the struct would take 16 bytes instead of 14.
struct TFileHeader {
    uint16_t Type;
    uint32_t FileSize;
    uint32_t Reserved;
    uint32_t PixelOffset;
};
#pragma pack(pop)

/// What follows the size field in a header of 40 bytes or more, and in the older one of 12.
struct TInfoHeader {
    int32_t Width, Height;  ///< a negative height means top-down rows
    uint16_t Planes, BitCount;
    uint32_t Compression, ImageSize;
    int32_t XPixelsPerMetre, YPixelsPerMetre;
    uint32_t ColorsUsed, ColorsImportant;
};

struct TCoreHeader {
    uint16_t Width, Height, Planes, BitCount;
};

constexpr uint16_t kFileType = 'B' | 'M' << 8;
constexpr uint32_t kInfoHeaderSize = sizeof(uint32_t) + sizeof(TInfoHeader);
constexpr uint32_t kCoreHeaderSize = sizeof(uint32_t) + sizeof(TCoreHeader);
static_assert(sizeof(TFileHeader) == 14 && kInfoHeaderSize == 40 && kCoreHeaderSize == 12 &&
              sizeof(TDIBColorMasks) == 12);

void Require(bool isValid) {
    if (!isValid) throw EInvalidGraphic("DIB is invalid");
}

/// The later headers go on with the colour masks, and then with things that we have no use for: the alpha mask, then
/// a colour space, then a rendering intent and a profile.
constexpr uint32_t kLongHeaderSizes[] = {52, 56, 108, 124};

bool IsLongHeader(uint32_t size) { return std::ranges::find(kLongHeaderSizes, size) != std::end(kLongHeaderSizes); }

TInfoHeader ReadHeader(TByteReader& reader, uint32_t size) {
    if (size == kInfoHeaderSize || IsLongHeader(size)) return reader.Read<TInfoHeader>();
    Require(size == kCoreHeaderSize);
    const auto core = reader.Read<TCoreHeader>();
    // The fields not named here become 0, which means plain rows and a full colour table.
    return {.Width = core.Width, .Height = core.Height, .Planes = core.Planes, .BitCount = core.BitCount};
}

TPixelFormat ReadFormat(TByteReader& reader, const TInfoHeader& header, uint32_t headerSize) {
    const size_t masksStart = reader.Position();
    TPixelFormat format{header.BitCount, TDIBColorMasks::DefaultFor(header.BitCount)};
    if (header.Compression == kBitFields) format.ColorMasks = reader.Read<TDIBColorMasks>();
    Require(format.ColorMasks.Fits(format.BitCount));
    // The masks follow a 40-byte header but are part of a longer one. Counting from where they
    // start, a header of 108 bytes has 68 left, and the seek skips them whether or not the masks
    // were read.
    if (IsLongHeader(headerSize)) reader.Seek(masksStart + headerSize - kInfoHeaderSize);

    const size_t bytesPerEntry = headerSize == kCoreHeaderSize ? 3 : 4;
    // A count of 0 stands for as many colours as the depth allows.
    const size_t count = header.ColorsUsed ? header.ColorsUsed : format.ColorCount();
    // The limit keeps a larger count from writing past the table.
    for (size_t i = 0; i < std::min(count, format.ColorTable.size()); ++i) {
        std::memcpy(&format.ColorTable[i], reader.Take(bytesPerEntry).data(), bytesPerEntry);
    }
    return format;
}

/// Follows the runs and escapes from the bottom row upwards. What falls outside the image is dropped.
class TRunLengthDecoder {
public:
    TRunLengthDecoder(TByteSpan data, TImageData& image) : FData(data), FImage(image) {}

    void Run() {
        // The data may stop without an end code. Pixels that no code has reached keep index 0.
        while (FData.Remaining() >= 2) {
            const int count = FData.Read<uint8_t>(), value = FData.Read<uint8_t>();
            if (count > 0) {
                Repeat(count, uint8_t(value));
            } else if (value == kEndOfLine) {
                FX = 0;
                ++FRowsDone;
            } else if (value == kEndOfImage) {
                return;
            } else if (value == kDelta) {
                if (FData.Remaining() < 2) return;
                // A delta moves right and up without writing, so the pixels it passes over stay 0.
                FX += FData.Read<uint8_t>();
                FRowsDone += FData.Read<uint8_t>();
            } else {
                CopyLiteral(value);
            }
        }
    }

private:
    enum { kEndOfLine, kEndOfImage, kDelta };

    int BitCount() const { return FImage.Format.BitCount; }

    void Repeat(int count, uint8_t indices) {
        // At 4 bits the byte holds two indices that take turns: a count of 5 with 0x12 gives 1, 2,
        // 1, 2, 1. At 8 bits the position is 0 each time.
        for (int i = 0; i < count; ++i) Put(ReadIndex(&indices, i % (8 / BitCount()), BitCount()));
    }

    void CopyLiteral(int count) {
        // Literals are padded to 16 bits: 5 indices of 4 bits are 20 bits, (20 + 15) / 16 * 2 = 4
        // bytes. If the data ends early, the count shrinks to what is there.
        const size_t paddedSize = (count * BitCount() + 15) / 16 * 2;
        const TByteSpan bytes = FData.Take(std::min(paddedSize, FData.Remaining()));
        count = std::min(count, int(bytes.size()) * 8 / BitCount());
        for (int i = 0; i < count; ++i) Put(ReadIndex(bytes.data(), i, BitCount()));
    }

    void Put(int index) {
        // A run past the right edge does not wrap: FX keeps counting and the pixels are dropped
        // until the line ends. Row 0 of the data is the bottom row of the image.
        if (FX < FImage.Width && FRowsDone < FImage.Height) {
            WriteIndex(FImage.Row(FImage.Height - 1 - int(FRowsDone)), int(FX), BitCount(), index);
        }
        ++FX;
    }

    TByteReader FData;
    TImageData& FImage;
    // Deltas and runs add up to 255 at a time over data that can be gigabytes long, which could
    // overflow 32 bits.
    int64_t FX = 0, FRowsDone = 0;
};

TImageData ReadRunLengths(TByteReader& reader, const TInfoHeader& header, int height, const TPixelFormat& format) {
    Require(format.BitCount == (header.Compression == kRle8 ? 8 : 4));
    // A few bytes of run lengths can claim a huge image, so the data's length is no check. The
    // limit is 2^26 pixels, such as 8192 by 8192.
    Require(int64_t{header.Width} * height <= kMaxUnbackedPixels);
    const TByteSpan data = reader.Take(header.ImageSize);
    TImageData image(header.Width, height, format);
    TRunLengthDecoder(data, image).Run();
    return image;
}

TImageData ReadRows(TByteReader& reader, const TInfoHeader& header, int height, const TPixelFormat& format) {
    const int64_t pitch = RowPitch(header.Width, format.BitCount);
    // Taken before the image is allocated, so a header that claims more rows than there are bytes
    // fails first.
    const TByteSpan rows = reader.Take(pitch * height);
    TImageData image(header.Width, height, format);
    for (int i = 0; i < height; ++i) {
        std::memcpy(image.Row(header.Height < 0 ? i : height - 1 - i), &rows[i * pitch], pitch);
    }
    return image;
}

uint32_t ImageSize(int width, int height, const TPixelFormat& format) {
    return uint32_t(RowPitch(width, format.BitCount) * height);
}

/// `pixelsStart` is where a file says its pixels are. Only behind a long header, where a colour profile may come
/// first, is that believed.
TImageData ReadImage(TByteReader& reader, size_t pixelsStart) {
    Require(reader.Remaining() >= sizeof(uint32_t));
    const auto headerSize = reader.Read<uint32_t>();
    const TInfoHeader header = ReadHeader(reader, headerSize);
    // Widened first, because the lowest 32-bit value has no positive counterpart in 32 bits.
    const int64_t height = std::abs(int64_t{header.Height});
    Require(IsPossibleImage(header.Width, height, header.BitCount) && header.Compression <= kBitFields);

    const TPixelFormat format = ReadFormat(reader, header, headerSize);
    // The larger position wins, so the reader does not go back into the header or colour table.
    // ReadDIB() passes 0 and thus stays where it is.
    if (IsLongHeader(headerSize)) reader.Seek(std::max(reader.Position(), pixelsStart));
    const bool isRunLength = header.Compression == kRle8 || header.Compression == kRle4;
    return (isRunLength ? ReadRunLengths : ReadRows)(reader, header, int(height), format);
}

}  // namespace

TImageData ReadDIB(TByteReader& reader) { return ReadImage(reader, 0); }

TImageData ReadBMP(TByteReader& reader) {
    Require(reader.Remaining() >= sizeof(TFileHeader));
    const size_t start = reader.Position();
    const auto header = reader.Read<TFileHeader>();
    Require(header.Type == kFileType);
    // The offset counts from the file header, which need not be at the start of the reader.
    return ReadImage(reader, start + header.PixelOffset);
}

TBytes MakeBitmapInfo(int width, int height, const TPixelFormat& format) {
    const bool hasMasks = format.BitCount == 16;
    TMemoryStream info;
    info.WriteValue(kInfoHeaderSize);
    info.WriteValue(TInfoHeader{.Width = width,
                                .Height = -height,
                                .Planes = 1,
                                .BitCount = uint16_t(format.BitCount),
                                .Compression = hasMasks ? kBitFields : kPlain,
                                .ImageSize = ImageSize(width, height, format)});
    if (hasMasks) info.WriteValue(format.ColorMasks);
    for (int i = 0; i < format.ColorCount(); ++i) info.WriteValue(format.ColorTable[i]);
    return {info.Bytes().begin(), info.Bytes().end()};
}

void WriteDIB(TStream& stream, const TImageView& image) {
    stream.WriteBytes(MakeBitmapInfo(image.Width, image.Height, image.Format));
    // The pixels go out as one block and `Pitch` is not consulted, so the rows must lie top-down
    // without gaps beyond the padding.
    stream.WriteBuffer(image.Pixels, ImageSize(image.Width, image.Height, image.Format));
}

void WriteBMP(TStream& stream, const TImageView& image) {
    // For 16 bits this is 14 + 40 + 12 = 66: file header, info header and masks.
    const auto offset = uint32_t(sizeof(TFileHeader) + MakeBitmapInfo(image.Width, image.Height, image.Format).size());
    stream.WriteValue(TFileHeader{kFileType, offset + ImageSize(image.Width, image.Height, image.Format), 0, offset});
    WriteDIB(stream, image);
}
