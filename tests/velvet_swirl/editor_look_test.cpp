// What the shipped editor shows. The pictures go to out/, for people to look at.
#include <gtest/gtest.h>

#include "base/display_setup.h"
#include "support/plugin/plug_driver.h"
#include "support/scratch_registry.h"
#include "support/ui/pump.h"
#include "support/ui/real_input.h"
#include "support/ui/screenshot.h"
#include "velvet_swirl/parameters.h"

namespace {

// A TColor keeps red in its lowest byte, then green, then blue, so 0x3E4CB1 is red 0xB1, green
// 0x4C and blue 0x3E.
int Red(TColor color) { return color & 0xFF; }
int Green(TColor color) { return color >> 8 & 0xFF; }
int Blue(TColor color) { return color >> 16 & 0xFF; }

class EditorAtScale : public testing::TestWithParam<int> {
protected:
    // The PPI has to be in the registry before Picture loads the plug-in, and the pointer is kept
    // at the corner, outside an editor that opens at (10, 10).
    EditorAtScale() {
        MoveMouse({0, 0});
        Registry.Write(kSharedSettingsKey, L"Main PPI", std::to_wstring(GetParam()));
    }

    // Multiplies before it divides and cuts the fraction off: 747 at 120 PPI is 933.75 and gives
    // 933, which is why sizes are compared with a tolerance of 1.
    int Scaled(int designPixels) const { return designPixels * GetParam() / 96; }

    /// Of an editor that is opened in this state.
    TScreenshot Picture(const std::string& name, std::initializer_list<std::pair<TChorusParam, int>> values) const {
        // Each picture gets a plug-in of its own, which must live until the shot is taken, because
        // the shot reads its editor window.
        TPlugDriver plug("VelvetSwirl");
        for (const auto& [param, value] : values) plug.SetParam(param, value);
        plug.OpenEditor({10, 10});
        const TScreenshot shot(plug.Plug().EditorHandle);
        shot.Save("velvet_swirl_" + name + "_" + std::to_string(GetParam()));
        return shot;
    }

    TColor At(const TScreenshot& shot, int x, int y) const { return shot.At(Scaled(x), Scaled(y)); }

    TScratchRegistry Registry;
};

TEST_P(EditorAtScale, ShowsItsSectionsAndDimsThoseThatAPresetIgnores) {
    const TScreenshot preset = Picture("mode_1", {});
    const TScreenshot custom = Picture("edit", {{cpMode, cmCustom},
                                                {cpSync, 1},
                                                {cpSpeed, 164762},
                                                {cpWave, 1},
                                                {cpFeedback, 2100},
                                                {cpGain, 1500},
                                                {cpNoiseGate, 1}});

    EXPECT_NEAR(preset.Width(), Scaled(747), 1);
    EXPECT_NEAR(preset.Height(), Scaled(217), 1);
    EXPECT_EQ(At(preset, 100, 27), 0x223C79u) << "the band is brown";

    for (const int x : {200, 380}) {
        EXPECT_EQ(At(custom, x, 55), 0x3E4CB1u);
        // Dimming leaves 186/256 of the red: 0xB1 is 177, so about 128 is expected.
        EXPECT_NEAR(Red(At(preset, x, 55)), 0xB1 * (256 - 70) / 256, 2);
    }
    // These two points lie outside the dimmed sections and look the same in both states.
    for (const TScreenshot* shot : {&preset, &custom}) {
        EXPECT_EQ(At(*shot, 20, 55), 0xAD8032u);
        EXPECT_EQ(At(*shot, 730, 55), 0xD6E4E5u);
    }

    // Compares the channels with each other, so a lamp counts as lit by its hue and not by one
    // exact colour.
    const auto isLit = [&](const TScreenshot& shot, int x) {
        const TColor lamp = At(shot, x, 115);
        return Red(lamp) > 2 * Green(lamp) && Red(lamp) > 2 * Blue(lamp);
    };
    EXPECT_TRUE(isLit(preset, 49) && !isLit(preset, 96) && !isLit(preset, 143));
    EXPECT_TRUE(!isLit(custom, 49) && !isLit(custom, 96) && isLit(custom, 143));
}

INSTANTIATE_TEST_SUITE_P(, EditorAtScale, testing::Values(96, 120, 144, 192), testing::PrintToStringParamName());

}  // namespace
