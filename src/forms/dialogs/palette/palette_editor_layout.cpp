// The controls, and where they lie in each mode.
#include "base/font/glyph_codes.h"
#include "base/translation/component_translation.h"
#include "base/translation/gettext.h"
#include "controls/button/quick_button.h"
#include "controls/label.h"
#include "controls/paint_box.h"
#include "controls/panel/vector_panel.h"
#include "controls/wheel/digit_wheel.h"
#include "forms/dialogs/palette/palette_editor.h"
#include "forms/file_dialogs/fav_dialog.h"
#include "forms/menu/menu_builders.h"
#include "forms/menu/popup_menu.h"

namespace {

using Self = TPaletteEditorForm;

// In design pixels, like the places given in the description. The right-hand box and the bottom
// row end at 641 and 642, which leaves a margin of about 10.
constexpr TSize kFormSize{652, 538};
constexpr int kMaxChannel = 255;

// These are colour values, with red in the lowest byte: `kLockColor`, 0x40BCFF, has red FF, green
// BC and blue 40, an amber.
constexpr TColor kFormColor = 0x5C564D;
constexpr TColor kBoxColor = 0x4B453C;
constexpr TColor kToolColor = 0x47423A;
constexpr TColor kCommandColor = 0x3B3731;
constexpr TColor kWheelColor = 0x433C72;
constexpr TColor kModeColor = 0x535BFF;
constexpr TColor kSnapColor = 0xA3E47A;
constexpr TColor kLockColor = 0x40BCFF;
constexpr TColor kTextColor = 0xC3BFB9;
constexpr TColor kValueColor = 0xF5F0E7;

void SetFont(TQuickFont& font, const std::wstring& name, TColor color = kTextColor) {
    font.SetName(name);
    font.SetColor(color);
}

// The base look of the tools and of the bottom row. Callers that want other corners or further
// options set them afterwards, or they would be overwritten here.
void MakePushButton(TQuickBtn& button, TColor color) {
    button.SetStayDown(false);
    button.SetStyle(FS_Sober);
    button.SetOptions(tbBorder | tbTransparent | tbShowPressed);
    button.SetAllCorners(BC_Rounded_Light);
    button.SetFXType(FX_Blend);
    button.SetColor(color);
}

/// Without a frame: its caption lights up in `color` while it is down.
void MakeSwitch(TQuickBtn& button, TColor color) {
    // The button holds its state between clicks; `SnapBtnClick` and `ModeSafeColoursClick` read
    // the new state from `Down`.
    button.SetStayDown(true);
    button.SetStyle(FS_VectorTransparent);
    // Replaces the options that `AddTool` gave the button, so an extra one, such as `tbNoRelease`
    // for the modes, has to be added after this call.
    button.SetOptions(tbTransparent | tbHighlight | tbDirectClick | tbTextCenterGlyph);
    button.SetFXType(FX_None);
    button.SetColor(color);
    button.SetExtraColor(color);
}

}  // namespace

void TPaletteEditorForm::AfterConstruction() {
    TMVBaseVectorForm::AfterConstruction();
    // The description is written in design pixels. The code that arranges the modes later works on
    // the controls' actual bounds, and so scales its own constants through `Metrics`.
    ApplyMainDispMetrics(*this);
}

void TPaletteEditorForm::FormCreate(TObject*) {
    // Translates the described texts once. Captions that are set later, when the dialog is
    // arranged for its mode, have to go through `gettext` themselves.
    TranslateComponent(this);
    // The two switches start as the user left them in the last dialog.
    SnapBtn->SetDown(PaletteSnap);
    SafeLockBtn->SetDown(PaletteSafeLock);
    // Set after the translation, and replaces the glyph from the description.
    DropperBtn->SetCaption({kGlyphScreenDropper});
    DropperBtn->Hide();
}

// Description

void TPaletteEditorForm::Describe() {
    // The base comes first, because `NewCaption` is used below. Controls for all three uses are
    // made here, as `EditOptions` may not be set yet; `FormShow` later hides and moves what the
    // chosen use does not need.
    TMVBaseVectorForm::Describe();
    SetClientSize(kFormSize.Width, kFormSize.Height);
    SetColor(kFormColor);
    SetCaption(L"Palette editor");
    // Lets the form see keys before the focused control does, which the D and digit shortcuts in
    // `FormKeyDown` depend on.
    SetKeyPreview(true);
    // Without an alignment the caption keeps the bounds that `ArrangeForMode` gives it.
    NewCaption->SetAlign(alNone);
    OnCreate = Bind<&Self::FormCreate>(this);
    OnShow = Bind<&Self::FormShow>(this);
    OnKeyDown = Bind<&Self::FormKeyDown>(this);

    DescribePaletteBox();
    // Must exist before the four calls for its contents, which take it as their parent.
    ColorPropertiesBox = AddBox(L"ColorPropertiesBox", {312, 30, 329, 456});
    DescribeModeButtons();
    DescribePickers();
    DescribeTools();
    DescribeWheels();
    DescribeBottomRow();
    DescribeOptionsPopup();
    SaveDialog = Create<TFavSaveDialog>(this);
    SaveDialog->SetName(L"SaveDialog");
}

void TPaletteEditorForm::DescribePaletteBox() {
    PaletteBox = AddBox(L"PaletteBox", {9, 30, 287, 456});
    PaletteBox->SetCaption(L"Palette");
    PalettePanel = AddPanel(L"PalettePanel", *PaletteBox, {15, 39, 256, 402}, L"|Current palette",
                            Bind<&Self::PalettePanelPaint>(this));
    PalettePanel->OnMouseDown = Bind<&Self::PalettePanelMouseDown>(this);
    PalettePanel->OnMouseMove = Bind<&Self::PalettePanelMouseMove>(this);

    const auto add = [&](const wchar_t* name, TGradientTag tag, const TPlace& place, const std::wstring& glyphs,
                         const wchar_t* hint) {
        TQuickBtn* button = AddTool(name, *PaletteBox, place, glyphs, hint, Bind<&Self::CopyToLastBtnClick>(this));
        // The three share one click handler, which chooses between copying and swapping by this
        // tag.
        button->SetTag(tag);
        // A whole palette has no use for these; `ArrangeGradient` shows them.
        button->Hide();
        return button;
    };
    // The places here are provisional: `ArrangeGradient` moves the three below the shortened
    // panel. It keeps their heights, and the width of the exchange button.
    CopyToLastBtn =
        add(L"CopyToLastBtn", gtCopyToLast, {28, 147, 30, 29}, {kGlyphArrowRight}, L"|Copy first color to last");
    ExchangeBtn = add(L"ExchangeBtn", gtExchange, {144, 147, 45, 29}, {kGlyphArrowLeft, L' ', kGlyphArrowRight},
                      L"|Swap gradient colors");
    CopyToFirstBtn =
        add(L"CopyToFirstBtn", gtCopyToFirst, {228, 147, 30, 29}, {kGlyphArrowLeft}, L"|Copy last color to first");
}

void TPaletteEditorForm::DescribeModeButtons() {
    TWinControl& box = *ColorPropertiesBox;
    const auto addMode = [&](const wchar_t* name, TPaletteEditorMode mode, const wchar_t* hint) {
        // The mode's value is also its column, in steps of 29: value 1 lies at 8 + 29 = 37. The
        // caption is empty because `CircleBtnPaintCaption` draws the picture.
        TQuickBtn* button = AddTool(name, box, {8 + 29 * mode, 9, 29, 29}, {}, hint, Bind<&Self::CircleBtnClick>(this));
        MakeSwitch(*button, kModeColor);
        // Clicking the mode that is already on must not release it, or no mode would appear
        // chosen.
        button->SetOption(tbNoRelease, true);
        // `CircleBtnClick` casts this back to the mode.
        button->SetTag(mode);
        button->OnPaintCaption = Bind<&Self::CircleBtnPaintCaption>(this);
        return button;
    };
    CircleBtn = addMode(L"CircleBtn", pemCircle, L"|Hue circle");
    BoxBtn = addMode(L"BoxBtn", pemBox, L"|Hue box");
    PresetBtn = addMode(L"PresetBtn", pemPresets, L"|Preset colors");

    SnapBtn = AddTool(L"SnapBtn", box, {264, 10, 26, 25}, {kGlyphSnap}, L"|Snap hue/saturation",
                      Bind<&Self::SnapBtnClick>(this));
    MakeSwitch(*SnapBtn, kSnapColor);
    // Its click handler also serves the menu's item for the lock, and tells the two apart by the
    // sender.
    SafeLockBtn = AddTool(L"SafeLockBtn", box, {291, 10, 26, 25}, {kGlyphPadlock}, L"|Lock to safe colors",
                          Bind<&Self::ModeSafeColoursClick>(this));
    MakeSwitch(*SafeLockBtn, kLockColor);
}

void TPaletteEditorForm::DescribePickers() {
    TWinControl& box = *ColorPropertiesBox;
    // Square, as `HuePicker` takes the width for both sides.
    HuePanel = AddPanel(L"HuePanel", box, {11, 39, 256, 256}, L"|Set hue/saturation", Bind<&Self::HuePanelPaint>(this));
    HuePanel->OnMouseDown = Bind<&Self::HuePanelMouseDown>(this);
    HuePanel->OnMouseMove = Bind<&Self::HuePanelMouseMove>(this);

    LuminancePanel =
        AddPanel(L"LuminancePanel", box, {293, 39, 36, 256}, L"|Set luminance", Bind<&Self::LuminancePanelPaint>(this));
    LuminancePanel->OnMouseDown = Bind<&Self::LuminancePanelMouseDown>(this);
    LuminancePanel->OnMouseMove = Bind<&Self::LuminancePanelMouseMove>(this);

    // Shares its area with the hue and luminance panels: it spans 17 to 314, they span 11 to 267
    // and 293 to 329. The two sets are therefore alternatives, to be shown one at a time.
    PresetsPanel = AddPanel(L"PresetsPanel", box, {17, 41, 297, 253}, L"|Choose from a preset list of colors",
                            Bind<&Self::PresetsPanelPaint>(this));
    PresetsPanel->OnMouseDown = Bind<&Self::PresetsPanelMouseDown>(this);
    PresetsPanel->OnMouseMove = Bind<&Self::PresetsPanelMouseMove>(this);

    HistoryPanel = AddPanel(L"HistoryPanel", box, {17, 305, 172, 41}, L"|Previously used colors",
                            Bind<&Self::HistoryPanelPaint>(this));
    HistoryPanel->OnMouseDown = Bind<&Self::HistoryPanelMouseDown>(this);
    HistoryPanel->OnMouseMove = Bind<&Self::HistoryPanelMouseMove>(this);

    // A click here clamps the colour to the safe ranges, and a double click also accepts the
    // dialog.
    ColorPanel = AddPanel(L"ColorPanel", box, {17, 359, 98, 82}, L"|Current color (click to make safe)",
                          Bind<&Self::ColorPanelPaint>(this));
    ColorPanel->OnMouseDown = Bind<&Self::ColorPanelMouseDown>(this);

    // These three panels can be dragged on, so they need the release to end the drag. The history
    // and colour panels act on the press alone.
    HuePanel->OnMouseUp = Bind<&Self::HuePanelMouseUp>(this);
    LuminancePanel->OnMouseUp = Bind<&Self::LuminancePanelMouseUp>(this);
    PresetsPanel->OnMouseUp = Bind<&Self::PresetsPanelMouseUp>(this);
    // The luminance strip is left out, so two quick presses there do not close the dialog.
    for (TControl* panel : {HuePanel, PresetsPanel, HistoryPanel, ColorPanel}) {
        panel->OnDblClick = Bind<&Self::ColorPanelDblClick>(this);
    }
}

void TPaletteEditorForm::DescribeTools() {
    TWinControl& box = *ColorPropertiesBox;
    RandomiseBtn = AddTool(L"RandomiseBtn", box, {226, 309, 32, 29}, {kGlyphDice}, L"|Random safe color",
                           Bind<&Self::RandomiseBtnClick>(this));
    TypeInBtn = AddTool(L"TypeInBtn", box, {256, 309, 30, 29}, L"#", L"|Type in HTML color value",
                        Bind<&Self::TypeInBtnClick>(this));
    DefaultBtn = AddTool(L"DefaultBtn", box, {284, 309, 30, 29}, L"D", L"|Apply default color",
                         Bind<&Self::DefaultBtnClick>(this));
    // Lies almost exactly over the randomise button, 228 to 258 against 226 to 258, so the two
    // cannot be shown together. It gets an empty click handler, and `FormCreate` hides it.
    DropperBtn =
        AddTool(L"DropperBtn", box, {228, 309, 30, 29}, {kGlyphDropper}, L"|Select color from current display", {});
    for (const auto& [button, height] : {std::pair{TypeInBtn, 16.0f}, {DefaultBtn, 13.0f}}) {
        // `AddTool` has given these buttons the glyph font. Their captions are plain characters,
        // so the style is put back to the default before name and height are set.
        button->QuickFont().AssignStyle(TQuickFont());
        button->QuickFont().SetName(L"Ariel");
        button->QuickFont().SetHeight(height);
    }

    // The three are one strip.
    RandomiseBtn->SetCorners({BC_Rounded_Light, BC_Square, BC_Square, BC_Rounded_Light});
    TypeInBtn->SetAllCorners(BC_Square);
    DefaultBtn->SetCorners({BC_Square, BC_Rounded_Light, BC_Rounded_Light, BC_Square});
}

void TPaletteEditorForm::DescribeWheels() {
    // The greatest values belong to the arithmetic in `HueSelectorChange`, which counts the hue
    // down from `kMaxHue` and divides the shades by `kMaxShade`. They also bound what can be typed
    // after a right click.
    HueSelector = AddWheel(wtHue, kMaxHue);
    SaturationSelector = AddWheel(wtSaturation, kMaxShade);
    LuminanceSelector = AddWheel(wtLuminance, kMaxShade);
    RedSelector = AddWheel(wtRed, kMaxChannel);
    GreenSelector = AddWheel(wtGreen, kMaxChannel);
    BlueSelector = AddWheel(wtBlue, kMaxChannel);
}

void TPaletteEditorForm::DescribeBottomRow() {
    const auto add = [&](const wchar_t* name, const TPlace& place, const wchar_t* caption, const wchar_t* hint) {
        auto* button = Add<TSysBtn>(name, *this, place);
        MakePushButton(*button, kCommandColor);
        SetFont(button->QuickFont(), L"P_Normal");
        // The buttons of this row start without a command of their own; the accept button is the
        // one that gets one below.
        button->SetSysCommand(scNone);
        button->SetCaption(caption);
        button->SetHint(hint);
        return button;
    };
    ResetBtn = add(L"ResetBtn", {9, 497, 43, 29}, L"Reset", L"|Reset current color");
    // Of the four corners, the first and last are the left ones and the middle two the right ones.
    // This button and the next thus meet with square edges, as one strip.
    ResetBtn->SetCorners({BC_Rounded_Light, BC_Square, BC_Square, BC_Rounded_Light});
    ResetBtn->OnClick = Bind<&Self::ResetBtnClick>(this);
    ResetAllBtn = add(L"ResetAllBtn", {52, 497, 31, 29}, L"all", L"|Reset all colors");
    ResetAllBtn->SetCorners({BC_Square, BC_Arrow_Out_H, BC_Arrow_Out_H, BC_Square});
    ResetAllBtn->OnClick = Bind<&Self::ResetAllBtnClick>(this);
    OkBtn = add(L"OkBtn", {522, 497, 60, 29}, L"Accept", L"|Apply changes and close");
    // Closes the dialog as accepted without a click handler; a double click on a panel does the
    // same through `ColorPanelDblClick`.
    OkBtn->SetSysCommand(scModalOk);
    OkBtn->SetAccelKey(VK_RETURN);
    // Although it is hidden, its place matters: `ArrangeForMode` moves the accept button there.
    ApplyBtn = add(L"ApplyBtn", {582, 497, 60, 29}, L"Apply", L"|Apply changes to current theme");
    ApplyBtn->SetCorners({BC_Square, BC_Rounded_Light, BC_Rounded_Light, BC_Square});
    ApplyBtn->Hide();
}

void TPaletteEditorForm::DescribeOptionsPopup() {
    OptionsPopup = Create<TQuickPopupMenu>(this);
    OptionsPopup->SetName(L"OptionsPopup");
    TMenuItem& items = *OptionsPopup->Items();
    InsertQuickMenuItem(items, -1, L"-Editor mode");
    const std::pair<const wchar_t*, TPaletteEditorMode> modes[] = {
        {L"Preset colors", pemPresets}, {L"Circular hue picker", pemCircle}, {L"Box hue picker", pemBox}};
    for (const auto& [caption, mode] : modes) {
        TMenuItem& item = *InsertQuickMenuItem(items, -1, caption, Bind<&Self::ModeCircleClick>(this));
        // The tag is the mode, as on the mode buttons, so both can end in `CircleBtnClick`.
        item.SetTag(mode);
        item.SetRadioItem(true);
    }
    InsertQuickMenuItem(items, -1, L"-Helpers");
    // Kept in a member so that `ModeSafeColoursClick` can recognise the menu as sender and flip
    // the button itself.
    FSafeLockItem = InsertQuickMenuItem(items, -1, L"Lock to safe colours", Bind<&Self::ModeSafeColoursClick>(this));
}

// The boxes are children of the form, while the tools, panels and wheels are children of a box, so
// their places count from the box's corner.
TVectorPanel* TPaletteEditorForm::AddBox(const std::wstring& name, const TPlace& place) {
    auto* box = Add<TVectorPanel>(name, *this, place);
    box->SetStyle(psSober);
    box->SetColor(kBoxColor);
    SetFont(box->QuickFont(), L"P_Normal");
    return box;
}

TQuickPaintBox* TPaletteEditorForm::AddPanel(const std::wstring& name, TWinControl& box, const TPlace& place,
                                             const std::wstring& hint, TNotifyEvent onPaint) {
    auto* panel = Add<TQuickPaintBox>(name, box, place);
    panel->SetTransparent(true);
    panel->SetHint(hint);
    // The panel is transparent and has no look of its own: what it shows comes from this handler.
    panel->OnPaint = onPaint;
    return panel;
}

TQuickBtn* TPaletteEditorForm::AddTool(const std::wstring& name, TWinControl& box, const TPlace& place,
                                       const std::wstring& caption, const std::wstring& hint, TNotifyEvent onClick) {
    auto* button = Add<TQuickBtn>(name, box, place);
    // The base look goes first, since it sets the options as a whole; the two added below would
    // otherwise be lost.
    MakePushButton(*button, kToolColor);
    SetFont(button->QuickFont(), L"P_QNGlyphs");
    button->SetOption(tbTextCenterGlyph | tbNoAutoMargins, true);
    button->SetSpacing(0);
    button->SetCaption(caption);
    button->SetHint(hint);
    button->OnClick = onClick;
    return button;
}

TVectorDigiWheel* TPaletteEditorForm::AddWheel(TWheelTag tag, int max) {
    const std::wstring name = kWheelNames[tag];
    // Relies on the order of the tags: three shades, then three channels. The same order indexes
    // `kWheelNames`.
    const bool isChannel = tag >= wtRed;
    // Shades fill the left column and channels the right one, three rows each, 30 apart. `wtBlue`
    // is 5, so its row is 5 % 3 = 2 and its place 267, 359 + 60 = 419.
    const TPlace place{isChannel ? 267 : 179, 359 + tag % 3 * 30, 46, 24};

    const int labelWidth = isChannel ? 38 : 60;
    auto* label = Add<TQuickLabel>(name + L"Label", *ColorPropertiesBox, {});
    label->SetOptions(loTransparent | loVCenterUpper | loNoMoveUp);
    // The label ends 3 pixels before its wheel. A channel's label starts at 267 - 38 - 3 = 226,
    // just clear of the left column's wheels, which end at 225.
    label->SetBounds(place.Left - labelWidth - 3, place.Top, labelWidth, place.Height);
    label->SetAlignment(taRightJustify);
    label->SetCaption(name);
    SetFont(label->QuickFont(), L"P_Small");
    if (tag == wtHue) HueLabel = label;

    auto* wheel = Add<TVectorDigiWheel>(name + L"Selector", *ColorPropertiesBox, place);
    // Set on the wheel so that the two shared handlers below know which value is meant, and which
    // name to put in the prompt.
    wheel->SetTag(tag);
    wheel->SetMax(max);
    wheel->SetColor(kWheelColor);
    wheel->SetHint(L"|^d" + name);
    wheel->Corners.fill(BC_Rounded_Light);
    SetFont(wheel->QuickFont(), L"P_DigitWheel", kValueColor);
    wheel->OnChange = Bind<&Self::HueSelectorChange>(this);
    wheel->OnMouseDown = Bind<&Self::HueSelectorMouseDown>(this);
    return wheel;
}

// The modes

void TPaletteEditorForm::ArrangeForMode() {
    // At most one of these runs, as `IsGradient` is false for a colour selector. With neither, the
    // dialog keeps its described layout for a whole palette.
    if (IsColorSelector()) ArrangeColorSelector();
    if (IsGradient()) ArrangeGradient();
    ApplyBtn->SetAccelKey(TSysBtn::kNoAccelKey);
    // Has to follow the arranging, which shifts both buttons for a colour selector. The accept
    // button then fills the place of the hidden one and ends the row.
    OkBtn->SetLeft(ApplyBtn->Left());
    const auto scaled = [&](int pixels) { return Metrics().ScaleInt(float(pixels)); };
    // Reads the form's width after a colour selector has been made narrower, so that the caption
    // fits the final width.
    NewCaption->SetBounds(scaled(5), scaled(3), Width() - scaled(8), NewCaption->Height());
}

void TPaletteEditorForm::ArrangeColorSelector() {
    SetCaption(gettext(L"Color selector"));
    // The width that the palette box took up, 312 - 9 = 303 before scaling. It must be read before
    // the other box moves into its place, as the buttons and the form shift by the same amount.
    const int saved = ColorPropertiesBox->Left() - PaletteBox->Left();
    PaletteBox->Hide();
    ColorPropertiesBox->SetLeft(PaletteBox->Left());
    for (TSysBtn* button : {OkBtn, ApplyBtn}) button->SetLeft(button->Left() - saved);
    // The old limits are lifted first so that they cannot hold the form at its former width; new
    // ones are taken from the contents once the width is set.
    SetDefaultMinMax();
    SetWidth(Width() - saved);
    FixMinMaxToContent();

    // With a single colour there is nothing more to reset than the current one.
    ResetAllBtn->Hide();
    // The remaining reset button grows to the width of the accept button and takes over the
    // right-hand corners of its hidden neighbour, so the strip still has a proper end.
    ResetBtn->SetWidth(OkBtn->Width());
    ResetBtn->SetTopRightCorner(ResetAllBtn->TopRightCorner());
    ResetBtn->SetBottomRightCorner(ResetAllBtn->BottomRightCorner());
}

void TPaletteEditorForm::ArrangeGradient() {
    SetCaption(gettext(L"Gradient editor"));
    PaletteBox->SetCaption(gettext(L"Gradient colors"));
    // Works on the present height, 402 / 4 = 100 before scaling, so a second run would shrink the
    // panel again. The dialog is to be arranged once.
    PalettePanel->SetHeight(PalettePanel->Height() / 4);

    // Taken after the height was cut, so that the buttons come to lie right below the shortened
    // panel.
    const TRect panel = PalettePanel->BoundsRect();
    const auto showBelow = [&](TQuickBtn& button, int center, int width) {
        // `center` counts from the panel's left edge. Unscaled, the exchange button is 45 wide and
        // centred at 128 in a panel at 15, so it starts at 15 + 128 - 22 = 121.
        button.SetBounds(panel.Left + center - width / 2, panel.Bottom + Metrics().ScaleInt(8), width, button.Height());
        button.Show();
    };
    // The copy buttons are slightly wider than the gradient's end swatches, and each is centred
    // below the end it copies from.
    const int width = GradientCell(0).Width() + Metrics().ScaleInt(2);
    showBelow(*CopyToLastBtn, GradientCell(0).Center().X, width);
    showBelow(*ExchangeBtn, panel.Width() / 2, ExchangeBtn->Width());
    showBelow(*CopyToFirstBtn, GradientCell(1).Center().X, width);
}

void TPaletteEditorForm::PlaceOnScreen() {
    // The X alone decides: the Y is ignored for a centred dialog, and a real position with an X of
    // -1 counts as centred too.
    if (PopupPos.X == kCentered) return CenterFormOnMonitor(*this, this);
    PlaceFormAtPoint(*this, PopupPos, NCBorder().Top + Metrics().ScaleInt(5) + 1);
}
