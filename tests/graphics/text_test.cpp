/*
 * Draws short strings on small bitmaps and judges them by the pixels left behind or by the
 * rectangle that DrawText returns. The fixture hands each test a font 20 high and a black bitmap,
 * so whatever differs from black is ink. Placement, clipping, measuring, alignment and vertical
 * text are checked, mostly by moving the origin or clip and expecting the same result in buffer
 * coordinates. The last test also saves a picture of level and vertical text.
 */
#include <gtest/gtest.h>

#include <climits>

#include "base/font/quick_font.h"
#include "numeric/random.h"
#include "support/pictures.h"
#include "test_pixels.h"

namespace {

constexpr TPixelColor kInk = 0xFFFF8000;

class Text : public testing::Test {
protected:
    Text() { FFont.SetHeight(20); }

    TQuickFont FFont;
    TPixelsDIB FDIB{120, 80, {0}};
};

TEST_F(Text, LandsInTheSamePlaceWhateverTheClipOriginAndDepth) {
    FDIB.DrawText(FFont, L"Hill", {30, 20, 120, 80}, tfLeft, kInk);
    const TPixels expected = ColorsOf(FDIB);
    // The full ink colour must occur somewhere, or the comparisons below could pass between blank
    // bitmaps.
    ASSERT_TRUE(std::ranges::count(expected, kInk & ~kOpaqueAlpha));

    for (const int depth : {24, 32}) {
        TPixelsDIB dib(120, 80, {0}, depth);
        dib.OffsetOrigin(40, 10);
        dib.SetClipRect({-15, 5, 70, 60});
        // Origin (40, 10) plus this rectangle gives {30, 20, 120, 80}, the place of the first
        // drawing. The clip becomes {25, 15, 110, 70} in the buffer.
        dib.DrawText(FFont, L"Hill", {-10, 10, 80, 70}, tfLeft, kInk);
        EXPECT_EQ(ColorsOf(dib), expected) << depth;
    }
}

TEST_F(Text, StaysInsideTheClipAndOnRequestInsideItsRectangle) {
    FFont.SetHeight(90);  // of solid blocks, which cover all that they may
    FDIB.SetClipRect({10, 10, 60, 60});
    FDIB.DrawText(FFont, L"\u2588\u2588\u2588", {30, 30, 100, 50}, tfClip | tfCenter | tfMiddle, kInk);
    // Left, top and bottom come from the text's rectangle, the right edge of 60 from the clip.
    EXPECT_EQ(InkOf(FDIB), (TRect{30, 30, 60, 50}));
    // The rectangle starts at 70, right of the clip's end at 60, so nothing is left to report.
    EXPECT_EQ(FDIB.DrawText(FFont, L"MW", {70, 0, 99, 50}, tfClip | tfExtent, kInk), TRect{});
    // Clipping to the rectangle must not outlast the call.
    EXPECT_EQ(FDIB.GetClipRect(), (TRect{10, 10, 60, 60}));
}

TEST_F(Text, KeepsToTheClipWhereverItIsAimedAndAtEveryDepth) {
    TRandom random;
    const auto coordinate = [&] {
        constexpr int kExtremes[] = {INT_MIN, INT_MAX, -(1 << 30), 1 << 30, -kUnboundedText, kUnboundedText};
        // Five coordinates in six are ordinary, from -40 to 119; the rest are extremes that could
        // overflow when a width or origin is added.
        return random.Below(6) ? random.Below(160) - 40 : kExtremes[random.Below(6)];
    };
    const TTextFlags alignments[] = {tfLeft, tfRight, tfCenter | tfMiddle, tfBottom, tfClip | tfCenter};
    const TRect clip{20, 15, 95, 60};
    for (const int depth : {24, 32}) {
        TPixelsDIB dib(120, 80, {0}, depth);
        dib.OffsetOrigin(7, 3);
        // Moving the clip against the origin puts it at `clip` in the buffer, where the ink is
        // measured.
        dib.SetClipRect(clip.Moved(-7, -3));
        for (int round = 0; round < 300; ++round) {
            const TRect rect{coordinate(), coordinate(), coordinate(), coordinate()};
            const TTextFlags flags = alignments[random.Below(std::size(alignments))];
            dib.DrawText(FFont, L"\u2588H", rect, flags, kInk);
            dib.DrawTextVertical(FFont, L"\u2588H", rect, flags, kInk);
            dib.DrawTextAt(FFont, L"\u2588H", coordinate(), coordinate(), flags.Without(tfClip), kInk);
        }
        dib.OffsetOrigin(-7, -3);
        EXPECT_TRUE(clip.Contains(InkOf(dib))) << depth;
        // Without this, text that never appeared would pass the check above.
        EXPECT_FALSE(InkOf(dib).IsEmpty()) << depth;
    }
}

TEST_F(Text, IsMeasuredWithoutOpacityAndItsInkIncludesTheFontsOffset) {
    const TRect rect{30, 20, 120, 80};
    // Opacity 0 leaves no pixels but must still give the full measurements.
    const TRect lines = FDIB.DrawText(FFont, L"H", rect, tfExtent, kInk, 0);
    const TRect ink = FDIB.DrawText(FFont, L"H", rect, tfInkExtent, kInk, 0);
    EXPECT_EQ(lines.TopLeft(), rect.TopLeft());
    EXPECT_TRUE(InkOf(FDIB).IsEmpty());

    FFont.YOffset = 3;
    FDIB.SetClipRect({5, 7, 120, 80});
    // YOffset moves the ink and not the line box, so this result equals the one from before the
    // offset.
    EXPECT_EQ(FDIB.DrawText(FFont, L"H", rect, tfExtent | tfNoDraw, kInk), lines);
    EXPECT_EQ(FDIB.DrawText(FFont, L"H", rect, tfInkExtent, kInk), ink.Moved(0, 3));
    // Each box must fit in the other grown by 1, so no edge may be off by more than one pixel.
    EXPECT_TRUE(InkOf(FDIB).Inflated(1).Contains(ink.Moved(0, 3)) && ink.Moved(0, 3).Inflated(1).Contains(InkOf(FDIB)));
}

TEST_F(Text, AtAPointHangsFromItAsItsAlignmentSays) {
    const auto inkAt = [&](TTextFlags flags) {
        TPixelsDIB dib(120, 80, {0});
        dib.DrawTextAt(FFont, L"HH", 60, 40, flags, kInk);
        return InkOf(dib);
    };
    // Only the centre of the ink is tested: right of and below the point here, left of and above
    // it next, then within two pixels or so of it.
    EXPECT_TRUE((TRect{60, 40, 95, 65}.Contains(inkAt(tfLeft).Center())));
    EXPECT_TRUE((TRect{25, 15, 60, 40}.Contains(inkAt(tfRight | tfBottom).Center())));
    EXPECT_TRUE((TRect{58, 38, 63, 43}.Contains(inkAt(tfCenter | tfMiddle).Center())));
}

TEST_F(Text, VerticalIsTheSameTextTurnedToReadUpwards) {
    TPixelsDIB level(80, 120, {0xFF203040}), turned(120, 80, {0xFF203040});
    level.DrawText(FFont, L"Pitch", {10, 30, 70, 60}, tfCenter | tfMiddle, kInk);
    turned.DrawTextVertical(FFont, L"Pitch", {30, 10, 60, 70}, tfCenter | tfMiddle, kInk);
    ASSERT_FALSE(InkOf(turned, 0xFF203040).IsEmpty());
    for (int y = 0; y < 80; ++y) {
        // A quarter turn: the level text's left edge at x = 10 lands on y = 69, near the bottom,
        // so reading starts there and goes up.
        for (int x = 0; x < 120; ++x) ASSERT_EQ(*turned.Pixel32(x, y), *level.Pixel32(79 - y, x)) << x << ", " << y;
    }

    TContactSheet sheet(2, {120, 120});
    sheet.Add("level", level);
    sheet.Add("vertical", turned);
    sheet.Save("bitmap_text");
}

}  // namespace
