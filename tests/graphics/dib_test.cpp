/*
 * Checks how a TDIB allocates, shares, converts and clips its pixels, and how palettes and scratch
 * bitmaps are shared and given back. A typical test builds a tiny bitmap through TPixelsDIB,
 * changes it, and compares the outcome with PixelsOf, ColorsOf or InkOf. The scratch tests call
 * FreeTempDIBPool first, because the pool outlives a single test and a bitmap left in it would
 * change which one is lent next.
 */
#include <gtest/gtest.h>

#include <climits>

#include "base/settings.h"
#include "graphics/palette_manager.h"
#include "graphics/temp_dib.h"
#include "test_pixels.h"

namespace {

constexpr TPixelColor kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

TEST(DIB, AllocatesOnlyWhenSomethingChanges) {
    TPixelsDIB dib(3, 1, {1, 2, 3}, 24);
    // Three pixels of 3 bytes make 9 bytes, and a row is padded to a multiple of 4.
    EXPECT_EQ(dib.Pitch(), 12);
    dib.Allocate(3, 1, 24);
    EXPECT_EQ(PixelsOf(dib), (TPixels{1, 2, 3}));

    dib.Allocate(0, 10, 32);
    EXPECT_TRUE(dib.Empty() && dib.ClipIsEmpty());
    // The height 10 and depth 32 of the empty request are not kept: widening an empty bitmap gives
    // one row of 8 bits.
    dib.SetWidth(20);
    EXPECT_EQ(dib.GetBounds(), (TRect{0, 0, 20, 1}));
    EXPECT_EQ(dib.BitCount(), 8);
}

TEST(DIB, RefusesAnImpossibleImageAndKeepsItsOwn) {
    TPixelsDIB dib(1, 1, {7});
    // This needs 2^34 bytes, which 32-bit arithmetic would wrap to 0, so the size has to be
    // checked in a wider type.
    EXPECT_THROW(dib.Allocate(65536, 65536, 32), EOutOfResources);
    EXPECT_THROW(dib.Allocate(INT_MAX, INT_MAX, 1), EOutOfResources);
    EXPECT_THROW(dib.SetBitCount(7), EOutOfResources);
    EXPECT_EQ(PixelsOf(dib), TPixels{7});
}

TEST(DIB, SharesPixelsUntilOneSideGoesItsOwnWay) {
    // Each way must part the second bitmap from the first but keep its pixel 1, which shows that
    // the pixels were copied and not just replaced by blank ones.
    const std::pair<const char*, void (*)(TDIB&)> ways[] = {
        {"MakeUnique", [](TDIB& dib) { dib.MakeUnique(true); }},
        {"SetColorTable", [](TDIB& dib) { dib.SetColorTable({kRed}); }},
        {"canvas",
         [](TDIB& dib) {
             dib.GetCanvas().FillRect({0, 0, 1, 1}, 0x123456);
         }},
        {"Rescale", [](TDIB& dib) { dib.Rescale(1); }},
    };
    for (const auto& [name, part] : ways) {
        TPixelsDIB first(2, 1, {1, 2});
        first.MakeDIBSection();
        TDIB second;
        second.Assign(&first);
        ASSERT_EQ(second.GetBits(), first.GetBits());
        part(second);
        EXPECT_EQ(*second.Pixel32(1, 0), 2u) << name;
        second.SetPixelRaw32(1, 0, 9);
        EXPECT_EQ(PixelsOf(first), (TPixels{1, 2})) << name;
        EXPECT_EQ(first.ColorTable()[0], 0u) << name;
    }
}

TEST(DIB, ItsCanvasDrawsOnItsPixelsAndFollowsThem) {
    TPixelsDIB dib(2, 1, {1, 2}, 24);
    dib.SetClipRect({1, 0, 2, 1});
    EXPECT_EQ(dib.GetDC(), nullptr);
    TCanvas& canvas = dib.GetCanvas();
    // Canvas colours hold red in the low byte and pixels hold it in the third, so 0x0000FF comes
    // out as kRed.
    canvas.FillRect({1, 0, 2, 1}, 0x0000FF);
    EXPECT_EQ(PixelsOf(dib), (TPixels{1, kRed}));
    EXPECT_EQ(dib.GetClipRect(), (TRect{1, 0, 2, 1}));

    dib.Clear();
    dib.Allocate(1, 1, 24);
    // The canvas reference was taken before the pixels were replaced, and it must draw on the new
    // ones.
    canvas.FillRect({0, 0, 1, 1}, 0x00FF00);
    EXPECT_EQ(PixelsOf(dib), TPixels{kGreen});
}

TEST(DIB, KeepsPrimaryColoursThroughEveryDepth) {
    const TPixels colors{0, kRed, kGreen, kBlue, kWhite};
    for (const int depth : {4, 8, 16, 24}) {
        TPixelsDIB dib(5, 1, colors);
        dib.SetBitCount(depth);
        EXPECT_EQ(ColorsOf(dib), colors) << depth;
        dib.SetBitCount(32);
        EXPECT_EQ(*dib.Pixel32(1, 0), kRed | kOpaqueAlpha) << depth;
        EXPECT_EQ(dib.ColorMasks(), TDIBColorMasks{});
    }
}

TEST(DIB, ReducesToDefaultTablesAndWidensByIndex) {
    TPixelsDIB dib(3, 1, {kRed, kGreen, kBlue});
    dib.SetBitCount(8);
    // The default 8-bit table packs 3 bits of red, 3 of green and 2 of blue: 7 << 5 is 224, 7 << 2
    // is 28, and full blue is 3.
    EXPECT_EQ(TBytes(dib.GetBits(), dib.GetBits() + 3), (TBytes{224, 28, 3}));
    EXPECT_EQ(ReadPalette(dib.Palette())[224], kRed);

    SetPixels(dib, 3, 1, {0x202020, 0xE0E0E0, kWhite});
    dib.SetBitCount(1);
    dib.SetColorTable({kBlue, kRed});
    dib.SetBitCount(4);
    // The indices 0, 1, 1 survive the new table and the new depth. Two share a byte, the first in
    // the high half, so the byte is 0x01.
    EXPECT_EQ(dib.GetBits()[0], 0x01);
    EXPECT_EQ(ColorsOf(dib), (TPixels{kBlue, kRed, kRed}));
}

TEST(DIB, WorksOnACallersBottomUpBuffer) {
    TBytes buffer(12);
    // With a pitch of -6 the top row lies in bytes 6 to 11 and the next in bytes 0 to 5.
    TDIB wrapper = TDIB::CreateOnBuffer(&buffer[6], 2, 2, -6, 24);
    EXPECT_TRUE(wrapper.Empty());
    EXPECT_FALSE(wrapper.AlphaFormat());
    TPixelsDIB(2, 2, {0xFF030201, 0xFF060504, 0xFF090807, 0xFF0C0B0A}).CopyTo(wrapper, 0, 0, {0, 0, 2, 2});
    EXPECT_EQ(buffer, (TBytes{7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}));
}

TEST(DIB, ItsClipFollowsTheOriginAndNeverLeavesThePixels) {
    TPixelsDIB dib(20, 10, {0});
    dib.OffsetOrigin(10, 5);
    dib.SetPixelRaw32(0, 0, 1);
    EXPECT_EQ(InkOf(dib), (TRect{10, 5, 11, 6}));
    EXPECT_EQ(dib.GetClipRect(), (TRect{-10, -5, 10, 5}));

    // Adding the origin to INT_MAX would overflow an int, so the clip has to be cut to the pixels
    // without that sum.
    dib.SetClipRect({0, 0, INT_MAX, INT_MAX});
    EXPECT_EQ(dib.GetClipRect(), (TRect{0, 0, 10, 5}));
    EXPECT_TRUE(dib.RectCoversClip({0, 0, 10, 5}) && dib.ClipIntersects({9, 4, 30, 30}));
    EXPECT_FALSE(dib.RectCoversClip({1, 0, 10, 5}) || dib.ClipIntersects({10, 0, 30, 30}));
    // The two rectangles share only the edge at x = 2, so the clip becomes empty and nothing meets
    // it afterwards.
    EXPECT_FALSE(dib.SetClipIntersection({0, 0, 2, 2}, {2, 0, 4, 2}));
    EXPECT_FALSE(dib.ClipIntersects({-99, -99, 99, 99}));
}

TEST(Palettes, AreSharedByEqualTablesAndEndWithTheirLastUser) {
    const auto withTable = [](const TColorTable& table) {
        auto dib = std::make_unique<TDIB>();
        dib->Allocate(1, 1, 4);
        dib->SetColorTable(table);
        return dib;
    };
    auto first = withTable({kRed, kBlue}), second = withTable({kRed, kBlue}), swapped = withTable({kBlue, kRed});
    const HPALETTE palette = first->Palette();
    EXPECT_EQ(second->Palette(), palette);
    EXPECT_NE(swapped->Palette(), palette);

    first.reset();
    EXPECT_EQ(ReadPalette(palette), (TColorTable{kRed, kBlue}));
    // The handle must outlive the first bitmap and die with the second.
    second.reset();
    EXPECT_EQ(GetObjectType(palette), 0u);
}

TEST(ScratchBitmaps, AreLentOnceAndReusedAsNew) {
    FreeTempDIBPool();
    TTempDIB first = AcquireTempDIB(30, 20);
    const TTempDIB second = AcquireTempDIB(0, 0);
    EXPECT_EQ(second->GetBounds(), (TRect{0, 0, 1, 1}));
    const TDIB* const firstAddress = first.get();
    first->OffsetOrigin(3, 3);
    first->SetPixelMode(pmAdd);
    first.reset();

    // The second bitmap is still out, so the pool can only hand back the first, with its 30 × 20
    // pixels but a clip of the requested size.
    const TTempDIB third = AcquireTempDIB(5, 4, true);
    EXPECT_EQ(third.get(), firstAddress);
    EXPECT_EQ(third->PixelBounds(), (TRect{0, 0, 30, 20}));
    EXPECT_EQ(third->GetClipRect(), (TRect{0, 0, 5, 4}));
    EXPECT_EQ(third->PixelMode(), pmNormal);
}

TEST(ScratchBitmaps, HaveADeviceContextWhenAskedAndGoWhenTheScaleChanges) {
    FreeTempDIBPool();
    // The temporary goes back to the pool at the end of this statement, still without a device
    // context, so the next request may meet it.
    EXPECT_EQ(AcquireTempDIB(8, 8, true)->GetDC(), nullptr);
    const TTempDIB lent = AcquireTempDIB(8, 8);
    EXPECT_NE(AcquireTempDIB(50, 50)->GetDC(), nullptr);

    NotifySettingsListeners(TSettingsEvent::Scale);
    EXPECT_EQ(AcquireTempDIB(2, 2)->Width(), 2);
    // A bitmap on loan must keep working when the scale changes.
    EXPECT_EQ(GetObjectType(lent->GetDC()), DWORD{OBJ_MEMDC});
}

}  // namespace
