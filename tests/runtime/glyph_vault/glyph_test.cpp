/*
 * Draws short texts into small in-memory images and checks the pixels, widths and metrics that
 * come back. Most expectations compare two renderings, or follow from the font's own proportions,
 * so few depend on exact pixel values. The later tests turn to fallback fonts, extreme parameters
 * and the cache that fonts with equal parameters share.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "vault.h"

namespace {

TEST(Glyphs, MeasureAsTheFontFileSays) {
    // Open Sans, in 2048ths of an em: ascent 2189, descent 600, capitals 1462, "H" 1511 wide.
    const TTestFont font({.Height = 102.4f});
    // At this height one font unit is 102.4 / 2048 = 0.05 pixels. The ascent of 109.45 comes out
    // as 109, ascent and descent together, 139.45, as 139, while the capitals' 73.1 and the 75.55
    // of each "H" keep their fractions.
    EXPECT_EQ(font.Metrics().IntMetric, 109);
    EXPECT_EQ(font.Metrics().LineHeight, 139);
    EXPECT_NEAR(font.Metrics().TextHeight, 73.1, 0.05);
    EXPECT_NEAR(font.Width(L"HH"), 151.1, 0.05);
    EXPECT_NEAR(TTestFont({.Height = 102.4f, .Aspect = 0.5f}).Width(L"HH"), 75.55, 0.05);
    EXPECT_LT(font.Width(L"To"), font.Width(L"T") + font.Width(L"o") - 4) << "kerning";
    EXPECT_LT(TTestFont({.Height = 102.4f}, "OpenSans-CondLight.ttf").Width(L"HH"), 110);
}

TEST(Glyphs, SmallLettersHaveWholeRowsForTheirBars) {
    for (const float height : {9.0f, 10.0f, 10.5f, 11.0f, 13.0f}) {
        const TTestFont font({.Height = height});
        // The top of 10.3 lies between two pixel rows, yet the bars must still land on whole ones.
        const TTestImage image = font.Picture(L"E", {}, {10, 10.3, 100, 50});
        const TRect ink = image.InkBounds();
        EXPECT_EQ(ink.Height(), font.Metrics().TextHeight) << height;

        int solidRows = 0, blankRows = 0;
        for (int y = ink.Top; y < ink.Bottom; ++y) {
            // Two pixels in from the left edge the column has passed the stem of the "E" and
            // crosses only its three bars. Each row must be nearly full or nearly empty there, so
            // a bar smeared over two rows fails one of the counts.
            solidRows += image.GreenAt(ink.Left + 2, y) > 245;
            blankRows += image.GreenAt(ink.Left + 2, y) < 10;
        }
        EXPECT_EQ(solidRows, 3) << height;
        EXPECT_EQ(blankRows, ink.Height() - 3) << height;
    }
}

TEST(Glyphs, DotsStayClearOfTheirLetters) {
    for (float height = 8; height <= 25; height += 0.5f) {
        const TTestFont font({.Height = height});
        for (const wchar_t* letter : {L"i", L"j", L"ä", L"ü"}) {
            const TTestImage image = font.Picture(letter);
            const TRect ink = image.InkBounds();
            bool hasBlankRow = false;
            for (int y = ink.Top + 1; y < ink.Bottom - 1; ++y) {
                const auto row = image.Pixels.begin() + y * image.Width;
                // The alpha is the top byte, so comparing whole pixels compares alpha first: a row
                // is blank if no pixel in it reaches an alpha of 0x30. The first and last ink rows
                // are left out, as the gap has to lie between them.
                hasBlankRow |= *std::max_element(row, row + image.Width) < 0x30000000;
            }
            EXPECT_TRUE(hasBlankRow) << letter << " at " << height;
        }
    }
}

TEST(Glyphs, WeightAndSlantReshapeTheOutline) {
    const auto ink = [](TFontParams params) {
        params.Height = 40;
        params.Filter = QFF_None;
        return TTestFont(params).Picture(L"I", {}, {20, 0, 100, 60});
    };
    const TTestImage plain = ink({});
    const int rows = plain.InkBounds().Height();
    // A weight of 1 at 40 pixels is 2 pixels on each side.
    EXPECT_NEAR(ink({.Weight = 1}).InkArea() - plain.InkArea(), 4 * rows, 2);
    // A quarter of that weight, taken away, is half a pixel on each side, so one pixel for each
    // row.
    EXPECT_NEAR(plain.InkArea() - ink({.Weight = -0.25f}).InkArea(), rows, 2);
    EXPECT_EQ(ink({.Weight = 1}).InkBounds().Height(), rows);
    // Weight widens only sideways by default. With a `WeightAspect` of 1 the same 2 pixels are
    // also added above and below, which makes 4 more rows.
    EXPECT_EQ(ink({.Weight = 1, .WeightAspect = 1}).InkBounds().Height(), rows + 4);
    // The top of the letter moves right by 0.174 of its height, about 5 pixels for the 29 rows of
    // a capital at this size.
    EXPECT_NEAR(ink({.Italic = 0.5f}).InkBounds().Right - plain.InkBounds().Right, 0.174 * rows, 1.1);
}

TEST(Glyphs, SharpnessAndFiltersChangeTheEdges) {
    const auto picture = [](TFontParams params) { return TTestFont(params).Picture(L"Swirl"); };
    // Counts the pixels of middling brightness, which lie on the edges of the strokes; a sharper
    // picture has fewer of them.
    const auto halfTones = [&](TFontParams params) {
        return std::ranges::count_if(picture(params).Pixels,
                                     [](uint32_t p) { return (p & 0xFF) > 50 && (p & 0xFF) < 205; });
    };
    EXPECT_LT(halfTones({.Sharpness = 3}), halfTones({}));
    EXPECT_LT(halfTones({.Filter = QFF_Sharper}), halfTones({.Filter = QFF_Smoother}));

    const TRect sharp = picture({}).InkBounds();
    for (const TQFFilter filter : {QFF_Blur, QFF_StrongShadow, QFF_Glow, QFF_OutGlow}) {
        // Each of these filters must leave some ink at least one pixel beyond the plain letters on
        // all four sides.
        EXPECT_TRUE(picture({.Filter = filter}).InkBounds().Contains(sharp.Inflated(1))) << filter;
    }
    EXPECT_LT(picture({.Filter = QFF_LightShadow}).InkArea(), picture({.Filter = QFF_StrongShadow}).InkArea());
    EXPECT_LT(picture({.Filter = QFF_OutGlow}).InkArea(), picture({.Filter = QFF_Glow}).InkArea());
}

TEST(Glyphs, OnlyLcdHintingColoursTheEdges) {
    const auto coloured = [](TFontParams params, TTextFlags flags = {}) {
        // White text in grey tones has equal red and blue in every pixel, so one pixel where they
        // differ is enough.
        return std::ranges::any_of(TTestFont(params).Picture(L"Swirl", flags).Pixels,
                                   [](uint32_t pixel) { return (pixel & 0xFF) != (pixel >> 16 & 0xFF); });
    };
    EXPECT_FALSE(coloured({}));
    EXPECT_TRUE(coloured({.Hinting = QFH_LCD}));
    EXPECT_FALSE(coloured({.Hinting = QFH_LCD}, tfGreyscale));
    EXPECT_FALSE(coloured({.Filter = QFF_Greyscale, .Hinting = QFH_LCD}));
}

TEST(Glyphs, BlendOverTheTargetByOpacity) {
    const TTestFont font(PictureParams(16), kGlyphFont);
    const auto inside = [&](uint32_t background, int opacity) {
        TTestImage image(16, 16, background);
        font.Draw(image, L"n", {0, 0, 16, 16}, {}, 0x00204080, opacity);
        // The row just above the stroke has to keep its background, which pins the glyph's edge
        // between rows 9 and 10.
        EXPECT_EQ(image.At(8, 9), background);
        return image.At(8, 10);
    };
    EXPECT_EQ(inside(kWhite, 256), 0xFF204080);
    EXPECT_EQ(inside(kWhite, kFullTextOpacity), 0xFF204080);
    // Half opacity halves each channel of the colour: 0x20, 0x40 and 0x80 become 0x10, 0x20 and
    // 0x40. Over opaque black the alpha stays 0xFF; over a transparent target it becomes 0x80.
    EXPECT_EQ(inside(kBlack, 128), 0xFF102040);
    EXPECT_EQ(inside(0, 128), 0x80102040) << "premultiplied";
    EXPECT_EQ(inside(kWhite, -5), kWhite);
}

TEST(Glyphs, StayInsideTheTargetWhicheverWayItsRowsRun) {
    const TTestFont font({.Height = 30});
    const std::wstring text = L"Mg&WM";
    const TTestImage whole = font.Picture(text);
    const TRect window = TRect::FromSize(21, 24, 37, 13);

    TTestImage flipped;
    // The rectangle moves back by the window's corner, so that the text falls on the same pixels
    // as in `whole`.
    TTextLayout layout = font.Request(text, TRectD{10, 10, 190, 50}.Moved(-window.Left, -window.Top), {});
    // Points at the window's top left pixel in an image stored bottom row first: (60 - 1 - 24) *
    // 200 + 21 = 7021. The negative pitch then leads from there to the next row down the picture.
    layout.Bits = &flipped.Pixels[(flipped.Height - 1 - window.Top) * flipped.Width + window.Left];
    layout.Pitch = -4 * flipped.Width;
    layout.Width = window.Width();
    layout.Height = window.Height();
    layout.Color = kWhite;
    layout.Opacity = 256;
    font.Cache()->Layout(layout);

    for (int y = 0; y < whole.Height; ++y) {
        for (int x = 0; x < whole.Width; ++x) {
            // Inside the window the pixels match the ordinary picture; everything around it must
            // still be zero, so a write past any edge shows up.
            ASSERT_EQ(flipped.At(x, whole.Height - 1 - y), window.Contains(TPoint{x, y}) ? whole.At(x, y) : 0);
        }
    }
}

TEST(Glyphs, MissingFacesAndCharactersFallBackToRealOnes) {
    const TTestFont text;
    for (const char* file : {"C:\\nowhere\\Ariel.ttf", "", "LICENSE-OpenSans.txt"}) {
        EXPECT_EQ(TTestFont({}, file).Picture(L"Pitch").Pixels, text.Picture(L"Pitch").Pixels) << file;
    }
    EXPECT_NEAR(TTestFont(PictureParams(16), kGlyphFont).Width(L"7"), text.Width(L"7"), 1e-6);

    // A character without a glyph is drawn as a box, which serves as the picture of "missing"
    // below.
    const auto box = text.Picture(L"\xF8F0");
    EXPECT_GT(box.InkArea(), 5);
    EXPECT_NE(text.Picture(L"\x2605").Pixels, box.Pixels) << "the password star comes from the picture font";
    // The surrogate pair counts as one character and takes the room of a single replacement
    // character, not of two.
    EXPECT_EQ(text.Width(L"\xD83D\xDE00"), text.Width(L"\xFFFD"));
}

TEST(Glyphs, InkAdvanceDropsTheSideBearings) {
    TFontParams params = PictureParams(16);
    EXPECT_EQ(TTestFont(params, kGlyphFont).Width(L"n"), 16);
    params.GlyphFlags |= gfInkAdvance;
    // The same glyph advances by its ink alone, 8 of the full 16 pixels.
    EXPECT_EQ(TTestFont(params, kGlyphFont).Width(L"n"), 8);
}

TEST(Glyphs, WildNumbersDrawNothingWild) {
    for (const float wild : {NAN, INFINITY, -1e30f, 0.0f}) {
        TTestFont font({0, 12, wild, wild, wild, wild, wild, TQFFilter(99), TQFHinting(99)});
        EXPECT_TRUE(std::isfinite(font.Width(L"ab")));
        font.XSpacing = font.YSpacing = wild;
        TTestImage image;
        // Has no expectation of its own: the call only has to return, with unusable spacing and
        // rectangle edges.
        font.Draw(image, L"a\tb c\rd", {wild, wild, 50, wild},
                  tfCenter | tfMiddle | tfWordBreak | tfEndEllipsis | tfInkExtent);
        EXPECT_GE(TTestFont({.Height = wild}).Metrics().LineHeight, 1);
    }
}

TEST(FontCache, SharesEqualFontsAndBoundsWhatItKeeps) {
    const auto stats = [] {
        TFontCacheStats answer;
        VAULT(FontCache_GetStats)(&answer);
        return answer;
    };
    const TTestFont held;
    const auto before = held.Picture(L"Delay").Pixels;
    EXPECT_EQ(TTestFont().Cache(), held.Cache());
    // Each temporary is released at the end of its statement, so a hundred different fonts are
    // acquired but none stays in use. Some may be kept for later, fewer than 40 in all.
    for (float height = 20; height < 120; ++height) TTestFont({.Height = height}, kGlyphFont);
    EXPECT_EQ(stats().CachesInUse, 1);
    EXPECT_LT(stats().Caches, 40);

    VAULT(FontCache_CleanUp)();
    // Cleaning up drops what nobody holds. The font still held survives and draws the same pixels
    // as before.
    EXPECT_EQ(stats().Caches, 1);
    EXPECT_EQ(held.Picture(L"Delay").Pixels, before);
}

TEST(GlyphVault, HasNoTimeStretchLibrary) {
    // Both pointers start out non-null, so the check below shows that the call has cleared them.
    void* module = this;
    void* object = this;
    EXPECT_EQ(VAULT(LoadSharedElastiqueDll)(&module, &object), 0);
    EXPECT_TRUE(!module && !object);
}

}  // namespace
