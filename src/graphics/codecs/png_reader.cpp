/*
 * Decodes a PNG from memory into 24-bit or 32-bit pixels. ReadChunks() checks and sorts the
 * chunks, leaving the header's values, the palette and the joined compressed data in fields.
 * Inflate() then unpacks the rows of all passes into one buffer, and DecodePass() walks through
 * it, undoing the filters in place and spreading the pixels over the image. The steps depend on
 * this order, since the row sizes come from the header.
 */
#include "graphics/codecs/png.h"
#include "graphics/codecs/png_format.h"
#include "platform/core/byte_reader.h"

using namespace png;

namespace {

void Require(bool isValid) {
    if (!isValid) throw EInvalidGraphic("PNG is invalid");
}

struct TColorTypeInfo {
    TColorType Type;
    int Samples;
    int LowestDepth, HighestDepth;
};

constexpr TColorTypeInfo kColorTypes[] = {
    {kGrey, 1, 1, 16}, {kRgb, 3, 8, 16}, {kIndexed, 1, 1, 8}, {kGreyAlpha, 2, 8, 16}, {kRgba, 4, 8, 16},
};

/// A lattice of pixels that is stored as an image of its own.
struct TPass {
    int Left, Top, StepX, StepY;
};

constexpr TPass kWholeImage[] = {{0, 0, 1, 1}};
// The order is that of the data, where the passes follow one another. In an 8 by 8 image they hold
// 1, 1, 2, 4, 8, 16 and 32 pixels, together 64.
constexpr TPass kInterlacedPasses[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                       {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

constexpr size_t kBestDeflateRatio = 1032;
constexpr uint32_t kAncillaryBit = 0x20000000;

class TPNGReader {
public:
    TImageData Read(TByteSpan file) {
        ReadChunks(TByteReader(file));
        TBytes rows = Inflate();
        TImageData image(FWidth, FHeight, {OutputBitCount()});
        image.PixelsPerMetre = FPixelsPerMetre;
        uint8_t* next = rows.data();
        for (const TPass& pass : FPasses) next = DecodePass(pass, next, image);
        return image;
    }

private:
    void ReadChunks(TByteReader file) {
        Require(file.Size() >= kSignature.size() && std::ranges::equal(file.Take(kSignature.size()), kSignature));
        for (bool isFirst = true;; isFirst = false) {
            // The length counts only the data, so 4 bytes are added for the type, which the
            // checksum covers too. In 64 bits the sum cannot wrap to a small number.
            const TByteSpan bytes = file.Take(uint64_t{file.ReadBigEndian<uint32_t>()} + sizeof(uint32_t));
            Require(file.ReadBigEndian<uint32_t>() == Checksum(bytes));
            TByteReader chunk(bytes);
            const auto type = chunk.ReadBigEndian<uint32_t>();
            // The header must come first and must not come again, so later chunks can rely on its
            // values.
            Require(isFirst == (type == kHeaderChunk));
            if (type == kEndChunk) return;
            ReadChunk(type, chunk);
        }
    }

    void ReadChunk(uint32_t type, TByteReader& chunk) {
        switch (type) {
            case kHeaderChunk: return ReadHeader(chunk);
            case kPaletteChunk: return ReadPalette(chunk);
            case kDensityChunk: FPixelsPerMetre = chunk.ReadBigEndian<uint32_t>(); return;
            // The data chunks are pieces of one zlib stream that may be cut anywhere, so they are
            // joined before unpacking.
            case kDataChunk: return FCompressed.WriteBytes(chunk.Take(chunk.Remaining()));
            // The bit is set when the type's first letter is in lower case. Such a chunk may be
            // skipped; an unknown one without it makes the file unreadable.
            default: Require(type & kAncillaryBit);
        }
    }

    void ReadHeader(TByteReader& chunk) {
        FWidth = chunk.ReadBigEndian<int32_t>();
        FHeight = chunk.ReadBigEndian<int32_t>();
        const auto [depth, type, compression, filtering, interlace] = chunk.Read<std::array<uint8_t, 5>>();
        const auto* info = std::ranges::find(kColorTypes, type, &TColorTypeInfo::Type);
        Require(info != std::end(kColorTypes) && compression == 0 && filtering == 0 && interlace <= 1);
        Require(std::has_single_bit(depth) && depth >= info->LowestDepth && depth <= info->HighestDepth);
        FType = info->Type;
        FSamples = info->Samples;
        FDepth = depth;
        if (interlace) FPasses = kInterlacedPasses;
        // Comes last because OutputBitCount() needs the type and depth set above.
        Require(IsPossibleImage(FWidth, FHeight, OutputBitCount()));
    }

    void ReadPalette(TByteReader& chunk) {
        // Bounds the index below. A length that is not a multiple of 3 fails when the last entry
        // is taken.
        Require(chunk.Remaining() <= 3 * FPalette.size());
        for (FPaletteSize = 0; chunk.Remaining() > 0; ++FPaletteSize) {
            const TByteSpan rgb = chunk.Take(3);
            FPalette[FPaletteSize] = MakePixel(rgb[0], rgb[1], rgb[2]);
        }
    }

    int OutputBitCount() const { return FType == kRgba && FDepth == 8 ? 32 : 24; }
    // Rounds up. For the pass that starts at column 4 with step 8, a width of 5 gives (5 - 4 + 7)
    // / 8 = 1 column and a width of 4 gives none.
    int Columns(const TPass& pass) const { return (FWidth - pass.Left + pass.StepX - 1) / pass.StepX; }
    // A pass without columns has no rows either, as the data then holds not even filter bytes for
    // it.
    int Rows(const TPass& pass) const { return Columns(pass) ? (FHeight - pass.Top + pass.StepY - 1) / pass.StepY : 0; }
    size_t RowSize(int columns) const { return (size_t(columns) * FSamples * FDepth + 7) / 8; }

    /// Every row of every pass, each behind the byte that names its filter.
    TBytes Inflate() const {
        size_t size = 0;
        for (const TPass& pass : FPasses) size += (1 + RowSize(Columns(pass))) * Rows(pass);
        const TByteSpan compressed = FCompressed.Bytes();
        // Deflate cannot shrink data further than this ratio, so a claim of 1,032,000 bytes needs
        // more than 1000 compressed ones. This is checked before the buffer is allocated.
        Require(size / kBestDeflateRatio < compressed.size() && size <= UINT32_MAX);
        Require(FType != kIndexed || FPaletteSize > 0);

        TBytes rows(size);
        auto inflated = uLongf(size);
        Require(uncompress(rows.data(), &inflated, compressed.data(), uLong(compressed.size())) == Z_OK &&
                inflated == size);
        return rows;
    }

    /// Answers where the next pass starts.
    uint8_t* DecodePass(const TPass& pass, uint8_t* next, TImageData& image) const {
        const size_t rowSize = RowSize(Columns(pass));
        // The first row of each pass has nothing above it, and the filters then count on zeros.
        const TBytes zeros(rowSize);
        const uint8_t* above = zeros.data();
        for (int i = 0; i < Rows(pass); ++i) {
            uint8_t* row = next + 1;
            Unfilter(*next, row, above, rowSize);
            StoreRow(row, pass, image.Row(pass.Top + i * pass.StepY));
            above = row;
            next = row + rowSize;
        }
        return next;
    }

    void Unfilter(uint8_t filter, uint8_t* row, const uint8_t* above, size_t size) const {
        Require(filter <= kPaeth);
        // The distance to the same byte of the pixel on the left: 8 for 16-bit RGBA, and 1 for
        // pixels smaller than a byte.
        const size_t step = RowSize(1);
        // Must run from left to right, because the prediction reads bytes already restored. The
        // sum wraps at 256: 200 + 100 gives 44.
        for (size_t i = 0; i < size; ++i) row[i] += uint8_t(Predict(TFilter(filter), row, above, i, step));
    }

    void StoreRow(const uint8_t* row, const TPass& pass, uint8_t* dest) const {
        const size_t pixelSize = OutputBitCount() / 8;
        for (int i = 0, columns = Columns(pass); i < columns; ++i) {
            const TPixelColor pixel = PixelAt(row, i);
            // At 24 bits only three bytes are copied, which drops the alpha. Column 1 of a pass
            // with Left 4 and StepX 8 lands at x = 12, byte 36.
            std::memcpy(dest + (pass.Left + i * pass.StepX) * pixelSize, &pixel, pixelSize);
        }
    }

    TPixelColor PixelAt(const uint8_t* row, int column) const {
        if (FType == kIndexed) return FPalette[ReadIndex(row, column, FDepth)];
        const auto level = [&](int sample) -> int {
            // Spreads the levels over 0..255: at 2 bits they become 0, 85, 170 and 255. Only grey
            // gets here, so `sample` does not matter.
            if (FDepth < 8) return ReadIndex(row, column, FDepth) * 255 / ((1 << FDepth) - 1);
            return row[(size_t(column) * FSamples + sample) * (FDepth / 8)];  // of 16 bits, the high byte
        };
        if (FSamples < 3) return MakePixel(level(0), level(0), level(0));
        return MakePixel(level(0), level(1), level(2), FType == kRgba ? level(3) : 255);
    }

    int FWidth = 0, FHeight = 0, FDepth = 0, FSamples = 0;
    TColorType FType = kGrey;
    std::span<const TPass> FPasses = kWholeImage;
    TColorTable FPalette{};
    size_t FPaletteSize = 0;
    uint32_t FPixelsPerMetre = 0;
    // Grows with each data chunk and is not cleared, so a reader serves for one file.
    TMemoryStream FCompressed;
};

}  // namespace

TImageData ReadPNG(TByteSpan file) { return TPNGReader().Read(file); }
