/*
 * Checks the drawing operations of bitmaps by running them on tiny images and comparing pixels, or
 * the rectangle of pixels that differ from a background. Sources and destinations are mostly built
 * anew for each case, because the operations write into them. Expected values are worked out by
 * hand, with a tolerance of 1 where blending rounds. The later tests cover margins, resampling and
 * strips of equal cells.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "graphics/image_strip.h"
#include "numeric/random.h"
#include "test_pixels.h"

namespace {

constexpr TPixelColor kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

TEST(Blits, CopyingKeepsAlphaOnlyBetween32BitBitmaps) {
    const struct {
        int From, To;
        TPixels Expected;
    } cases[] = {
        {32, 32, {7, 0x40010203}}, {24, 32, {7, 0xFF010203}}, {32, 24, {7, 0x010203}}, {24, 24, {7, 0x010203}}};
    // Only the right pixel is copied, so the 7 on the left has to survive. A 24-bit source has no
    // alpha to give, and a 32-bit destination then gets an opaque FF.
    for (const auto& [from, to, expected] : cases) {
        TPixelsDIB dest(2, 1, {7}, to);
        TPixelsDIB(2, 1, {9, 0x40010203}, from).CopyBoundsTo(dest, 1, 0, 1, 0, 1, 1);
        EXPECT_EQ(PixelsOf(dest), expected) << from << " to " << to;
    }
}

TEST(Blits, CopyingCountsFromBothOrigins) {
    for (const int depth : {1, 32}) {
        TPixelsDIB source(3, 2, {kBlack, kBlack, kBlack, kBlack, kWhite, kBlack}), dest(5, 5, {kBlack});
        source.SetBitCount(depth);
        source.OffsetOrigin(1, 1);
        dest.OffsetOrigin(2, 3);
        // The white pixel at (1, 1) is at (0, 0) seen from the source's origin. The area starts at
        // (-2, -1) and goes to (-1, -1), so white lands at (1, 0) from the destination's origin,
        // which is pixel (3, 3). The area also starts one column outside the source, and that
        // column must be clipped without shifting the rest.
        source.CopyTo(dest, -1, -1, {-2, -1, 9, 9});
        EXPECT_EQ(InkOf(dest, kBlack), TRect::FromSize(3, 3, 1, 1)) << depth;
    }
}

TEST(Blits, BlendAsTheirOpacitySays) {
    using TBlit = void (*)(TDIB & source, TDIB & dest);
    // Being static, it can be used by the lambdas without a capture; with one they would not
    // convert to TBlit.
    constexpr static TRect kAll{0, 0, 1, 1};
    // The source is premultiplied: blue 100 at half alpha. The destination has blue 200.
    const struct {
        const char* Name;
        int DestDepth, Blue;
        TBlit Blit;
    } cases[] = {
        {"through alpha", 32, 200, [](TDIB& s, TDIB& d) { s.AlphaDrawTo(d, 0, 0, kAll, 256); }},
        {"cross-fade", 32, 175, [](TDIB& s, TDIB& d) { s.AlphaDrawTo(d, 0, 0, kAll, -64); }},
        {"constant", 32, 150, [](TDIB& s, TDIB& d) { s.BlendTo(d, 0, 0, kAll, 128); }},
        {"constant, over solid", 32, 100, [](TDIB& s, TDIB& d) { s.BlendTo(d, 0, 0, kAll, 300); }},
        {"to a DC without alpha", 24, 150,
         [](TDIB& s, TDIB& d) { s.AlphaBlendToDC(d.GetCanvas().Handle(), 0, 0, kAll, -128); }},
        {"added", 32, 250,
         [](TDIB& s, TDIB& d) { s.AlphaComposeTo(d, 0, 0, d, 0, 0, kAll, TAlphaOp::Plus, 128, 255); }},
        {"added as premultiplied", 32, 255,
         [](TDIB& s, TDIB& d) {
             s.SetAlphaFormat(false);
             s.AlphaComposeTo(d, 0, 0, d, 0, 0, kAll, TAlphaOp::Plus, 128, 255);
         }},
    };
    for (const auto& [name, depth, blue, blit] : cases) {
        TPixelsDIB source(1, 1, {0x80000064}), dest(1, 1, {0xFF0000C8}, depth);
        blit(source, dest);
        EXPECT_NEAR(PixelBlue(PixelsOf(dest)[0]), blue, 1) << name;
    }
}

TEST(Blits, StayInsideTheClipAndTheSourcesWhereverTheyAreAimed) {
    TRandom random;
    // Seven times in eight the value lies from -8 to 15, around the small bitmaps. Otherwise it is
    // an extreme, with which sums of position and size would overflow an int if they were not
    // guarded.
    const auto coordinate = [&] {
        constexpr int kExtremes[] = {INT_MIN, INT_MAX, -(1 << 30), 1 << 30};
        return random.Below(8) ? random.Below(24) - 8 : kExtremes[random.Below(4)];
    };
    // The sides are independent, so empty and inverted rectangles turn up as well.
    const auto area = [&] { return TRect{coordinate(), coordinate(), coordinate(), coordinate()}; };
    const TRect clip{2, 1, 9, 7};

    for (const int depth : {24, 32}) {
        TPixelsDIB source(7, 5, {kWhite}, depth), second(3, 9, {kWhite}, depth), dest(12, 9, {0}, depth);
        TPixelsDIB indexed(7, 5, {kWhite});
        indexed.SetBitCount(4);
        dest.SetClipRect(clip);
        for (int round = 0; round < 4000; ++round) {
            source.CopyTo(dest, coordinate(), coordinate(), area());
            indexed.CopyTo(dest, coordinate(), coordinate(), area());
            source.BlendTo(dest, coordinate(), coordinate(), area(), 200);
            // Even rounds draw with opacity 0, odd ones with any number, negative and huge ones
            // included.
            source.AlphaDrawTo(dest, coordinate(), coordinate(), area(), coordinate() * (round % 2));
            source.AlphaComposeTo(second, coordinate(), coordinate(), dest, coordinate(), coordinate(), area(),
                                  TAlphaOp::Over, 99, 255);
            source.ResampleTo(dest, area(), area(), 1.5, 0.7, 0.5, 0,
                              round % 2 ? ifLanczos | ifRepeatedBorder : ifNearest);
            dest.BoxBlurRect(area(), {3, 3}, {1, 1});
        }
        // Equality checks both directions: nothing was written outside the clip, and the rounds
        // together reached all of its edges.
        EXPECT_EQ(InkOf(dest), clip) << depth;
    }
}

// Each blit reaches two pixels beyond every side of a 2 × 2 source; only the source's own pixels may arrive.
TEST(Blits, BringOnlyWhatTheirSourcesHold) {
    using TBlit = void (*)(TDIB & source, TDIB & dest);
    // Drawn at (0, 0), this area puts the source's first pixel at (2, 2), so a correct blit marks
    // exactly the rectangle from (2, 2) to (4, 4).
    constexpr static TRect kBeyond{-2, -2, 4, 4};
    const struct {
        const char* Name;
        bool Needs32Bits;
        TBlit Blit;
    } cases[] = {
        {"copy", false, [](TDIB& s, TDIB& d) { s.CopyTo(d, 0, 0, kBeyond); }},
        {"constant blend", false, [](TDIB& s, TDIB& d) { s.BlendTo(d, 0, 0, kBeyond, 256); }},
        {"through alpha", true, [](TDIB& s, TDIB& d) { s.AlphaDrawTo(d, 0, 0, kBeyond, 256); }},
        {"at an opacity", true, [](TDIB& s, TDIB& d) { s.AlphaDrawTo(d, 0, 0, kBeyond, 255); }},
        {"cross-fade", true, [](TDIB& s, TDIB& d) { s.AlphaDrawTo(d, 0, 0, kBeyond, -256); }},
        {"composed over a wide first source", false,
         [](TDIB& s, TDIB& d) {
             // The second source is read from (-2, -2), so its four pixels meet the middle of the
             // wide one. Only where both sources have pixels may anything arrive.
             TPixelsDIB wide(6, 6, {kWhite}, s.BitCount());
             wide.AlphaComposeTo(s, -2, -2, d, 0, 0, wide.GetBounds(), TAlphaOp::Over, 255, 255);
         }},
        {"composed from a small first source", false,
         [](TDIB& s, TDIB& d) {
             TPixelsDIB wide(6, 6, {kWhite}, s.BitCount());
             // The roles are swapped here: the first source is the small one, and the area reaches
             // beyond it.
             s.AlphaComposeTo(wide, 0, 0, d, 0, 0, kBeyond, TAlphaOp::Over, 255, 255);
         }},
    };
    for (const int depth : {24, 32}) {
        for (const auto& [name, needs32Bits, blit] : cases) {
            if (needs32Bits && depth != 32) continue;
            TPixelsDIB source(2, 2, {kWhite}, depth), dest(6, 6, {kBlack}, depth);
            blit(source, dest);
            // A 24-bit bitmap reads back without alpha, so its black background is 0 and not
            // 0xFF000000.
            EXPECT_EQ(InkOf(dest, kBlack & (depth == 32 ? kWhite : 0xFFFFFF)), (TRect{2, 2, 4, 4}))
                << name << ", " << depth << " bits";
        }
    }
}

TEST(Blits, LeaveLowDepthsAloneWhenTheyCannotServeThem) {
    TPixelsDIB source(9, 9, {kWhite}), dest(9, 9, {kBlack});
    dest.SetBitCount(8);
    source.AlphaDrawTo(dest, 0, 0, source.GetBounds(), 256);
    source.BlendTo(dest, 0, 0, source.GetBounds(), 256);
    source.ResampleTo(dest, source.GetBounds(), dest.GetBounds(), 1, 1, 0, 0, ifLanczos);
    dest.BoxBlurRect(dest.GetBounds(), {3, 3}, {1, 1});
    dest.GetVectorRenderer().DrawRectangle(0, 0, 9, 9);
    // The destination was black, so 81 zeros mean that none of the five calls changed it.
    EXPECT_EQ(ColorsOf(dest), TPixels(81));
}

TEST(Blits, ReachADeviceContextFromMemoryAndFromASection) {
    for (const bool isSection : {false, true}) {
        TPixelsDIB source(2, 3, {1, 2, 3, 4, 5, 6}, 24), dest(4, 3, {0}, 24);
        if (isSection) source.MakeDIBSection();
        // Takes the right column of the first two rows, 2 and 4, and puts it at the left edge from
        // row 1 on, which is where indices 4 and 8 of the destination are.
        source.CopyToDC(dest.GetCanvas().Handle(), 0, 1, {1, 0, 2, 2});
        EXPECT_EQ(PixelsOf(dest), (TPixels{0, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0}));
        dest.GetCanvas().StretchDraw(dest.GetBounds(), source);
        EXPECT_EQ(PixelsOf(dest), (TPixels{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}));
    }
}

TEST(Blur, SpreadsAPixelOverItsMask) {
    TPixelsDIB dib(7, 7, {0});
    dib.SetPixelRaw32(3, 3, 90);
    dib.BoxBlurRect(dib.GetBounds(), {3, 3}, {1, 1});
    EXPECT_EQ(InkOf(dib), (TRect{2, 2, 5, 5}));
    // The mask covers 3 × 3 pixels, so each receives 90 / 9 = 10.
    EXPECT_EQ(*dib.Pixel32(2, 4), 10u);
}

TEST(Margins, AreFilledWithAColourOrTheEdgeAndCropWhenNegative) {
    TPixelsDIB dib(2, 2, {1, 2, 3, 4});
    // The margins go left, top, right, bottom. The top row is cut off, then a column on the left
    // and a row at the bottom are filled with 9.
    dib.ResizeMargins({1, -1, 0, 1}, TMarginFill::Color, 9);
    EXPECT_EQ(PixelsOf(dib), (TPixels{9, 3, 4, 9, 9, 9}));
    // Cropping comes before repeating: the 9s are gone by the time the edge is copied, so only 3
    // and 4 spread.
    dib.ResizeMargins({-1, 1, 1, -1}, TMarginFill::RepeatEdge, 0);
    EXPECT_EQ(PixelsOf(dib), (TPixels{3, 4, 4, 3, 4, 4}));
}

TEST(Margins, TrimmingLeavesTheInk) {
    TPixelsDIB dib(10, 10, {0});
    dib.SetPixelRaw32(3, 4, 1);
    dib.TrimTransparentBorders();
    EXPECT_EQ(PixelsOf(dib), TPixels{1});
    // Trim tells how much was cut at the left and the top, which lets a caller put the image back
    // in place.
    EXPECT_EQ(dib.Trim(), (TPoint{3, 4}));
    // Once the last pixel is clear, no ink is left and trimming empties the bitmap.
    dib.SetPixelRaw32(0, 0, 0);
    dib.TrimTransparentBorders();
    EXPECT_TRUE(dib.Empty());
}

TEST(Resampling, ChoosesItsFilterByFlagsAndFactor) {
    TPixelsDIB doubled(2, 1, {1, 2}), halved(4, 2, {0, 100}), framed(8, 8, {200}), sixteenBits(4, 4, {kWhite});
    doubled.Resample(2, 1, rsNearest);
    EXPECT_EQ(PixelsOf(doubled), (TPixels{1, 1, 2, 2}));
    // The columns are 0, 100, 0, 100, and each pair averages to 50.
    halved.Rescale(0.5);
    EXPECT_EQ(PixelsOf(halved), (TPixels{50, 50}));

    // From 96 to 144 pixels per inch is a factor of 1.5, so 8 becomes 12. Repeating the border
    // keeps the edges at 200.
    framed.SetPPI(144, rsRepeatedBorder);
    EXPECT_EQ(PixelsOf(framed), TPixels(12 * 12, 200));
    framed.Rescale(3, rsZeroBorder);
    // With a zero border the corner mixes with nothing around it and darkens, while the centre is
    // too far away to notice.
    EXPECT_LT(*framed.Pixel32(0, 0), 150u);
    EXPECT_EQ(*framed.Pixel32(18, 18), 200u);
    framed.SetPPI(72);
    // The width was 36, and 36 × 96 / 144 = 24: a resolution of 72 works as 96 here.
    EXPECT_EQ(framed.Width(), 24);

    sixteenBits.SetBitCount(16);
    sixteenBits.Rescale(2, rsNearest);
    EXPECT_EQ(PixelsOf(sixteenBits), TPixels(64, 0xFFFFFF));
}

TEST(Strips, DivideIntoCells) {
    // A positive count divides the width and rounds up: a third of 100 gives cells 34 wide that
    // start at 34 and 67. A negative count is the cell width itself, so -20 makes five cells. A
    // negative index is an offset in pixels: -7 starts at 7.
    const struct {
        int ILCount, Cells, Width, Index, Left;
    } cases[] = {{4, 4, 25, 3, 75}, {3, 3, 34, 1, 34}, {3, 3, 34, 2, 67}, {-20, 5, 20, 4, 80}, {4, 4, 25, -7, 7}};
    TDIBmp strip = TDIBmp::CreateSize(100, 8, 32, true);
    for (const auto& [ilCount, cells, width, index, left] : cases) {
        strip.SetILCount(ilCount);
        EXPECT_EQ(strip.GetCellCount(), cells);
        EXPECT_EQ(strip.GetCellRect(index), TRect::FromSize(left, 0, width, 8));
    }
}

TEST(Strips, ScaleWithoutBleedingAndTellTheirList) {
    for (const int ilCount : {2, -5}) {
        TDIBmp strip;
        SetPixels(strip, 10, 2, {40, 40, 40, 40, 40, 200, 200, 200, 200, 200});
        strip.SetILCount(ilCount);
        const auto list = CreateOwned<TDIBmpList>();
        list->SetGlyph(&strip);
        EXPECT_EQ(list->DefaultWidth(), 5);

        list->SetPPI(144);
        // A cell of 5 becomes 7.5 and rounds to 8, so the strip is 16 wide. Pixels 7 and 8 are the
        // last of one cell and the first of the next, and would be mixtures if the strip were
        // scaled as one image.
        EXPECT_EQ(list->Glyph().ILCount(), ilCount < 0 ? -8 : 2);
        EXPECT_EQ(*list->Glyph().Pixel32(7, 1), 40u);
        EXPECT_EQ(*list->Glyph().Pixel32(8, 1), 200u);
        list->SetGlyph(nullptr);
        // Without a glyph the list still has the size of a scaled cell.
        EXPECT_EQ((TSize{list->DefaultWidth(), list->DefaultHeight()}), (TSize{8, 3}));
    }
}

TEST(Strips, UseTheirAlphaOnlyInAlphaBlendMode) {
    for (const TDIBmpDrawMode mode : {dmNormal, dmTransparent, dmBlend, dmAlphaBlend}) {
        for (const int depth : {24, 32}) {
            TDIBmp strip;
            SetPixels(strip, 1, 1, {0x80000010});
            strip.SetDrawMode(mode);
            TPixelsDIB dest(3, 1, {0xFF0000C8}, depth);
            dest.OffsetOrigin(1, 0);
            // DrawTo counts from the destination's origin and hits pixel 1; DrawToDC gets device
            // coordinates and hits pixel 2. Pixel 0 stays as it was.
            strip.DrawTo(dest, 0, 0, strip.GetCellRect(0));
            strip.DrawToDC(dest.GetCanvas().Handle(), 2, 0, 0, 0, 1, 1);
            const TPixels pixels = PixelsOf(dest);
            EXPECT_EQ(PixelBlue(pixels[0]), 200);
            // With alpha, 16 + 200 × 127 / 255 is about 116; the other modes just replace the blue
            // with 16.
            for (const int x : {1, 2})
                EXPECT_NEAR(PixelBlue(pixels[x]), mode == dmAlphaBlend ? 116 : 16, 1) << mode << depth;
        }
    }
}

}  // namespace
