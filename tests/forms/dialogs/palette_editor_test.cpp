/*
 * Drives the colour and palette editor with mouse and key input and judges it by screen pixels,
 * wheel values and the results left in the form. A test prepares a form, then hands Run a list of
 * steps; these play while Execute holds the dialog open, and its answer tells accepted from
 * cancelled. The snap and lock switches, the editor mode and the recent colours are globals that
 * outlive a form, so several tests set them first or read them after the dialog has closed.
 */
#include "controls/paint_box.h"
#include "controls/panel/vector_panel.h"
#include "controls/wheel/digit_wheel.h"
#include "dialog_test.h"
#include "forms/memo/memo.h"
#include "forms/menu/menu_window.h"
#include "forms/menu/popup_menu.h"

namespace {

// A TColor keeps red in its lowest byte and blue in its third, so 0xB48246 is the colour that the
// name box shows as #4682B4.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kSteel = 0xB48246;

class PaletteEditor : public TDialogTest {
protected:
    // Puts a new form in Editor. Steps must be built after this call, because Click takes the
    // pointer to its control when the step is made, not when it runs.
    void Prepare(TPaletteEditorOptions options, TColor color = kSteel) {
        Editor = CreateOwned<TPaletteEditorForm>();
        Editor->EditOptions = options;
        Editor->EditColor = color;
    }

    void PreparePalette(int entries) {
        Prepare({}, 0);
        for (int index = 0; index < entries; ++index) {
            // Steps of 37 spread neighbouring entries over the presets, so that a mix-up between
            // two entries is likely to show. With 0 entries the list stays empty.
            Editor->PaletteStrings.Add(FormatPaletteLine(index, PresetColor(index * 37 % kPresetCount, true).Color));
        }
    }

    bool Run(std::initializer_list<std::function<void()>> steps) {
        // The script has to exist before Execute, which returns once the dialog has closed. A list
        // therefore has to end with a step that closes it.
        const TScript script(steps);
        return Editor->Execute();
    }

    static void Unconstrain() { PaletteSnap = PaletteSafeLock = false; }

    static auto Click(TControl* control, TMouseButton button = mbLeft) {
        // The centre is worked out when the step runs, since the control has its final place on
        // the screen only once the dialog is open.
        return [=] { ClickAt(CenterOf(*control), button); };
    }
    // The point counts from the control's own client corner, not from the form's.
    static auto Click(TControl* control, TPoint point) {
        return [=] { ClickAt(control->ClientToScreen(point)); };
    }
    auto Shoot(std::wstring name) {
        return [=, this] { Save(*Editor, L"palette_editor_" + name); };
    }
    /// The colour that the screen shows in the left half of the colour panel.
    auto ExpectShown(TColor color) {
        return [=, this] { EXPECT_EQ(ShownAt(*Editor->ColorPanel, {3, 3}), color); };
    }
    TColor ShownAt(const TControl& control, TPoint point) const {
        // The snapshot is indexed by the form's client coordinates, so the point goes from control
        // to screen to form. This works however deeply the control is nested.
        return TSnapshot::OfScreen(*Editor).At(Editor->ScreenToClient(control.ClientToScreen(point)));
    }
    std::vector<int> Wheels() const {
        // The order is hue, saturation, luminance, red, green, blue. The hue wheel reads one less
        // than the angle in degrees: green at 120 reads 119, blue at 240 reads 239, and red at 0
        // wraps to 359.
        return {Editor->HueSelector->Value(), Editor->SaturationSelector->Value(), Editor->LuminanceSelector->Value(),
                Editor->RedSelector->Value(), Editor->GreenSelector->Value(),      Editor->BlueSelector->Value()};
    }
    auto ExpectWheels(std::vector<int> values) {
        return [=, this] { EXPECT_EQ(Wheels(), values); };
    }

    TOwned<TPaletteEditorForm> Editor;
};

TEST_F(PaletteEditor, SnappingMovesTheWheelsButNotAColourThatIsLeftAlone) {
    for (const bool snap : {false, true}) {
        PaletteSnap = snap;
        Prepare(peColorSelector, kRed);
        // Snapping shifts the hue wheel from 359 to 1 and green from 0 to 6, yet the panel still
        // shows pure red. The wheels alone are rounded until the user changes something.
        EXPECT_TRUE(Run({ExpectWheels({snap ? 1 : 359, 240, 120, 255, snap ? 6 : 0, 0}), ExpectShown(kRed),
                         Shoot(snap ? L"red_snapped" : L"red"), Key(VK_RETURN)}));
        EXPECT_EQ(Editor->EditColor, Opaque(kRed));
    }
    // Red was accepted twice, once in each round, but fills a single place in the history; the
    // next place is still empty.
    EXPECT_EQ(RecentColors()[0].Color, Opaque(kRed));
    EXPECT_EQ(RecentColors()[1].Color, 0u);
}

TEST_F(PaletteEditor, ATypedColourIsAcceptedExactlyAndLeadsTheHistory) {
    PushRecent(RecentColors(), {.Color = kRed});
    Prepare(peColorSelector);
    // The first Return closes the name popup and the click on OkBtn accepts the dialog. Spaces in
    // the typed text are ignored: #12 34 56 means red 12, green 34, blue 56, which is 0x563412 as
    // a TColor.
    EXPECT_TRUE(
        Run({Click(Editor->TypeInBtn), [] { EXPECT_EQ(Popup().NameEdit->Text(), L"#4682B4"); }, Type(L"#12 34 56"),
             [&] { Save(Popup(), L"name_editor_hex"); }, Key(VK_RETURN), ExpectShown(0x563412), Click(Editor->OkBtn)}));
    EXPECT_EQ(Editor->EditColor, 0xFF563412);
    EXPECT_EQ(RecentColors()[0].Color, 0xFF563412);

    Prepare(peColorSelector);
    EXPECT_FALSE(
        Run({[&] {
                 // The colour accepted by the first dialog leads the history that the second one
                 // shows.
                 EXPECT_EQ(ShownAt(*Editor->HistoryPanel, {4, 4}), 0x563412u);
             },
             Key('1'), ExpectShown(kRed), Key(VK_NUMPAD9), ExpectShown(0x808080), Click(Editor->HistoryPanel, {4, 4}),
             ExpectShown(0x563412), Click(Editor->ResetBtn), ExpectShown(kSteel), Key('1'), Key(VK_ESCAPE)}));
    // A cancelled dialog leaves EditColor exactly as it was given, without the opaque alpha that
    // accepting adds.
    EXPECT_EQ(Editor->EditColor, kSteel);
    EXPECT_EQ(RecentColors()[0].Color, 0xFF563412);
}

TEST_F(PaletteEditor, ThePickersFollowADragBeyondTheirEdges) {
    Unconstrain();
    Prepare(peColorSelector, 0x7F7F80);
    // Press and release are separate steps so that the pointer can travel in between. The move
    // comes first in both, because the button acts where the pointer is.
    const auto pressAt = [](TControl* panel, TPoint point) {
        return [=] {
            MoveMouse(panel->ClientToScreen(point));
            PressMouse();
        };
    };
    const auto releaseAt = [](TControl* panel, TPoint point) {
        return [=] {
            MoveMouse(panel->ClientToScreen(point));
            ReleaseMouse();
        };
    };
    // Dragging above the circle holds the colour at the rim, which gives full red. Once the button
    // is up, moving back over the centre changes nothing, and neither does a click at {2, 2},
    // outside the circle. In the box, x picks the hue, and a luminance drag past the top ends in
    // white.
    EXPECT_TRUE(Run({
        pressAt(Editor->HuePanel, {128, 100}),
        releaseAt(Editor->HuePanel, {128, -20}),
        ExpectShown(kRed),
        [&] { MoveMouse(CenterOf(*Editor->HuePanel)); },
        Click(Editor->HuePanel, {2, 2}),
        ExpectShown(kRed),
        Shoot(L"circle_free"),
        Click(Editor->BoxBtn),
        Click(Editor->HuePanel, {6 + 162, 6}),
        ExpectWheels({239, 239, 120, 1, 1, 254}),
        Shoot(L"box_free"),
        pressAt(Editor->LuminancePanel, {10, 100}),
        releaseAt(Editor->LuminancePanel, {60, -20}),
        ExpectShown(0xFFFFFF),
        Click(Editor->PresetBtn),
        [&] {
            // The double-click both takes the preset and accepts the dialog, so no closing step
            // follows.
            DoubleClickAt(Editor->PresetsPanel->ClientToScreen({290, 5}));
        },
    }));
    // The preset asked for with false has red and blue the other way round from EditColor, hence
    // the swap.
    EXPECT_EQ(Editor->EditColor, Opaque(SwapRedBlue(PresetColor(0, false).Color)));
    EXPECT_EQ(PaletteEditorMode, pemPresets);
}

// Both switches have to be on when this starts, as the first click on SafeLockBtn or SnapBtn is
// expected to turn it off.
TEST_F(PaletteEditor, TheLockKeepsChangesSafeAndTheSwitchesAreRemembered) {
    Prepare(peColorSelector, kRed);
    // While the lock holds, saturation stays at 120 or less and luminance between 60 and 185.
    const auto expectSafe = [&] {
        EXPECT_LE(Editor->SaturationSelector->Value(), 120);
        EXPECT_GE(Editor->LuminanceSelector->Value(), 60);
        EXPECT_LE(Editor->LuminanceSelector->Value(), 185);
    };
    // The same click near the top of the luminance panel is held to 185 under the lock, but passes
    // 230 once lock and snapping are off. A click on ColorPanel then brings the colour back within
    // the limits, although the lock stays off.
    Run({Click(Editor->LuminancePanel, {10, 8}), expectSafe, Click(Editor->RandomiseBtn), expectSafe,
         Click(Editor->BoxBtn), Click(Editor->HuePanel, {100, 140}), Shoot(L"box_locked"), Click(Editor->SafeLockBtn),
         [&] { EXPECT_EQ(Editor->LuminanceSelector->Value(), 120); }, Click(Editor->SnapBtn),
         Click(Editor->LuminancePanel, {10, 8}), [&] { EXPECT_GT(Editor->LuminanceSelector->Value(), 230); },
         Click(Editor->ColorPanel), expectSafe, Click(Editor->PresetBtn), Shoot(L"presets"), Click(Editor->CloseBtn)});
    EXPECT_FALSE(PaletteSafeLock);
    EXPECT_FALSE(PaletteSnap);
}

TEST_F(PaletteEditor, ItsOptionsMenuSwitchesModesAndTheLockWhichSparesAPreset) {
    Unconstrain();
    Prepare(peColorSelector, kRed);
    const auto openMenu = [&] { ClickAt(Editor->ColorPropertiesBox->ClientToScreen({150, 20}), mbRight); };
    const auto pick = [](std::wstring caption) {
        return [=] {
            auto& menu = Open<TQuickPopupMenuWindow>();
            const auto& items = menu.Item()->Items();
            // The caption has to match an entry exactly, because the result of the search is
            // dereferenced at once.
            ClickAt(menu.ItemScreenRect(*std::ranges::find(items, caption, &TMenuItem::Caption)).Center());
        };
    };
    // In pemCircle both checks expect false: neither the presets nor the box button is active.
    const auto expectMode = [&](TPaletteEditorMode mode) {
        return [=, this] {
            EXPECT_EQ(Editor->PresetsPanel->Visible(), mode == pemPresets);
            EXPECT_EQ(Editor->BoxBtn->Down(), mode == pemBox);
        };
    };
    const auto expectChecked = [&](std::vector<std::wstring> captions) {
        return [=, this] {
            std::vector<std::wstring> checked;
            for (const TMenuItem* item : Editor->OptionsPopup->Items()->Items()) {
                if (item->Checked()) checked.push_back(item->Caption());
            }
            EXPECT_EQ(checked, captions);
        };
    };
    // Locked while the presets show, red keeps its saturation of 240, far above the lock's limit
    // of 120. At the end the first Escape closes the menu and the second cancels the dialog, so
    // Run answers false, yet mode and lock are kept.
    EXPECT_FALSE(Run({[&] { Editor->ColorPropertiesBox->SetPopupMenu(Editor->OptionsPopup); },
                      expectChecked({L"Circular hue picker"}),
                      openMenu,
                      pick(L"Box hue picker"),
                      expectMode(pemBox),
                      openMenu,
                      pick(L"Preset colors"),
                      expectMode(pemPresets),
                      openMenu,
                      pick(L"Lock to safe colours"),
                      [&] { EXPECT_TRUE(Editor->SafeLockBtn->Down()); },
                      ExpectWheels({359, 240, 120, 255, 0, 0}),
                      ExpectShown(kRed),
                      openMenu,
                      pick(L"Circular hue picker"),
                      expectMode(pemCircle),
                      expectChecked({L"Circular hue picker", L"Lock to safe colours"}),
                      openMenu,
                      [&] { Save(Open<TQuickPopupMenuWindow>(), L"palette_editor_options"); },
                      Key(VK_ESCAPE),
                      Key(VK_ESCAPE)}));
    EXPECT_TRUE(PaletteSafeLock);
    EXPECT_EQ(PaletteEditorMode, pemCircle);
}

TEST_F(PaletteEditor, AWheelTakesATypedValueWithinItsRange) {
    Unconstrain();
    // This is the colour that the D key brings up in the last steps.
    NameEditDefaultColor = kSteel;
    Prepare(peColorSelector, kRed);
    // Hue 119 turns red into green. Blue refuses 256, one above its range, instead of cutting it
    // to 255, which would have changed the colour. Typing also works while the button is held on a
    // wheel: 64 is 0x40, so green becomes 0x00FF40.
    Run({Click(Editor->HueSelector, mbRight), [] { EXPECT_EQ(Popup().Caption(), L"Set Hue"); }, Type(L"119"),
         Key(VK_RETURN), ExpectShown(0x00FF00), Click(Editor->BlueSelector, mbRight), Type(L"256"), Key(VK_RETURN),
         ExpectShown(0x00FF00), [&] { EXPECT_FALSE(Editor->BlueSelector->InGesture()); },
         [&] { MoveMouse(CenterOf(*Editor->RedSelector)); }, [] { PressMouse(); }, Type(L"64"), [] { ReleaseMouse(); },
         ExpectShown(0x00FF40), Key('D'), ExpectShown(kSteel), Key(VK_ESCAPE)});
}

TEST_F(PaletteEditor, AGradientsEndsAreCopiedExchangedAndReset) {
    Prepare(peGradient);
    Editor->GradColor1 = kRed;
    Editor->GradColor2 = kSteel;
    // The first end is selected at the start: it takes steel from the last, then goes back to red.
    // The last end takes red, is selected by the click at {230, 20}, and returns to steel with
    // ResetAllBtn. Exchanging then leaves steel first and red last.
    EXPECT_TRUE(Run({Shoot(L"gradient"), Click(Editor->CopyToFirstBtn), ExpectShown(kSteel), Click(Editor->ResetBtn),
                     ExpectShown(kRed), Click(Editor->CopyToLastBtn), Click(Editor->PalettePanel, {230, 20}),
                     ExpectShown(kRed), Click(Editor->ResetAllBtn), ExpectShown(kSteel), Click(Editor->ExchangeBtn),
                     ExpectShown(kRed), Key(VK_RETURN)}));
    EXPECT_EQ(Editor->GradColor1, Opaque(kSteel));
    EXPECT_EQ(Editor->GradColor2, Opaque(kRed));
    // Both ends enter the history, the first end in front.
    EXPECT_EQ(RecentColors()[0].Color, Opaque(kSteel));
    EXPECT_EQ(RecentColors()[1].Color, Opaque(kRed));
}

TEST_F(PaletteEditor, APaletteOpensAtTheCallersColourAndChangesOnlyTheSelectedEntry) {
    PreparePalette(40);
    // An entry's letter is 'A' plus its index, so entry 2 is C. The value holds alpha, blue, green
    // and red, here opaque kSteel.
    Editor->PaletteStrings.SetString(2, L"ColorC=FFB48246");
    const std::wstring first = Editor->PaletteStrings[0];
    Editor->EditColor = kSteel;
    // Three names serve forty entries: the list may be shorter than the palette, and a name may be
    // empty.
    Editor->EntryNames = {L"Text", L"", L"Selection colour"};
    Editor->DefaultColors.assign(40, kRed);
    EXPECT_TRUE(Run({ExpectShown(kSteel), Shoot(L"palette_40"), Click(Editor->PalettePanel, {220, 235}),
                     Click(Editor->DefaultBtn), Key(VK_RETURN)}));
    ASSERT_EQ(Editor->PaletteStrings.Count(), 40);
    EXPECT_EQ(Editor->PaletteStrings[0], first);
    // 'A' is 65, and 65 + 39 = 104 is 'h', so this is the last entry.
    EXPECT_EQ(Editor->PaletteStrings[39], L"Colorh=FF0000FF");
    EXPECT_EQ(Editor->EditColor, Opaque(kRed));

    // Cancelled, a change reaches neither the palette nor the history.
    PreparePalette(3);
    const std::wstring lines = Editor->PaletteStrings.Text();
    EXPECT_FALSE(Run({Click(Editor->RandomiseBtn), Key(VK_ESCAPE)}));
    EXPECT_EQ(Editor->PaletteStrings.Text(), lines);
    EXPECT_EQ(RecentColors()[0].Color, Opaque(kRed));

    PreparePalette(0);
    // No script waits to close a dialog here, so an empty palette has to be refused without
    // opening one.
    EXPECT_FALSE(Editor->Execute());
}

TEST_F(PaletteEditor, ItsControlsStayInsideItAndItInsideTheScreenAtAnyScale) {
    for (const auto& [ppi, entries] : {std::pair{96, 200}, {120, 100}, {144, 12}, {192, 0}}) {
        ScaleTo(ppi);
        // The case with 0 entries tests the colour selector instead, since an empty palette does
        // not open.
        entries > 0 ? PreparePalette(entries) : Prepare(peColorSelector);
        // This position lies far to the right and above the screen, so the form has to move itself
        // into the work area.
        Editor->PopupPos = {5000, -50};
        const auto expectInside = [&] {
            EXPECT_TRUE(Screen().WorkAreaRect().Contains(Editor->BoundsRect()));
            for (const TControl* control : Editor->Controls()) {
                EXPECT_TRUE(!control->Visible() || Editor->ClientRect().Contains(control->BoundsRect()));
            }
        };
        Run({expectInside, Shoot(std::to_wstring(ppi)), Key(VK_ESCAPE)});
    }
}

}  // namespace
