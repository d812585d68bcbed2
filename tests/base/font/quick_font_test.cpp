/*
 * Exercises a font object from its setters through measuring to its link with presets and files.
 * Setting a property only marks what has changed; a glyph cache is taken when text is measured,
 * and is shared in a process-wide count that the tests read before and after. Naming a font copies
 * the preset of that name or else leads to a file in the font folders, and converting a platform
 * font goes through the same names.
 */
#include "base/font/quick_font.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/file_tools.h"
#include "base/font/font_folders.h"
#include "base/font/font_presets.h"
#include "base/font/glyph_codes.h"
#include "base/font/glyph_vault_library.h"
#include "platform/ui/font.h"

namespace {

// The count covers the whole process, including fonts of other tests, so only differences from an
// earlier reading mean anything.
int CachesInUse() {
    TFontCacheStats stats;
    GlyphVault().FontCache_GetStats(&stats);
    return stats.CachesInUse;
}

TEST(QuickFont, KeepsItsHeightWithinRange) {
    TQuickFont font;
    EXPECT_EQ(font.Size(), 12);
    // The sign is dropped, so -20 becomes 20; the result is then held between 1 and 1000, and NaN
    // ends at the lower limit.
    for (const auto& [asked, height] : {std::pair{-20.0f, 20}, {0.5f, 1}, {5000.0f, 1000}, {NAN, 1}}) {
        font.SetHeight(asked);
        EXPECT_EQ(font.Height(), height);
    }
    // Size is in points and height in pixels at 96 PPI: 9 * 96 / 72 = 12.
    font.SetSize(9);
    EXPECT_EQ(std::pair(font.Height(), font.Size()), std::pair(12.0f, 9.0f));
}

TEST(QuickFont, NotifiesOfRealChangesAndTakesANewCacheOnlyForNewShapes) {
    const int before = CachesInUse();
    {
        TQuickFont font;
        int changes = 0;
        auto count = [&](TObject*) { ++changes; };
        font.OnChange = Bind(count);
        font.SetHeight(17.25f);
        // Measuring is what makes the font take its cache, which the later counts rely on.
        const double width = font.MeasureText(L"Pitch").Width;

        // Neither call alters the font's state, so the count stays at the one change made by the
        // height.
        font.SetWeight(0);
        font.SetWeightAspect(-1);
        EXPECT_EQ(changes, 1);
        font.SetColor(0x123456);
        EXPECT_EQ(changes, 2);
        // Colour is not part of the glyph shapes, so the cache taken above still serves.
        EXPECT_FALSE(font.CacheStale());

        // A new aspect does need other glyphs. The measurement takes a new cache and the old one
        // is given up, which leaves one in use and not two.
        font.SetAspect(2);
        EXPECT_NEAR(font.MeasureText(L"Pitch").Width, 2 * width, 0.01);
        EXPECT_EQ(CachesInUse(), before + 1);
    }
    // The font has left its scope and returned its cache.
    EXPECT_EQ(CachesInUse(), before);
}

TEST(QuickFont, DerivesRowsFromTheMetrics) {
    // Unhinted Open Sans: capitals of 1462 and an ascent of 2189 in 2048.
    TQuickFont font;
    font.SetName(L"OpenSans-Regular");
    font.SetHinting(QFH_None);
    for (const auto& [capitals, row] : {std::pair{10.0f, 25}, {10.4f, 27}}) {
        // Chosen so that the capitals come out at the wanted height: 10 * 2048 / 1462 gives a font
        // height of about 14.
        font.SetHeight(capitals * 2048 / 1462);
        EXPECT_NEAR(font.GetTextHeight(), capitals, 1e-3);
        EXPECT_EQ(font.GetRowHeight(1), row);
    }
    // Still at capitals of 10.4: the ascent is 10.4 * 2189 / 1462 = 15.57, rounded to 16, and the
    // capitals round to 10, so the result is 21.
    EXPECT_EQ(font.GetTightLineHeight(), 2 * 16 - 10 - 1);
    font.YSpacing = 1.5;
    EXPECT_EQ(font.GetLineSpacing(), 30);
    font.SetItalic(0.5f);
    EXPECT_NEAR(font.GetSlantOffset(), -0.904, 1e-3);
}

TEST(QuickFont, MeasuresWithoutBoundsOrAlignment) {
    TQuickFont font;
    font.SetName(L"P_QNGlyphs");
    font.SetHeight(10.2f);
    // There is no rectangle to centre in or to fill, so these flags must leave the size alone.
    EXPECT_EQ(font.TextExtent(L"m", tfCenter | tfBottom | tfFillWidth), (TSize{11, 10}));

    font.SetName(L"OpenSans-Regular");
    const TTextFlags withInk = tfExtent | tfInkExtent;
    // The ink of this J starts left of the origin, so measuring from the origin leaves that part
    // out and gives less.
    EXPECT_GT(font.MeasureText(L"J", withInk).Width, font.MeasureText(L"J", withInk, TMeasureFrom::Origin).Width);
}

TEST(QuickFont, TurnsSmallPlatformFontsIntoPresets) {
    // A negative height is the em height in pixels. Tahoma changes to a preset up to -11 and keeps
    // its name at -13; bold survives at -9 but not at -10. MS Sans Serif becomes P_Normal even at
    // 30, while Arial does so at -12 but not at -10.
    const struct {
        const wchar_t* Family;
        int Height;
        TFontStyles Style;
        const wchar_t* Name;
        float NewHeight;
    } cases[] = {{L"Tahoma", -9, fsBold, L"P_SmallBold", 9},
                 {L"Tahoma", -10, fsBold, L"P_Small", 9},
                 {L"Tahoma", -11, {}, L"P_Normal", 11},
                 {L"Tahoma", -13, {}, L"Tahoma", 13},
                 {L"MS Sans Serif", 30, {}, L"P_Normal", 11},
                 {L"Arial", -12, fsBold, L"P_NormalBold", 11},
                 {L"Arial", -10, {}, L"Arial", 9},
                 {L"Segoe UI", -12, {}, L"segoeui", 13}};
    for (const auto& [family, height, style, name, newHeight] : cases) {
        TFont source;
        source.SetName(family);
        source.SetHeight(height);
        source.SetStyle(style);
        source.SetColor(0x445566);
        // It has to start without a name, because a named font would accept nothing but a colour.
        TQuickFont font(TQuickFont::CreateUnnamed);
        font.UpdateFromPlatformFont(&source);
        EXPECT_EQ(std::tuple(font.Name(), font.Height(), font.Color()), std::tuple(name, newHeight, 0x445566u));
    }
}

TEST(QuickFont, OnceNamedTakesOnlyAMissingColour) {
    TFont source;
    source.SetColor(1);
    TQuickFont font;
    font.SetName(L"P_Large");
    font.UpdateFromPlatformFont(&source);
    // The first update filled in the missing colour with 1, so this 2 comes too late, and a null
    // source changes nothing either.
    source.SetColor(2);
    font.UpdateFromPlatformFont(&source);
    font.UpdateFromPlatformFont(nullptr);
    EXPECT_EQ(std::tuple(font.Name(), font.Height(), font.Color()), std::tuple(L"P_Large", 13, 1u));
}

TEST(FontPresets, AreCopiedByNameInAnyAsciiCase) {
    TQuickFont font;
    font.SetColor(7);
    // The name is taken in the preset's own spelling along with its shape and spacing, while the
    // colour set before stays.
    font.SetName(L"p_largebold");
    EXPECT_EQ(std::tuple(font.Name(), font.Height(), font.Weight(), font.XSpacing, font.Color()),
              std::tuple(L"P_LargeBold", 13, 0.5f, 0.5, 7u));

    // Both rounds register the same name, and the later preset replaces the earlier one, so the
    // lookup gives 40.
    for (const float height : {30, 40}) {
        auto preset = std::make_unique<TQuickFont>();
        preset->Rename(L"Größe");
        preset->SetHeight(height);
        RegisterPreset(std::move(preset));
    }
    // Only the letters A to Z are folded. Here the ö matches exactly, while the capital Ö of the
    // next lookup is a different character.
    EXPECT_EQ(FindPreset(L"gRößE")->Height(), 40);
    EXPECT_EQ(IndexOfPreset(L"GRÖßE"), -1);
}

TEST(FontPresets, NameTheShippedFiles) {
    for (const wchar_t* name :
         {L"P_Small", L"P_Normal", L"P_NormalLight", L"P_TitleBar", L"P_DigitWheel", L"P_QNGlyphs"}) {
        EXPECT_TRUE(FileExistsQuiet(FindPreset(name)->FileName())) << name;
    }
    const std::wstring shipped = FontFolders()[1];
    EXPECT_EQ(ResolveFontFile(kCursorFontFile), shipped + kCursorFontFile);
    // The folder in the name does not exist, so just the file name is searched for, with .ttf
    // added.
    EXPECT_EQ(ResolveFontFile(L"C:\\gone\\OpenSans-CondLight"), shipped + L"OpenSans-CondLight.ttf");

    TQuickFont font;
    font.SetName(L"Ariel");
    // An unknown name still gets a path, in the first font folder, and the text can be measured
    // even though no such font was found.
    EXPECT_EQ(font.FileName(), FontFolders()[0] + L"Ariel.ttf");
    EXPECT_GT(font.MeasureText(L"D").Width, 5);
    font.SetName(L"");
    EXPECT_EQ(font.FileName(), L"");
}

// Checked while compiling, at the borders: codes from 0xE400 to 0xE5FF reach the icon fonts 1 and
// 2, and the neighbours on both sides give 0.
static_assert(IconFontIndex(0xE3FF) == 0 && IconFontIndex(0xE400) == 1);
static_assert(IconFontIndex(0xE5FF) == 2 && IconFontIndex(0xE600) == 0);

}  // namespace
