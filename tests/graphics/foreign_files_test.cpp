// Our codecs against ImageMagick, which only the native tests can start.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <cstdlib>

#include "graphics/codecs/bmp.h"
#include "graphics/codecs/png.h"
#include "graphics/codecs/tga.h"
#include "platform/core/text.h"
#include "support/scratch_folder.h"

namespace {

constexpr int kWidth = 19, kHeight = 11;

// Holds one source picture, both in memory and as a raw file in a scratch folder that ImageMagick
// reads. Written makes a foreign file from it, and ExpectSameColors has ImageMagick and our own
// decoder read the same file and compares the two results.
class ForeignFiles : public testing::Test {
protected:
    ForeignFiles() {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // The first two channels stay below 256 without a remainder, at most 234 and 250,
                // and the third wraps. The last one, alpha, runs from 255 down to 191, so that a
                // lost or altered alpha shows up.
                const TPixelColor pixel = MakePixel(x * 13, y * 25, x * y * 7 % 256, 255 - x * 3 - y);
                std::memcpy(FSource.Row(y) + 4 * x, &pixel, 4);
            }
        }
        FFolder.Write(L"source.raw", FSource.Pixels);
    }

    /// Runs `convert` and answers the file that it wrote in the format `kind`.
    TBytes Convert(const std::string& input, const std::string& kind) const {
        // The prefix in `kind:result` picks the format, as the name has no extension. Each call
        // writes to the same name, so the bytes are read back at once.
        const std::string command = "cd '" + ToUtf8(FFolder.Path()) + "' && convert " + input + " " + kind + ":result";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return ReadFileBytes(FFolder.Path(L"result"));
    }

    TBytes Written(const std::string& options, const std::string& kind) const {
        // A raw file has no header, so size, depth and byte order are given here. The 19x11 must
        // be changed together with kWidth and kHeight.
        return Convert("-size 19x11 -depth 8 bgra:source.raw " + options, kind);
    }

    /// Expects the colours that ImageMagick finds in `file`. It may round where we cut off, or the other way.
    void ExpectSameColors(const TImageData& image, TByteSpan file, const std::string& kind, int tolerance) const {
        FFolder.Write(L"file", file);
        // Turning the picture upright and dropping alpha leaves bare rows of blue, green and red,
        // the layout that our image is converted to below. Neither side pads its rows.
        const TBytes theirs = Convert(kind + ":file -auto-orient -alpha off -depth 8", "bgr");
        TBytes ours(size_t(image.Width) * image.Height * 3);
        for (int y = 0; y < image.Height; ++y) {
            ConvertRow(image.Format, image.View().Row(y), 0, {24}, &ours[y * image.Width * 3], 0, image.Width);
        }
        // The loop indexes both buffers with one counter, so a difference in size has to end the
        // check here.
        ASSERT_EQ(ours.size(), theirs.size());
        for (size_t i = 0; i < ours.size(); ++i) ASSERT_NEAR(ours[i], theirs[i], tolerance) << "byte " << i;
    }

    TImageData FSource{kWidth, kHeight, {32}};
    TScratchFolder FFolder;
};

TEST_F(ForeignFiles, BitmapFilesLoad) {
    // Compression is the value in the file's header: 0 for none, 1 for 8-bit run lengths, 3 for
    // colour masks. The bmp2 case has -1 because its short header has no such field.
    const struct {
        const char *Options, *Kind;
        int BitCount, Compression;
    } cases[] = {
        {"-alpha off -monochrome", "bmp3", 1, 0},
        {"-alpha off -colors 12 -compress none", "bmp3", 4, 0},
        {"-alpha off -colors 100 -compress none", "bmp3", 8, 0},
        {"-alpha off -colors 100 -compress rle", "bmp3", 8, 1},
        {"-alpha off -colors 100", "bmp2", 8, -1},
        {"-alpha off -type truecolor", "bmp3", 24, 0},
        {"-define bmp3:alpha=true -type truecoloralpha", "bmp3", 32, 0},
        {"-alpha off -monochrome", "bmp", 1, 0},
        {"-alpha off -colors 12", "bmp", 4, 0},
        {"-alpha off -colors 100", "bmp", 8, 1},
        {"-alpha off -type truecolor -define bmp:subtype=RGB555", "bmp", 16, 3},
        {"-alpha off -type truecolor -define bmp:subtype=RGB565", "bmp", 16, 3},
        {"-alpha off -type truecolor", "bmp", 24, 0},
        {"", "bmp", 32, 3},
    };
    for (const auto& [options, kind, bitCount, compression] : cases) {
        SCOPED_TRACE(kind + std::string(" ") + options);
        const TBytes file = Written(options, kind);
        TByteReader reader(file);
        const TImageData image = ReadBMP(reader);
        EXPECT_EQ(image.Format.BitCount, bitCount);
        // The field starts at byte 30: 14 bytes of file header and 16 into the next one. It shows
        // that ImageMagick really wrote the variant that the case is meant to cover.
        EXPECT_TRUE(compression < 0 || file[30] == compression);
        // Five or six bits can widen to eight in more than one way, so the 16-bit files may be off
        // by 1 and all others must match exactly.
        ExpectSameColors(image, file, "bmp", bitCount == 16);
        EXPECT_TRUE(bitCount != 32 || image.Pixels == FSource.Pixels);
    }
}

TEST_F(ForeignFiles, PNGFilesOfEveryTypeAndDepthLoad) {
    // Type is PNG's own colour type: 0 grey, 2 colour, 3 palette, 4 grey with alpha, 6 colour with
    // alpha.
    const struct {
        int Type, Depth;
        const char* Options;
    } cases[] = {
        {0, 1, "-alpha off -monochrome"},
        {0, 2, "-alpha off -colorspace gray -depth 2"},
        {0, 4, "-alpha off -colorspace gray -depth 4"},
        {0, 8, "-alpha off -colorspace gray"},
        {0, 16, "-alpha off -colorspace gray -depth 16"},
        {2, 8, "-alpha off"},
        {2, 16, "-alpha off -depth 16"},
        {3, 1, "-alpha off -colors 2"},
        {3, 2, "-alpha off -colors 3"},
        {3, 4, "-alpha off -colors 12"},
        {3, 8, "-alpha off"},
        {4, 8, "-colorspace gray"},
        {4, 16, "-colorspace gray -depth 16"},
        {6, 8, ""},
        {6, 16, "-depth 16"},
    };
    for (const auto& [type, depth, options] : cases) {
        for (const bool interlaced : {false, true}) {
            const std::string all = options + std::string(interlaced ? " -interlace png" : "") +
                                    " -define png:exclude-chunks=bKGD -define png:color-type=" + std::to_string(type) +
                                    " -define png:bit-depth=" + std::to_string(depth);
            SCOPED_TRACE(all);
            const TBytes file = Written(all, "png");
            // The 8-byte signature and the 8 bytes that open the first chunk put width at 16,
            // height at 20, depth at 24, type at 25 and interlacing at 28. Without this check
            // ImageMagick could choose another type and the case would test something else.
            ASSERT_EQ((std::array<int, 3>{file[24], file[25], file[28]}),
                      (std::array<int, 3>{depth, type, interlaced}));
            const TImageData image = ReadPNG(file);
            ExpectSameColors(image, file, "png", depth == 16);
            // Only 8-bit colour with alpha comes back as the source's own 32-bit pixels.
            // Everything else becomes 24 bits, including the other types that carry alpha.
            EXPECT_TRUE(type == 6 && depth == 8 ? image.Pixels == FSource.Pixels : image.Format.BitCount == 24);
        }
    }
}

TEST_F(ForeignFiles, TGAFilesLoad) {
    // The last case names another corner as the first pixel; ExpectSameColors has ImageMagick turn
    // its own reading upright to match.
    for (const std::string options : {"", "-alpha off", "-alpha off -orient top-left"}) {
        SCOPED_TRACE(options);
        const TBytes file = Written(options + " -compress none", "tga");
        ExpectSameColors(ReadTGA(file), file, "tga", 0);
    }
}

TEST_F(ForeignFiles, OurFilesAreReadAtEveryDepth) {
    const TPixelFormat formats[] = {{1, {}, DefaultColorTable(1)},
                                    {4, {}, DefaultColorTable(4)},
                                    {8, {}, DefaultColorTable(8)},
                                    {16, TDIBColorMasks::DefaultFor(16)},
                                    {16, TDIBColorMasks::FromBitCounts(5, 6, 5)},
                                    {24},
                                    {32}};
    for (const TPixelFormat& format : formats) {
        SCOPED_TRACE(format.BitCount);
        // The source is reduced to the format first and the files are compared with that reduced
        // image, so colours lost in the reduction do not count as errors of the writer.
        TImageData image(kWidth, kHeight, format);
        for (int y = 0; y < kHeight; ++y)
            ConvertRow(FSource.Format, FSource.Row(y), 0, format, image.Row(y), 0, kWidth);
        TMemoryStream bmp, png;
        WriteBMP(bmp, image.View());
        ExpectSameColors(image, bmp.Bytes(), "bmp", format.BitCount == 16);
        WritePNG(png, image.View(), 3780, format.BitCount != 24);
        // PNG has no 5-bit or 6-bit colour channels, so ImageMagick has nothing left to widen and
        // even the 16-bit images must match exactly.
        ExpectSameColors(image, png.Bytes(), "png", 0);
    }
}

}  // namespace

#endif
