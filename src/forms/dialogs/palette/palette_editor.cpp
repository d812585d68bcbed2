// The entries: how they come in and go out, and the ways in which the current one changes.
#include "forms/dialogs/palette/palette_editor.h"

#include "controls/button/quick_button.h"
#include "controls/paint_box.h"
#include "controls/panel/vector_panel.h"
#include "controls/wheel/digit_wheel.h"
#include "forms/dialogs/color_stock.h"
#include "forms/menu/popup_menu.h"

namespace {

constexpr TPixelColor kPlainDefaultColor = 0x485156;
/// With fewer entries it is no palette, and has no defaults of its own.
constexpr int kLeastEntriesWithDefaults = 3;

TStoredColor EntryOf(TColor color) { return TStoredColor::Of(SwapRedBlue(color)); }
TColor ColorOf(const TStoredColor& entry) { return Opaque(SwapRedBlue(entry.Color)); }

}  // namespace

bool TPaletteEditorForm::Execute() {
    LoadEntries();
    if (FPalette.empty()) return false;
    if (ShowModal() != mrOk) return false;

    ReturnEntries();
    return true;
}

void TPaletteEditorForm::FormShow(TObject*) {
    PrepareFonts();
    BuildModeGlyphs();
    ArrangeForMode();
    SetEditorMode(PaletteEditorMode);
    SetSafeLock(PaletteSafeLock);
    PlaceOnScreen();
}

// The entries

void TPaletteEditorForm::LoadEntries() {
    FCurIndex = 0;
    if (IsColorSelector()) {
        FPalette = {EntryOf(EditColor)};
    } else if (IsGradient()) {
        FPalette = {EntryOf(GradColor1), EntryOf(GradColor2)};
    } else {
        FPalette.assign(PaletteStrings.Count(), {});
        for (int index = 0; index < PaletteCount(); ++index) {
            if (const auto color = ParsePaletteLine(PaletteStrings[index])) FPalette[index] = TStoredColor::Of(*color);
            if (ColorOf(FPalette[index]) == Opaque(EditColor)) FCurIndex = index;
        }
    }
    FInitialPalette = FPalette;
}

void TPaletteEditorForm::ReturnEntries() {
    WritePaletteStrings();
    if (IsGradient()) {
        GradColor1 = ColorOf(FPalette[0]);
        GradColor2 = ColorOf(FPalette[1]);
        for (const TColor color : {GradColor2, GradColor1}) PushRecent(RecentColors(), {.Color = color});
    } else {
        EditColor = ColorOf(FPalette[FCurIndex]);
        PushRecent(RecentColors(), {.Color = EditColor});
    }
}

void TPaletteEditorForm::WritePaletteStrings() {
    PaletteStrings.Clear();
    for (int index = 0; index < PaletteCount(); ++index)
        PaletteStrings.Add(FormatPaletteLine(index, FPalette[index].Color));
}

void TPaletteEditorForm::SelectEntry(int index) {
    if (index < 0 || index >= PaletteCount()) return;
    FCurIndex = index;
    FCurrent = FPalette[index];
    SnapHueSat();

    HueSelector->SetDefaultValue(Round(kMaxHue * ColorToHLS(SwapRedBlue(FCurrent.Color)).H));
    SaturationSelector->SetDefaultValue(Round(kMaxShade * FCurrent.Saturation));
    LuminanceSelector->SetDefaultValue(Round(kMaxShade * FCurrent.Luminance));
    RedSelector->SetDefaultValue(FCurrent.Red);
    GreenSelector->SetDefaultValue(FCurrent.Green);
    BlueSelector->SetDefaultValue(FCurrent.Blue);
    UpdateControls();
}

void TPaletteEditorForm::UpdateControls() {
    // Snapped hues lie on half degrees, where the error of a float would decide which way they round: so this rounds
    // to thousandths of a degree first.
    const int degrees = Round(Round(kDegreesPerTurn * 1000.0 * FCurrent.Hue) / 1000.0);
    HueSelector->SetValue(kMaxHue - (degrees + kDegreesPerTurn - kHueAtTop) % kDegreesPerTurn);
    SaturationSelector->SetValue(Round(kMaxShade * FCurrent.Saturation));
    LuminanceSelector->SetValue(Round(kMaxShade * FCurrent.Luminance));
    RedSelector->SetValue(FCurrent.Red);
    GreenSelector->SetValue(FCurrent.Green);
    BlueSelector->SetValue(FCurrent.Blue);
    SafeLockBtn->SetDown(FSafeLock);
    ColorPropertiesBox->Invalidate();
    PaletteBox->Invalidate();
}

// Changing the current one

void TPaletteEditorForm::SnapHueSat() {
    if (PaletteSnap) FCurrent.SnapHueSat(FEditorMode);
}

void TPaletteEditorForm::Constrain() {
    if (FSafeLock) FCurrent.ClampToSafe();
    SnapHueSat();
}

/// Hue, saturation and luminance stay as they are.
void TPaletteEditorForm::Commit(TPixelColor color) {
    FCurrent.SetColor(color);
    FPalette[FCurIndex] = FCurrent;
    UpdateControls();
}

void TPaletteEditorForm::CommitFromHLS() {
    Constrain();
    Commit(FCurrent.ColorOfHLS());
}

/// The entry gets exactly this colour; only the pickers show it snapped and safe.
void TPaletteEditorForm::CommitPickedColor(TPixelColor color) {
    FCurrent = TStoredColor::Of(color);
    Constrain();
    Commit(color);
}

void TPaletteEditorForm::SetSafeLock(bool lock) {
    FSafeLock = PaletteSafeLock = lock;
    FSafeLockItem->SetChecked(lock);
    BuildHueMap();
    SelectEntry(FCurIndex);
}

void TPaletteEditorForm::SetEditorMode(TPaletteEditorMode mode) {
    FEditorMode = PaletteEditorMode = mode;
    for (TQuickBtn* button : {CircleBtn, BoxBtn, PresetBtn}) button->SetDown(button->Tag() == mode);
    for (TMenuItem* item : OptionsPopup->Items()->Items()) {
        if (item->RadioItem()) item->SetChecked(item->Tag() == mode);
    }
    for (TControl* control : std::initializer_list<TControl*>{HuePanel, LuminancePanel, SnapBtn, SafeLockBtn}) {
        control->SetVisible(mode != pemPresets);
    }
    PresetsPanel->SetVisible(mode == pemPresets);
    BuildHueMap();
    ColorPropertiesBox->Invalidate();
}

TPixelColor TPaletteEditorForm::DefaultEntryColor() const {
    const bool hasOwn = PaletteCount() >= kLeastEntriesWithDefaults && FCurIndex < std::ssize(DefaultColors);
    if (hasOwn) return SwapRedBlue(DefaultColors[FCurIndex]);
    return NameEditDefaultColor != 0 ? SwapRedBlue(NameEditDefaultColor) : kPlainDefaultColor;
}
