// Where the editor's controls stand, section by section from the left. All is in pixels at 96 PPI.
#include "tonewarp/editor/control_looks.h"
#include "tonewarp/editor/synth_form.h"
#include "tonewarp/editor/synth_res.h"

namespace {

// The form and the panel that covers it both take this size. The painted body ends at 742 and 275,
// 5 pixels short of it, so a new size also needs new values for kBody and kSections in
// synth_form_paint.cpp.
constexpr TSize kEditorSize{747, 280};
constexpr TColor kFormColor = 0x444444;
// The same colour as kFrameFill, 0xFF323E44: a TColor holds blue in its high byte where a
// TPixelColor holds red. Change the two together, or the panel and its painted frame no longer
// match.
constexpr TColor kPanelColor = 0x443E32;
constexpr TColor kFirstAccent = kFaces[etVoice].Accent;

// Values stand above their controls and captions below, in rows that run through all sections.
constexpr int kValueRow = 18, kSmallKnobValueRow = 173;
// Each caption row lies a few pixels below the controls that it serves: the tall sliders end at 44
// + 200 = 244, the short ones at 44 + 114 = 158, and the correction knob at 48 + 60 = 108.
constexpr int kCaptionRow = 250, kBigKnobCaptionRow = 112, kDelayCaptionRow = 165;
constexpr TSize kValueSize{42, 19};
constexpr int kCaptionHeight = 15;
/// Brings a caption level with the button beside it.
constexpr int kCaptionLift = 1;
/// Keeps the title's descender off the pad's edge.
constexpr int kTitleLift = 4;

// Puts the combos' centre at 445 + 80 / 2 = 485, which is also that of the big knobs, 455 + 60 /
// 2.
constexpr int kComboLeft = 445;
constexpr TSize kComboSize{80, 23};
constexpr TColor kComboColor = 0x312D24;

/// Beyond the range, so that a reset leads to the longest delay until a timing has been chosen.
constexpr int kFirstDelayDefault = 10000;

constexpr std::wstring_view kPitchDetectorNames[] = {L"FAST", L"ACCURATE"};
constexpr std::wstring_view kEffectTypeHints[] = {L"FFT", L"GRANULAR"};
constexpr std::wstring_view kDelayModeHints[] = {L"Off", L"Post shift", L"Pre shift", L"No shift"};

/// The place of a caption that is centred on a control.
TPlace CaptionPlace(const TControl& control, int top, int width) {
    // A caption wider than its control sticks out equally on both sides, as the offset is then
    // negative: 60 pixels under the formant slider start at 377 + (26 - 60) / 2 = 360.
    return {control.Left() + (control.Width() - width) / 2, top, width, kCaptionHeight};
}

}  // namespace

// The kinds of controls

template <class T>
T* TSynthEditorForm::AddControl(const wchar_t* name, const TPlace& place, const wchar_t* hint) {
    // The control starts out as belonging to no parameter. BindParam later replaces both the tag
    // and the hint, so it has to run after this.
    T* control = Add<T>(name, *SynthPanel, place);
    control->SetTag(kNoParamTag);
    control->SetHint(hint);
    return control;
}

// Makes a control stand for one parameter: the tag carries the index, and FParamControls leads
// back from the index to the control. AddValueLabel reads that tag, so a control must be bound
// before it gets its value label.
void TSynthEditorForm::BindParam(TCustomSelector& control, TParamIndex index) {
    const TParamSpec& param = kParams[index];
    control.SetTag(index);
    control.SetHint(param.Hint);
    control.SetMax(param.Max);
    control.SetMin(param.Min);
    control.SetDefaultValue(param.Initial);
    control.SetValue(param.Initial);
    control.SetPopupMenu(SynthResModule().WheelMenu);
    // Connected only after the initial value has been set, so that building the form cannot report
    // a change to ChangeParamValue.
    control.OnChange = Bind<&TSynthEditorForm::ChangeParamValue>(this);
    FParamControls[index] = &control;
}

TVectorSlider* TSynthEditorForm::AddSlider(const wchar_t* name, TParamIndex index, const TPlace& place, int moveSpeed) {
    auto* slider = AddControl<TVectorSlider>(name, place);
    StyleSlider(*slider);
    slider->SetMoveSpeed(moveSpeed);
    // The delay slider alone keeps the pause step style that it has after StyleSlider.
    if (index != piDelay) slider->SetPauseStepStyle(VSPS_None);
    BindParam(*slider, index);
    return slider;
}

TVectorWheel* TSynthEditorForm::AddKnob(const wchar_t* name, TParamIndex index, const TPlace& place, int moveSpeed) {
    auto* knob = AddControl<TVectorWheel>(name, place);
    StyleKnob(*knob);
    knob->SetMoveSpeed(moveSpeed);
    BindParam(*knob, index);
    return knob;
}

// Leaves the combo without a parameter, but with its lines filled in. The caller then sets range,
// value and handler, through BindParam or, for the pitch detector, by hand.
TQuickCombo* TSynthEditorForm::AddCombo(const wchar_t* name, int top, std::span<const std::wstring_view> items) {
    auto* combo = AddControl<TQuickCombo>(name, {kComboLeft, top, kComboSize.Width, kComboSize.Height});
    combo->SetStyle(FS_SoberFlat);
    combo->SetOption(tbTextCenterUpper, true);
    combo->SetColor(kComboColor);
    combo->SetAllCorners(BC_Rounded_Rel_Light);
    SetTextLook(*combo, kComboText);
    AddLines(combo->Items(), items);
    return combo;
}

TQuickLabel* TSynthEditorForm::AddValueLabel(const wchar_t* name, const TControl& control, int top) {
    // Centres the label over its control: for the pitch slider, 26 wide at 319, this gives 319 +
    // (26 - 42) / 2 = 311.
    const int left = control.Left() + (control.Width() - kValueSize.Width) / 2;
    auto* label = AddControl<TQuickLabel>(name, {left, top, kValueSize.Width, kValueSize.Height});
    label->SetTag(kAccentedTag);
    label->SetOptions(loHCenter | loVCenterUpper | loNoMoveUp);
    label->SetStyle(QL_RoundedSubtle);
    label->SetColor(kFirstAccent);
    label->SetEnabled(false);
    SetTextLook(*label, kValueText);
    // Filed under the parameter that the control was bound to. A second label for the same
    // parameter would take the place of the first.
    return FValueLabels[control.Tag()] = label;
}

TQuickLabel* TSynthEditorForm::AddCaption(const wchar_t* name, const wchar_t* text, const TPlace& place) {
    auto* label = AddControl<TQuickLabel>(name, place);
    label->SetOptions(loHCenter | loVCenterUpper | loNoMoveUp | loTransparent);
    label->SetCaption(text);
    SetTextLook(*label, kCaptionText);
    // Places are handed over at 96 PPI, but the font's offset is given in real pixels and so is
    // scaled here. A negative offset lifts the text.
    label->QuickFont().YOffset = -MainMetrics().ScaleInt(kCaptionLift);
    return label;
}

// The sections

void TSynthEditorForm::Describe() {
    TPluginSupportForm::Describe();
    SetColor(kFormColor);
    SetClientSize(kEditorSize.Width, kEditorSize.Height);

    // Has to exist before the first section is added, since AddControl puts every control on it.
    SynthPanel = Add<TWPControlForm>(L"SynthPanel", *this, {0, 0, kEditorSize.Width, kEditorSize.Height});
    SynthPanel->SetTag(kNoParamTag);
    SynthPanel->SetColor(kPanelColor);
    SynthPanel->SetNoFlicker(true);

    // The pitch section must come before the pad, which takes the pitch slider out of
    // FParamControls. The voice and music sections fill the same area, each for its own face.
    AddTypeSelector();
    AddPitchSection();
    AddPad();
    AddVoiceSection();
    AddMusicSection();
    AddDelaySection();
    AddMixSection();
}

void TSynthEditorForm::AddTypeSelector() {
    FPluginTypeSelect = AddControl<TPaintBoxSelector>(L"PluginTypeSelect", {5, 5, 30, 270}, L"|Effect");
    // A cell's number is a TEffectType, and PluginTypeSelectPaintCell looks up kFaces with it, so
    // these hints must stay in the order of the faces.
    MakeCellColumn(*FPluginTypeSelect, kEffectTypeHints);
    SetTextLook(*FPluginTypeSelect, kTypeText);
    FPluginTypeSelect->SetDefaultValue(etVoice);
    FPluginTypeSelect->OnChange = Bind<&TSynthEditorForm::PluginTypeSelectChange>(this);
    FPluginTypeSelect->OnPaintCell = Bind<&TSynthEditorForm::PluginTypeSelectPaintCell>(this);
}

void TSynthEditorForm::AddPitchSection() {
    TVectorSlider* pitch = AddSlider(L"PitchWheel", piPitch, {319, 44, 26, 200}, 80);
    MakeSemitoneSlider(*pitch);
    AddValueLabel(L"PsolaPitchWheelHint", *pitch, kValueRow);
    AddCaption(L"PitchLabel", L"PITCH", CaptionPlace(*pitch, kCaptionRow, 36));

    // The formant and duration sliders stand in the same place. Each is listed in FFaceControls
    // under its own face, so that one of them can give way to the other.
    constexpr TPlace xAxisPlace{377, 44, 26, 200};
    TVectorSlider* formant = AddSlider(L"FormantWheel", piFormant, xAxisPlace, 80);
    MakeSemitoneSlider(*formant);
    FFaceControls[etVoice].push_back(formant);

    TVectorSlider* duration = AddSlider(L"DurationWheel", piDuration, xAxisPlace, 500);
    duration->SetRulerSteps(13, 0);
    FFaceControls[etMusic].push_back(duration);

    // AddValueLabel has already filed the label under the formant. This files it under the
    // duration as well, so that both sliders share one label.
    FValueLabels[piDuration] = AddValueLabel(L"FormantWheelHint", *formant, kValueRow);
    // The caption is shared too: its text comes from the current face, FORMANT or DURATION, and is
    // kept in a field because it depends on the face.
    FFormantLabel = AddCaption(L"FormantLabel", Face().XAxisCaption, CaptionPlace(*formant, kCaptionRow, 60));
}

void TSynthEditorForm::AddPad() {
    FModVisual = AddControl<TQuickXYZ>(L"ModVisual", {43, 12, 256, 256}, L"|X / Y modulation");
    FModVisual->SetBorderStyle(bsRounded);
    FModVisual->SetColor(0x3B3731);
    FModVisual->SetTransparent(true);
    FModVisual->SetCursorStyle(QXYZCS_Brisko);
    // The cast is unchecked, so the control bound to the pitch has to remain a kind of
    // TCustomWheel.
    FModVisual->SetYSelector(static_cast<TCustomWheel*>(FParamControls[piPitch]));
    FModVisual->OnPaintTopLayer = Bind<&TSynthEditorForm::ModVisualPaintTopLayer>(this);

    // The title lies inside the pad, 47 to 193 across and 241 to 268 down. It is disabled so as
    // not to take mouse input there.
    auto* title = AddControl<TQuickLabel>(L"TitleLabel", {47, 241, 146, 27});
    title->SetOptions(loTransparent | loVCenterUpper | loNoMoveUp);
    title->SetCaption(L"Tonewarp");
    title->SetEnabled(false);
    SetTextLook(*title, kTitleText);
    title->QuickFont().YOffset = -MainMetrics().ScaleInt(kTitleLift);

    // Stands on the small tab that BuildBackground paints at the pad's lower right corner. That
    // tab is worked out from the pad's bounds and not from the button's, so moving the button
    // alone would leave the tab behind.
    FMenuBtn = AddControl<TQuickBtn>(L"MenuBtn", {298, 248, 15, 17}, L"|Options");
    FMenuBtn->SetStyle(FS_VectorTransparent);
    FMenuBtn->SetOptions(tbTransparent | tbDownArrow);
    FMenuBtn->QuickFont().SetName(L"P_Large");
    FMenuBtn->SetPopupMenu(SynthResModule().DisplayOptions);
    FMenuBtn->SetPopupButton(mbLeft);
}

void TSynthEditorForm::AddVoiceSection() {
    TVectorWheel* correction = AddKnob(L"CorrectionWheel", piCorrection, {455, 48, 60, 60}, 1024);
    TQuickLabel* correctionValue = AddValueLabel(L"CorrectionWheelHint", *correction, kValueRow);
    // Takes back the accent tag that AddValueLabel gave the label.
    correctionValue->SetTag(kNoParamTag);
    correctionValue->SetCaption(L"1.00");  // until the plug-in shows the value

    TQuickCombo* mode = AddCombo(L"PitchModeCombo", 153, kPitchModeNames);
    AddLines(mode->Hints(), kPitchModeNames);
    BindParam(*mode, piPitchMode);

    // The detector is no parameter: it keeps kNoParamTag and reports to a handler of its own,
    // which is connected after the value is set, as in BindParam.
    FPitchDetectorCombo = AddCombo(L"PitchDetectorCombo", 186, kPitchDetectorNames);
    FPitchDetectorCombo->SetHint(L"|Pitch detector quality");
    FPitchDetectorCombo->SetDefaultValue(pdAccurate);
    FPitchDetectorCombo->SetValue(pdAccurate);
    FPitchDetectorCombo->OnChange = Bind<&TSynthEditorForm::PitchDetectorComboChange>(this);

    TQuickCombo* channel = AddCombo(L"AnalysisChannelCombo", 219, kAnalysisChannelNames);
    BindParam(*channel, piAnalysisChannel);

    // Appended, because AddPitchSection has already put the formant slider into this list.
    // Assigning a new list would drop it.
    FFaceControls[etVoice].insert(
        FFaceControls[etVoice].end(),
        {correction, correctionValue, mode, FPitchDetectorCombo, channel,
         AddCaption(L"CorrectionLabel", L"FORMANT CORRECTION", CaptionPlace(*correction, kBigKnobCaptionRow, 114)),
         AddCaption(L"AnalysisChannelLabel", L"PITCH ANALYSIS", CaptionPlace(*channel, kCaptionRow, 114))});
}

void TSynthEditorForm::AddMusicSection() {
    TVectorWheel* density = AddKnob(L"DensityWheel", piDensity, {455, 47, 60, 60}, 16);
    // The two small knobs lie evenly about the centre of the big one: their centres are 435 + 21 =
    // 456 and 493 + 21 = 514, each 29 pixels from 485.
    TVectorWheel* jitter = AddKnob(L"JitterWheel", piJitter, {435, 199, 42, 42}, 10);
    TVectorWheel* rand = AddKnob(L"RandWheel", piRand, {493, 199, 42, 42}, 10);

    // A braced list is evaluated from left to right, so the labels are made in the order in which
    // they are written.
    FFaceControls[etMusic].insert(
        FFaceControls[etMusic].end(),
        {density, AddValueLabel(L"DensityWheelHint", *density, kValueRow),
         AddCaption(L"DensityLabel", L"DENSITY", CaptionPlace(*density, kBigKnobCaptionRow, 114)),  //
         jitter, AddValueLabel(L"JitterWheelHint", *jitter, kSmallKnobValueRow),
         AddCaption(L"JitterLabel", L"JITTER", CaptionPlace(*jitter, kCaptionRow, 56)),  //
         rand, AddValueLabel(L"RandWheelHint", *rand, kSmallKnobValueRow),
         AddCaption(L"RandLabel", L"RAND", CaptionPlace(*rand, kCaptionRow, 56))});
}

void TSynthEditorForm::AddDelaySection() {
    FDelayWheel = AddSlider(L"DelayWheel", piDelay, {567, 44, 26, 114}, 48);
    FDelayWheel->SetVectorOptions(vwReflection | vwFillRail);
    FDelayWheel->SetRulerSteps(4, 6);
    // Replaces the default that BindParam took from the parameter, so it must follow AddSlider.
    // The value itself stays at the parameter's initial one.
    FDelayWheel->SetDefaultValue(kFirstDelayDefault);
    AddValueLabel(L"DelayWheelHint", *FDelayWheel, kValueRow);
    // Its tab in the background grows out of the section's left edge.
    FDelayLabel = AddCaption(L"DelayLabel", L"DELAY", {549, kDelayCaptionRow, 48, kCaptionHeight});

    // Begins where the caption ends, 549 + 48 = 597. BuildBackground stretches the tab to 4 pixels
    // past this box, 613, just short of the feedback caption at 625 + (26 - 48) / 2 = 614.
    FTempoSyncCheckBox = AddControl<TQuickBtn>(L"TempoSyncCheckBox", {597, 165, 12, 13}, L"|Tempo-based time");
    FTempoSyncCheckBox->SetOptions(tbDirectClick | tbHasDownGlyph | tbTransparent);
    FTempoSyncCheckBox->SetFXType(FX_Blend);
    SetTextLook(*FTempoSyncCheckBox, kCaptionText);
    FTempoSyncCheckBox->OnClick = Bind<&TSynthEditorForm::TempoSynchCheckBoxClick>(this);
    FTempoSyncCheckBox->OnPaint = Bind<&TSynthEditorForm::TempoSyncCheckBoxPaint>(this);

    TVectorSlider* feedback = AddSlider(L"FeedbackWheel", piFeedback, {625, 44, 26, 114}, 5);
    feedback->SetRulerSteps(4, 5);
    AddValueLabel(L"FeedbackWheelHint", *feedback, kValueRow);
    AddCaption(L"FeedbackLabel", L"FEEDBACK", CaptionPlace(*feedback, kDelayCaptionRow, 48));

    // Four cells in 60 pixels make rows of 15, the unit in which the two paint handlers measure.
    FDelayModeSelect = AddControl<TPaintBoxSelector>(L"DelayModeSelect", {582, 184, 63, 60});
    MakeCellColumn(*FDelayModeSelect, kDelayModeHints);
    SetTextLook(*FDelayModeSelect, kCaptionText);
    BindParam(*FDelayModeSelect, piDelayMode);
    FDelayModeSelect->OnPaint = Bind<&TSynthEditorForm::DelayModeSelectPaint>(this);
    FDelayModeSelect->OnPaintCell = Bind<&TSynthEditorForm::DelayModeSelectPaintCell>(this);
    // Centred on the section, (549 + 669) / 2 = 609, and not on the switch, so CaptionPlace is of
    // no use here.
    AddCaption(L"DelayModeLabel", L"DELAY MODE", {552, kCaptionRow, 114, kCaptionHeight});
}

void TSynthEditorForm::AddMixSection() {
    TVectorSlider* mix = AddSlider(L"PsolaDryWetSlider", piMix, {691, 44, 26, 200}, 80);
    mix->SetRulerSteps(4, 5);
    AddValueLabel(L"PsolaDryWetSliderHint", *mix, kValueRow);
    AddCaption(L"MixLabel", L"MIX", CaptionPlace(*mix, kCaptionRow, 56));
}
