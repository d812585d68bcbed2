// The editor under the real mouse and keyboard.
#include "support/scratch_registry.h"
#include "support/ui/ui_test.h"
#include "tonewarp/editor_pixels.h"
#include "tonewarp/tonewarp_driver.h"

namespace {

using TChange = TRecordingHost::TParamChange;

// Places in the editor.
constexpr TPoint kVoiceTab{20, 70}, kMusicTab{20, 210}, kPadMiddle{171, 140}, kTitle{80, 252}, kOptionsButton{305, 256};
// These are relative to the editor's window. At() turns them into the screen points that the mouse
// functions need.
constexpr TPoint kPitchSlider{332, 144}, kXAxisSlider{390, 144}, kDelaySlider{580, 100}, kMixSlider{704, 144};
constexpr TPoint kPitchModeCombo{480, 164}, kDetectorCombo{480, 197}, kSyncSwitch{603, 171}, kNoShiftRow{589, 236};
constexpr TRect kXAxisLabel{369, 18, 411, 37};

/// The innermost level of the open menu.
HWND MenuWindow() {
    HWND found = nullptr;
    const auto takeIfOnTop = [](HWND window, LPARAM result) -> BOOL {
        // Returning TRUE goes on to the next window. The first visible one ends the search, and
        // the result stays null if there is none.
        if (!IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(result) = window;
        return FALSE;
    };
    EnumThreadWindows(GetCurrentThreadId(), takeIfOnTop, LPARAM(&found));
    return found;
}

// Each test gets a plug-in of its own with its editor open, and starts with the pointer parked in
// the corner of the screen.
class TonewarpEditor : public testing::Test {
protected:
    TonewarpEditor() {
        MoveMouse({0, 0});
        Plug.OpenEditor();
    }

    TPoint At(TPoint inEditor) const { return Plug.OnScreen(inEditor); }
    TScreenshot Shot() const { return TScreenshot(Plug.Plug().EditorHandle); }
    void Drag(TPoint from, TPoint by) const { DragMouse(At(from), At(from + by)); }

    /// Opens a menu with a click at a point of the screen, and works it with these keys.
    static void Choose(TPoint at, TMouseButton button, std::initializer_list<WORD> keys, std::string picture = {}) {
        std::deque<std::function<void()>> steps;
        // The picture is the first step, so it is taken while the menu is open and before a key
        // changes it. Capturing by reference is fine because the script ends within this call.
        if (!picture.empty()) steps.push_back([&] { TScreenshot(MenuWindow()).Save("tonewarp_" + picture); });
        for (const WORD key : keys) steps.push_back([key] { TapKey(key); });
        // Moving before the script exists leaves ClickAt() little to pump on its own move.
        // Otherwise the script's timer could fire there and spend a step before the menu is open.
        MoveMouse(at);
        // It has to exist before the click, which does not return until the menu has closed: the
        // steps run from inside the menu's own loop.
        const TScript script(std::move(steps));
        ClickAt(at, button);
        // Handles what the closing menu leaves in the queue, so that callers can check the outcome
        // at once.
        PumpMessages();
    }

    /// Plays a high note until the pad shows what is awaited.
    bool PlayUntil(const std::function<bool()>& shown) {
        // A tenth of a second, given to both channels and played again on each round until the
        // condition holds.
        const TSignal note = SineWave(kRate / 10, 4410, kRate);
        return PumpUntil([&] {
            Plug.Play(Interleaved(note, note));
            return shown();
        });
    }

    TTonewarp Plug;
};

TEST_F(TonewarpEditor, DraggingTheSliderReachesHostHintBarAndSound) {
    Drag(kPitchSlider, {0, -150});
    const int pitch = Plug.ParamValue(Pitch);
    EXPECT_GT(pitch, 100);
    // The drag moves the mouse in a single jump, so the host hears of exactly one change.
    EXPECT_EQ(Plug.Host.ParamChanges, (std::vector<TChange>{{Pitch, pitch}}));
    EXPECT_EQ(Plug.Host.LastHint(), "^b^aPitch: " + Plug.ValueText(Pitch));
    // Pitch counts in cents, 1200 to the octave, over a note of 220 Hz: 700 would give about 329.6
    // Hz.
    EXPECT_NEAR(Plug.PitchOfOutput(), 220 * std::exp2(pitch / 1200.0), 4);
}

TEST_F(TonewarpEditor, HoveringNamesWhatIsUnderTheMouse) {
    const std::pair<TPoint, std::string> cases[] = {{kMixSlider, "^b^aMix: 100%"},
                                                    {kOptionsButton, "Options"},
                                                    {kSyncSwitch, "Tempo-based time"},
                                                    {kPadMiddle, "X / Y modulation"},
                                                    {kDetectorCombo, "Pitch detector quality"}};
    for (const auto& [place, hint] : cases) {
        MoveMouse(At(place));
        // The hint of the place before may still be showing, so this waits for the new one and
        // names the last hint seen if it never comes.
        EXPECT_TRUE(PumpUntil([&] { return Plug.Host.LastHint() == hint; })) << Plug.Host.LastHint();
    }
}

TEST_F(TonewarpEditor, ThePadDrivesPitchAndTheFacesOwnXAxis) {
    Drag(kPadMiddle, {60, -100});
    const int pitch = Plug.ParamValue(Pitch), formant = Plug.ParamValue(Formant);
    EXPECT_GT(pitch, 100);
    EXPECT_GT(formant, 100);
    // One move across the pad sets both axes, and reports the vertical one first.
    EXPECT_EQ(Plug.Host.ParamChanges, (std::vector<TChange>{{Pitch, pitch}, {Formant, formant}}));
    EXPECT_NEAR(Plug.PitchOfOutput(), 220 * std::exp2(pitch / 1200.0), 4);

    ClickAt(At(kMusicTab));
    EXPECT_EQ(Plug.Latency(), 0);
    // The title lies within the pad's rectangle, so a drag that starts on it still works the pad.
    // On this face going left lowers the duration.
    Drag(kTitle, {-30, 0});
    const int duration = Plug.ParamValue(Duration);
    EXPECT_LT(duration, 8500);
    Drag(kXAxisSlider, {0, 30});
    EXPECT_LT(Plug.ParamValue(Duration), duration);
    // The formant is not on this face's X axis, so neither drag may have touched it.
    EXPECT_EQ(Plug.ParamValue(Formant), formant);
}

TEST_F(TonewarpEditor, ThePadFollowsWhatTheHostGivesTheFacesAxes) {
    const auto pad = [&] { return PixelsIn(Shot(), kPad); };
    const struct {
        TEffect Face;
        TParam XAxis, Other;
    } faces[] = {{Voice, Formant, Duration}, {Music, Duration, Formant}};
    for (const auto& [face, xAxis, other] : faces) {
        SCOPED_TRACE(face);
        // The editor opens on the voice face, so only the other one needs a click.
        if (face == Music) ClickAt(At(kMusicTab));
        auto shown = pad();
        // Each value moves one axis, and is compared with the picture just before it, not with the
        // first one.
        for (const auto& [param, value] : {std::pair{Pitch, 700}, {xAxis, 4000}, {Pitch, -300}, {xAxis, 0}}) {
            Plug.SetParam(param, value);
            EXPECT_NE(pad(), shown) << param;
            shown = pad();
        }
        // A large change to the parameter that the face does not show must leave every pixel of
        // the pad alone.
        Plug.SetParam(other, 10000);
        EXPECT_EQ(pad(), shown);
    }
}

TEST_F(TonewarpEditor, ComboChoicesReachHostAndSound) {
    // End and Up land on the last entry but one, which the host gets as value 2.
    Choose(At(kPitchModeCombo), mbLeft, {VK_END, VK_UP, VK_RETURN}, "combo_menu");
    EXPECT_EQ(Plug.Host.ParamChanges, (std::vector<TChange>{{PitchMode, 2}}));
    // The 220 Hz note comes out three semitones higher, at middle C: 220 * 2^(3/12) is 261.6.
    EXPECT_NEAR(Plug.PitchOfOutput(), 261.6, 3);

    Choose(At(kDetectorCombo), mbLeft, {VK_HOME, VK_RETURN});
    // The latency is where the choice of detector can be seen, as the host gets no parameter
    // change for it.
    EXPECT_EQ(Plug.Latency(), 1228);
    EXPECT_EQ(Plug.Host.ParamChanges.size(), 1u) << "the detector is no parameter";
}

TEST_F(TonewarpEditor, AControlsMenuResetsItAndOffersTheHostsEntries) {
    Plug.Host.MenuEntries = {{"Edit events", {}}, {"Link to controller", pmfChecked}};
    Plug.SetParam(Pitch, 700);
    Choose(At(kPitchSlider), mbRight, {'R'}, "control_menu");
    // Only the reset is recorded: the 700 set from the host's side is not reported back to it.
    EXPECT_EQ(Plug.Host.ParamChanges, (std::vector<TChange>{{Pitch, 0}}));
    EXPECT_NEAR(Plug.PitchOfOutput(), 220, 2);

    // End picks the last entry of each menu, which is the second of the host's own, hence the
    // index 1 in the requests below.
    for (const TPoint control : {kMixSlider, kPitchModeCombo, kNoShiftRow})
        Choose(At(control), mbRight, {VK_END, VK_RETURN});
    constexpr auto chosen = THostRequest::ParamMenuChosen;
    EXPECT_EQ(Plug.Host.RequestsOf(chosen), (std::vector<TRecordingHost::TRequest>{
                                                {chosen, Mix, 1}, {chosen, PitchMode, 1}, {chosen, DelayMode, 1}}));
    EXPECT_EQ(Plug.Host.ParamChanges.size(), 1u);
}

TEST_F(TonewarpEditor, TheSyncSwitchChangesTheEchoAndTheDelaysDefault) {
    Plug.SetParam(Feedback, 70);
    ClickAt(At(kNoShiftRow));
    ClickAt(At(kSyncSwitch));
    EXPECT_NEAR(Plug.EchoTime(), 2, 0.02);
    Choose(At(kDelaySlider), mbRight, {'R'});
    // What a reset gives depends on the switch: four steps while synchronised, and 251 once it is
    // off again.
    EXPECT_EQ(Plug.ValueText(Delay), "4:0 steps");

    ClickAt(At(kSyncSwitch));
    Plug.SetParam(Delay, 768);
    Plug.Reset();
    EXPECT_NEAR(Plug.EchoTime(), 1, 0.02);
    Choose(At(kDelaySlider), mbRight, {'R'});
    EXPECT_EQ(Plug.ParamValue(Delay), 251);
}

TEST_F(TonewarpEditor, TheSharedLabelShowsOnlyTheFacesOwnValue) {
    const auto label = [&] { return PixelsIn(Shot(), kXAxisLabel); };
    const auto formantZero = label();
    Plug.SetParam(Duration, 3000);
    Plug.Prepare(48000);
    // Neither the other face's parameter nor a new sample rate may write into the label that both
    // faces share.
    EXPECT_EQ(label(), formantZero);
    Plug.SetParam(Formant, 100);
    const auto formantOne = label();
    EXPECT_NE(formantOne, formantZero);

    // The host changes it on the other face, and its hidden control stays where it was.
    Plug.SetParam(Formant, 0);
    ClickAt(At(kMusicTab));
    Plug.Plug().HandleParam(Formant, 100, pfUpdateValue);
    ClickAt(At(kVoiceTab));
    // The label has to be refreshed from the parameter on the way back, as it would otherwise
    // still read as it did at zero.
    EXPECT_EQ(label(), formantOne);
}

TEST_F(TonewarpEditor, ALoadedStateLooksLikeTheEditorThatSavedIt) {
    Drag(kPadMiddle, {40, 40});
    for (const TPoint place : {kMusicTab, kSyncSwitch, kNoShiftRow}) ClickAt(At(place));
    Drag(kDelaySlider, {0, 60});
    // Screenshots are equal only if every pixel is, so the pointer must not leave a control
    // highlighted.
    MoveMouse({0, 0});

    TTonewarp fresh;
    // The state is loaded before the editor opens, so the controls must take it up as they are
    // created.
    ASSERT_TRUE(fresh.LoadState(Plug.SaveState()));
    fresh.OpenEditor({40, 400});
    EXPECT_TRUE(PumpUntil([&] { return Shot() == TScreenshot(fresh.Plug().EditorHandle); }));
}

TEST_F(TonewarpEditor, TheOptionsActOnTheEditorThatOpenedThem) {
    TTonewarp second;
    second.OpenEditor({40, 400});
    // Counted after opening, so that only what the menus cause is measured.
    const int displayChanges = second.Host.DisplayChanges;
    const TPoint button = second.OnScreen(kOptionsButton);
    // Right enters the submenu of the last entry but one, and End picks the last choice in it.
    Choose(button, mbLeft, {VK_END, VK_UP, VK_RIGHT, VK_END, VK_RETURN}, "options_menu");
    Choose(button, mbLeft, {VK_END, VK_RETURN});
    Choose(At(kOptionsButton), mbLeft, {VK_HOME, VK_RETURN});

    // Fields not named here keep their defaults, so comparing all the bytes also shows that
    // nothing else changed, and that neither editor took the other's choice.
    EXPECT_EQ(second.SaveState(), (TState{.DisplaySpeed = 500, .SpectrumColour = 0}.Bytes()));
    EXPECT_EQ(second.Host.DisplayChanges, displayChanges + 1);
    EXPECT_EQ(Plug.SaveState(), TState{.SpectrumEnabled = 0}.Bytes());
}

TEST_F(TonewarpEditor, TheSpectrumComesInFromTheRightAtTheNotesHeight) {
    // Narrow strips along the pad's edges, which are at 43 and 299 across.
    constexpr TRect upperRight{280, 40, 299, 110}, lowerRight{280, 170, 299, 268}, upperLeft{43, 40, 60, 110};
    ASSERT_TRUE(PlayUntil([&] { return CountPixels(Shot(), upperRight, IsBlue) > 0; }));
    // The right edge has the note while the left has none yet, which shows the direction. The
    // empty lower strip further down shows the height.
    EXPECT_EQ(CountPixels(Shot(), upperLeft, IsBlue), 0);
    ASSERT_TRUE(PlayUntil([&] { return CountPixels(Shot(), upperLeft, IsBlue) > 0; }));
    EXPECT_EQ(CountPixels(Shot(), lowerRight, IsBlue), 0);

    Plug.Load({.SpectrumEnabled = 0});
    EXPECT_EQ(CountPixels(Shot(), kPad, IsBlue), 0);

    Plug.Load({.SpectrumColour = 0});
    // Older blue columns may still be on the pad, so it plays on until they have left this strip.
    EXPECT_TRUE(PlayUntil([&] { return CountPixels(Shot(), upperRight, IsBlue) == 0; }));
    EXPECT_GT(CountPixels(Shot(), upperRight, [](TColor color) { return GetRValue(color) > 150; }), 0);
    // A square of 12 pixels around the middle of the pad, where the cursor rests by default.
    EXPECT_GT(CountPixels(Shot(), TRect{165, 134, 177, 146}, IsBlue), 0) << "the cursor has the accent";
}

TEST_F(TonewarpEditor, SilenceThatHasScrolledAcrossBecomesAPulseUntilTheNextSound) {
    const auto showsSpectrum = [&] {
        // A screenshot paints only what is already invalid, and rendering sound alone does not
        // make the pad so.
        RedrawWindow(Plug.Plug().EditorHandle, nullptr, nullptr, RDW_INVALIDATE);
        return CountPixels(Shot(), kPad, IsBlue) > 0;
    };
    ASSERT_TRUE(PlayUntil(showsSpectrum));

    // It sleeps after one second and 256 columns of 10 ms. Nothing scrolls here, as no frame passes.
    Plug.Render(TSignal(2 * kRate * 35 / 10));
    // The limit is 1 + 2.56 = 3.56 seconds. The 3.5 so far fall just short of it, and the next 0.3
    // go past. The factor 2 in the lengths is for the two interleaved channels.
    EXPECT_TRUE(showsSpectrum());
    Plug.Render(TSignal(2 * kRate * 3 / 10));
    EXPECT_FALSE(showsSpectrum());
    Shot().Save("tonewarp_asleep");
    const TColor first = Shot().At(150, 120);
    // No sound is played meanwhile, so a changing colour means that the pulse moves by itself.
    EXPECT_TRUE(PumpUntil([&] { return Shot().At(150, 120) != first; }));

    Plug.Render(WhiteNoise(kRate / 2));
    EXPECT_TRUE(showsSpectrum());
}

TEST_F(TonewarpEditor, ThePulseGlowsWarmInEveryFace) {
    // The dim accents, and the grey of the monochrome spectrum, all have more red than blue; the pad has less.
    constexpr TPoint kInPulse{150, 100}, kBesidePulse{150, 50};
    // Blue is in the highest byte, so this is red 49 and blue 59.
    constexpr TColor kPadColor = 0x3B3731;
    const TState faces[] = {{.Effect = Voice}, {.Effect = Music}, {.SpectrumColour = 0}};
    for (const TState& face : faces) {
        Plug.Load(face);
        Plug.Render(WhiteNoise(kRate / 2));
        // Four seconds are more than the 3.56 that it takes to fall asleep.
        Plug.Render(TSignal(2 * kRate * 4));
        const auto glowsWarm = [&] {
            const TScreenshot shot = Shot();
            const TColor pad = shot.At(kBesidePulse.X, kBesidePulse.Y), pulse = shot.At(kInPulse.X, kInPulse.Y);
            const int redder = GetRValue(pulse) - GetRValue(pad), bluer = GetBValue(pulse) - GetBValue(pad);
            // Measured as a change from the pad's colour: 10 more red and 7 more blue just pass,
            // an even brightening does not. The point beside the pulse must be plain pad, or the
            // difference would mean nothing.
            return pad == kPadColor && redder - bluer >= 3;
        };
        EXPECT_TRUE(PumpUntil(glowsWarm)) << face.Effect << " " << int(face.SpectrumColour);
    }
}

/// A user who wants little animation.
struct TCalmSettings {
    TCalmSettings() { Registry.Write(kSettingsKey, L"Fancy animations", L"1"); }

    TScratchRegistry Registry;
};

// The order of the bases matters: the setting is written before the other base opens the editor,
// and outlives it.
class TonewarpCalmEditor : private TCalmSettings, public TonewarpEditor {};

TEST_F(TonewarpCalmEditor, KeepsTheSpectrumThroughSilence) {
    const auto showsSpectrum = [&] {
        RedrawWindow(Plug.Plug().EditorHandle, nullptr, nullptr, RDW_INVALIDATE);
        return CountPixels(Shot(), kPad, IsBlue) > 0;
    };
    ASSERT_TRUE(PlayUntil(showsSpectrum));
    // Long enough to put an editor with the usual settings to sleep.
    Plug.Render(TSignal(2 * kRate * 4));
    EXPECT_TRUE(showsSpectrum());
}

}  // namespace
