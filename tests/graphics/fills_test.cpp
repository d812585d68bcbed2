// Pixel modes and rectangles.
#include <gtest/gtest.h>

#include <array>

#include "graphics/dib.h"
#include "shape_probe.h"

namespace {

constexpr TPixelColor kWhite = 0xFFFFFFFF;

TEST(PixelModes, PixelsFillsAndShapesAgreeAtBothDepths) {
    // Each byte is worked out alone and fractions are cut off: white under black at 128 of 256 is
    // 127.5, so 0x7F. Adding stops at 0xFF and subtracting at 0: 0x30 less half of 0x80 is 0. In
    // pmChannel only the channel chosen by SetChannel(2) changes, which is the third byte, red:
    // 0x20 moves halfway to 0xA0 and gives 0x60.
    const struct {
        TDIBPixelMode Mode;
        TPixelColor Under, Color;
        int Opacity;
        TPixelColor Expected;
    } cases[] = {
        {pmNormal, kWhite, 0, 128, 0x7F7F7F7F},
        {pmNormal, 0x10203040, 0x50607080, 256, 0x50607080},
        {pmNormal, 0x10203040, 0x50607080, 64, 0x20304050},
        {pmNormal, 0x10203040, kWhite, 0, 0x10203040},
        {pmNormal, 0x01010101, 0, 128, 0},
        {pmAdd, 0x90909090, 0x80808080, 256, kWhite},
        {pmAdd, 0x90909090, 0x80402010, 128, 0xD0B0A098},
        {pmSubtract, 0x90903010, 0x80808080, 128, 0x50500000},
        {pmChannel, 0x10203040, 0xA0A0A0A0, 256, 0x10A03040},
        {pmChannel, 0x10203040, 0xA0A0A0A0, 128, 0x10603040},
    };
    for (const int depth : {24, 32}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << depth << " bits, case " << &c - cases);
            TDIB dib = TDIB::CreateSize(11, 9, depth, true);
            dib.FillRectAlpha(dib.GetBounds(), c.Under);
            dib.SetPixelMode(c.Mode);
            dib.SetChannel(2);
            dib.BlendPixel(0, 0, c.Color, c.Opacity);
            dib.FillRectAlpha({1, 0, 10, 1}, c.Color, c.Opacity);
            // The line begins 5 pixels before the bitmap and ends 9 past it, so its soft ends fall
            // outside and row 5 is fully covered. Its opacity is a fraction, where the other calls
            // count to 256.
            dib.DrawThickLineAA(-5, 5, 20, 5, 2, c.Color, 0, c.Opacity / 256.0f);

            // A 24-bit pixel has no alpha to give back, so the top byte is left out of the
            // comparison.
            const TPixelColor mask = depth == 24 ? 0xFFFFFF : kWhite;
            for (int x = 0; x < 10; ++x) EXPECT_EQ(dib.GetPixel(x, 0), c.Expected & mask) << x;
            for (int x = 0; x < 11; ++x) EXPECT_EQ(dib.GetPixel(x, 5), c.Expected & mask) << x;
            // The right side of a rectangle is exclusive, so the fill up to 10 must leave column
            // 10 alone.
            EXPECT_EQ(dib.GetPixel(10, 0), c.Under & mask);
        }
    }
}

TEST(Frames, BlendEveryPixelOnceHoweverThick) {
    // At a thickness of 3 or 40 the sides overlap and no hole is left. A pixel blended once gives
    // 127; one blended twice, where two sides cross, would give 191.
    for (const int thickness : {1, 2, 3, 40}) {
        TTestBitmap square(9, 7), rounded(9, 7);
        square.FrameRectAlpha({1, 1, 8, 6}, kWhite, 128, thickness);
        // The empty set of corners rounds none of them, so this must match the square frame in
        // spite of its radius of 2.
        rounded.FrameRoundRectAlpha({1, 1, 8, 6}, 2, thickness, kWhite, 128, {});
        const TRect hole = TRect{1, 1, 8, 6}.Inflated(-thickness);
        ForEachPoint(square.GetBounds(), [&](TPoint p) {
            const bool inFrame = TRect{1, 1, 8, 6}.Contains(p) && !hole.Contains(p);
            EXPECT_EQ(square.Blue(p), inFrame ? 127 : 0) << thickness << ": " << p.X << "," << p.Y;
        });
        EXPECT_EQ(PixelsOf(rounded), PixelsOf(square)) << thickness;
    }
}

TEST(Frames, BevelGivesTheSharedCornersToTheDarkSide) {
    TTestBitmap dib(3, 3);
    dib.FrameRectBevel(dib.GetBounds(), 9, 1, 256, 1);
    // Light 9 keeps just the top left corner; the top right and bottom left ones go to the dark 1.
    EXPECT_EQ(PixelsOf(dib), (std::vector<TPixelColor>{9, 9, 1, 9, 0, 1, 1, 1, 1}));
    dib.FillFramedRect(dib.GetBounds(), 2, 5, 256, 1);
    EXPECT_EQ(PixelsOf(dib), (std::vector<TPixelColor>{2, 2, 2, 2, 5, 2, 2, 2, 2}));
}

TEST(FillRectF, CoversPixelsByTheirShare) {
    // Row 1 is read. A pixel's share is its covered width times its covered height: with the
    // bottom at 1.5, the half-covered column 0 has a quarter and gives 62. The strong curve
    // follows the square root of the share, so a quarter counts as a half, 127. Empty and reversed
    // rectangles draw nothing.
    const struct {
        TRectF Rect;
        TCoverageCurve Curve;
        std::array<int, 4> Row;
    } cases[] = {
        {{0.5f, -1, 2.25f, 9}, cvLinear, {126, 255, 63, 0}},
        {{0.5f, -1, 2.25f, 9}, cvStrong, {179, 255, 127, 0}},
        {{1.25f, -1, 1.75f, 9}, cvLinear, {0, 126, 0, 0}},
        {{0.5f, -1, 3, 1.5f}, cvLinear, {62, 127, 127, 0}},
        {{1.5f, -1, 1.5f, 9}, cvLinear, {}},
        {{3, -1, 1, 9}, cvLinear, {}},
    };
    for (const auto& c : cases) {
        TTestBitmap dib(4, 3);
        dib.FillRectF(c.Rect, kWhite, 256, c.Curve);
        for (int x = 0; x < 4; ++x) EXPECT_EQ(dib.Blue({x, 1}), c.Row[x]) << "case " << &c - cases << ", column " << x;
    }
}

// Dithering mixes two neighbouring levels within a row, so only the mean over a whole row shows
// the level between them. The area must not be empty, as its size is the divisor.
double MeanBlue(const TTestBitmap& dib, const TRect& area) {
    double sum = 0;
    ForEachPoint(area, [&](TPoint p) { sum += dib.Blue(p); });
    return sum / (area.Width() * area.Height());
}

TEST(FillGradientRect, DithersBetweenLevelsAndKeepsAFlatColourFlat) {
    TTestBitmap dib(8, 41);
    dib.FillGradientRect(dib.GetBounds(), 100, 110);
    // Ten levels over 40 steps make a quarter of a level per row, so row 2 has a mean of 100.5.
    for (int y = 0; y <= 40; ++y) EXPECT_NEAR(MeanBlue(dib, {0, y, 8, y + 1}), 100 + y / 4.0, 0.01) << y;
    dib.FillGradientRect(dib.GetBounds(), 0, 200, 256, grQuadratic);
    // Row 20 is halfway down, and a half squared is a quarter of 200.
    EXPECT_EQ(dib.Blue({3, 20}), 50);
    dib.FillGradientRect(dib.GetBounds(), 0, 210, 256, grExtraRow);
    // Here 210 is spread over 42 steps of 5 and row y gets y + 1 of them, so neither end colour is
    // reached: the first row has 5 and the last 205.
    EXPECT_NEAR(MeanBlue(dib, {0, 0, 8, 1}), 5, 0.01);
    EXPECT_NEAR(MeanBlue(dib, {0, 40, 8, 41}), 205, 0.3);

    for (const int depth : {24, 32}) {
        TDIB flat = TDIB::CreateSize(7, 5, depth, true);
        flat.FillGradientRect(flat.GetBounds(), 0xFF8133, 0xFF8133);
        ForEachPoint(flat.GetBounds(), [&](TPoint p) { EXPECT_EQ(flat.GetPixel(p.X, p.Y), 0xFF8133u); });
        flat.FillGradientRect(flat.GetBounds(), 0x0040C0, 0x0040C0, 64);
        // A quarter of the way from 0xFF8133 to 0x0040C0: red 255 falls to 191.25, green 129 to
        // 112.75 and blue 51 rises to 86.25, each cut to a whole number.
        EXPECT_EQ(flat.GetPixel(5, 2), 0xBF7056u);
    }
}

TEST(FillPatternRect, TilesFromThePatternOrigin) {
    const std::pair<TPatternKind, const char*> cases[] = {
        {pkCheckerboard, "1212 2121 1212 2121 "}, {TPatternKind{9}, "1212 2121 1212 2121 "},
        {pkStripes, "1323 3132 2313 3231 "},      {pkLattice, "2313 3232 1323 3232 "},
        {pkDots, "1311 1111 1311 3231 "},         {pkStuds, "1111 1111 1331 1231 "},
    };
    for (const auto& [kind, expected] : cases) {
        TTestBitmap dib(12, 12);
        dib.SetPatternOrigin(1, 2);
        // The colours are the codes of the digits, so that each pixel read back is a character of
        // the expected text. The unknown kind 9 must fall back to the checkerboard.
        dib.FillPatternRect({3, 3, 12, 12}, '1', '2', '3', kind);
        std::string tile;
        // The tile starts 4 pixels right of and below the pattern origin, not at the corner of the
        // filled rectangle, which shows that the origin sets the phase.
        ForEachPoint({5, 6, 9, 10},
                     [&](TPoint p) { tile += std::string(1, char(dib.Blue(p))) + (p.X == 8 ? " " : ""); });
        EXPECT_EQ(tile, expected);
    }
}

TEST(PixelChanges, ScaleAndPremultiply) {
    for (const int depth : {24, 32}) {
        TDIB dib = TDIB::CreateSize(2, 1, depth, true);
        dib.FillRectAlpha(dib.GetBounds(), 0x00C04010);
        dib.MultiplyRect({0, 0, 1, 1}, 0.5f);
        // Red 192 × 2.5 is 480 and stops at 255, while green 64 becomes 160. The part of the
        // rectangle beyond the bitmap is ignored.
        dib.MultiplyRect({1, 0, 9, 1}, 2.5f);
        EXPECT_EQ(dib.GetPixel(0, 0), 0x602008u);
        EXPECT_EQ(dib.GetPixel(1, 0), 0xFFA028u);
    }

    TTestBitmap dib(2, 1, 0x33FF6400);
    dib.PremultiplyRect({-5, -5, 1, 5});
    // Alpha 0x33 is a fifth of 255, so 255 becomes 51 and 100 becomes 20. Dividing again restores
    // both values.
    EXPECT_EQ(PixelsOf(dib), (std::vector<TPixelColor>{0x33331400, 0x33FF6400}));
    dib.UnpremultiplyRect({-5, -5, 1, 5});
    dib.SetAlphaOpaque({1, 0, 9, 9});
    EXPECT_EQ(PixelsOf(dib), (std::vector<TPixelColor>{0x33FF6400, 0xFFFF6400}));
}

TEST(RoundRects, RoundOnlyTheChosenCornersAndMeetTheStraightEdges) {
    TTestBitmap fill(20, 14), gradient(20, 14), frame(20, 14);
    const TRect all = fill.GetBounds();
    fill.FillRoundRectAlpha(all, 5, kWhite, 128, roundTopRight | roundBottomLeft);
    gradient.FillRoundRectGradient(all, 5, 0xFEFEFEFE, 0xFEFEFEFE, 128, roundTopRight | roundBottomLeft);
    frame.FrameRoundRectAlpha(all, 5, 2, kWhite, 128, roundTopRight | roundBottomLeft);
    for (const TTestBitmap* dib : {&fill, &gradient, &frame}) {
        ForEachPoint(all, [&](TPoint p) {
            // A value above 127 would mean that the corner and straight parts overlap and blend a
            // pixel twice. A half turn swaps the two rounded corners, hence the symmetry.
            EXPECT_LE(dib->Blue(p), 127);
            EXPECT_EQ(dib->Blue(p), dib->Blue({19 - p.X, 13 - p.Y}));
        });
        EXPECT_EQ(dib->Blue({0, 0}), 127);
        EXPECT_EQ(dib->Blue({19, 0}), 0);
        EXPECT_GT(dib->Blue({15, 0}), 100);
        EXPECT_EQ(dib->Blue({15, 4}), dib == &frame ? 0 : 127);
        // Drawing must leave the caller's clip as it was.
        EXPECT_EQ(dib->GetClipRect(), all);
    }

    TTestBitmap stadium(20, 14), tooRound(20, 14);
    stadium.FillRoundRectAlpha(all, 7, kWhite);
    // A radius of 99 is cut to 7, half of the height.
    tooRound.FillRoundRectAlpha(all, 99, kWhite);
    EXPECT_EQ(PixelsOf(tooRound), PixelsOf(stadium));
}

}  // namespace
