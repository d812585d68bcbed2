// How the editor behaves.
#include "tonewarp/editor/synth_form.h"

#include "base/animation/anim_client.h"
#include "base/settings.h"
#include "base/translation/component_translation.h"
#include "base/translation/gettext.h"
#include "tonewarp/test_plug.h"

namespace {

constexpr int kLeastPulseAnimationLevel = 2;
constexpr TColor kWhiteCursor = 0xFFFFFFFF;

/// What the delay's slider is like for one way of counting.
struct TDelayLook {
    TVectorSliderRulerStyle Ruler;
    int BigSteps, SmallSteps;
    int HandleSize;  ///< design pixels
    float HandleAspect;
    int DefaultValue;
};
constexpr TDelayLook kTempoDelayLook{VSRU_None, 80, 0, 16, 1.0f, 192};
constexpr TDelayLook kTimeDelayLook{VSRU_RulerIn, 4, 6, 17, 1.4f, 251};

// In milliseconds the slider rests at its ends alone. In tempo steps it rests on each whole bar
// strictly inside the range: if a bar had 64 steps and the maximum were 256, at 64, 128 and 192.
std::vector<int> DelayPauses(bool sync) {
    const TParamSpec& delay = kParams[piDelay];
    if (!sync) return {delay.Min, delay.Max};
    std::vector<int> pauses;
    for (int steps = kStepsPerBar; steps < delay.Max; steps += kStepsPerBar) pauses.push_back(steps);
    return pauses;
}

// Can be called for a control of any class; one that is no TWheel is left alone.
template <class TWheel>
void SetFillColors(TControl* control, TColor color) {
    if (auto* wheel = dynamic_cast<TWheel*>(control)) {
        wheel->SetFillColor(color);
        wheel->SetFillPressedColor(color);
    }
}

}  // namespace

// The order matters: the spectrum takes the pad's size as final, so scaling comes before it, and
// the palette is built into the spectrum. Until this has run, Spectrum() has nothing to return.
void TSynthEditorForm::DoCreate() {
    TranslateComponent(this);
    ApplyMainDispMetrics(*this);
    BuildBackground();
    FSpectrum.emplace(*FModVisual);
    BuildSpectrumPalette();
    TPluginSupportForm::DoCreate();
}

void TSynthEditorForm::HandleMessage(TMessage& message) {
    if (message.Msg == kAsleepMessage) return HandleAsleepMessage(message.WParam == 1);
    TPluginSupportForm::HandleMessage(message);
}

// Parameters

void TSynthEditorForm::ChangeParamValue(TObject* sender) {
    // One handler serves the parameters' controls, because each carries its parameter's index as
    // its tag. The sender must be a TCustomSelector.
    const auto& control = static_cast<const TCustomSelector&>(*sender);
    Plugin->EditParam(int(control.Tag()), control.Value());
}

// The pad's horizontal axis is the formant for a voice and the duration for music. While the voice
// face is shown, a new duration must not overwrite the formant's number, so it is dropped here;
// ApplyEffectType fetches it when the face changes.
void TSynthEditorForm::ShowValue(int index, int value) {
    const bool isOnOtherFace = (index == piFormant || index == piDuration) && index != XAxisParam();
    // It shares its label with the one that is shown.
    if (isOnOtherFace) return;
    SetValueLabel(index, Plugin->ParamValueText(index, value).Number);
    if (index == piPitch || index == XAxisParam()) FModVisual->Invalidate();
}

void TSynthEditorForm::SetValueLabel(int index, const std::wstring& text) {
    if (TQuickLabel* label = FValueLabels.at(index)) label->SetCaption(text);
}

// The effect type

void TSynthEditorForm::ApplyEffectType() {
    Plugin->SelectEngine(EffectType());
    ShowFace();
    ApplyAccent();
    // The host may have changed it without moving its hidden control.
    ShowValue(XAxisParam(), Plugin->ParamValue(XAxisParam()));
    BuildSpectrumPalette();
    Plugin->ReportLatency();
}

void TSynthEditorForm::ShowFace() {
    // Both faces are visited, so that one is hidden in the same pass that shows the other.
    for (const TEffectType type : {etVoice, etMusic}) {
        for (TControl* control : FFaceControls[type]) control->SetVisible(type == EffectType());
    }
    FFormantLabel->SetCaption(gettext(Face().XAxisCaption));
}

// Controls with the accent tag take the colour as a whole, wheels and sliders as their fill. The
// tempo box paints itself, so it needs no more than a repaint.
void TSynthEditorForm::ApplyAccent() {
    const TColor accent = Face().Accent;
    for (TControl* control : SynthPanel->Controls()) {
        if (control->Tag() == kAccentedTag) control->SetColor(accent);
        SetFillColors<TVectorWheel>(control, accent);
        SetFillColors<TVectorSlider>(control, accent);
    }
    FMenuBtn->SetColor(accent);
    FMenuBtn->QuickFont().SetColor(accent);  // that of its arrow
    FTempoSyncCheckBox->Invalidate();
}

// The choice itself is read from the combo box when needed, so there is nothing to store.
void TSynthEditorForm::PitchDetectorComboChange(TObject*) { Plugin->ReportLatency(); }

// The delay

TDelayTiming TSynthEditorForm::DelayTiming() const {
    return FTempoSyncCheckBox->Down() ? TDelayTiming::TempoSteps : TDelayTiming::Milliseconds;
}

// The slider keeps its number, which now counts in the other unit. That is why the label is
// written again and the delay sent, although no value has changed.
void TSynthEditorForm::SetDelaySyncMode(bool sync) {
    const TDelayLook& look = sync ? kTempoDelayLook : kTimeDelayLook;
    TVectorSlider& wheel = *FDelayWheel;
    wheel.SetDefaultValue(look.DefaultValue);
    wheel.SetRulerStyle(look.Ruler);
    wheel.SetRulerSteps(look.BigSteps, look.SmallSteps);
    wheel.SetHandleSizeAspect(look.HandleAspect);
    // The table holds design pixels, and the form has been scaled before this, so the size is
    // converted by hand: at 144 PPI, 16 becomes 24.
    wheel.SetHandleSize(wheel.Metrics().ScaleInt(look.HandleSize));
    wheel.SetPauses(DelayPauses(sync));
    wheel.CalcLayout();
    wheel.Invalidate();

    ShowValue(piDelay, wheel.Value());
    Plugin->SendDelay();
}

// The spectrum

void TSynthEditorForm::SetSpectrumEnabled(bool enabled) {
    FSpectrumEnabled = enabled;
    // Done when switching on as well: a pulse then starts with the next message that the output
    // has fallen asleep.
    RemoveAnimCallback(Bind<&TSynthEditorForm::AsleepTick>(this));
    FModVisual->Invalidate();
}

// The cursor's colour depends on this too, and BuildSpectrumPalette brings it up to date.
void TSynthEditorForm::SetColourSpectrum(bool colour) {
    FColourSpectrum = colour;
    BuildSpectrumPalette();
}

void TSynthEditorForm::SetDisplaySpeed(int speed) {
    FDisplaySpeed = speed;
    Plugin->SetupMonitorAndScope();
}

void TSynthEditorForm::BuildSpectrumPalette() {
    FSpectrum->BuildPalette(Face(), FColourSpectrum);
    UpdateXYSelector();
}

void TSynthEditorForm::UpdateXYSelector() {
    // White stands out from any hue; the nearly grey spectrum leaves room for the accent.
    const TColor cursor = FColourSpectrum ? kWhiteCursor : Face().Accent;
    FModVisual->SetCursorColor(cursor);
    FModVisual->SetCursorPressedColor(cursor);
    // The pad moves the control of the current horizontal parameter, which must therefore be a
    // TCustomWheel.
    FModVisual->SetXSelector(static_cast<TCustomWheel*>(FParamControls[XAxisParam()]));
    FModVisual->Invalidate();
}

bool AsleepPulseAllowed() { return FancyAnimationLevel() >= kLeastPulseAnimationLevel; }

void TSynthEditorForm::HandleAsleepMessage(bool asleep) {
    if (!FSpectrumEnabled || !AsleepPulseAllowed()) return;
    const auto tick = Bind<&TSynthEditorForm::AsleepTick>(this);
    if (asleep) {
        // The first tick steps past the last phase and wraps, so each pulse starts at phase 0 and
        // runs through 129 frames.
        FAsleepPhase = kLastAsleepPhase;
        AddAnimCallback(tick, true);
    } else {
        RemoveAnimCallback(tick);
    }
}

void TSynthEditorForm::AsleepTick() {
    if (++FAsleepPhase > kLastAsleepPhase) FAsleepPhase = 0;
    FModVisual->Invalidate();
}

// Saved settings

void TSynthEditorForm::SaveSettings(PitchStateRecord& state) const {
    state.Correction = ParamControl(piCorrection).Value();
    state.TempoSync = FTempoSyncCheckBox->Down();
    state.EffectType = EffectType();
    state.PitchDetector = PitchDetector();
    state.DisplaySpeed = FDisplaySpeed;
    state.SpectrumEnabled = FSpectrumEnabled;
    state.SpectrumColour = FColourSpectrum;
}

// The selectors are filled first, because the calls at the end read them. The colour flag is
// stored directly, since ApplyEffectType builds the palette anyway, by then with the right face.
// The display speed is stored without its setter, as the caller sets the monitor up afterwards.
void TSynthEditorForm::LoadSettings(const PitchStateRecord& state) {
    FPitchDetectorCombo->SetValue(state.PitchDetector);
    FPluginTypeSelect->SetValue(state.EffectType);
    ParamControl(piCorrection).SetValue(state.Correction);
    FTempoSyncCheckBox->SetDown(state.TempoSync);
    FDisplaySpeed = state.DisplaySpeed;
    SetSpectrumEnabled(state.SpectrumEnabled);
    FColourSpectrum = state.SpectrumColour;

    ApplyEffectType();
    // Called outright, so that the slider's look and the delay match the loaded mode even if the
    // box was already in that state.
    SetDelaySyncMode(state.TempoSync);
}
