/*
 * Turns the registry's list of installed fonts into families with a style and a file, and finds
 * the best file for a family. FromRegistry passes each entry to AddRegistryEntry, which splits
 * titles that name several families, and AddFamily then separates style words from the name.
 * FindSystemFont returns pointers into the list, so they end when it is replaced or grows.
 */
#include "base/font/system_fonts.h"

#include <cstdlib>
#include <utility>

#include "base/file_tools.h"
#include "platform/core/registry.h"
#include "platform/core/text.h"

namespace {

constexpr wchar_t kFontsKey[] = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

constexpr std::pair<std::wstring_view, TSystemFontTrait> kStyleWords[] = {
    {L" Bold", sfBold}, {L" Italic", sfItalic}, {L" Underline", sfUnderline}, {L" Strikeout", sfStrikeout}};

/// Removes the first occurrence, if there is one.
bool CutOut(std::wstring& text, std::wstring_view word) {
    const size_t at = text.find(word);
    if (at != text.npos) text.erase(at, word.size());
    return at != text.npos;
}

bool IsOutlineFontFile(const std::wstring& fileName) {
    const std::wstring extension = LowerCase(ExtractFileExt(fileName));
    return extension == L".ttf" || extension == L".ttc" || extension == L".otf";
}

int Emphasis(TSystemFontStyle style) { return style.Has(sfBold) + style.Has(sfItalic); }

}  // namespace

TSystemFontList TSystemFontList::FromRegistry() {
    TSystemFontList list;
    const TRegistry key(HKEY_LOCAL_MACHINE, kFontsKey);
    // A value that cannot be read counts as an empty file name, which AddRegistryEntry rejects for
    // want of a font extension.
    for (const std::wstring& title : key.ValueNames())
        list.AddRegistryEntry(title, key.ReadString(title).value_or(L""));
    return list;
}

void TSystemFontList::AddRegistryEntry(std::wstring title, const std::wstring& fileName) {
    if (!(CutOut(title, L"(TrueType)") || CutOut(title, L"(OpenType)")) || !IsOutlineFontFile(fileName)) return;
    std::wstring_view rest = title;
    // "Cambria & Cambria Math" yields two families that share one file; the last piece is added
    // after the loop.
    for (size_t end; (end = rest.find(L'&')) != rest.npos; rest.remove_prefix(end + 1)) {
        const std::wstring_view family = Trim(rest.substr(0, end));
        if (!family.empty()) AddFamily(std::wstring(family), fileName);
    }
    AddFamily(std::wstring(Trim(rest)), fileName);
}

void TSystemFontList::AddFamily(std::wstring title, const std::wstring& fileName) {
    TSystemFontStyle style;
    // CutOut both shortens the title and reports the trait: "Arial Bold Italic" leaves "Arial"
    // with bold and italic set.
    for (const auto& [word, trait] : kStyleWords) style.Set(trait, CutOut(title, word));
    FFonts.push_back({std::wstring(Trim(title)), fileName, style});
}

const TSystemFont* TSystemFontList::FindSystemFont(std::wstring_view family, TSystemFontStyle style) const {
    // Bold and italic count one each, so a bold font is at distance 0 from an italic one.
    const auto distance = [&](const TSystemFont& font) { return std::abs(Emphasis(font.Style) - Emphasis(style)); };
    const TSystemFont* nearest = nullptr;
    const TSystemFont* plain = nullptr;
    for (const TSystemFont& font : FFonts) {
        if (font.Name != family) continue;
        if (font.Style == style) return &font;
        if (!nearest || distance(font) < distance(*nearest)) nearest = &font;
        if (Emphasis(font.Style) == 0) plain = &font;
    }
    // Without an exact match, a plain font beats one whose count differs: for bold italic, a
    // family of bold and plain gives plain. If plain is set, so is nearest.
    return plain && distance(*nearest) > 0 ? plain : nearest;
}

TSystemFontList& SystemFonts() {
    // Made on the first call and empty until InitQuickFonts fills it, so earlier lookups find
    // nothing.
    static TSystemFontList list;
    return list;
}
