// The editor's controls: where they lie at 96 PPI, and how they look. Colours have red in the low byte.
#include "base/font/glyph_codes.h"
#include "base/win_tools.h"
#include "controls/label.h"
#include "velvet_swirl/editor_fonts.h"
#include "velvet_swirl/editor_form.h"
#include "velvet_swirl/res_module.h"

namespace {

constexpr TPlace kPanelPlace{0, 0, 747, 217};
// With red in the low byte this is red 0x21, green 0x25 and blue 0x27.
constexpr TColor kPanelColor = 0x272521;
constexpr TColor kTextColor = 0xC3BFB9;
constexpr TColor kScaleColor = 0xAEB3B5;
// Tags from 0 up are parameter numbers, so a negative tag marks a control that stands for none.
constexpr int kNoParam = -1;

/// How a knob or slider takes the mouse.
struct THandling {
    // These values hold for a row that does not name the field; a row with no handling at all
    // takes the four together.
    int MoveSpeed = 300;
    int SlowMotionDiv = 6;
    int HotSideX = 0;
    int HotSideY = 10;
};

// The loops below unpack rows by position, not by name, so a field that is moved or added here has
// to be changed there too.
struct TWheelRow {
    TChorusParam Param;
    const wchar_t* Name;
    TPoint TopLeft;
    THandling Handling{};
};

constexpr TSize kSliderSize{35, 104};
// The first four stand 37 apart, which leaves 2 pixels between sliders 35 wide. The row for
// `cpSpeed` must stay, as `DescribeSliders` takes `LFOSpeedWheel` from it.
constexpr TWheelRow kSliders[] = {
    {cpTime1, L"Time1Wheel", {201, 73}, {.MoveSpeed = 150}},
    {cpTime2, L"Time2Wheel", {238, 73}, {.MoveSpeed = 150}},
    {cpFeedback, L"FeedbackWheel", {275, 73}},
    {cpHighPass, L"WetHPFrequencyWheel", {312, 73}},
    {cpSpeed, L"LFOSpeedWheel", {510, 73}, {.MoveSpeed = 14400, .SlowMotionDiv = 4, .HotSideX = 10}},
    {cpMix, L"MixWheel", {688, 73}, {.HotSideX = 10}},
};

constexpr int kKnobSize = 42;
// The upper knobs end at 73 + 42 = 115, so 20 pixels remain above the lower ones at 135.
constexpr TWheelRow kKnobs[] = {
    {cpStartPhase, L"LFOStartPhaseWheel", {379, 73}, {.HotSideX = 1, .HotSideY = 0}},
    {cpStereoPhase,
     L"LFOLeftRightPhaseDifferenceWheel",
     {379, 135},
     {.MoveSpeed = 375, .SlowMotionDiv = 4, .HotSideX = 10}},
    {cpHiss, L"HisWheel", {640, 73}, {.SlowMotionDiv = 4, .HotSideX = 10}},
    {cpGain, L"GainWheel", {640, 135}, {.HotSideX = 10}},
};

constexpr TKnobStyle kKnobStyle{.RailStyle = VWR_RulerOut,
                                .GearStyle = VWG_Cog,
                                .GearTexture = VWGT_Plain,
                                .CapStyle = VWC_Bevelled,
                                .PointerStyle = VWP_LongestLine,
                                .CapSize = 0.85f,
                                .PointerDentSize = 0.6f};

struct TCheckBoxRow {
    TChorusParam Param;
    const wchar_t* Name;
    TPlace Place;
    const wchar_t* Caption = L"";
};

constexpr TCheckBoxRow kCheckBoxes[] = {
    {cpLink, L"LinkChorusCheckBox", {312, 26, 18, 17}},
    {cpSync, L"LFOSpeedHostSyncCheckBox", {455, 160, 18, 17}},
    {cpMonoInput, L"MonoInputCheckbox", {566, 117, 76, 17}, L"MONO INPUT"},  // wider, so that its caption fits
    {cpInvertWet, L"WetPolarityCheckBox", {566, 139, 70, 17}, L"INVERT WET"},
    {cpNoiseGate, L"NoiseGateActiveCheckBox", {566, 160, 70, 17}, L"NOISE GATE"},
};

// The caption goes to the mode selector, not to the pad, which gets only its name, place and
// colours from here.
struct TModeRow {
    const wchar_t* Caption;
    const wchar_t* PadName;
    TPlace PadPlace;
    TColor Color;
    TColor ExtraColor;
};

// Indexed by the mode's number, so the rows have to follow the order from `cmChorus1` to
// `cmCustom`. The pads are 44 wide and 48 apart.
constexpr TModeRow kModes[] = {
    {L"I", L"Mode1Btn", {26, 129, 44, 45}, 0x44AAC9, 0x2E849C},
    {L"II", L"Mode2Btn", {74, 129, 44, 45}, 0x0985D9, 0x055183},
    {L"EDIT", L"Mode3Btn", {122, 129, 44, 45}, 0x1A5BB9, 0x123F83},
};

// Sliders and knobs share this base class, so what they have in common is set here once, and the
// functions for each kind add the rest.
void StyleWheel(TBaseVectorWheel& wheel, const THandling& handling) {
    wheel.SetHighVisibility(HV_Off);
    wheel.SetOptions(wwSmoothing | wwShadow);
    wheel.SetFXWhen(FX_OnOver);
    wheel.SetMoveSpeed(handling.MoveSpeed);
    wheel.SetSlowMotionDiv(handling.SlowMotionDiv);
    wheel.SetHotSideX(handling.HotSideX);
    wheel.SetHotSideY(handling.HotSideY);
}

// Both colours are set alike, so that the filling keeps its look while the control is held. The
// parameter is generic to take sliders as well as knobs.
void SetFill(auto& wheel, TColor color) {
    wheel.SetFillColor(color);
    wheel.SetFillPressedColor(color);
}

void StyleSlider(TVectorSlider& slider) {
    slider.SetVectorOptions(vwSnapRuler | vwSnapHandle | vwFillRail);
    slider.SetRulerStyle(VSRU_Transparent);
    slider.SetRulerSteps(2, 5);
    slider.SetRailColor(0xE8E8E8);
    slider.SetRailRingColor(clNone);
    SetFill(slider, 0xDADDDE);

    slider.SetHandleStyle(VSH_Mixer);
    slider.SetPointerStyle(VSP_ColorLine);
    slider.SetHandleColor(0x3D3832);
    slider.SetHandleSize(13);
    slider.SetHandleSizeAspect(1.85f);
    slider.SetHandleMiddle(0.5f);
}

/// Its ruler marks the pauses.
void StyleSpeedSlider(TVectorSlider& slider) {
    // Runs after `StyleSlider` and overrides only part of it; the handle and the rail colours stay
    // as they were set there.
    slider.SetVectorOptions(vwPointerOnCap);
    slider.SetRulerStyle(VSRU_RulerIn);
    slider.SetRulerSteps(4, 6);
    slider.SetPauseStepStyle(VSPS_Ruler);
    SetFill(slider, kScaleColor);
}

void StyleKnob(TVectorWheel& knob) {
    knob.SetStyle(kKnobStyle);
    knob.SetVectorOptions(vwPointerOnCap | vwFillRuler);
    knob.SetRulerBigSteps(5);
    knob.SetRailColor(0x3E3A33);
    knob.SetRailRingColor(clNone);
    // The same colour as the rail, so that only the slightly darker cap stands out from them.
    knob.SetGearColor(0x3E3A33);
    knob.SetCapColor(0x37332D);
    SetFill(knob, kScaleColor);
}

void StyleCheckBox(TVectorCheckBox& box) {
    box.SetOptions(tbDirectClick | tbHasDownGlyph | tbTransparent);
    box.SetSpacing(3);
    box.SetAccelKey(0);
    box.SetFXType(FX_Blend);
    box.SetCheckStyle(kLamp.Style);
    box.SetCheckOnColor(kLamp.OnColor);
    box.SetCheckGlossColor(kLamp.GlossColor);

    SetCaptionFont(box.QuickFont());
    // Depends on the caption, which therefore has to be set before the box is styled. It also
    // follows `SetCaptionFont`, so that this spacing is the one that stays.
    box.QuickFont().XSpacing = box.Caption().empty() ? 0.65 : 0.8;
    box.QuickFont().SetColor(kTextColor);
}

void StylePad(TQuickBtn& pad) {
    pad.SetHint(L"|Layer with selected channels");
    pad.SetCursor(crHandPoint);
    pad.SetOptions(tbDirectClick | tbBorder | tbTransparent);
    pad.SetStyle(FS_Pad);
    pad.SetAllCorners(BC_Pad_Soft);
    pad.SetFXType(FX_Blend);
    pad.SetFXAttack(160);
    pad.SetFXRelease(48);
    pad.SetSpacing(6);
    pad.SetTextAlign(ttaBottomRight);
    pad.QuickFont().SetName(UIFontFile());
    pad.QuickFont().SetHeight(16);
    pad.QuickFont().SetColor(0xCFCFCF);  // it has no caption, but its face passes through a shade of this
}

}  // namespace

void TChorusEditorForm::Describe() {
    TPluginSupportForm::Describe();
    SetName(L"SynthEditorForm");
    SetCaption(L"SynthForm");
    SetColor(0xFFFFFF);
    SetClientSize(kPanelPlace.Width, kPanelPlace.Height);
    OnCreate = Bind<&TChorusEditorForm::FormCreate>(this);
    OnDestroy = Bind<&TChorusEditorForm::FormDestroy>(this);

    // The panel comes first because the other controls are placed on it; `SynthPanel` must be set
    // before any of them is added.
    DescribePanel();
    DescribeModeSelector();
    DescribeSliders();
    DescribeKnobs();
    DescribeCheckBoxes();
    DescribeWaveSwitch();
    DescribeTitle();
}

// Creates the control for one parameter and gives it what the parameter table knows. It returns
// the concrete class, so that the caller can go on with the settings of that kind, and those made
// later override the ones made here.
template <class TSelector>
TSelector* TChorusEditorForm::AddParamControl(TChorusParam param, const wchar_t* name, const TPlace& place) {
    const TChorusParamInfo& info = kChorusParams[param];
    auto* control = Add<TSelector>(name, *SynthPanel, place);
    control->SetTag(param);
    control->SetHint(info.Hint);
    control->SetMax(info.Max);
    control->SetMin(info.Min);
    control->SetDefaultValue(info.Default);
    // The range is already in place, since a control limits its value to it. The handler is bound
    // only further down, so putting in the default does not reach `OnParamChange`.
    control->SetValue(info.Default);
    control->SetCursor(crHandPoint);
    control->SetPopupMenu(ChorusResModule().WheelMenu);
    // The mode selector alone keeps the gestures it was created with.
    if (param != cpMode) control->Touch().InteractiveGestures = igZoom | igRotate | igTwoFingerTap;

    // Buttons report a click and the others a change. The class decides this at compile time, yet
    // both members must exist and have the same type in each class used here, because the
    // conditional expression names both.
    constexpr bool kIsButton = std::derived_from<TSelector, TCustomQuickBtn>;
    (kIsButton ? control->OnClick : control->OnChange) = Bind<&TChorusEditorForm::OnParamChange>(this);
    // `TChorusPlug::ParamControl` looks controls up here by the parameter's number, so a parameter
    // without an entry would have no control to read or show.
    ParamControls[param] = control;
    return control;
}

void TChorusEditorForm::DescribePanel() {
    SynthPanel = Add<TWPControlForm>(L"SynthPanel", *this, kPanelPlace);
    SynthPanel->SetColor(kPanelColor);
    SynthPanel->SetNoFlicker(true);
    SynthPanel->SetTransparent(false);
    SynthPanel->OnPaint = Bind<&TChorusEditorForm::SynthPanelPaint>(this);
}

void TChorusEditorForm::DescribeModeSelector() {
    for (int mode = cmChorus1; mode <= cmCustom; ++mode) {
        const TModeRow& row = kModes[mode];
        TQuickBtn* pad = ModePads[mode] = Add<TQuickBtn>(row.PadName, *SynthPanel, row.PadPlace);
        // Gives each pad a negative tag of its own, clear of the parameter numbers: mode 0 gets -1
        // and mode 2 gets -3.
        pad->SetTag(kNoParam - mode);
        pad->SetColor(row.Color);
        pad->SetExtraColor(row.ExtraColor);
        StylePad(*pad);
    }

    // Added after the pads and laid over them: it spans 26 to 167 across and ends at 174 as they
    // do, but begins 36 pixels higher. Being transparent, it leaves them in view.
    ModeSelect = AddParamControl<TPaintBoxSelector>(cpMode, L"ModeSelect", {26, 93, 141, 81});
    ModeSelect->SetOptions(seCanSlide | seAltOrder);
    ModeSelect->SetNumRows(1);
    // Taken from the table, so there is a column for each mode; three of them share the width of
    // 141, 47 each.
    ModeSelect->SetNumCols(std::size(kModes));
    for (const TModeRow& row : kModes) ModeSelect->Hints().Add(row.Caption);
    ModeSelect->SetNoFlicker(false);
    ModeSelect->SetTransparent(true);
    SetModeFont(ModeSelect->QuickFont());
    ModeSelect->QuickFont().SetColor(0xA9A59F);
    // Takes the place of any handler that `AddParamControl` put in `OnChange`, so
    // `ModeSelectChange` itself has to see to what follows from a new mode.
    ModeSelect->OnChange = Bind<&TChorusEditorForm::ModeSelectChange>(this);
    ModeSelect->OnMouseDown = Bind<&TChorusEditorForm::ModeSelectMouseDown>(this);
    ModeSelect->OnPaintCell = Bind<&TChorusEditorForm::ModeSelectPaintCell>(this);
}

void TChorusEditorForm::DescribeSliders() {
    for (const auto& [param, name, at, handling] : kSliders) {
        auto* slider = AddParamControl<TVectorSlider>(param, name, {at.X, at.Y, kSliderSize.Width, kSliderSize.Height});
        StyleWheel(*slider, handling);
        StyleSlider(*slider);
        if (param == cpSpeed) LFOSpeedWheel = slider;
    }
    // Needs the pointer that the loop has just stored, and must come after `StyleSlider`, whose
    // options and filling it replaces.
    StyleSpeedSlider(*LFOSpeedWheel);
    LFOSpeedWheel->OnMouseWheel = Bind<&TChorusEditorForm::LFOSpeedWheelMouseWheel>(this);
}

void TChorusEditorForm::DescribeKnobs() {
    for (const auto& [param, name, at, handling] : kKnobs) {
        auto* knob = AddParamControl<TVectorWheel>(param, name, {at.X, at.Y, kKnobSize, kKnobSize});
        StyleWheel(*knob, handling);
        StyleKnob(*knob);
        // What follows is for the start phase knob alone; the others are finished here.
        if (param != cpStartPhase) continue;
        // Changes a copy, so the shared style stays as it is for the other knobs. Setting it again
        // replaces the one from `StyleKnob`.
        TKnobStyle flat = kKnobStyle;
        flat.CapShadowSize = -1;
        knob->SetStyle(flat);
        knob->SetPreciseHitTest(true);
    }
}

void TChorusEditorForm::DescribeCheckBoxes() {
    for (const auto& [param, name, place, caption] : kCheckBoxes) {
        auto* box = AddParamControl<TVectorCheckBox>(param, name, place);
        // Has to precede the styling, which chooses the letter spacing by whether there is a
        // caption.
        box->SetCaption(caption);
        StyleCheckBox(*box);
        if (param == cpLink) LinkChorusCheckBox = box;
        if (param == cpSync) LFOSpeedHostSyncCheckBox = box;
    }
    // Hidden but not left out: it remains in `ParamControls`, so its parameter still has a control
    // that holds the value.
    LinkChorusCheckBox->Hide();
    // Replaces whatever `OnClick` held, so this handler must also do the passing on that
    // `OnParamChange` would do for a click.
    LFOSpeedHostSyncCheckBox->OnClick = Bind<&TChorusEditorForm::LFOSpeedHostSyncCheckBoxClick>(this);
}

void TChorusEditorForm::DescribeWaveSwitch() {
    TSwitchSelector* wave = AddParamControl<TSwitchSelector>(cpWave, L"LFOWaveFormSelector", {445, 77, 41, 33});
    wave->SetNumCols(1);
    wave->SetNumRows(2);
    wave->Hints().Add(L"d");
    wave->Hints().Add(L"c");
    // The braces make a text of two characters, a blank and the glyph. Captions and hints are
    // added in row order, so the triangle belongs to the first row and the sine to the second.
    wave->Captions().Add({L' ', kGlyphTriangleWave});
    wave->Captions().Add({L' ', kGlyphSineWave});
    wave->SetTransparent(true);
    wave->SetColor(0x22201C);
    wave->SetBorderColor(0x141310);
    // The captions are special glyphs, so they depend on a font that contains them.
    SetWaveFont(wave->QuickFont());
    wave->QuickFont().SetColor(kTextColor);
    wave->OnPaintCell = Bind<&TChorusEditorForm::LFOWaveFormSelectorPaintCell>(this);
    LFOWaveFormSelector = wave;
}

void TChorusEditorForm::DescribeTitle() {
    // Ends at 454 + 282 = 736, which leaves 11 pixels to the panel's right edge, as many as there
    // are above it. The text is aligned to that side, so a shorter or longer title keeps the
    // margin.
    auto* title = Add<TQuickLabel>(L"TitleLabel", *SynthPanel, {454, 11, 282, 32});
    title->SetOptions(loVCenterUpper | loEndEllipsis | loTransparent | loNoClicks | loNoMoveUp);
    title->SetTag(kNoParam);
    title->SetAlignment(taRightJustify);
    title->SetCaption(L"VELVET SWIRL");
    title->SetEnabled(false);
    SetTitleFont(title->QuickFont());
    // Follows `SetTitleFont`, so that this colour is the one that stays.
    title->QuickFont().SetColor(0x9FA6A8);
}
