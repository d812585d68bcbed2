/*
 * Builds small BMP, TGA and PNG files in memory, decodes them and compares colours with values
 * worked out by hand. The helpers assemble headers and chunks field by field, so that a test can
 * make one field wrong and leave the rest intact. The refusal tests tell impossible headers from
 * files that merely end too early, since the readers raise different exceptions for them. At the
 * end every format is cut at each length and mutated at random.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <climits>
#include <functional>

#include "graphics/codecs/bmp.h"
#include "graphics/codecs/png.h"
#include "graphics/codecs/tga.h"
#include "numeric/random.h"

namespace {

TBytes BytesOf(const TMemoryStream& stream) { return {stream.Bytes().begin(), stream.Bytes().end()}; }

TBytes Join(std::initializer_list<TBytes> parts) {
    TMemoryStream all;
    for (const TBytes& part : parts) all.WriteBytes(part);
    return BytesOf(all);
}

// 64-bit parameters take negative sizes as well as masks above INT_MAX without narrowing. The cast
// keeps the low 32 bits, so -2 is written as 0xFFFFFFFE.
TBytes Words(std::initializer_list<int64_t> words) {
    TMemoryStream all;
    for (const int64_t word : words) all.WriteValue(uint32_t(word));
    return BytesOf(all);
}

TBytes DIBHeader(int width, int height, int bitCount, int compression = 0, int64_t size = 0, int colors = 0) {
    return Words({40, width, height, 1 | bitCount << 16, compression, size, 0, 0, colors, 0});
}

/// A file of one 5-6-5 pixel, with a header of `size` bytes and `gap` more in front of the pixel.
TBytes LongHeaderFile(int size, int gap) {
    // The 40 bytes of the plain header and three masks make 52; filler brings it up to the longer
    // size. The filler is not zero, so reading it as pixels would show.
    TBytes header = Join({DIBHeader(1, 1, 16, 3), Words({0xF800, 0x7E0, 0x1F}), TBytes(size - 52 + gap, 0xEE)});
    // The size goes into one byte, so it must stay below 256.
    header[0] = uint8_t(size);
    return Join({{'B', 'M'}, Words({0, 0, 14 + size + gap}), header, Words({0x07E0})});
}

TBytes TGAHeader(uint8_t type, uint8_t width, uint8_t height, uint8_t depth, uint8_t descriptor = 0,
                 uint8_t idLength = 0) {
    return {idLength, 0, type, 0, 0, 0, 0, 0, 0, 0, 0, 0, width, 0, height, 0, depth, descriptor};
}

TImageData DecodeDIB(TByteSpan bytes) {
    TByteReader reader(bytes);
    return ReadDIB(reader);
}

TImageData DecodeBMP(TByteSpan bytes) {
    TByteReader reader(bytes);
    return ReadBMP(reader);
}

std::vector<TPixelColor> ColorsOf(const TImageData& image) {
    std::vector<TPixelColor> colors(size_t(image.Width) * image.Height);
    for (int y = 0; y < image.Height; ++y) {
        ConvertRow(image.Format, image.View().Row(y), 0, {32}, reinterpret_cast<uint8_t*>(&colors[y * image.Width]), 0,
                   image.Width);
    }
    // Alpha is cleared, so the tests that use this compare colours alone.
    for (TPixelColor& color : colors) color &= ~kOpaqueAlpha;
    return colors;
}

// Each palette entry's blue is its own index, so decoded colours can be read as indices.
const TBytes kIndexAsBlue = Words({0, 1, 2, 3, 4, 5});
// A run, a literal with its padding, the end of the line, a jump, a run past the right edge, one above the top.
const TBytes kRle8{1, 5, 0, 3, 1, 2, 3, 0, 0, 0, 0, 2, 2, 1, 9, 4, 0, 0, 4, 5};
// A run of three alternates its two nibbles: 1, 2, 1. The next line holds the literals 3, 4, 5,
// and the run behind the end marker must be ignored.
const TBytes kRle4{3, 0x12, 0, 0, 0, 3, 0x34, 0x50, 0, 1, 4, 0x55};

TEST(DIBReader, ReadsEachLayout) {
    // Rows in the expected colours go from top to bottom, whatever the order in the file. Five
    // bits scale to eight by 255 / 31, so 17 becomes 140, or 0x8C. The header with 300 colours has
    // a table of only 256; its last entry is 7, and pixel 255 must find it there.
    const struct {
        const char* Name;
        TBytes Bytes;
        std::vector<TPixelColor> Colors;
    } cases[] = {
        {"bottom-up", Join({DIBHeader(1, 2, 24), Words({1, 2})}), {2, 1}},
        {"top-down", Join({DIBHeader(1, -2, 32), Words({1, 2})}), {1, 2}},
        {"5-5-5", Join({DIBHeader(2, 1, 16), Words({0x7C11 | 0x03F2 << 16})}), {0xFF008C, 0x00FF94}},
        {"5-6-5",
         Join({DIBHeader(2, 1, 16, 3), Words({0xF800, 0x7E0, 0x1F, 0x07E0 | 0x0410 << 16})}),
         {0xFF00, 0x8284}},
        {"core header",
         Join({Words({12, 2 | 1 << 16, 1 | 1 << 16}), {1, 2, 3, 4, 5, 6}, Words({0x80})}),
         {0x060504, 0x030201}},
        {"too many colours", Join({DIBHeader(1, 1, 8, 0, 0, 300), TBytes(1020), Words({7, 255})}), {7}},
        {"RLE8",
         Join({DIBHeader(4, 3, 8, 1, kRle8.size(), 6), kIndexAsBlue, kRle8}),
         {0, 0, 4, 4, 0, 0, 0, 0, 5, 1, 2, 3}},
        {"RLE4", Join({DIBHeader(4, 2, 4, 2, kRle4.size(), 6), kIndexAsBlue, kRle4}), {3, 4, 5, 0, 1, 2, 1, 0}},
    };
    for (const auto& [name, bytes, colors] : cases) EXPECT_EQ(ColorsOf(DecodeDIB(bytes)), colors) << name;
}

TEST(DIBReader, FindsMasksAndPixelsBehindEveryLongHeader) {
    for (const auto& [size, gap] : {std::pair{52, 0}, {56, 0}, {108, 0}, {124, 0}, {124, 20}})
        EXPECT_EQ(ColorsOf(DecodeBMP(LongHeaderFile(size, gap))), std::vector<TPixelColor>{0xFF00}) << size;
}

TEST(DIBReader, RefusesTheImpossible) {
    // The wrapping sizes look small in 32 bits: 0x10000 × 0x4000 × 4 is 2^32, which becomes 0, and
    // a pitch of 0x40000001 × 4 becomes 4.
    const std::pair<const char*, TBytes> cases[] = {
        {"unknown header", Words({64})},
        {"negative width", DIBHeader(-1, 1, 24)},
        {"lowest height", DIBHeader(1, INT_MIN, 24)},
        {"size wraps at 32 bits", DIBHeader(0x10000, 0x4000, 32)},
        {"pitch wraps at 32 bits", DIBHeader(0x40000001, 1, 32)},
        {"no such depth", DIBHeader(1, 1, 7)},
        {"JPEG", DIBHeader(1, 1, 24, 4)},
        {"run lengths of the wrong depth", DIBHeader(1, 1, 24, 1)},
        {"gigabytes from two bytes", DIBHeader(40000, 40000, 8, 1, 2)},
        {"empty mask", Join({DIBHeader(1, 1, 16, 3), Words({0, 0x7E0, 0x1F})})},
        {"wide masks", Join({DIBHeader(1, 1, 16, 3), Words({-1, -1, -1})})},
    };
    for (const auto& [name, header] : cases)
        EXPECT_THROW(DecodeDIB(Join({header, TBytes(2000)})), EInvalidGraphic) << name;
    EXPECT_THROW(DecodeDIB(TBytes{40, 0}), EInvalidGraphic);
    // This size is possible, so the complaint is about the missing pixels.
    EXPECT_THROW(DecodeDIB(DIBHeader(20000, 20000, 32)), EStreamError);
}

TEST(TGAReader, ReadsTrueColourAndLeavesOtherTypesBlack) {
    using TColors = std::vector<TPixelColor>;
    // The two 9s are the identification field, which has to be skipped. Rows start at the bottom
    // unless the descriptor has 0x20, as on the next line.
    EXPECT_EQ(ColorsOf(ReadTGA(Join({TGAHeader(2, 1, 2, 24, 0, 2), {9, 9, 1, 0, 0, 2, 0, 0}}))), (TColors{2, 1}));
    EXPECT_EQ(ColorsOf(ReadTGA(Join({TGAHeader(2, 1, 2, 15, 0x20), {0x1F, 0, 0, 0xFC}}))), (TColors{0xFF, 0xFF0000}));
    EXPECT_EQ(ReadTGA(Join({TGAHeader(2, 1, 1, 32), {200, 200, 200, 10}})).Pixels, (TBytes{200, 200, 200, 10}));
    // Type 10 is run-length coded and is not decoded: the image has its size but stays black.
    EXPECT_EQ(ColorsOf(ReadTGA(Join({TGAHeader(10, 3, 1, 24), TBytes(9, 0xFF)}))), TColors(3));
    EXPECT_THROW(ReadTGA(Join({TGAHeader(2, 8, 1, 1), TBytes(8)})), EInvalidGraphic);
}

TEST(TGAReader, AShortFileIsAnInputOutputError) {
    // Each file lacks one byte: of the 18 in the header, of the 12 in the 24-bit pixels, and of
    // the 16 in the 32-bit ones.
    const TBytes cut[] = {
        TBytes(17),
        Join({TGAHeader(2, 2, 2, 24, 0, 13), TBytes(13 + 11)}),
        Join({TGAHeader(2, 2, 2, 32), TBytes(15)}),
    };
    for (const TBytes& file : cut) {
        try {
            ReadTGA(file);
            ADD_FAILURE() << file.size() << " bytes were read";
        } catch (const EInOutError& error) {
            EXPECT_STREQ(error.what(), "Read beyond end of file");
        }
    }
}

TBytes PNGChunk(const char* type, const TBytes& data) {
    // The checksum covers type and data but not the length in front of them.
    const TBytes body = Join({TBytes(type, type + 4), data});
    const auto checksum = uint32_t(crc32_z(0, body.data(), body.size()));
    return Join({Words({ByteSwapped(uint32_t(data.size()))}), body, Words({ByteSwapped(checksum)})});
}

/// A file with sound checksums around any header and rows.
TBytes PNGFile(const TBytes& header, const TBytes& rows) {
    TBytes data(compressBound(rows.size()));
    auto size = uLongf(data.size());
    compress(data.data(), &size, rows.data(), rows.size());
    data.resize(size);
    return Join({{0x89, 'P', 'N', 'G', 13, 10, 26, 10},
                 PNGChunk("IHDR", header),
                 PNGChunk("PLTE", {1, 2, 3}),
                 PNGChunk("teXt", {}),
                 PNGChunk("IDAT", data),
                 PNGChunk("IEND", {})});
}

const TBytes kGreyHeader{0, 0, 0, 2, 0, 0, 0, 5, 8, 0, 0, 0, 0};
// Five rows, each led by its filter. Up gives 35 + 250 = 285, which wraps to 29. Average adds 1 to
// half of 31, rounded down: 16. In the last row Paeth picks the 16 above for 100, giving 116, and
// then the 116 to the left for 2, giving 118.
const TBytes kEveryFilter{0, 10, 20, 1, 30, 5, 2, 1, 250, 3, 1, 1, 4, 100, 2};

TEST(PNGReader, UndoesEveryFilter) {
    std::vector<int> levels;
    for (const TPixelColor color : ColorsOf(ReadPNG(PNGFile(kGreyHeader, kEveryFilter))))
        levels.push_back(PixelRed(color));
    EXPECT_EQ(levels, (std::vector{10, 20, 30, 35, 31, 29, 16, 23, 116, 118}));
}

TEST(PNGReader, RefusesDamageAndSizesThatItsDataCannotFill) {
    TBytes damaged = PNGFile(kGreyHeader, kEveryFilter);
    // This byte lies in the palette chunk: 8 bytes of signature and 25 of header chunk come first,
    // then 8 of length and type. Even a chunk that a grey image does not need must have a true
    // checksum.
    damaged[42] ^= 1;
    EXPECT_THROW(ReadPNG(damaged), EInvalidGraphic);
    // The image needs 5 × (1 + 2) = 15 bytes. Below, 5 is no filter, and 0x4000 squared at four
    // bytes would take a gigabyte.
    EXPECT_THROW(ReadPNG(PNGFile(kGreyHeader, TBytes(14))), EInvalidGraphic);
    EXPECT_THROW(ReadPNG(PNGFile(kGreyHeader, TBytes(15, 5))), EInvalidGraphic);
    EXPECT_THROW(ReadPNG(PNGFile({0, 0, 0x40, 0, 0, 0, 0x40, 0, 8, 6, 0, 0, 0}, TBytes(99))), EInvalidGraphic);
}

TEST(ImageReaders, RaiseOnCutFilesAndSurviveMutatedOnes) {
    // Behind its checksums, a PNG file's header and rows would never be reached.
    const auto readUnwrapped = [](TByteSpan bytes) {
        TByteReader reader(bytes);
        // The first 13 bytes serve as the header and the rest as rows, so mutations reach both
        // while the checksums stay true.
        const TByteSpan header = reader.Take(kGreyHeader.size());
        return ReadPNG(PNGFile({header.begin(), header.end()}, {bytes.begin() + header.size(), bytes.end()}));
    };
    const std::pair<std::function<TImageData(TByteSpan)>, TBytes> files[] = {
        {DecodeDIB, Join({DIBHeader(4, 3, 8, 1, kRle8.size(), 6), kIndexAsBlue, kRle8})},
        {DecodeDIB, Join({DIBHeader(4, 2, 4, 2, kRle4.size(), 6), kIndexAsBlue, kRle4})},
        {DecodeDIB, Join({DIBHeader(3, 4, 16, 3), Words({0xF800, 0x7E0, 0x1F}), TBytes(32, 0x5A)})},
        {DecodeBMP, LongHeaderFile(124, 4)},
        {ReadTGA, Join({TGAHeader(2, 3, 3, 24), TBytes(27, 1)})},
        {ReadPNG, PNGFile(kGreyHeader, kEveryFilter)},
        {readUnwrapped, Join({kGreyHeader, kEveryFilter})},
        {readUnwrapped, Join({{0, 0, 0, 3, 0, 0, 0, 3, 2, 3, 0, 0, 1}, TBytes(12, 1)})},
    };
    TRandom random;
    for (const auto& [read, file] : files) {
        // The unchanged file must be readable, or the failures below would prove nothing.
        ASSERT_NO_THROW(read(file));
        for (size_t size = 0; size < file.size(); ++size)
            EXPECT_THROW(read(TByteSpan(file).first(size)), Exception) << size;

        for (int round = 0; round < 1500; ++round) {
            TBytes mutated = file;
            for (int i = 0; i <= round % 3; ++i)
                mutated[random.Below(int(file.size()))] = uint8_t(random.Below(round % 2 ? 256 : 9));
            try {
                const TImageData image = read(mutated);
                ASSERT_TRUE(IsPossibleImage(image.Width, image.Height, image.Format.BitCount));
                ASSERT_TRUE(image.Format.ColorMasks.Fits(image.Format.BitCount));
            } catch (const Exception&) {  // refusing is fine
            }
        }
    }
}

}  // namespace
