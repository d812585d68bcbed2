/*
 * Builds the table of named fonts and finds them by name. InitQuickFonts loads the list of
 * installed fonts and the glyph library, then adds the font folders and makes the presets, which
 * need the folders because SetFileName resolves against them at once. DoneQuickFonts takes all
 * this down, after which InitQuickFonts can build it afresh. The table has no lock.
 */
#include "base/font/font_presets.h"

#include "abi/win32.h"

#include <shlobj.h>

#include <algorithm>
#include <vector>

#include "base/file_tools.h"
#include "base/font/font_folders.h"
#include "base/font/glyph_codes.h"
#include "base/font/glyph_vault_library.h"
#include "base/font/system_fonts.h"
#include "base/shared_folder.h"

namespace {

bool initialized = false;
bool segoeAvailable = false;
// Held by pointer, so what FindPreset returned stays valid when the vector grows. Replacing that
// preset or calling DoneQuickFonts ends it.
std::vector<std::unique_ptr<TQuickFont>> presets;

struct TPresetStyle {
    const wchar_t* File = nullptr;
    float Aspect = 1;
    float Weight = 0;
    double XSpacing = 0;
    float Sharpness = 1;
    TGlyphFlags GlyphFlags{};
};

void AddPreset(const wchar_t* name, float height, const TPresetStyle& style) {
    auto font = std::make_unique<TQuickFont>();
    // SetName would look the name up among the presets and installed families; here it is a mere
    // label.
    font->Rename(name);
    font->SetFileName(style.File);
    font->SetHeight(height);
    font->SetAspect(style.Aspect);
    font->SetWeight(style.Weight);
    font->SetSharpness(style.Sharpness);
    font->XSpacing = style.XSpacing;
    font->SetGlyphFlags(style.GlyphFlags);
    if (style.GlyphFlags.Has(gfSymbols)) {
        font->SetFilter(QFF_Sharper);
        font->SetHinting(QFH_Internal);
    }
    RegisterPreset(std::move(font));
}

bool IsInstalled(const wchar_t* fileName) { return FileExistsQuiet(InFirstFontFolder(fileName)); }

/// The system's own light face where there is one, else the normal face thinned.
TPresetStyle Lightened(TPresetStyle style) {
    // With the light file the weight passed in is kept. Thinning replaces it, so Open Sans goes
    // from -0.075 to -0.2.
    if (IsInstalled(L"segoeuisl.ttf")) {
        style.File = L"segoeuisl";
    } else {
        style.Weight = -0.2f;
        style.XSpacing = -0.2;
    }
    return style;
}

void BuildFontPresets() {
    // The system's folder must be added first, because IsInstalled looks in the first folder
    // alone.
    AddFontFolder(GetSpecialFolder(CSIDL_FONTS));
    AddFontFolder(GetSharedFolder() + L"Artwork\\Fonts");
    segoeAvailable = IsInstalled(L"segoeui.ttf");

    // Open Sans runs wider and darker than Segoe UI.
    const wchar_t* text = segoeAvailable ? L"segoeui" : L"OpenSans-Regular";
    const TPresetStyle normal{
        .File = text, .Aspect = segoeAvailable ? 1 : 0.92f, .Weight = segoeAvailable ? 0 : -0.075f};
    const TPresetStyle bold{.File = text, .Aspect = segoeAvailable ? 1 : 0.96f, .Weight = 0.5f, .XSpacing = 0.5};
    const auto tiny = [](float aspect) {
        return TPresetStyle{.File = segoeAvailable ? L"segoeui" : L"tahoma",
                            .Aspect = aspect,
                            .Weight = segoeAvailable ? 1 : 0.7f,
                            .XSpacing = segoeAvailable ? 2 : 1.7,
                            .Sharpness = 1.5f};
    };

    // Fields left out keep their defaults, so the two small presets have aspect 1 in Open Sans
    // too, not the 0.92 of the normal style.
    AddPreset(L"P_SmallBold", 9, {.File = text, .Weight = 0.65f, .XSpacing = 0.65f});
    AddPreset(L"P_Small", 9, {.File = text, .Weight = 0.1f, .XSpacing = segoeAvailable ? 0.1f : 0.3});
    AddPreset(L"P_Tiny", 7, tiny(0.8f));
    AddPreset(L"P_Tiny2", 7, tiny(0.9f));
    AddPreset(L"P_Normal", 11, normal);
    AddPreset(L"P_NormalLight", 11, Lightened(normal));
    AddPreset(L"P_NormalBold", 11, bold);
    AddPreset(L"P_Large", 13, normal);
    AddPreset(L"P_LargeBold", 13, bold);
    AddPreset(L"P_TitleBar", 11, bold);
    AddPreset(L"P_LargeTitleBar", 13, bold);
    AddPreset(L"P_DigitWheel", 18, {.File = L"OpenSans-CondLight", .Weight = 0.2f, .XSpacing = 0.2f});
    AddPreset(L"P_Monospaced", 11, {.File = segoeAvailable ? L"consola" : L"lucon"});
    AddPreset(L"P_QNGlyphs", 16, {.File = kGlyphFontFile, .GlyphFlags = gfSymbols});
    AddPreset(L"P_WebSymbols", 16, {.File = L"WebSymbols-Regular.otf", .GlyphFlags = gfSymbols | gfInkAdvance});
}

wchar_t FoldAscii(wchar_t ch) { return ch >= L'a' && ch <= L'z' ? ch - L'a' + L'A' : ch; }

}  // namespace

void InitQuickFonts() {
    if (initialized) return;
    SystemFonts() = TSystemFontList::FromRegistry();
    BindGlyphVault();
    BuildFontPresets();
    initialized = true;
}

void DoneQuickFonts() {
    // The fonts go before the library, since ReleaseGlyphCache can hand a cache back only while
    // the module is loaded.
    presets.clear();
    ClearFontFolders();
    SystemFonts() = {};
    UnbindGlyphVault();
    initialized = false;
}

void RegisterPreset(std::unique_ptr<TQuickFont> font) {
    // The new preset keeps the index of the one it replaces, and the old font is destroyed.
    if (const int index = IndexOfPreset(font->Name()); index >= 0) {
        presets[index] = std::move(font);
    } else {
        presets.push_back(std::move(font));
    }
}

int IndexOfPreset(std::wstring_view name) {
    const auto found = std::ranges::find_if(presets, [&](const auto& preset) {
        // The lengths must agree as well: "p_small" finds "P_Small" but not "P_SmallBold".
        return std::ranges::equal(preset->Name(), name, {}, FoldAscii, FoldAscii);
    });
    return found == presets.end() ? -1 : static_cast<int>(found - presets.begin());
}

const TQuickFont* FindPreset(std::wstring_view name) {
    const int index = IndexOfPreset(name);
    return index < 0 ? nullptr : presets[index].get();
}

bool SegoeAvailable() { return segoeAvailable; }
