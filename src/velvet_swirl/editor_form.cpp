/*
 * Keeps the editor's controls in step with one another and with the plugin. A change from the host
 * enters through ShowParam, which sets the control and reports nothing; one from the user enters
 * through the event handlers, which pass it on to EditParam. Both ways then refresh what hangs on
 * the parameter: the pads, the look of the custom-only controls, or the speed's default and
 * pauses. Beside this, an animation callback raises one brightness level until the lit lamps are
 * at full strength.
 */
#include "velvet_swirl/editor_form.h"

#include <algorithm>

#include "base/animation/anim_client.h"
#include "base/translation/component_translation.h"
#include "plugin/param_plug.h"
#include "velvet_swirl/lfo_speed.h"

namespace {

// From 0, twelve ticks reach 240; the thirteenth would give 260 and is capped at 256, which ends
// the fade.
constexpr float kModeFadeStep = 20;

void SetLooksActive(TCustomSelector& control, bool active) {
    if (auto* wheel = dynamic_cast<TCustomWheel*>(&control)) wheel->SetLooksActive(active);
    if (auto* button = dynamic_cast<TCustomQuickBtn*>(&control)) button->SetLooksActive(active);
}

/// Scaling makes a font's strokes heavier but leaves its gaps, which would run heavy capitals together.
void ScaleLetterSpacing(TWPControlForm& panel) {
    for (TControl* child : panel.Controls()) {
        auto* control = dynamic_cast<TQuickGraphicControl*>(child);
        // Multiplies in place, so it may run only once per form: at scale 1.5 a spacing of 1
        // becomes 1.5, and a second pass would make it 2.25.
        if (control && control->HasQuickFont()) control->QuickFont().XSpacing *= panel.Metrics().Scale();
    }
}

}  // namespace

TChorusEditorForm::TChorusEditorForm(TComponent* owner, TParamPlug& plugin)
    : TPluginSupportForm(owner), FPlugin(plugin) {}

void TChorusEditorForm::FormCreate(TObject*) {
    TranslateComponent(this);
    ApplyMainDispMetrics(*SynthPanel);
    ScaleLetterSpacing(*SynthPanel);
    // Reads the panel's size and the controls' bounds and fonts, so it has to follow the scaling
    // and the spacing.
    BuildBackground();

    UpdateModeButtons();
    UpdateCustomControls();
    SetSyncMode(LFOSpeedHostSyncCheckBox->Down());
}

void TChorusEditorForm::FormDestroy(TObject*) {
    // A fade may still be running, and its callback is bound to this form.
    RemoveAnimCallback(Bind<&TChorusEditorForm::ModeFadeTick>(this));
    FFaceplate.reset();
}

// Changes, from the host and from the user

void TChorusEditorForm::ShowParam(TChorusParam param, int value) {
    TCustomSelector& control = *ParamControls.at(param);
    const int before = control.Value();
    control.SetValueEx(value, false);
    // Compares what the control held before and after, not `value`, so a change that leaves it
    // where it was ends here.
    if (control.Value() == before) return;

    if (param == cpMode || param == cpLink) UpdateModeButtons();
    if (param == cpMode) UpdateCustomControls();
    if (param == cpSync) SetSyncMode(LFOSpeedHostSyncCheckBox->Down());
}

void TChorusEditorForm::OnParamChange(TObject* sender) {
    // The cast is unchecked: whatever is wired to this handler must be a TCustomSelector whose tag
    // is its parameter.
    const auto& control = static_cast<TCustomSelector&>(*sender);
    FPlugin.EditParam(int(control.Tag()), control.Value(), pfUpdateValue | pfShowHint);
}

// The mode

void TChorusEditorForm::ModeSelectMouseDown(TObject*, TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbRight) return;
    // A plain click ends the link, and so does a Shift-click while linked; only a Shift-click with
    // no link goes on.
    if (!shift.Has(ssShift) || Linked()) return SetLinked(false);

    // A click outside the cells counts as one on the current mode, which the next test turns down.
    const int clicked = ModeSelect->CellAt(x, y).value_or(Mode());
    if (Mode() != cmCustom && clicked != cmCustom && clicked != Mode()) SetLinked(true);
}

void TChorusEditorForm::SetLinked(bool linked) {
    // The hidden check box is where the link is stored, so it changes before the pads and the
    // report read it.
    LinkChorusCheckBox->SetDown(linked);
    UpdateModeButtons();
    OnParamChange(LinkChorusCheckBox);
}

void TChorusEditorForm::ModeSelectChange(TObject*) {
    // Sets the level to 0 before the repaint is asked for, so that the new lamp starts dark.
    StartModeFade();
    UpdateModeButtons();
    OnParamChange(ModeSelect);
    UpdateCustomControls();
}

void TChorusEditorForm::UpdateModeButtons() {
    for (int mode = cmChorus1; mode <= cmCustom; ++mode) ModePads[mode]->SetDown(IsPlaying(mode));
    // The lamps are painted by the selector, not by the pads, so it needs a repaint of its own.
    ModeSelect->Invalidate();
}

void TChorusEditorForm::UpdateCustomControls() {
    for (int param = 0; param < kChorusParamCount; ++param) {
        if (kChorusParams[param].CustomOnly) SetLooksActive(*ParamControls[param], Mode() == cmCustom);
    }
    // The faceplate's dimmed sections depend on the mode too, and are drawn with the panel.
    SynthPanel->Invalidate();
}

void TChorusEditorForm::StartModeFade() {
    const TAnimCallback tick = Bind<&TChorusEditorForm::ModeFadeTick>(this);
    // A mode change during a fade starts it over, with the old callback taken off first.
    RemoveAnimCallback(tick);
    FModeFadeLevel = 0;
    // Without a callback nothing would raise the level again, and the lamps would stay dark.
    if (!AddAnimCallback(tick, true)) FModeFadeLevel = kFullyLit;
}

void TChorusEditorForm::ModeFadeTick() {
    FModeFadeLevel = std::min(FModeFadeLevel + kModeFadeStep, kFullyLit);
    if (FModeFadeLevel == kFullyLit) RemoveAnimCallback(Bind<&TChorusEditorForm::ModeFadeTick>(this));
    ModeSelect->Invalidate();
}

// The speed

void TChorusEditorForm::LFOSpeedHostSyncCheckBoxClick(TObject* sender) {
    OnParamChange(sender);
    SetSyncMode(LFOSpeedHostSyncCheckBox->Down());
}

void TChorusEditorForm::SetSyncMode(bool synced) {
    const int rest = synced ? kSyncedSpeedDefault : kChorusParams[cpSpeed].Default;
    LFOSpeedWheel->SetDefaultValue(rest);
    // Unsynced, the default is the only pause.
    LFOSpeedWheel->SetPauses(synced ? std::vector(kSyncedSpeedPauses.begin(), kSyncedSpeedPauses.end())
                                    : std::vector{rest});
}

void TChorusEditorForm::LFOSpeedWheelMouseWheel(TObject*, TShiftState shift, int delta, TPoint, bool& handled) {
    if (shift.HasAny(ssShift | ssAlt)) return;
    // Only the sign of `delta` counts, so a large turn in one event is still one step.
    LFOSpeedWheel->SetValueWrapped(SpeedAfterWheelNotch(LFOSpeedWheel->Value(), delta > 0), true, false);
    handled = true;
}
