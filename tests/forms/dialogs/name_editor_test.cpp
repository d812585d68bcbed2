/*
 * Drives the name editor as a user would, with scripted keys, clicks and hovering while its popup
 * is open. Each test fills Request and Values, passes a list of steps to Run, and then looks at
 * the returned values and the recent lists. Values is both input and output, so a second Run in
 * the same test starts from what the first one left. Steps also check the popup from inside and
 * save pictures of it.
 */
#include "dialog_test.h"
#include "forms/memo/memo.h"
#include "forms/menu/menu_window.h"
#include "forms/menu/popup_menu.h"

#include <set>

namespace {

constexpr TColor kSteel = 0xB48246;
constexpr TColor kRust = 0x2050B0;
constexpr int kViolin = 3;
constexpr int kHighHat = 239;

class NameEditor : public TDialogTest {
protected:
    // The popup is placed by the cursor, so the cursor needs a known position first.
    NameEditor() { MoveMouse({700, 300}); }

    // NameEditorExecute returns only when the popup closes, so the steps have to be in place
    // beforehand and the script must live through the call. The result tells whether the edit was
    // accepted.
    bool Run(std::initializer_list<std::function<void()>> steps) {
        const TScript script(steps);
        return NameEditorExecute(Request, Values);
    }

    // Takes a pointer to a member and not the control itself, because the popup does not exist yet
    // when the list of steps is built. It is looked up when the step runs.
    template <class T>
    static auto Click(T* TNameEditForm::*control, TMouseButton button = mbLeft) {
        return [=] { ClickAt(CenterOf(*(Popup().*control)), button); };
    }
    static auto ClickMenuBtn() {
        return [] { ClickAt(CenterOf(*Popup().MenuBtn)); };
    }
    // Compares the selection, so the text must also be selected. That is why a Type step right
    // after opening replaces the old text.
    static auto ExpectText(std::wstring text) {
        return [=] { EXPECT_EQ(Popup().NameEdit->GetSelText(), text); };
    }
    auto Shoot(std::wstring name) {
        return [=, this] { Save(Popup(), L"name_editor_" + name); };
    }

    static TQuickPopupMenuWindow& Menu() { return Open<TQuickPopupMenuWindow>(); }
    // The menu has to be open and must have an item with this tag, since the search result is used
    // directly.
    static TPoint ItemWithTag(int tag) {
        const auto& items = Menu().Item()->Items();
        return Menu().ItemScreenRect(*std::ranges::find(items, tag, &TMenuItem::Tag)).Center();
    }

    TNameEditRequest Request{.Caption = L"Name"};
    TNameEditValues Values{L"Lead"};
};

TEST_F(NameEditor, EnterAndTheTickReturnTheEditAndEscapeAndTheCrossDoNot) {
    const auto expectAtCursor = [] {
        // Nine pixels right of and below the cursor at 700, 300.
        EXPECT_EQ(Popup().GetContentScreenRect().BottomRight(), (TPoint{709, 309}));
        // Room for seven rows' height of the usual font.
        EXPECT_EQ(Popup().GetContentRect().Width(), 7 * Popup().NameEdit->QuickFont().GetRowHeight(1));
        EXPECT_EQ(Popup().NameEdit->QuickFont().Height(), 19);
        EXPECT_EQ(Popup().OkBtn->QuickFont().Height(), 20) << "the tick's glyph";
    };
    EXPECT_TRUE(Run({ExpectText(L"Lead"), expectAtCursor, Shoot(L"plain"), Type(L"Bass"), Key(VK_RETURN)}));
    EXPECT_EQ(Values.Text, L"Bass");
    EXPECT_TRUE(Run({Type(L"Pad"), Click(&TNameEditForm::OkBtn)}));
    EXPECT_FALSE(Run({Type(L"x"), Key(VK_ESCAPE)}));
    EXPECT_FALSE(Run({Type(L"y"), [] { ClickAt(CenterOf(*Popup().CloseBtn)); }}));
    EXPECT_EQ(Values.Text, L"Pad");

    // Accepted names are stored newest first. The cancelled x and y are absent, and no colour was
    // chosen, so that list stays empty.
    EXPECT_EQ(RecentNames()[0], (TNameColor{L"Pad", kNoNameColor, kNoNameIcon}));
    EXPECT_EQ(RecentNames()[1].Name, L"Bass");
    EXPECT_EQ(RecentColors(), TRecentList{});
}

TEST_F(NameEditor, APasswordIsNeverRemembered) {
    // The text is accepted and returned as usual, and only the recent list must stay empty, even
    // with search switched on.
    Request.Options = nePassword | neSearch;
    EXPECT_TRUE(Run({Type(L"secret"), Shoot(L"password"), Key(VK_RETURN)}));
    EXPECT_EQ(Values.Text, L"secret");
    EXPECT_EQ(RecentNames(), TRecentList{});
}

TEST_F(NameEditor, NoControlCoversAnotherOrLeavesThePopup) {
    const struct {
        const wchar_t* Name;
        TNameEditOptions Options;
        TNameEditValues Values;
    } cases[] = {
        {L"full", neSearch | nePresets | neSecondColor, {L"Lead", kSteel, kRust, kViolin, etHertz}},
        {L"no_icon", nePresets, {L"Lead", kSteel, kNoNameColor, 0}},
        {L"no_edit", neNoEdit, {L"", kSteel}},
        {L"value", {}, {.Text = L"12", .EventType = etValue}},
    };
    const auto expectApart = [] {
        EXPECT_TRUE(Screen().WorkAreaRect().Contains(Popup().BoundsRect()));
        std::vector<TRect> taken;
        // Each visible control is compared with all those before it, which covers every pair once.
        // The caption is left out because the close button lies on it, and that is checked
        // separately below.
        for (const TControl* control : Popup().Controls()) {
            if (!control->Visible() || control == Popup().NewCaption) continue;
            EXPECT_TRUE(Popup().ClientRect().Contains(control->BoundsRect())) << control->Name();
            for (const TRect& other : taken)
                EXPECT_TRUE(other.Intersect(control->BoundsRect()).IsEmpty()) << control->Name();
            taken.push_back(control->BoundsRect());
        }
        EXPECT_TRUE(Popup().NewCaption->ClientRect().Contains(Popup().CloseBtn->BoundsRect()));
    };
    for (const int ppi : {96, 192}) {
        ScaleTo(ppi);
        for (const auto& [name, options, values] : cases) {
            // Asks for a place far to the right at the top, which puts the popup's fit in the work
            // area to the test.
            Request = {.X = 1900, .Y = 0, .Caption = L"Track name", .Options = options};
            Values = values;
            Run({expectApart, Shoot(name + (L"_" + std::to_wstring(ppi))), Key(VK_ESCAPE)});
        }
    }
}

TEST_F(NameEditor, ChangingTheUnitConvertsTheTextAndThePressedButtonShowsIt) {
    // Converts between text in hertz and a value from 0 to 1 of the context: with 8000, the text
    // 2000 gives 0.25 and 0.25 gives 2000.
    auto convert = [](int context, TEventType unit, double& value, std::wstring& text) {
        if (unit == etNormalized) value = *ParseFloat(text) / context;
        if (unit == etHertz) text = FormatFixed(value * context, 0);
    };
    const auto expectPressed = [](bool custom) {
        return [=] {
            EXPECT_EQ(Popup().CustomEventTypeBtn->Down(), custom);
            EXPECT_EQ(Popup().DefaultEventTypeBtn->Down(), !custom);
        };
    };
    Request.Convert = Bind(convert);
    Request.Context = 8000;
    // The default unit is pressed at first although the values say hertz, because ResetEventType
    // has not been switched off yet. The 25 must reach the converter as 0.25 to come out as 2000.
    // A second click on the pressed button leaves it down.
    Values = {.Text = L"25", .EventType = etHertz};
    Run({expectPressed(false), Click(&TNameEditForm::CustomEventTypeBtn), ExpectText(L"2000"),
         Click(&TNameEditForm::CustomEventTypeBtn), expectPressed(true), Shoot(L"units"), Key(VK_RETURN)});
    EXPECT_EQ(Values.EventType, etHertz);

    // Now the popup opens in the unit that the values hold. Going back gives 2000 / 8000 = 0.25,
    // and the unit stays changed in Values although Escape ends the run.
    Request.ResetEventType = false;
    Run({expectPressed(true), Click(&TNameEditForm::DefaultEventTypeBtn), ExpectText(L"0.25"), Key(VK_ESCAPE)});
    EXPECT_EQ(Values.EventType, etNormalized);
}

TEST_F(NameEditor, AColourButtonOpensThePaletteEditorBesideThePopup) {
    Request.DefaultColor = 0x000010;
    Values.Color1 = kSteel;
    const auto expectBeside = [] { EXPECT_EQ(Open<TPaletteEditorForm>().Left(), Popup().BoundsRect().Right); };
    const auto expectSelectionInItsHue = [] {
        // A point just inside the edit's corner, where the selection's background is drawn.
        const TColor selection =
            TSnapshot::OfScreen(Popup()).At(Popup().NameEdit->BoundsRect().TopLeft() + TPoint{4, 2});
        EXPECT_NEAR(ColorToHLS(selection).H, ColorToHLS(kSteel).H, 0.01);
    };
    // The first Enter closes the palette editor and the second the popup. D picks the default
    // colour 0x000010, which comes back with FF in its top byte.
    EXPECT_TRUE(Run({expectSelectionInItsHue, Click(&TNameEditForm::Color1Btn), expectBeside, Key('D'), Key(VK_RETURN),
                     [] { EXPECT_FALSE(Popup().Color1Btn->Down()); }, Type(L"Keys"), Key(VK_RETURN)}));
    EXPECT_EQ(RecentNames()[0], (TNameColor{L"Keys", 0xFF000010, kNoNameIcon}));

    // As a bare colour picker the popup stays hidden and the palette editor's own Enter ends the
    // run.
    Request.Options = neColorPicker;
    EXPECT_TRUE(Run({[] { EXPECT_FALSE(Popup().Visible()); }, Key('9'), Key(VK_RETURN)}));
    EXPECT_EQ(Values.Color1, 0xFF808080);
}

TEST_F(NameEditor, KeysAndTheRightButtonPickRandomRecentAndCopiedColours) {
    Request.Options = neSecondColor;
    Values.Color2 = kRust;
    // A random pick cannot be predicted, so the result is checked against every colour it may be:
    // 0 and all the presets.
    std::set<TColor> drawable{0};
    for (int index = 0; index < kPresetCount; ++index) drawable.insert(NamePresetColor(index));
    Run({[] { EXPECT_EQ(Popup().ColMenu->Items()->Count(), 2 + kRecentCount + kPresetCount); },
         Click(&TNameEditForm::Color2Btn, mbRight), Key(VK_RETURN)});
    EXPECT_NE(Values.Color2, kRust);
    EXPECT_TRUE(drawable.contains(Values.Color2)) << std::hex << Values.Color2;
    EXPECT_EQ(Values.Color1, kNoNameColor);

    // Color2 has to end as the colour just pushed, and Color1 must not take it.
    PushRecent(RecentColors(), {.Color = kRust});
    Values.Color1 = kSteel;
    Run({[] { TapKey(VK_F3, ssShift); }, Key(VK_F2), Key(VK_RETURN)});
    EXPECT_EQ(Values.Color2, kRust);
    EXPECT_NE(Values.Color1, kRust);

    // The message is sent straight to the button with Shift in its flags, so no key has to be
    // held. Color1 then takes the colour that Color2 holds.
    Run({[] { Popup().Color1Btn->Perform(WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT); }, Key(VK_RETURN)});
    EXPECT_EQ(Values.Color1, kRust);
}

TEST_F(NameEditor, TheIconMenuPreviewsAndOnlyAClickChooses) {
    Values.Icon = kViolin;
    const auto hover = [] { MoveMouse(ItemWithTag(kHighHat)); };
    const auto expectIcon = [](int icon) { return [=] { EXPECT_EQ(Popup().IconBtn->Tag(), icon); }; };
    // Escape closes only the menu and brings the old icon back. F5 then writes the icon's name
    // into the edit, and Enter accepts the popup.
    EXPECT_TRUE(
        Run({Click(&TNameEditForm::IconBtn), hover, expectIcon(kHighHat), [&] { Save(Menu(), L"name_editor_icons"); },
             Key(VK_ESCAPE), expectIcon(kViolin), Key(VK_F5), ExpectText(L"Violin"), Key(VK_RETURN)}));
    EXPECT_EQ(Values.Icon, kViolin);

    // Here the menu stands alone from the start, so the first step can hover at once. Escape now
    // cancels the whole call, and a click ends it as accepted.
    Request.Options = neIconPicker;
    EXPECT_FALSE(Run({hover, Key(VK_ESCAPE)}));
    EXPECT_EQ(Values.Icon, kViolin);
    EXPECT_TRUE(Run({hover, [] { ClickAt(ItemWithTag(kHighHat)); }}));
    EXPECT_EQ(Values.Icon, kHighHat);
}

TEST_F(NameEditor, APresetBringsBackNameColourAndIconAndOpensAtOnceForAFinger) {
    // A dash and an ampersand can have a special meaning in menu captions, so this name shows
    // whether it comes back unaltered.
    const TNameColor preset{L"-Hats & caps", kRust, kHighHat};
    Request.Options = nePresets;
    // An accepted run changes both the recent names and Values, so each run needs them set again.
    const auto reset = [&] {
        RecentNames() = {TNameColor{L"Lead", kSteel, 0}, preset};
        Values = {L"Old", kSteel, kNoNameColor, 0};
    };
    // Item 1 is the second recent name, the preset.
    const auto choose = [] { ClickAt(Menu().ItemScreenRect(Menu().Item()->Item(1)).Center()); };

    reset();
    EXPECT_TRUE(Run({ClickMenuBtn(), [&] { Save(Menu(), L"name_editor_presets"); }, choose}));
    EXPECT_EQ((TNameColor{Values.Text, Values.Color1, Values.Icon}), preset);

    reset();
    SetInputDeviceType(idtTouch);
    // No click on the menu button this time: with touch input the menu has to be open already.
    EXPECT_TRUE(Run({choose}));
    // The device type outlives the run, so it is set back for what follows.
    SetInputDeviceType(idtMouse);
    EXPECT_EQ(Values.Text, preset.Name);
}

}  // namespace
