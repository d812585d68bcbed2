// The installed font families and their files, as the registry lists them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "abi/flags.h"

enum TSystemFontTrait : uint8_t { sfBold = 1, sfItalic = 2, sfUnderline = 4, sfStrikeout = 8 };
FLAG_SET(TSystemFontStyle, TSystemFontTrait);

struct TSystemFont {
    std::wstring Name;      ///< The family, without style words.
    std::wstring FileName;  ///< As the registry has it: mostly a bare name.
    TSystemFontStyle Style{};

    bool operator==(const TSystemFont&) const = default;
};

class TSystemFontList {
public:
    /// Empty when the registry has no list.
    static TSystemFontList FromRegistry();

    /// Adds the families of an entry such as "Cambria & Cambria Math (TrueType)", unless it is no outline font.
    void AddRegistryEntry(std::wstring title, const std::wstring& fileName);

    /// The family in that style; failing that, in the nearest one, its plain style being preferred to any that is
    /// bolder or lighter than asked. Null when the family is not installed.
    const TSystemFont* FindSystemFont(std::wstring_view family, TSystemFontStyle style) const;

    const std::vector<TSystemFont>& Fonts() const { return FFonts; }

private:
    void AddFamily(std::wstring title, const std::wstring& fileName);

    std::vector<TSystemFont> FFonts;
};

/// Filled by InitQuickFonts.
TSystemFontList& SystemFonts();
