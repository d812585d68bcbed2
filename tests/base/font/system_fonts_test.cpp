/*
 * Feeds entries in the form of the Windows font registry to a font list, and looks fonts up by
 * family and style. An entry's title is taken apart into families and style words, and a lookup
 * returns the nearest style there is when the wanted one is absent. The last test follows the same
 * path from a quick font's name to a file.
 */
#include "base/font/system_fonts.h"

#include <gtest/gtest.h>

#include "base/file_tools.h"
#include "base/font/quick_font.h"

namespace {

TEST(SystemFonts, ReadFamiliesAndStylesFromRegistryEntries) {
    TSystemFontList list;
    // One file can hold several families. The empty part between the two ampersands adds no font.
    list.AddRegistryEntry(L"Cambria & & Cambria Math (TrueType)", L"cambria.ttc");
    list.AddRegistryEntry(L"Arial Bold Italic (OpenType)", L"ARIALBI.OTF");
    // This and the next entry are left out: one lists sizes and has no type in brackets, the other
    // has the type but names a .fon file.
    list.AddRegistryEntry(L"Courier 10,12,15", L"courier.ttf");
    list.AddRegistryEntry(L"Modern (TrueType)", L"modern.fon");
    EXPECT_EQ(list.Fonts(), (std::vector<TSystemFont>{{L"Cambria", L"cambria.ttc"},
                                                      {L"Cambria Math", L"cambria.ttc"},
                                                      {L"Arial", L"ARIALBI.OTF", sfBold | sfItalic}}));
}

TEST(SystemFonts, OfferTheNearestStyle) {
    // An exact match wins. Otherwise plain is preferred for bold italic, italic for bold, and a
    // single style over both together, as with bold for a plain request.
    const struct {
        std::vector<std::wstring> Installed;
        TSystemFontStyle Asked, Found;
    } cases[] = {{{L"", L" Italic", L" Bold"}, sfBold, sfBold},
                 {{L" Bold Italic", L" Bold"}, {}, sfBold},
                 {{L" Italic", L" Bold"}, {}, sfItalic},
                 {{L"", L" Bold"}, sfBold | sfItalic, {}},
                 {{L"", L" Italic"}, sfBold, sfItalic}};
    for (const auto& [installed, asked, found] : cases) {
        TSystemFontList list;
        for (const std::wstring& style : installed)
            list.AddRegistryEntry(L"Face" + style + L" (TrueType)", L"face.ttf");
        EXPECT_EQ(list.FindSystemFont(L"Face", asked)->Style, found);
        // Unlike preset names, family names must match in case.
        EXPECT_EQ(list.FindSystemFont(L"face", asked), nullptr);
    }
}

TEST(SystemFonts, LeadFromAFamilyToItsFile) {
    TQuickFont font;
    font.SetName(L"Liberation Mono");
    EXPECT_EQ(ExtractFileName(font.FileName()), L"LiberationMono-Regular.ttf");
    // Equal widths for narrow and wide letters show that the monospaced file was really used and
    // not a substitute.
    EXPECT_EQ(font.MeasureText(L"iii").Width, font.MeasureText(L"WWW").Width);
}

}  // namespace
