// Draws sheets to look at into out/, and checks that the picture fonts hold what the controls ask of them.
#include <gtest/gtest.h>

#include <set>

#include "support/plain_picture.h"
#include "vault.h"

namespace {

constexpr uint32_t kDarkPanel = 0xFF31373B;
constexpr uint32_t kLightPanel = 0xFFB9C2C7;

void Save(const TTestImage& sheet, const std::string& name) {
    EXPECT_TRUE(SavePlainPicture(name, sheet.Width, sheet.Height, sheet.Pixels));
}

// The large rectangle leaves the text room enough to be neither wrapped nor shortened.
TRectD At(double x, double y) { return TRectD::FromSize(x, y, 1000, 1000); }

/// Each character has a picture that no other has, and that is not the box of a missing one.
void ExpectDistinctPictures(const TTestFont& font, const std::wstring& characters) {
    // Starts with the missing character's box and an empty image, so a character that draws either
    // of them fails like a duplicate. The characters passed in must not repeat, for the same
    // reason.
    std::set<std::vector<uint32_t>> seen{font.Picture(L"\xF8F0", {}, At(40, 20)).Pixels, TTestImage().Pixels};
    for (const wchar_t ch : characters) {
        EXPECT_TRUE(seen.insert(font.Picture({ch}, {}, At(40, 20)).Pixels).second) << std::hex << int(ch);
        // Holds only for fonts made 16 high, whose own pictures are all 16 wide.
        EXPECT_EQ(font.Width({ch}), 16) << "stands in from another font: " << std::hex << int(ch);
    }
}

TEST(Sheets, Text) {
    std::vector<TFontParams> styles;
    for (const float height : {9, 10, 11, 12, 13, 16, 19, 25}) styles.push_back({.Height = height});
    styles.insert(styles.end(), {{.Height = 11, .Aspect = 0.92f, .Weight = -0.075f},
                                 {.Height = 11, .Aspect = 0.96f, .Weight = 0.5f},
                                 {.Height = 9, .Weight = 0.65f},
                                 {.Height = 9, .Aspect = 0.97f, .Weight = 0.25f, .Italic = 0.75f},
                                 {.Height = 7, .Aspect = 0.9f, .Weight = 1.43f, .Sharpness = 1.5f}});
    for (const TQFHinting hinting : {QFH_None, QFH_Light, QFH_Internal, QFH_LCD}) {
        styles.push_back({.Height = 11, .Hinting = hinting});
    }
    for (const TQFFilter filter : {QFF_Blur, QFF_LightShadow, QFF_StrongShadow, QFF_Glow, QFF_OutGlow}) {
        styles.push_back({.Height = 13, .Filter = filter});
    }

    TTestImage sheet(840, 400, kDarkPanel);
    // Fills the right half of each row with the light colour, so that every style can be seen on
    // both backgrounds.
    for (int y = 0; y < sheet.Height; ++y) std::fill_n(&sheet.Pixels[y * sheet.Width + 420], 420, kLightPanel);
    double top = 2;
    for (const TFontParams& params : styles) {
        TTestFont font(params);
        // Heavier strokes take up room between the letters, so the spacing grows with the weight;
        // thinner ones don't pull them together.
        font.XSpacing = std::max(params.Weight, 0.0f);
        const std::wstring text = L"&Formant FEEDBACK -12.5 dB, quick jazz wavy glyphs 3489 illumine (Größe) Тон";
        // Each half is 420 wide and leaves a margin of 4 on both sides. The sample is cut with an
        // ellipsis where it is too long, so it can't run into the other half.
        font.Draw(sheet, text, {4, top, 416, 1000}, tfEndEllipsis, 0xC9CFD3, kFullTextOpacity);
        font.Draw(sheet, text, {424, top, 836, 1000}, tfEndEllipsis, kBlack, kFullTextOpacity);
        // Each style moves the next row down by its own line height, so the order of `styles` is
        // the order on the sheet.
        top += font.Metrics().LineHeight;
    }
    TTestFont({.Height = 18, .Weight = 0.2f}, "OpenSans-CondLight.ttf").Draw(sheet, L"0123456789 ms", At(4, top));
    TTestFont({.Height = 13}).Draw(sheet, L"\x2605\x2605\x2605 12\xE5A0.50 \x22EF", At(120, top));
    Save(sheet, "text_sheet");
}

TEST(Sheets, Glyphs) {
    std::wstring characters = L"abcdefghijklmnopq\xF01E\xF01F\xF024\xF063\xF064\xF0C2\xF50B\xF4EF";
    for (wchar_t icon = 0xF400; icon <= 0xF400 + 129; ++icon) characters += icon;
    const TTestFont small(PictureParams(16), kGlyphFont), large(PictureParams(40), kGlyphFont), label({.Height = 9});
    ExpectDistinctPictures(small, characters);
    const std::wstring alsoIcons = L"\xF027\xF05B";  // the magnet and the magnifier are among the icons too
    // Checked in a call of its own, with a fresh set, because these pictures also occur in
    // `characters` and would count as duplicates there.
    ExpectDistinctPictures(small, alsoIcons);
    // The sheet shows every glyph of the font, also the narrow ones that text borrows.
    characters += alsoIcons + L"\x2605\x22EF\xE5A0";

    // Room below the last row for what hangs under the baseline.
    TTestImage sheet(16 * 66, int(characters.size() + 15) / 16 * 48 + 16, kDarkPanel);
    for (size_t i = 0; i < characters.size(); ++i) {
        const wchar_t ch = characters[i];
        // Sixteen cells to a row, each 66 by 48. The large glyph takes the first 40 pixels and the
        // small one starts 42 in, so it ends at 60, inside the cell.
        const TRectD cell = At(i % 16 * 66 + 2, i / 16 * 48 + 4);
        large.Draw(sheet, {ch}, cell);
        small.Draw(sheet, {ch}, cell.Moved(42, 4));
        // Only characters from 0xF400 to 0xF4FF get a label, the low byte in decimal: 0xF481 is
        // shown as 129.
        if (ch >> 8 == 0xF4) label.Draw(sheet, std::to_wstring(ch & 0xFF), cell.Moved(42, 24), {}, 0x808890);
    }
    Save(sheet, "glyph_sheet");
}

TEST(Sheets, CursorGlyphs) {
    const std::wstring characters = L"ZuUAPvlGHONMIJCDEFnsqWRQtVm";
    ExpectDistinctPictures(TTestFont(PictureParams(16), kCursorFont), characters);

    TTestImage sheet(14 * 60, 220, kLightPanel);
    for (const float height : {16, 32}) {
        TFontParams outlined = PictureParams(height);
        // A weight of 1 adds a twentieth of the height on each side, so 1.25 makes an outline of 1
        // pixel at height 16 and 2 pixels at 32. The `WeightAspect` of 1 gives it the same
        // thickness above and below.
        outlined.Weight = 1.25f;
        outlined.WeightAspect = 1;
        outlined.Filter = QFF_None;
        for (size_t i = 0; i < characters.size(); ++i) {
            // The 27 characters fill two rows of 14 cells, each 110 high. Both sizes share a cell,
            // the small one 12 from its top and the large one 60.
            const TRectD cell = At(i % 14 * 60 + 20, i / 14 * 110 + (height == 16 ? 12 : 60));
            // The thick black shape has to come first: the plain white one is then drawn over its
            // middle and leaves the black as an outline.
            TTestFont(outlined, kCursorFont).Draw(sheet, {characters[i]}, cell, tfGreyscale, kBlack);
            TTestFont(PictureParams(height), kCursorFont).Draw(sheet, {characters[i]}, cell);
        }
    }
    Save(sheet, "cursor_glyph_sheet");
}

}  // namespace
