/*
 * Rebuilds the font presets over a scratch folder and compares the face and shape each preset ends
 * up with. One test puts Segoe files into the folder, the other leaves it empty, and the presets
 * must adapt both the file and the spacing, weight and aspect that suit it.
 */
#include "base/font/font_presets.h"

#include <gtest/gtest.h>

#include "base/file_tools.h"
#include "base/font/font_folders.h"
#include "platform/ui/handles.h"
#include "support/scratch_folder.h"

namespace {

struct TExpectedPreset {
    const wchar_t* Name;
    const wchar_t* File;
    float Height, Aspect, Weight, XSpacing;
};

/// Builds the presets over a folder that stands in for the system's fonts.
class PresetStyles : public testing::Test {
protected:
    // Builds the presets again for the tests that follow. The members outlive this body, so the
    // library stays loaded while the fonts are closed and reopened.
    ~PresetStyles() override {
        DoneQuickFonts();
        InitQuickFonts();
    }

    void Expect(std::initializer_list<TExpectedPreset> presets) {
        // The order matters: old presets go first, then the folder is added, and only then are the
        // presets built, because they pick their faces while being built.
        DoneQuickFonts();
        AddFontFolder(Installed.Path());
        InitQuickFonts();
        for (const auto& [name, file, height, aspect, weight, spacing] : presets) {
            const TQuickFont& font = *FindPreset(name);
            // The spacing is narrowed to float so that it meets the table's 0.1f in the same
            // precision.
            EXPECT_EQ(std::tuple(ExtractFileName(font.FileName()), font.Height(), font.Aspect(), font.Weight(),
                                 static_cast<float>(font.XSpacing)),
                      std::tuple(file, height, aspect, weight, spacing))
                << testing::PrintToString(name);
        }
    }

    TScratchFolder Installed;
    // The animation timer and other fonts of this process need the library to stay.
    TModuleHandle Library{LoadLibraryW(L"GlyphVault_x64.dll")};
};

TEST_F(PresetStyles, SuitSegoeWhereItIsInstalled) {
    // The two names are all that tells this test from the next, and they also turn the monospaced
    // preset from lucon.ttf to consola.ttf, which is not written here.
    Installed.Write(L"segoeui.ttf");
    Installed.Write(L"segoeuisl.ttf");
    Expect({{L"P_Small", L"segoeui.ttf", 9, 1, 0.1f, 0.1f},
            {L"P_Tiny", L"segoeui.ttf", 7, 0.8f, 1, 2},
            {L"P_Large", L"segoeui.ttf", 13, 1, 0, 0},
            {L"P_NormalLight", L"segoeuisl.ttf", 11, 1, 0, 0},
            {L"P_TitleBar", L"segoeui.ttf", 11, 1, 0.5f, 0.5f},
            {L"P_Monospaced", L"consola.ttf", 11, 1, 0, 0}});
}

TEST_F(PresetStyles, SuitTheOtherFacesWhereItIsNot) {
    Expect({{L"P_Small", L"OpenSans-Regular.ttf", 9, 1, 0.1f, 0.3f},
            {L"P_Tiny2", L"tahoma.ttf", 7, 0.9f, 0.7f, 1.7f},
            {L"P_Large", L"OpenSans-Regular.ttf", 13, 0.92f, -0.075f, 0},
            {L"P_NormalLight", L"OpenSans-Regular.ttf", 11, 0.92f, -0.2f, -0.2f},
            {L"P_TitleBar", L"OpenSans-Regular.ttf", 11, 0.96f, 0.5f, 0.5f},
            {L"P_Monospaced", L"lucon.ttf", 11, 1, 0, 0}});
}

}  // namespace
