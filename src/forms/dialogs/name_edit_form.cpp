// Running the popup: its text, units, colours and keys.
#include "forms/dialogs/name_edit_form.h"

#include <fmt/format.h>

#include "base/settings.h"
#include "base/translation/gettext.h"
#include "controls/button/quick_button.h"
#include "controls/label.h"
#include "controls/wheel/random_look.h"
#include "forms/dialogs/color_stock.h"
#include "forms/dialogs/palette/palette_editor.h"
#include "forms/memo/memo.h"
#include "forms/menu/menu_builders.h"
#include "forms/menu/popup_menu.h"
#include "platform/core/text.h"
#include "platform/ui/application.h"

namespace {

constexpr int kUsualFontSize = 19;
constexpr float kSelectionLuminance = 0.38f;
/// From the palette editor's corner to the cursor, when it opens by itself.
constexpr TPoint kPickerOffset{40, 80};

// Short becomes the button's caption and Long ends its hint. The table below is indexed by the
// unit minus etDecibels, so its order and length must match the enum's run from etDecibels to
// etSteps.
struct TUnitLabel {
    const wchar_t* Short;
    const wchar_t* Long;
};

/// From `etDecibels` on.
constexpr TUnitLabel kUnitLabels[] = {
    {L"dB", L"dB"},   {L"Hz", L"Hz"},    {L"C", L"Centered"}, {L"ms", L"ms"},   {L"%", L"%"},     {L"s", L"Time"},
    {L"V", L"Value"}, {L"N", L"Number"}, {L"T", L"Text"},     {L"P", L"Pitch"}, {L"S", L"Steps"},
};

// Runs the palette editor modally as a plain selector. An empty result means that the user
// cancelled, and the callers then keep the colour they had.
std::optional<TColor> SelectColor(TColor color, TPoint position) {
    const auto editor = CreateOwned<TPaletteEditorForm>();
    editor->EditOptions = peColorSelector;
    editor->EditColor = color;
    editor->PopupPos = position;
    if (!editor->Execute()) return std::nullopt;
    return editor->EditColor;
}

}  // namespace

// Load comes before Arrange because it decides which controls are visible, and the layout depends
// on that. The unit is written back even when the user cancels; the other values change only on
// acceptance.
bool TNameEditForm::Execute(const TNameEditRequest& request, TNameEditValues& values) {
    FRequest = request;
    Load(values);
    Arrange();
    ApplyPopupDispMetrics(*this);
    PlaceOnScreen();
    const bool accepted = Run(values);
    values.EventType = FEventType;
    return accepted;
}

// Turns the request into control state. From here on, the visibility of the icon and colour
// buttons records what was asked for: Run, the keys and the mouse handlers test it instead of the
// options.
void TNameEditForm::Load(const TNameEditValues& values) {
    const TNameEditOptions options = FRequest.Options;
    SetCaption(FRequest.Caption);
    SearchLabel->SetVisible(options.Has(neSearch));
    NameEdit->SetVisible(!options.Has(neNoEdit));
    NameEdit->SetOptions(NameEdit->Options().With(qmPassword, options.Has(nePassword)));
    NameEdit->QuickFont().SetHeight(float(FRequest.FontSize != 0 ? FRequest.FontSize : kUsualFontSize));
    ShowText(values.Text);
    if (NameEdit->Visible()) SetActiveControl(NameEdit);

    // The range check protects the lookup in kUnitLabels. For any other unit the unit buttons are
    // not set up, and FEventType stays etNormalized.
    if (values.EventType >= etDecibels && values.EventType <= etSteps) OfferUnit(values.EventType);

    IconBtn->SetVisible(values.Icon != kNoNameIcon);
    // The icon picker needs the menu even when the button itself is hidden, since Run opens it
    // without showing the form.
    if (IconBtn->Visible() || options.Has(neIconPicker)) BuildIconMenu();
    if (IconBtn->Visible()) SetIcon(values.Icon);

    Color1Btn->SetVisible(values.Color1 != kNoNameColor);
    if (Color1Btn->Visible()) SetButtonColor(values.Color1, *Color1Btn);
    Color2Btn->SetVisible(options.Has(neSecondColor));
    if (Color2Btn->Visible()) {
        StoreColor(values.Color2, *Color2Btn);
        Color1Btn->SetHint(gettext(L"|^d^^F2 / F3^Select color (Shift + right click to copy color 2)"));
    }
    // Either button draws from it.
    if (Color1Btn->Visible() || Color2Btn->Visible()) BuildColorMenu();

    MenuBtn->SetVisible(options.Has(nePresets));
    if (MenuBtn->Visible()) BuildPresetsMenu();
}

// Takes one of three routes: the icon menu alone, the palette editor alone, or the whole form as a
// modal window. The icon picker wins if both picker options are set. A picker writes back just its
// own value.
bool TNameEditForm::Run(TNameEditValues& values) {
    if (FRequest.Options.Has(neIconPicker)) {
        IconBtn->ShowPopup(false);
        Application().ProcessMessages();  // The click on an item comes through the queue.
        if (FItemClicked) values.Icon = Icon();
        return FItemClicked;
    }
    if (FRequest.Options.Has(neColorPicker)) {
        POINT cursor{};
        GetCursorPos(&cursor);
        const TPoint offset{Metrics().ScaleInt(kPickerOffset.X), Metrics().ScaleInt(kPickerOffset.Y)};
        const std::optional<TColor> color = SelectColor(ColorOf(*Color1Btn), AsPoint(cursor) - offset);
        if (color) values.Color1 = *color;
        return color.has_value();
    }

    if (ShowModal() != mrOk) return false;
    values.Text = NameEdit->Text();
    // A hidden button writes nothing, so a kNoNameColor or kNoNameIcon from the caller survives
    // the round trip.
    if (Color1Btn->Visible()) values.Color1 = ColorOf(*Color1Btn);
    if (Color2Btn->Visible()) values.Color2 = ColorOf(*Color2Btn);
    if (IconBtn->Visible()) values.Icon = Icon();
    return true;
}

void TNameEditForm::ShowText(const std::wstring& text) {
    NameEdit->SetText(text);
    NameEdit->SelectAll();
}

void TNameEditForm::FormActivate(TObject*) {
    // Without a keyboard, a recent name is the likeliest wish.
    if (InputDeviceType() == idtTouch && MenuBtn->Visible()) MenuBtn->ShowPopup(false);
}

// A key handled here is set to 0 so that it goes no further; others return early, untouched. F2
// and F3 are swallowed even when there is no button to colour. F3 also does nothing while the
// newest recent slot is empty, which its colour 0 shows.
void TNameEditForm::NameEditKeyDown(TObject*, WORD& key, TShiftState shift) {
    TQuickBtn* colorButton = ColorButtonFor(shift);
    const TColor latestColor = RecentColors().front().Color;
    switch (key) {
        case VK_RETURN: SetModalResult(mrOk); break;
        case VK_F2:
            if (colorButton) SetButtonColor(RandomColor(), *colorButton);
            break;
        case VK_F3:
            if (colorButton && latestColor != 0) SetButtonColor(latestColor, *colorButton);
            break;
        case VK_F5: NameAfterIcon(); break;
        default: return;
    }
    key = 0;
}

// Units

void TNameEditForm::OfferUnit(TEventType unit) {
    const TUnitLabel& label = kUnitLabels[unit - etDecibels];
    CustomEventTypeBtn->SetTag(unit);
    CustomEventTypeBtn->SetCaption(gettext(label.Short));
    CustomEventTypeBtn->SetHint(gettext(L"|Type in value as:") + L" " + gettext(label.Long));
    DefaultEventTypeBtn->SetVisible(unit != etValue);
    // etValue has no normalized alternative, so one button is left and half the width is enough.
    // The width is halved in place, so a second call on the same form would halve it again.
    if (unit == etValue) TypeInOptionsPanel->SetWidth(TypeInOptionsPanel->Width() / 2);
    TypeInOptionsPanel->Show();
    SetEventType(FRequest.ResetEventType && unit != etValue ? etNormalized : unit);
}

void TNameEditForm::SetEventType(TEventType unit) {
    FEventType = unit;
    // Compares tags, so OfferUnit has to set the custom button's tag before it calls this.
    for (TQuickBtn* button : {CustomEventTypeBtn, DefaultEventTypeBtn}) button->SetDown(button->Tag() == unit);
}

void TNameEditForm::EventTypeBtnClick(TObject* sender) {
    const auto unit = TEventType(static_cast<TQuickBtn*>(sender)->Tag());
    if (unit == FEventType) return;
    SetEventType(unit);
    if (!FRequest.Convert) return;

    std::wstring text = NameEdit->Text();
    // Towards etNormalized, the number starts at 0 and whatever Convert leaves in it is shown.
    // Towards the custom unit, the typed text is parsed, with 0 for text that is no number, and
    // Convert's text is shown.
    double value = unit == etNormalized ? 0 : ParseFloat(text).value_or(0);
    // A number above 1 is read as a percentage: "75" becomes 0.75, while "0.75" and "1" stay as
    // they are.
    if (value > 1) value /= 100;
    FRequest.Convert(FRequest.Context, unit, value, text);
    ShowText(unit == etNormalized ? ToWide(fmt::format("{:.15G}", value)) : text);
}

// Colours

TColor TNameEditForm::ColorOf(const TQuickBtn& button) const { return FColors[&button == Color2Btn]; }

// The comparison with Color2Btn gives index 0 or 1 into FColors. The full colour is kept there
// because the button gets it without alpha, so ColorOf must read the array and not the button.
void TNameEditForm::StoreColor(TColor color, TQuickBtn& button) {
    FColors[&button == Color2Btn] = color;
    // With its alpha, a very dark red would pass for a system colour.
    button.SetColor(WithAlpha(color, 0));
}

// The selection takes the hue and saturation of the colour but a fixed luminance, so it stays
// equally dark for pale and deep colours. With two buttons, the last one set this way decides the
// tint.
void TNameEditForm::SetButtonColor(TColor color, TQuickBtn& button) {
    StoreColor(color, button);
    const THLS shade = ColorToHLS(color);
    NameEdit->SetSelColor(Opaque(HLSToColor(shade.H, kSelectionLuminance, shade.S)));
    NameEdit->Invalidate();
}

// RandomColor picks by position, so the order matters: 2 captions, 10 recent slots, then 525
// presets. An empty slot repeats the first button's colour, which is why Load stores the colours
// before it calls this.
void TNameEditForm::BuildColorMenu() {
    TMenuItem& items = *ColMenu->Items();
    for (const wchar_t* caption : {L"More colors...", L"Random color"}) InsertQuickMenuItem(items, -1, caption);
    for (int slot = 0; slot < kRecentCount; ++slot) {
        TColor color = RecentColors()[slot].Color;
        if (slot == kRecentCount - 1 && FRequest.DefaultColor != 0) color = FRequest.DefaultColor;
        InsertQuickMenuItem(items, -1, {})->SetTag(WithAlpha(color != 0 ? color : ColorOf(*Color1Btn), 0));
    }
    for (int index = 0; index < kPresetCount; ++index) {
        InsertQuickMenuItem(items, -1, {})->SetTag(WithAlpha(NamePresetColor(index), 0));
    }
}

/// Any colour of the menu from the eleventh on: the two oldest recent ones, the default standing in for the last, or a
/// preset.
TColor TNameEditForm::RandomColor() const {
    // Skips the 2 captions and recent slots 0 to 7. Of the 537 entries, 527 remain to draw from.
    // Fewer than 11 entries would leave nothing, so the menu must be built first.
    constexpr int kFirstDrawn = 10;
    const auto& items = ColMenu->Items()->Items();
    const int index = kFirstDrawn + LookRandom().Below(int(items.size()) - kFirstDrawn);
    return TColor(items[index]->Tag());
}

// Shift means the second button only if that is visible; otherwise it is ignored. The result is
// null when the first button is hidden and Shift does not lead to the second, so callers must
// check it.
TQuickBtn* TNameEditForm::ColorButtonFor(TShiftState shift) const {
    if (Color2Btn->Visible() && shift.Has(ssShift)) return Color2Btn;
    return Color1Btn->Visible() ? Color1Btn : nullptr;
}

void TNameEditForm::Color1BtnMouseDown(TObject*, TMouseButton button, TShiftState shift, int, int) {
    PressColorButton(*Color1Btn, button, shift);
}

void TNameEditForm::Color2BtnMouseDown(TObject*, TMouseButton button, TShiftState shift, int, int) {
    PressColorButton(*Color2Btn, button, shift);
}

// Left or middle opens the selector at the form's right edge, right draws a random colour, and
// Shift with right copies the other button's colour if that button is visible. The copy goes
// through StoreColor, so it leaves the selection's tint alone.
void TNameEditForm::PressColorButton(TQuickBtn& pressed, TMouseButton button, TShiftState shift) {
    const TQuickBtn& other = &pressed == Color1Btn ? *Color2Btn : *Color1Btn;
    if (button == mbLeft || button == mbMiddle) {
        if (const auto color = SelectColor(ColorOf(pressed), {Left() + Width(), Top()}))
            SetButtonColor(*color, pressed);
    } else if (button == mbRight && !shift.Has(ssShift)) {
        SetButtonColor(RandomColor(), pressed);
    } else if (button == mbRight && other.Visible()) {
        StoreColor(ColorOf(other), pressed);
    }
}
