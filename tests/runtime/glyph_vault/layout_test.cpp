/*
 * Checks where the layout puts text: alignment, shortening, line breaks, spacing, underlines and
 * tabs. Expected values are mostly built from widths and line heights measured with the same font,
 * so they don't depend on its exact size. Where a line broke is read from the positions of the
 * characters, and what was drawn from the pixels. The spacing that some tests change belongs to
 * the fixture's font, which is new for each test.
 */
#include <gtest/gtest.h>

#include "vault.h"

namespace {

class TextLayout : public testing::Test {
protected:
    /// The text as its lines came out, with "|" between them.
    std::wstring Broken(const std::wstring& text, TTextFlags flags, double width) const {
        const auto positions = Font.Positions(text, flags, {0, 0, width, 1000});
        std::wstring lines;
        for (size_t i = 0; i < text.size(); ++i) {
            // A character that lies lower than the one before it starts a new line. Line break
            // characters belong to the line they end, so the bar comes after them. The extra
            // position behind the text is not looked at.
            if (i > 0 && positions[i].Top > positions[i - 1].Top) lines += L'|';
            lines += text[i];
        }
        return lines;
    }

    TTestFont Font;
    // Measured from `Font`, which therefore has to be declared before it.
    const double LineHeight = Font.Metrics().LineHeight;
};

TEST_F(TextLayout, AlignsLinesInTheRectangle) {
    const double width = Font.Width(L"Mix");
    const TRectD rect{10, 20, 110, 80};
    // The rectangle's centre is at 60, 50, from which the centred cases take off half the text's
    // width or half a line's height.
    const struct {
        TTextFlags Flags;
        double Left, Top;
    } cases[] = {{{}, 10, 20},
                 {tfTop | tfRight, 110 - width, 20},
                 {tfCenter | tfBottom, 60 - width / 2, 80 - LineHeight},
                 {tfMiddle, 10, 50 - LineHeight / 2}};
    for (const auto& [flags, left, top] : cases) {
        const TRectD extent = Font.Extent(L"Mix", flags, rect);
        EXPECT_NEAR(extent.Left, left, 1e-9);
        EXPECT_NEAR(extent.Width(), width, 1e-9);
        EXPECT_EQ(std::pair(extent.Top, extent.Height()), std::pair(top, LineHeight));
    }
}

TEST_F(TextLayout, CentresCapitalsOrTheInkItself) {
    const auto middle = [&](const wchar_t* text, TTextFlags flags) {
        const TRect ink = Font.Picture(text, flags).InkBounds();
        return (ink.Top + ink.Bottom) / 2.0;
    };
    // The picture's default rectangle runs from 10 to 50, so its middle is row 30.
    EXPECT_NEAR(middle(L"HE", tfMiddleCaps), 30, 0.5);
    EXPECT_NEAR(middle(L"H\rE", tfMiddleCaps), 30, 0.5);
    // The place is chosen for capitals, whatever the text holds, so a letter with a descender sits
    // lower; `tfMiddleGlyph` centres its actual ink.
    EXPECT_GT(middle(L"g", tfMiddleCaps), 32);
    EXPECT_NEAR(middle(L"g", tfMiddleGlyph), 30, 0.5);
}

TEST_F(TextLayout, OnlyNoDrawSuppressesDrawing) {
    const auto plain = Font.Picture(L"Jazz");
    const TRect ink = plain.InkBounds();
    TTestImage image;
    const TRectD answer = Font.Draw(image, L"Jazz", {10, 10, 190, 50}, tfInkExtent);
    EXPECT_EQ(image.Pixels, plain.Pixels);
    // With `tfInkExtent` the returned rectangle is exactly the bounds of the pixels drawn.
    EXPECT_EQ(answer, (TRectD{double(ink.Left), double(ink.Top), double(ink.Right), double(ink.Bottom)}));
    EXPECT_EQ(Font.Picture(L"Jazz", tfExtent).Pixels, plain.Pixels);
    EXPECT_EQ(Font.Picture(L"Jazz", tfNoDraw).InkArea(), 0);

    // The hook of this face's "J" reaches behind its origin.
    EXPECT_EQ(Font.Extent(L"Jazz").Left, 0);
    EXPECT_LT(Font.Extent(L"Jazz", tfInkExtent).Left, 0);
    // Allows 0 to 1: the text has been moved right just far enough for the hook to fit.
    EXPECT_NEAR(Font.Extent(L"Jazz", tfInkExtent | tfKeepInside).Left, 0.5, 0.5);
}

TEST_F(TextLayout, ShortensAtTheEndTheStartOrTheMiddle) {
    // The literals are split because a hexadecimal escape would otherwise swallow the digits that
    // follow it.
    const std::pair<TTextFlag, std::wstring> cases[] = {{tfEndEllipsis, L"0123\x2026"},
                                                        {tfStartEllipsis,
                                                         L"\x2026"
                                                         L"6789"},
                                                        {tfMiddleEllipsis,
                                                         L"01\x2026"
                                                         L"89"}};
    for (const auto& [flag, shown] : cases) {
        // Just wide enough for the shortened text and 2 pixels more, so none of the ten digits
        // beyond those expected can fit.
        const TRectD rect = TRectD::FromSize(10, 10, Font.Width(shown) + 2, 40);
        EXPECT_EQ(Font.Picture(L"0123456789", flag, rect).Pixels, Font.Picture(shown).Pixels) << flag;
        EXPECT_EQ(Font.Picture(L"01234", flag, rect).Pixels, Font.Picture(L"01234").Pixels) << "fits";
        // In a single pixel no character fits, but the ellipsis is still drawn, whole.
        EXPECT_EQ(Font.Picture(L"01234", flag, {10, 10, 11, 50}).Pixels, Font.Picture(L"\x2026").Pixels);
    }
}

TEST_F(TextLayout, WrapsByWordsOrCharacters) {
    const double fiveDigits = Font.Width(L"00000");
    // Blanks at the end of a line may hang over the limit, so "567" keeps all three of its own.
    EXPECT_EQ(Broken(L"12 34 567   89", tfWordBreak, fiveDigits), L"12 34 |567   |89");
    // A word longer than a line first moves to a line of its own and is then cut wherever the room
    // ends. By characters, two lines below, it starts right after the "1".
    EXPECT_EQ(Broken(L"1 23456789", tfWordBreak, fiveDigits), L"1 |23456|789");
    EXPECT_EQ(Broken(L"12-3456", tfWordBreak, fiveDigits), L"12-|3456");
    EXPECT_EQ(Broken(L"1 23456789", tfCharBreak, fiveDigits), L"1 234|56789");
    // Each line takes at least one character, even with no width at all.
    EXPECT_EQ(Broken(L"123", tfWordBreak, 0), L"1|2|3");
    // A lone "\r", a lone "\n" and the pair "\r\n" are one break each. Without a wrapping flag the
    // width does not matter.
    EXPECT_EQ(Broken(L"1234567\r\r\n8\n9", {}, fiveDigits), L"1234567\r|\r\n|8\n|9");

    EXPECT_EQ(Font.Extent(L"12  ", tfWordBreak).Width(), Font.Width(L"12"));
    EXPECT_GT(Font.Extent(L"12  ", tfWordBreak | tfEditing).Width(), Font.Width(L"12"));
}

TEST_F(TextLayout, AFinalLineBreakHasAPositionButNoLine) {
    Font.YSpacing = 2;
    const auto positions = Font.Positions(L"ab\r\rc\r", {}, {5, 7, 500, 500});
    // In line heights, for six characters and the end of the text. Lines lie 2 apart, so the
    // second "\r" is alone at 2, "c" and its break are at 4, and the end is at 6.
    const double tops[] = {0, 0, 0, 2, 4, 4, 6};
    for (size_t i = 0; i < positions.size(); ++i) EXPECT_EQ(positions[i].Top, 7 + tops[i] * LineHeight) << i;
    for (const size_t lineStart : {0, 3, 4, 6}) EXPECT_EQ(positions[lineStart].Left, 5);
    EXPECT_EQ(positions[0].Right, positions[1].Left);
    EXPECT_NEAR(positions[2].Left, 5 + Font.Width(L"ab"), 1e-9);

    // Three lines, 2 apart, of which the last adds only its own height: 2 + 2 + 1. The final break
    // adds nothing.
    EXPECT_EQ(Font.Extent(L"ab\r\rc\r").Height(), 5 * LineHeight);
    EXPECT_EQ(Font.Extent(L""), (TRectD{0, 0, 0, LineHeight}));
    EXPECT_EQ(Font.Positions(L"", tfRight, {5, 7, 50, 50})[0].Left, 50);
}

TEST_F(TextLayout, SpreadsLinesWithinTheSpacingLimit) {
    const double natural = Font.Width(L"12345");
    const auto spread = [&](double room, TTextFlags flags) {
        return Font.Extent(L"12345", flags, {0, 0, room, 50}).Width();
    };
    EXPECT_NEAR(spread(natural + 10, tfFillWidth), natural + 10, 1e-9);
    // Five digits have four gaps, and each may grow by at most `MaxXSpacing`, so of the 500 pixels
    // only 4 * 8 = 32 are added.
    EXPECT_NEAR(spread(500, tfFillWidth), natural + 4 * Font.MaxXSpacing, 1e-9);
    // Text that is already too wide is not squeezed.
    EXPECT_NEAR(spread(10, tfFillWidth), natural, 1e-9);
    EXPECT_NEAR(spread(500, tfFillWidth | tfRaggedEnd), natural, 1e-9);
    Font.XSpacing = 1.5;
    EXPECT_NEAR(Font.Width(L"12345"), natural + 4 * 1.5, 1e-9);
}

TEST_F(TextLayout, AnAmpersandUnderlinesTheNextCharacter) {
    const auto positions = Font.Positions(L"E&xit", {}, {10, 10, 190, 50});
    const TTestImage image = Font.Picture(L"E&xit");
    const int row = image.InkBounds().Bottom - 1;
    // The lowest ink lies below the baseline, so it is the underline and not the foot of a letter.
    EXPECT_GT(row, 10 + Font.Metrics().IntMetric);
    // The ampersand has a position of its own at index 1, so index 2 is the "x".
    EXPECT_EQ(image.GreenAt(int(positions[2].Left) + 3, row), 255);
    EXPECT_EQ(image.GreenAt(int(positions[0].Left) + 3, row), 0);
    EXPECT_EQ(Font.Width(L"E&xit"), Font.Width(L"Exit"));
    EXPECT_EQ(Font.Picture(L"R&&B").Pixels, Font.Picture(L"R&B", tfNoPrefix).Pixels);
}

TEST_F(TextLayout, MarksTakeNoRoomAndTabsLineUp) {
    Font.XSpacing = 2;
    // Neither mark adds width, nor does it receive the extra 2 pixels of spacing.
    EXPECT_EQ(Font.Width(L"\xE401"
                         L"12\xE5A0.5"),
              Font.Width(L"12.5"));
    EXPECT_GT(Font.Picture(L"12\xE5A0.5").InkArea(), Font.Picture(L"12.5").InkArea());
    // The zero starts at the same tab stop after a narrow "i" as after a wide "W".
    EXPECT_NEAR(Font.Width(L"i\t0"), Font.Width(L"W\t0"), 1e-6);
}

}  // namespace
