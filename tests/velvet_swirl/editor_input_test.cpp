// The shipped editor under the real mouse and keyboard.
#include "chorus_driver.h"
#include "support/ui/pump.h"
#include "support/ui/real_input.h"
#include "support/ui/screenshot.h"
#include "velvet_swirl/lfo_speed.h"

namespace {

using TChanges = std::vector<TRecordingHost::TParamChange>;

// Points are in the editor's own coordinates, and `OnScreen` turns them into the screen's. The
// pads stand in the order of the modes, because tests index them by mode: Chorus 1, Chorus 2,
// Custom.
constexpr TPoint kPads[] = {{48, 151}, {96, 151}, {144, 151}};
constexpr TPoint kSyncBox{466, 168}, kWaveSwitch{453, 101}, kGainKnob{661, 156}, kSpeedSlider{527, 100};
constexpr TPoint kDelaysBar{200, 55}, kModulationBar{380, 55};
constexpr TColor kUndimmedBar = 0x3E4CB1;

// Adds the three colour channels, so the result runs from 0 to 765.
int Brightness(TColor color) { return int((color & 0xFF) + (color >> 8 & 0xFF) + (color >> 16 & 0xFF)); }

class ChorusEditor : public testing::Test {
protected:
    ChorusEditor() {
        MoveMouse({0, 0});
        Plug.OpenEditor();
    }

    void Click(TPoint at, TMouseButton button = mbLeft) { ClickAt(Plug.OnScreen(at), button); }
    void ShiftClick(TPoint at) {
        MoveMouse(Plug.OnScreen(at));
        PressKey(VK_SHIFT);
        Click(at);
        ReleaseKey(VK_SHIFT);
    }
    /// Opens a control's menu and presses keys in it.
    void UseMenu(TPoint at, std::initializer_list<WORD> keys) {
        // The keys wait as steps of a script that is set up before the button is released, so they
        // are ready when the menu opens.
        std::deque<std::function<void()>> steps;
        for (const WORD key : keys) steps.push_back([key] { TapKey(key); });
        MoveMouse(Plug.OnScreen(at));
        PressMouse(mbRight);
        const TScript script(std::move(steps));
        ReleaseMouse(mbRight);
        ASSERT_TRUE(PumpUntil([&] { return script.IsFinished(); }));
        // Handles what the last key has set off, so that its effects have arrived when the test
        // looks.
        PumpMessages();
    }

    // Empties the record as well, so each check sees only the changes since the one before.
    TChanges TakeChanges() { return std::exchange(Plug.Host.ParamChanges, {}); }
    TScreenshot Shot() const { return TScreenshot(Plug.Plug().EditorHandle); }

    /// Waits for the fades, until just these pads and their lamps are lit.
    bool Lights(std::array<bool, 3> expected) const {
        // The pads differ in brightness, so each has its own threshold for being lit.
        constexpr int kLitPad[] = {560, 400, 420};
        return PumpUntil([&] {
            const TScreenshot shot = Shot();
            for (int mode = 0; mode < 3; ++mode) {
                const bool lampIsLit = (shot.At(49 + 47 * mode, 115) & 0xFF) > 180;
                // A lamp and its pad must agree with each other and with the expected state. In
                // the middle of a fade they may not, and then the next screenshot is tried.
                if (lampIsLit != expected[mode] || (Brightness(shot.At(kPads[mode])) > kLitPad[mode]) != lampIsLit)
                    return false;
            }
            return true;
        });
    }

    TChorusDriver Plug;
};

TEST_F(ChorusEditor, ShiftClickLinksThePresetsAndAnyClickThenPartsThem) {
    ShiftClick(kPads[cmChorus2]);
    // The editor starts in Chorus 1, so linking reports the link first and then the clicked
    // preset.
    EXPECT_EQ(TakeChanges(), (TChanges{{cpLink, 1}, {cpMode, cmChorus2}}));
    EXPECT_TRUE(Lights({true, true, false}));
    // The second plug-in has the link but keeps the default mode, so equal sound shows that linked
    // presets sound alike whichever of them is selected.
    EXPECT_EQ(Plug.Render(TestSound()), TChorusDriver({{cpLink, 1}}).Render(TestSound()));

    ShiftClick(kPads[cmChorus2]);
    // Chorus 2 is already the mode, so only the link is reported.
    EXPECT_EQ(TakeChanges(), (TChanges{{cpLink, 0}}));
    EXPECT_TRUE(Lights({false, true, false}));

    ShiftClick(kPads[cmChorus1]);
    Click(kPads[cmChorus2]);
    EXPECT_EQ(TakeChanges(), (TChanges{{cpLink, 1}, {cpMode, cmChorus1}, {cpLink, 0}, {cpMode, cmChorus2}}));
}

TEST_F(ChorusEditor, OnlyTheOtherPresetCanBeLinked) {
    // Chorus 1 is selected already, so the first click changes nothing. The next goes to Custom,
    // which links with no preset, and from there Chorus 2 is merely chosen.
    for (const int mode : {cmChorus1, cmCustom, cmChorus2}) ShiftClick(kPads[mode]);
    EXPECT_EQ(TakeChanges(), (TChanges{{cpMode, cmCustom}, {cpMode, cmChorus2}}));
}

TEST_F(ChorusEditor, EditUndimsTwoSections) {
    // Custom comes first, so the second round also shows that the bars are dimmed again.
    for (const int mode : {cmCustom, cmChorus1}) {
        Click(kPads[mode]);
        for (const TPoint bar : {kDelaysBar, kModulationBar})
            EXPECT_EQ(Shot().At(bar) == kUndimmedBar, mode == cmCustom);
    }
}

TEST_F(ChorusEditor, FollowsTheHostsChangesOfModeAndLink) {
    Plug.SetParam(cpLink, 1);
    EXPECT_TRUE(Lights({true, true, false}));
    Plug.SetParam(cpLink, 0);
    Plug.SetParam(cpMode, cmCustom);
    EXPECT_TRUE(Lights({false, false, true}));
    EXPECT_EQ(Shot().At(kDelaysBar), kUndimmedBar);
    // What the host sets must not be reported back to it as a change made by the user.
    EXPECT_EQ(TakeChanges(), TChanges{});
}

TEST_F(ChorusEditor, ADragReachesHostAndSound) {
    // Up the screen is towards smaller y, so this drag of 80 pixels raises the gain. It ends at
    // 1500, which is 3.00 dB at 500 to the decibel.
    DragMouse(Plug.OnScreen(kGainKnob), Plug.OnScreen(kGainKnob - TPoint{0, 80}));
    const int gain = Plug.ParamValue(cpGain);
    EXPECT_EQ(gain, 1500);
    EXPECT_EQ(TakeChanges().back(), (TRecordingHost::TParamChange{cpGain, gain}));
    EXPECT_EQ(Plug.Host.LastHint(), "^b^aGain: 3.00dB");
    EXPECT_NEAR(Decibels(RmsOf(Plug.Render(TestSound())) / RmsOf(TChorusDriver().Render(TestSound()))), 3, 0.1);
}

TEST_F(ChorusEditor, SwitchesAndTheWheelReportTheirValues) {
    Click(kWaveSwitch);
    Click(kSyncBox);
    Click({600, 125});
    EXPECT_EQ(TakeChanges(), (TChanges{{cpWave, 1}, {cpSync, 1}, {cpMonoInput, 1}}));

    // The sync is still on from the click above, so one notch lands on a whole step and the hint
    // shows steps.
    Plug.SetParam(cpSpeed, 164762);
    MoveMouse(Plug.OnScreen(kSpeedSlider));
    TurnWheel(1);
    EXPECT_EQ(Plug.Host.LastHint(), "^b^aSpeed: 3:0");

    // With Shift the slider steps as any other does, not by sixteenths.
    const int before = Plug.ParamValue(cpSpeed);
    PressKey(VK_SHIFT);
    TurnWheel(1);
    ReleaseKey(VK_SHIFT);
    EXPECT_NE(Plug.ParamValue(cpSpeed), before);
    // Differing from the synced notch shows that the slider took its ordinary step.
    EXPECT_NE(Plug.ParamValue(cpSpeed), SpeedAfterWheelNotch(before, true));
}

TEST_F(ChorusEditor, TheMenuOfTheModeLeavesTheLinkAlone) {
    Plug.SetParam(cpLink, 1);
    // An ordinary click on this pad would part the linked presets, but the right button that opens
    // the menu must not.
    UseMenu(kPads[cmChorus2], {VK_ESCAPE});
    EXPECT_EQ(TakeChanges(), TChanges{});
    EXPECT_EQ(Plug.ParamValue(cpLink), 1);
}

TEST_F(ChorusEditor, TheSpeedsMenuOffersNoteLengthsOnlyWhileSynced) {
    Plug.Host.MenuEntries = {{"Automate", {}}};
    Plug.SetParam(cpSync, 1);
    // The second entry opens the note lengths, and two more steps down reach 1/32, half of a
    // sixteenth step and so 24 units.
    UseMenu(kSpeedSlider, {VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_DOWN, VK_RETURN});
    EXPECT_EQ(Plug.ValueText(cpSpeed), "0:24") << "1/32";
    UseMenu(kSpeedSlider, {'R'});
    // The second change comes from "Reset", whose value depends on the sync: 210924 here, and
    // 49152 once it is off.
    EXPECT_EQ(TakeChanges(), (TChanges{{cpSpeed, 226057}, {cpSpeed, 210924}}));

    // The host's entry follows "Reset" directly; should "Set" come between, the escapes close it again.
    UseMenu(kGainKnob, {VK_DOWN, VK_DOWN, VK_RETURN, VK_ESCAPE, VK_ESCAPE});
    Plug.SetParam(cpSync, 0);
    // The same two steps down now reach the host's entry, since the note lengths are gone from
    // between.
    UseMenu(kSpeedSlider, {VK_DOWN, VK_DOWN, VK_RETURN});
    EXPECT_EQ(Plug.Host.RequestsOf(THostRequest::ParamMenuChosen),
              (std::vector<TRecordingHost::TRequest>{{THostRequest::ParamMenuChosen, cpGain, 0},
                                                     {THostRequest::ParamMenuChosen, cpSpeed, 0}}));
    UseMenu(kSpeedSlider, {'R'});
    // Only the reset is reported: choosing the host's entries has changed no parameter.
    EXPECT_EQ(TakeChanges(), (TChanges{{cpSpeed, 49152}}));
}

TEST(ChorusBesideTonewarp, EitherCanBeUnloadedFirst) {
    for (const bool chorusGoesFirst : {true, false}) {
        std::optional<TPlugDriver> tonewarp(std::in_place, "Tonewarp"), chorus(std::in_place, "VelvetSwirl");
        // Opens this editor at a place of its own, so that it does not cover the pads clicked
        // below.
        tonewarp->OpenEditor({40, 400});
        chorus->OpenEditor();
        for (TPlugDriver* plug : {&*tonewarp, &*chorus}) {
            plug->Prepare(kRate);
            plug->Play(TSignalView(TestSound()).first(kRate / 10));
        }
        // Starts the lamps' fade, so the chorus may go, or stay behind, with an animation still
        // running.
        ClickAt(chorus->OnScreen(kPads[cmCustom]));

        (chorusGoesFirst ? chorus : tonewarp).reset();
        // The library itself must leave the process, not just its instance. The engine's goes
        // along only with the chorus and must stay while the chorus lives.
        EXPECT_EQ(GetModuleHandleW(chorusGoesFirst ? L"VelvetSwirl_x64.dll" : L"Tonewarp_x64.dll"), nullptr);
        EXPECT_EQ(GetModuleHandleW(L"engine_x64.dll") == nullptr, chorusGoesFirst);

        TPlugDriver& survivor = chorusGoesFirst ? *tonewarp : *chorus;
        const TScreenshot before(survivor.Plug().EditorHandle);
        // The value must differ from the present one, or the picture would never change.
        // Tonewarp's pitch rests at 0.5, so it gets 0.75, while the chorus was put in Custom
        // above, and 0.5 takes it to the middle mode.
        survivor.SetParam(0, survivor.ValueAt(0, 0.5 + 0.25 * chorusGoesFirst));
        EXPECT_TRUE(PumpUntil([&] { return TScreenshot(survivor.Plug().EditorHandle) != before; }));
        survivor.Play(TSignalView(TestSound()).first(kRate / 10));
        EXPECT_GT(RmsOf(survivor.Render(TestSound())), 0.05);
    }
}

}  // namespace
