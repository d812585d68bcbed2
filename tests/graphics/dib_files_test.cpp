/*
 * Sends bitmaps through files, streams, the picture class and the clipboard, and checks that
 * pixels, depth and colour masks come back. Files are written to a scratch folder, while stream
 * tests stay in memory. A second concern is failure: a load or an assignment that throws must
 * leave the old image in place. Another is sharing: loading into one bitmap must not change
 * another that was assigned to it.
 */
#include <gtest/gtest.h>

#include "graphics/codecs/bmp.h"
#include "graphics/image_strip.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/picture.h"
#include "support/scratch_folder.h"
#include "test_pixels.h"

namespace {

// Each channel is either empty or full, so these colours survive low depths without rounding.
const TPixels kColors{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFFFF00};

TEST(BitmapFiles, ComeBackAtEveryDepthUnderEveryExtension) {
    const TScratchFolder folder;
    for (const int depth : {4, 8, 16, 24, 32}) {
        for (const std::wstring name : {L"a.bmp", L"a.DIB", L"a.png", L"a.PNG"}) {
            TPixelsDIB saved(3, 2, kColors);
            saved.SetBitCount(depth);
            saved.SaveToFile(folder.Path(name));
            TDIB loaded;
            loaded.LoadFromFile(folder.Path(name));
            // PNG files come back at 24 bits whatever was saved, while the other two extensions
            // keep the depth.
            EXPECT_EQ(loaded.BitCount(), name.back() == 'g' || name.back() == 'G' ? 24 : depth);
            EXPECT_EQ(ColorsOf(loaded), kColors) << depth;
        }
    }
}

TEST(BitmapFiles, AStreamIsLeftJustBehindEachImage) {
    TMemoryStream stream;
    TPixelsDIB(1, 1, {0x11223344}).SaveToStream(stream);
    // WriteData leaves out the file header that SaveToStream puts first, so each image needs the
    // matching reader below.
    TPixelsDIB(1, 1, {0x55667788}).WriteData(stream);
    // The file header stores at byte 10 where the pixels begin: 14 bytes of its own and 40 of the
    // next header.
    EXPECT_EQ(stream.Bytes()[10], 54);

    stream.SetPosition(0);
    TDIB dib;
    dib.LoadFromStream(stream);
    EXPECT_EQ(PixelsOf(dib), TPixels{0x11223344});
    // This takes the second image and reaches the end of the stream. There LoadFromStream leaves
    // the image alone, but a further ReadData empties it.
    dib.ReadData(stream);
    dib.LoadFromStream(stream);
    EXPECT_EQ(PixelsOf(dib), TPixels{0x55667788});
    dib.ReadData(stream);
    EXPECT_TRUE(dib.Empty());
}

TEST(BitmapFiles, AMissingTGAFileIsAnInputOutputError) {
    const TScratchFolder folder;
    TPixelsDIB dib(3, 2, kColors);
    EXPECT_THROW(dib.LoadFromFile(folder.Path(L"a.tga")), EInOutError);
    EXPECT_EQ(PixelsOf(dib), kColors);
}

TEST(BitmapFiles, AFailedLoadKeepsTheImage) {
    const TScratchFolder folder;
    for (const std::wstring name : {L"a.bmp", L"a.dib", L"a.png", L"a.tga", L"a.webp", L"a.gif"}) {
        TPixelsDIB dib(3, 2, kColors);
        // First the file does not exist, then it holds 20 bytes that make no image. Neither may
        // touch the pixels.
        EXPECT_THROW(dib.LoadFromFile(folder.Path(name)), Exception);
        EXPECT_THROW(dib.LoadFromFile(folder.Write(name, TBytes(20, 2))), Exception);
        EXPECT_EQ(PixelsOf(dib), kColors);
    }
}

/// One pixel of red 200, green 100, blue 50 and alpha 128, at 192 pixels per inch.
const TBytes kTranslucentPNG{
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x09, 0x70,
    0x48, 0x59, 0x73, 0x00, 0x00, 0x1D, 0x87, 0x00, 0x00, 0x1D, 0x87, 0x01, 0x8F, 0xE5, 0xF1, 0x65, 0x00, 0x00, 0x00,
    0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x38, 0x91, 0x62, 0xD4, 0x00, 0x00, 0x05, 0x35, 0x01, 0xDF, 0x73,
    0x62, 0xE3, 0xDB, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82,
};

TEST(BitmapFiles, PNGAlphaIsPremultipliedUnlessTurnedOffAndSharersAreSpared) {
    for (const bool premultiplies : {true, false}) {
        TPixelsDIB sharer(1, 1, {7});
        TDIB dib;
        // Both bitmaps now share one image, so the load below has to give the first its own pixels
        // and leave the 7 in the other.
        dib.Assign(&sharer);
        dib.SetAlphaFormat(premultiplies);
        TMemoryStream file(kTranslucentPNG), saved;
        dib.LoadPNGFromStream(file);
        // Premultiplied, each channel is scaled by 128 / 255: 200, 100 and 50 become 100, 50 and
        // 25, or 0x64, 0x32 and 0x19.
        EXPECT_EQ(PixelsOf(dib), TPixels{premultiplies ? 0x80643219 : 0x80C86432});
        EXPECT_EQ(PixelsOf(sharer), TPixels{7});

        dib.SavePNGToStream(saved, pngUncompressed);
        saved.SetPosition(0);
        sharer.LoadPNGFromStream(saved);
        // The resolution has travelled from the first file through the bitmap into the saved one.
        EXPECT_EQ(sharer.PPI(), 192);
    }
}

// The picture loader goes by content, and not every system has a WebP codec.
TEST(BitmapFiles, WebPGoesThroughThePictureLoader) {
    const TScratchFolder folder;
    TDIB dib;
    // The bytes are a PNG under another extension, so the test does not depend on an installed
    // codec.
    dib.LoadFromFile(folder.Write(L"\u00E4.webp", kTranslucentPNG));
    EXPECT_EQ(PixelsOf(dib), TPixels{0x80C86432});
}

/// A graphic of another class, which any file turns into two red pixels.
struct TRedGraphic : TGraphic {
    bool Empty() const override { return false; }
    int Width() const override { return 3; }
    int Height() const override { return 1; }
    void SetWidth(int) override {}
    void SetHeight(int) override {}
    // The colour is in GDI's order, with red in the lowest byte. Only two of the three columns are
    // painted, so the third shows what the bitmap holds where a graphic draws nothing.
    void Draw(TCanvas& canvas, const TRect&) override { canvas.FillRect({0, 0, 2, 1}, 0x0000FF); }
    void LoadFromStream(TStream&) override {}
    void SaveToStream(TStream&) override {}
    void LoadFromClipboardFormat(UINT, HANDLE, HPALETTE) override {}
    void SaveToClipboardFormat(UINT&, HANDLE&, HPALETTE&) override {}
};

TEST(BitmapFiles, OtherFormatsComeThroughThePictureClassWhichKnowsOurs) {
    const TScratchFolder folder;
    TPicture::RegisterFileFormat(L"red", L"Red", MakeGraphic<TRedGraphic>);
    TDIB dib;
    dib.LoadFromFile(folder.Write(L"a.red"));
    // The registration is global to the process, so it is taken back before other tests can meet
    // it.
    TPicture::UnregisterGraphicClass(MakeGraphic<TRedGraphic>);
    EXPECT_EQ(PixelsOf(dib), (TPixels{0xFF0000, 0xFF0000, 0}));
    EXPECT_TRUE(dib.MemoryOnly());

    dib.SaveToFile(folder.Path(L"a.dib"));
    TPicture picture;
    picture.LoadFromFile(folder.Path(L"a.dib"));
    // The cast to a reference throws if the picture chose another class for the extension.
    EXPECT_EQ(PixelsOf(dynamic_cast<TDIBmp&>(*picture.Graphic())), PixelsOf(dib));
    EXPECT_EQ(TPicture::FormatDescription(L"DIB"), L"Device Independent Bitmap");
}

TEST(BitmapFiles, AGraphicThatFailsToDrawLeavesTheImage) {
    struct : TRedGraphic {
        // Fails only once drawing has begun, when the size is already known.
        void Draw(TCanvas&, const TRect&) override { throw EInvalidGraphic("Damaged"); }
    } damaged;
    TPixelsDIB dib(3, 2, kColors);
    EXPECT_THROW(dib.Assign(&damaged), EInvalidGraphic);
    EXPECT_EQ(PixelsOf(dib), kColors);
}

TEST(BitmapFiles, ACopyKeepsTheMasksThatWereLoaded) {
    const std::array<uint16_t, 2> pixels{0xF800, 0x07E0};
    // Sixteen bits without masks mean 5-5-5, where 0x07E0 would read as green with a little red.
    // Right colours therefore show that the masks were kept.
    const TDIBColorMasks masks = TDIBColorMasks::FromBitCounts(5, 6, 5);
    TMemoryStream stream;
    WriteDIB(stream, {2, 1, {16, masks}, reinterpret_cast<const uint8_t*>(pixels.data()), sizeof pixels});
    stream.SetPosition(0);
    TDIB dib;
    dib.ReadData(stream);
    EXPECT_EQ(TDIB::CreateCopy(dib, false).ColorMasks(), masks);
    EXPECT_EQ(ColorsOf(dib), (TPixels{0xFF0000, 0x00FF00}));
}

TEST(BitmapClipboard, CarriesTheImageAsADIBAndAsAGDIBitmap) {
    for (const bool isSection : {false, true}) {
        for (const int depth : {4, 24, 32}) {
            SCOPED_TRACE(testing::Message() << depth << " bits, section " << isSection);
            TPixelsDIB copied(3, 2, kColors);
            copied.SetBitCount(depth);
            if (isSection) copied.MakeDIBSection();
            Clipboard().Assign(copied);
            {
                // Put there in its own right, and not made by the system from the DIB, which it would list after that.
                const TOpenClipboard open(Clipboard());
                // Enumerating needs an open clipboard, and formats are listed in the order in
                // which they were put there. The block ends before the pasting below, which opens
                // the clipboard for itself.
                EXPECT_EQ(EnumClipboardFormats(0), CF_BITMAP);
                EXPECT_TRUE(Clipboard().HasFormat(CF_DIB));
            }
            TDIB pasted, converted;
            pasted.Assign(&Clipboard());
            EXPECT_EQ(pasted.BitCount(), depth);
            EXPECT_EQ(ColorsOf(pasted), kColors);
            converted.AssignBitmap(TBitmap::FromClipboard());
            // Only the colours are compared on this path; the depth is checked for the DIB alone.
            EXPECT_EQ(ColorsOf(converted), kColors);
        }
    }
}

TEST(BitmapClipboard, AGDIBitmapKeepsItsDepthAndColours) {
    for (const int depth : {4, 16}) {
        TPixelsDIB source(3, 2, kColors);
        source.SetBitCount(depth);
        TMemoryStream info;
        source.WriteData(info);
        void* bits = nullptr;
        // WriteData starts directly with the info header, followed by any masks or palette, which
        // is the layout that this call expects.
        const TBitmap bitmap(CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(info.Bytes().data()),
                                              DIB_RGB_COLORS, &bits, nullptr, 0));
        // The new section has the same header and so the same row layout, which allows copying the
        // pixels as one block.
        std::memcpy(bits, source.GetBits(), source.GetImageSize());

        TDIB dib;
        dib.AssignBitmap(bitmap);
        EXPECT_EQ(dib.BitCount(), depth);
        EXPECT_EQ(ColorsOf(dib), kColors);
    }
}

}  // namespace
