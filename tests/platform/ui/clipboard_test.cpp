/*
 * Exercises the system clipboard and the pictures that load from it or from files. A minimal
 * graphic, whose width is its number of bytes, stands in for a real format, so a width tells which
 * data a picture holds. The tests replace whatever the clipboard contained.
 */
#include "platform/ui/clipboard.h"

#include <gtest/gtest.h>

#include "platform/ui/bitmap.h"
#include "platform/ui/picture.h"
#include "support/scratch_folder.h"

namespace {

/// One row of bytes.
class TStrip : public TGraphic {
public:
    TBytes Bytes;

    bool Empty() const override { return Bytes.empty(); }
    int Width() const override { return int(Bytes.size()); }
    int Height() const override { return 1; }
    void SetWidth(int width) override { Bytes.resize(width); }
    void SetHeight(int) override {}
    void Draw(TCanvas&, const TRect&) override {}
    void LoadFromStream(TStream& stream) override { Bytes = stream.ReadToEnd(); }
    void SaveToStream(TStream& stream) override { stream.WriteBytes(Bytes); }
    void LoadFromClipboardFormat(UINT, HANDLE data, HPALETTE) override {
        const TGlobalLock lock(data);
        Bytes.assign(lock.Bytes().begin(), lock.Bytes().end());
    }
    void SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE&) override {
        format = CF_RIFF;
        // Release gives up ownership of the memory, so the handle stays valid for the caller.
        data = MakeGlobalMemory(Bytes).release();
    }
};

}  // namespace

TEST(Clipboard, EachOpeningReplacesWhatWasThere) {
    const TBytes wave{1, 2, 3};
    ASSERT_TRUE(Clipboard().SetAsText(L"caf\u00E9 \u266B"));
    EXPECT_EQ(Clipboard().AsText(), L"caf\u00E9 \u266B");
    // Windows converts between its text formats on request, so plain text is on offer as well.
    EXPECT_TRUE(Clipboard().HasFormat(CF_TEXT));

    Clipboard().SetAsBytes(CF_WAVE, wave);
    EXPECT_EQ(Clipboard().AsText(), L"");
    {
        // While this object holds the clipboard open, both calls belong to one opening, and the
        // second adds to the first instead of replacing it.
        const TOpenClipboard open(Clipboard());
        Clipboard().SetAsText(L"both");
        Clipboard().SetAsBytes(CF_WAVE, wave);
    }
    EXPECT_EQ(Clipboard().AsText(), L"both");
    EXPECT_TRUE(Clipboard().HasFormat(CF_WAVE));
    // No window may still hold the clipboard, or other programs could not open it.
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
}

TEST(Clipboard, HandsOutACopyOfItsBitmap) {
    Clipboard().SetAsHandle(CF_BITMAP, CreateCompatibleBitmap(TWindowDC(), 3, 2));
    const TBitmap bitmap = TBitmap::FromClipboard();
    // Clearing frees the clipboard's own bitmap, so the size below can only come from a copy.
    Clipboard().Clear();
    EXPECT_EQ(bitmap.Size(), (TSize{3, 2}));
    EXPECT_TRUE(TBitmap::FromClipboard().Empty());
}

TEST(Picture, LoadsThroughTheRegisteredClassAndKeepsItsGraphicOnFailure) {
    const TScratchFolder folder;
    TPicture::RegisterFileFormat(L"strip", L"Strip", MakeGraphic<TStrip>);
    TPicture::RegisterClipboardFormat(CF_RIFF, MakeGraphic<TStrip>);
    TStrip strip;
    strip.Bytes = {1, 2, 3};
    // The extension is in capitals although "strip" was registered, so the match must ignore case.
    const std::wstring path = folder.Path() + L"a.STRIP";
    strip.SaveToFile(path);
    // The file keeps 3 bytes while the clipboard gets 8.
    strip.SetWidth(8);
    Clipboard().Assign(strip);

    TPicture picture;
    picture.LoadFromFile(path);
    EXPECT_EQ(picture.Graphic()->Width(), 3);
    picture.LoadFromClipboard();
    EXPECT_THROW(picture.LoadFromFile(folder.Path() + L"missing.strip"), EStreamError);
    TPicture::UnregisterGraphicClass(MakeGraphic<TStrip>);
    // The file still exists and loaded before, so only the missing registration can raise this.
    // The 8 from the clipboard must survive both failures.
    EXPECT_THROW(picture.LoadFromFile(path), EInvalidGraphic);
    EXPECT_EQ(picture.Graphic()->Width(), 8);
}
