// Tonewarp's editor. Its controls are made in synth_form_layout.cpp, and what it draws itself is in
// synth_form_paint.cpp.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "controls/button/quick_button.h"
#include "controls/cells/cell_selector.h"
#include "controls/knob/vector_wheel.h"
#include "controls/label.h"
#include "controls/slider/vector_slider.h"
#include "forms/combo_box.h"
#include "forms/window/plugin_form.h"
#include "tonewarp/editor/spectrum_view.h"
#include "tonewarp/state_record.h"

class TTestPlug;

/// Posted to the editor's form when the output falls asleep (wParam 1) and when it wakes (0).
inline constexpr UINT kAsleepMessage = WM_USER + 334;

/// Holds the parameters' controls, and the settings that are no parameters. The controls that only one effect type
/// uses make up that type's face; the two faces take turns in the same place. UI thread only.
class TSynthEditorForm final : public TPluginSupportForm {
public:
    using TPluginSupportForm::TPluginSupportForm;

    /// Borrowed. It is set before anything below is used.
    TTestPlug* Plugin = nullptr;
    /// What the host shows.
    TWPControlForm* SynthPanel = nullptr;

    TCustomSelector& ParamControl(int index) const { return *FParamControls.at(index); }
    /// Brings a parameter's value label, and the pad, up to date with a value that its control shows or is to show.
    void ShowValue(int index, int value);

    TEffectType EffectType() const { return TEffectType(FPluginTypeSelect->Value()); }
    /// Takes the selected type to the sound, and shows its face.
    void ApplyEffectType();
    TPitchDetector PitchDetector() const { return TPitchDetector(FPitchDetectorCombo->Value()); }
    TDelayTiming DelayTiming() const;

    TSpectrumView& Spectrum() { return *FSpectrum; }
    bool SpectrumEnabled() const { return FSpectrumEnabled; }
    /// Also ends the pulse.
    void SetSpectrumEnabled(bool enabled);
    bool ColourSpectrum() const { return FColourSpectrum; }
    void SetColourSpectrum(bool colour);
    /// From `kFastDisplay` to `kSlowDisplay`.
    int DisplaySpeed() const { return FDisplaySpeed; }
    void SetDisplaySpeed(int speed);

    /// All but the parameters' values. After loading, the caller sets the monitor and scope up.
    void SaveSettings(PitchStateRecord& state) const;
    void LoadSettings(const PitchStateRecord& state);

private:
    /// The tags of the controls that are no parameters.
    static constexpr int kNoParamTag = -1, kAccentedTag = -5;

    void Describe() override;
    void DoCreate() override;
    void HandleMessage(TMessage& message) override;

    // Layout

    void AddTypeSelector();
    void AddPad();
    void AddPitchSection();
    void AddVoiceSection();
    void AddMusicSection();
    void AddDelaySection();
    void AddMixSection();

    template <class T>
    T* AddControl(const wchar_t* name, const TPlace& place, const wchar_t* hint = L"");
    void BindParam(TCustomSelector& control, TParamIndex index);
    TVectorSlider* AddSlider(const wchar_t* name, TParamIndex index, const TPlace& place, int moveSpeed);
    TVectorWheel* AddKnob(const wchar_t* name, TParamIndex index, const TPlace& place, int moveSpeed);
    TQuickCombo* AddCombo(const wchar_t* name, int top, std::span<const std::wstring_view> items);
    TQuickLabel* AddValueLabel(const wchar_t* name, const TControl& control, int top);
    TQuickLabel* AddCaption(const wchar_t* name, const wchar_t* text, const TPlace& place);

    // Behaviour

    const TFace& Face() const { return kFaces[EffectType()]; }
    TParamIndex XAxisParam() const { return EffectType() == etVoice ? piFormant : piDuration; }
    void ChangeParamValue(TObject* sender);
    void PluginTypeSelectChange(TObject*) { ApplyEffectType(); }
    void PitchDetectorComboChange(TObject* sender);
    void TempoSynchCheckBoxClick(TObject*) { SetDelaySyncMode(FTempoSyncCheckBox->Down()); }
    void SetDelaySyncMode(bool sync);
    void SetValueLabel(int index, const std::wstring& text);
    void ShowFace();
    void ApplyAccent();
    void BuildSpectrumPalette();
    void UpdateXYSelector();
    void HandleAsleepMessage(bool asleep);
    void AsleepTick();

    // Painting

    void BuildBackground();
    void ModVisualPaintTopLayer(TObject* sender);
    void PluginTypeSelectPaintCell(TObject* sender, int cell, float highlight, const TRect& rect);
    void DelayModeSelectPaint(TObject* sender);
    void DelayModeSelectPaintCell(TObject* sender, int cell, float highlight, const TRect& rect);
    void TempoSyncCheckBoxPaint(TObject* sender);

    // The form owns the controls.
    std::array<TCustomSelector*, kParamCount> FParamControls{};
    /// Null for a parameter that has none.
    std::array<TQuickLabel*, kParamCount> FValueLabels{};
    /// By `TEffectType`.
    std::array<std::vector<TControl*>, std::size(kFaces)> FFaceControls;
    TPaintBoxSelector* FPluginTypeSelect = nullptr;
    TQuickXYZ* FModVisual = nullptr;
    TQuickBtn* FMenuBtn = nullptr;
    TQuickLabel* FFormantLabel = nullptr;
    TQuickCombo* FPitchDetectorCombo = nullptr;
    TVectorSlider* FDelayWheel = nullptr;
    TQuickLabel* FDelayLabel = nullptr;
    TQuickBtn* FTempoSyncCheckBox = nullptr;
    TPaintBoxSelector* FDelayModeSelect = nullptr;

    std::optional<TSpectrumView> FSpectrum;
    bool FSpectrumEnabled = true;
    bool FColourSpectrum = true;
    int FDisplaySpeed = kMediumDisplay;
    /// Counts the frames of one pulse, which is faintest half-way.
    static constexpr int kLastAsleepPhase = 128;
    int FAsleepPhase = 0;
};

/// The pulse takes the place of the spectrum only where the user allows so much animation.
bool AsleepPulseAllowed();
