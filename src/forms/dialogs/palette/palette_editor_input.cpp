// What the buttons, wheels, keys and panels do.
#include "base/translation/gettext.h"
#include "controls/button/quick_button.h"
#include "controls/paint_box.h"
#include "controls/wheel/digit_wheel.h"
#include "controls/wheel/random_look.h"
#include "forms/dialogs/color_stock.h"
#include "forms/dialogs/name_editor.h"
#include "forms/dialogs/palette/palette_editor.h"
#include "platform/core/scoped_value.h"
#include "platform/core/text.h"

namespace {

// What `HistoryColor` hands out for a recent slot that holds 0, both to its painters and to a
// click or a digit key.
constexpr TPixelColor kEmptySlotColor = 0x808080;
constexpr int kHistoryColumns = 5;
constexpr int kRandomShades = 120;

// The sender must be a component: the cast is unchecked. The handlers shared by several buttons,
// wheels or menu items use the tag to tell them apart.
std::intptr_t TagOf(TObject* sender) { return static_cast<TComponent*>(sender)->Tag(); }
TSize SizeOf(const TControl& control) { return {control.Width(), control.Height()}; }
void ShowHand(TControl& panel, bool show) { panel.SetCursor(show ? crHandPoint : crDefault); }

/// Hands the default colour on, so that the default button still has it afterwards.
bool Prompt(const std::wstring& caption, std::wstring& text) {
    return ShowNameEditor(kAtCursor, kAtCursor, caption, text, 0, {}, NameEditDefaultColor);
}

// Covers the main row and the numeric pad, so '7' and VK_NUMPAD7 both give 7. The result is used
// directly as a slot of the recent colours.
std::optional<int> DigitOfKey(WORD key) {
    if (key >= '0' && key <= '9') return key - '0';
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return key - VK_NUMPAD0;
    return std::nullopt;
}

}  // namespace

// Buttons

void TPaletteEditorForm::CircleBtnClick(TObject* sender) { SetEditorMode(TPaletteEditorMode(TagOf(sender))); }

// The mode items of the menu carry the same tags as the mode buttons, so the click can be passed
// on with its sender.
void TPaletteEditorForm::ModeCircleClick(TObject* sender) { CircleBtnClick(sender); }

void TPaletteEditorForm::SnapBtnClick(TObject*) {
    // `PaletteSnap` outlives the dialog, and `HuePicker` copies it into each picker it builds. It
    // must therefore be set before the map is rebuilt and the current colour is snapped.
    PaletteSnap = SnapBtn->Down();
    BuildHueMap();
    SnapHueSat();
    UpdateControls();
}

void TPaletteEditorForm::ModeSafeColoursClick(TObject* sender) {
    // The menu's item stands for the button.
    if (sender == FSafeLockItem) SafeLockBtn->SetDown(!SafeLockBtn->Down());
    // Read from the button in both cases: a click has already toggled it, and a menu choice has
    // just flipped it above.
    FSafeLock = SafeLockBtn->Down();
    if (FSafeLock) {
        // The presets are not held to the safe ranges: the lock only comes into force with a picker.
        if (FEditorMode != pemPresets) FCurrent.ClampToSafe();
    } else {
        // Unlocking puts the luminance back to the middle, whatever it was before, and keeps hue
        // and saturation.
        FCurrent.Luminance = 0.5f;
    }
    Commit(FCurrent.ColorOfHLS());
    SetSafeLock(FSafeLock);
}

void TPaletteEditorForm::RandomiseBtnClick(TObject*) {
    TRandom& random = LookRandom();
    const auto fraction = [&](int steps) { return float(random.Below(steps)) / float(steps); };
    // With the lock on, the draw is one of the safe presets. Otherwise hue falls on a whole
    // degree, and the other two on 120ths: a draw of 60 gives 0.5. The braces fix the order of the
    // three draws.
    FCurrent.SetHLS(FSafeLock ? PresetColor(random.Below(kPresetCount), true).Shade
                              : THLS{fraction(kDegreesPerTurn), fraction(kRandomShades), fraction(kRandomShades)});
    CommitFromHLS();
}

void TPaletteEditorForm::TypeInBtnClick(TObject*) {
    // The box opens with the current colour. Cancelling it, or typing something that does not
    // parse, leaves the entry as it was.
    std::wstring text = FormatHexColor(FCurrent.Color);
    if (!Prompt(L"#RRGGBB Value", text)) return;
    if (const auto color = ParseTypedColor(text)) CommitPickedColor(*color);
}

void TPaletteEditorForm::DefaultBtnClick(TObject*) {
    // The whole current colour is replaced, not just its shade. The D key arrives here too, by way
    // of `FormKeyDown`.
    FCurrent = TStoredColor::Of(DefaultEntryColor());
    Commit(FCurrent.ColorOfHLS());
}

void TPaletteEditorForm::CopyToLastBtnClick(TObject* sender) {
    // Serves the three gradient buttons, which are shown only for a gradient; indices 0 and 1 need
    // its two entries to exist. The default case is the exchange.
    switch (TagOf(sender)) {
        case gtCopyToLast: FPalette[1] = FPalette[0]; break;
        case gtCopyToFirst: FPalette[0] = FPalette[1]; break;
        default: std::swap(FPalette[0], FPalette[1]);
    }
    // Snapping is off while `SelectEntry` runs, so that the copied ends keep their exact colours.
    // The user's setting comes back when the scope ends, so this has to stand before the call.
    const TScopedValue exact(PaletteSnap, false);
    SelectEntry(FCurIndex);
}

void TPaletteEditorForm::ResetBtnClick(TObject*) {
    // `FInitialPalette` must be as long as `FPalette`, since one index serves both. Selecting the
    // entry again brings the controls in line with the restored colour.
    FPalette[FCurIndex] = FInitialPalette[FCurIndex];
    SelectEntry(FCurIndex);
}

void TPaletteEditorForm::ResetAllBtnClick(TObject*) {
    FPalette = FInitialPalette;
    // The selection stays where it was; the index remains valid because both palettes have the
    // same length.
    SelectEntry(FCurIndex);
}

// Wheels and keys

void TPaletteEditorForm::HueSelectorChange(TObject* sender) {
    const int value = static_cast<TVectorDigiWheel*>(sender)->Value();
    switch (TagOf(sender)) {
        case wtHue:
            // The wheel runs against the hue. At 359 it gives 240 degrees, at 239 it gives 0, and
            // at 0 it gives 599 % 360 = 239. As the wheel stops at `kMaxHue`, the sum cannot go
            // negative before the remainder is taken.
            FCurrent.Hue = float((kMaxHue - value + kHueAtTop) % kDegreesPerTurn) / kDegreesPerTurn;
            return CommitFromHLS();
        case wtSaturation: FCurrent.Saturation = float(value) / kMaxShade; return CommitFromHLS();
        case wtLuminance: FCurrent.Luminance = float(value) / kMaxShade; return CommitFromHLS();
        case wtRed: FCurrent.Red = value; break;
        case wtGreen: FCurrent.Green = value; break;
        default: FCurrent.Blue = value;
    }
    // A channel wheel changes one of red, green and blue, so hue, luminance and saturation are
    // worked out anew from the three.
    FCurrent = TStoredColor::Of(FCurrent.ColorOfChannels());
    // Without the lock the channels are committed as they stand, so the colour does not shift by a
    // round trip through the shade. With it, the new shade goes the same way as one set by the
    // shade wheels.
    FSafeLock ? CommitFromHLS() : Commit(FCurrent.Color);
}

void TPaletteEditorForm::HueSelectorMouseDown(TObject* sender, TMouseButton button, TShiftState, int, int) {
    // A right click lets the user type the value; other buttons are left to the wheel itself.
    if (button != mbRight) return;
    auto& wheel = *static_cast<TVectorDigiWheel*>(sender);
    std::wstring text = std::to_wstring(wheel.Value());
    if (Prompt(FormatText(gettext(L"Set %s"), {gettext(kWheelNames[wheel.Tag()])}), text)) {
        // Text that is not a number becomes -1 and fails the same range test as a negative one. On
        // the saturation wheel, 240 is taken and 241 is dropped without a message.
        const int value = ParseInt(text).value_or(-1);
        if (value >= 0 && value <= wheel.Max()) wheel.SetValueEx(value, true);
    }
    // Done whether the prompt was accepted or cancelled, since the press that opened it has been
    // dealt with here.
    wheel.IgnoreNextPress();
}

void TPaletteEditorForm::FormKeyDown(TObject*, WORD& key, TShiftState) {
    // Digits belong to a wheel that is held.
    if (dynamic_cast<TVectorDigiWheel*>(GetCaptureControl())) return;

    if (key == 'D') {
        DefaultBtnClick(this);
    } else if (const auto digit = DigitOfKey(key)) {
        // Digit 0 takes slot 0, and so on. An empty slot gives its grey.
        CommitPickedColor(HistoryColor(*digit));
    } else {
        return;
    }
    // Zero marks the key as used. Other keys have returned above with their value intact, so Enter
    // can still reach the accept button.
    key = 0;
}

// The pickers

THuePicker TPaletteEditorForm::HuePicker() const {
    // Built afresh for each question from the present mode, snap and lock, so there is no copy to
    // keep up to date. The width serves as the size of both sides: the panel must stay square.
    return {.Metrics = Metrics(),
            .Mode = FEditorMode,
            .Size = HuePanel->Width(),
            .Margin = Metrics().ScaleInt(THuePicker::kMargin),
            .Snap = PaletteSnap,
            .SafeLock = FSafeLock};
}

TLuminanceStrip TPaletteEditorForm::LuminanceStrip() const { return {Metrics(), LuminancePanel->Height()}; }

TPresetGrid TPaletteEditorForm::PresetGrid() const { return {Metrics(), SizeOf(*PresetsPanel)}; }

void TPaletteEditorForm::HuePanelMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    if (button != mbLeft || !HuePicker().Contains({x, y}, Metrics().ScaleInt(3))) return;
    // The move handler ignores the pointer unless this is set, so it comes first; the press itself
    // then picks a colour.
    FDragKind = TDragTarget::Hue;
    HuePanelMouseMove(sender, shift, x, y);
}

void TPaletteEditorForm::HuePanelMouseMove(TObject*, TShiftState, int x, int y) {
    ShowHand(*HuePanel, HuePicker().Contains({x, y}));
    if (FDragKind != TDragTarget::Hue) return;
    // Once a drag has begun, the pointer is not tested again, so `Pick` also gets points outside
    // the picker.
    HuePicker().Pick({x, y}, FCurrent);
    CommitFromHLS();
}

void TPaletteEditorForm::LuminancePanelMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x,
                                                 int y) {
    if (button != mbLeft || !LuminanceStrip().Bounds().Contains(TPoint{x, y})) return;
    FDragKind = TDragTarget::Luminance;
    LuminancePanelMouseMove(sender, shift, x, y);
}

void TPaletteEditorForm::LuminancePanelMouseMove(TObject*, TShiftState, int x, int y) {
    ShowHand(*LuminancePanel, LuminanceStrip().Bounds().Contains(TPoint{x, y}));
    if (FDragKind != TDragTarget::Luminance) return;
    // Only the height counts during a drag; the pointer may leave the strip sideways.
    FCurrent.Luminance = LuminanceStrip().LuminanceAt(y);
    CommitFromHLS();
}

void TPaletteEditorForm::PresetsPanelMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    if (button != mbLeft) return;
    // A press between two presets also starts a drag; nothing changes until the pointer reaches a
    // preset.
    FDragKind = TDragTarget::Presets;
    PresetsPanelMouseMove(sender, shift, x, y);
}

void TPaletteEditorForm::PresetsPanelMouseMove(TObject*, TShiftState, int x, int y) {
    const std::optional<int> index = PresetGrid().PresetAt({x, y});
    if (FDragKind != TDragTarget::Presets || !index) return;
    const TPresetColor preset = PresetColor(*index, false);
    FCurrent.SetHLS(preset.Shade);
    Constrain();
    // Commits the preset's own colour, not one computed from the shade that was just constrained.
    Commit(preset.Color);
}

void TPaletteEditorForm::HuePanelMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    // The release of whichever button ends the drag.
    FDragKind = TDragTarget::None;
}

void TPaletteEditorForm::LuminancePanelMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    FDragKind = TDragTarget::None;
}

void TPaletteEditorForm::PresetsPanelMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    FDragKind = TDragTarget::None;
}

// The swatches

TCellGrid TPaletteEditorForm::HistoryGrid() const {
    // The rows are a whole division: 10 colours make two rows of 5. A count that is no multiple of
    // 5 would lose its last, partial row.
    return {SizeOf(*HistoryPanel), kHistoryColumns, kRecentCount / kHistoryColumns, kRecentCount};
}

int TPaletteEditorForm::HistoryCellAt(TPoint point) const {
    return HistoryGrid().CellAt(point, Metrics().ScaleInt(kCellGap));
}

TPixelColor TPaletteEditorForm::HistoryColor(int slot) {
    const TColor color = RecentColors()[slot].Color;
    // Recent colours are colour values, with red in the lowest byte; pixels have red and blue the
    // other way round. A stored 0 means an empty slot.
    return color != 0 ? SwapRedBlue(color) : kEmptySlotColor;
}

void TPaletteEditorForm::HistoryPanelMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y) {
    const int slot = HistoryCellAt({x, y});
    if (button == mbLeft && slot >= 0) CommitPickedColor(HistoryColor(slot));
}

void TPaletteEditorForm::HistoryPanelMouseMove(TObject*, TShiftState, int x, int y) {
    ShowHand(*HistoryPanel, HistoryCellAt({x, y}) >= 0);
}

TCellGrid TPaletteEditorForm::PaletteGrid() const {
    return TCellGrid::ForPalette(SizeOf(*PalettePanel), PaletteCount());
}

TRect TPaletteEditorForm::GradientCell(int index) const {
    const int width = PalettePanel->Width() / 5;
    // The two ends take a fifth of the width each. In a panel 256 wide they are 51 wide and start
    // at 0 and at 256 - 51 - 1 = 204.
    return TRect::FromSize(index == 0 ? 0 : PalettePanel->Width() - width - 1, 0, width, PalettePanel->Height());
}

int TPaletteEditorForm::PaletteCellAt(TPoint point) const {
    // Answers a negative number for a miss, as the gradient's branch does between its two ends.
    if (!IsGradient()) return PaletteGrid().CellAt(point, Metrics().ScaleInt(2 * kCellGap));
    return GradientCell(0).Contains(point) ? 0 : GradientCell(1).Contains(point) ? 1 : -1;
}

void TPaletteEditorForm::PalettePanelMouseDown(TObject*, TMouseButton, TShiftState, int x, int y) {
    const int cell = PaletteCellAt({x, y});
    // A press between the ends of a gradient keeps the current end. In a palette, a miss passes
    // its negative index on to `SelectEntry`.
    SelectEntry(cell < 0 && IsGradient() ? FCurIndex : cell);
}

void TPaletteEditorForm::PalettePanelMouseMove(TObject*, TShiftState, int x, int y) {
    ShowHand(*PalettePanel, PaletteCellAt({x, y}) >= 0);
}

void TPaletteEditorForm::ColorPanelMouseDown(TObject*, TMouseButton button, TShiftState, int, int) {
    if (button != mbLeft) return;
    // Clamps whether or not the lock is on, and does not turn it on.
    FCurrent.ClampToSafe();
    Commit(FCurrent.ColorOfHLS());
}

// Serves several panels. The first press of the double click has already picked its colour, so
// that colour is the one accepted.
void TPaletteEditorForm::ColorPanelDblClick(TObject*) { SetModalResult(mrOk); }
