// Velvet Swirl's editor. What it holds is in editor_description.cpp, how it behaves in editor_form.cpp, and what it
// draws itself in editor_paint.cpp. UI thread only.
#pragma once

#include <array>

#include "controls/cells/switch_selector.h"
#include "controls/check_box/check_box.h"
#include "controls/knob/vector_wheel.h"
#include "controls/slider/vector_slider.h"
#include "forms/window/plugin_form.h"
#include "velvet_swirl/faceplate.h"
#include "velvet_swirl/parameters.h"

class TParamPlug;

/// The lamps of the modes and of the check boxes.
inline constexpr TLedLook kLamp{.Style = VCS_RoundLed3, .OnColor = 0x0000CE, .GlossColor = 0x6464FF};

class TChorusEditorForm : public TPluginSupportForm {
public:
    /// `plugin` outlives it.
    TChorusEditorForm(TComponent* owner, TParamPlug& plugin);

    TWPControlForm* SynthPanel = nullptr;
    /// By parameter, which is also each one's tag.
    std::array<TCustomSelector*, kChorusParamCount> ParamControls{};

    /// Lies over the pads, and takes their clicks.
    TPaintBoxSelector* ModeSelect = nullptr;
    /// By mode.
    std::array<TQuickBtn*, cmCustom + 1> ModePads{};
    /// Hidden: the pads show it.
    TVectorCheckBox* LinkChorusCheckBox = nullptr;
    TVectorSlider* LFOSpeedWheel = nullptr;
    TVectorCheckBox* LFOSpeedHostSyncCheckBox = nullptr;
    TSwitchSelector* LFOWaveFormSelector = nullptr;

    /// For a change that comes from the host: moves the control and all that follows it, and reports nothing.
    void ShowParam(TChorusParam param, int value);

protected:
    void Describe() override;

private:
    static constexpr float kFullyLit = 256;

    template <class TSelector>
    TSelector* AddParamControl(TChorusParam param, const wchar_t* name, const TPlace& place);
    void DescribePanel();
    void DescribeModeSelector();
    void DescribeSliders();
    void DescribeKnobs();
    void DescribeCheckBoxes();
    void DescribeWaveSwitch();
    void DescribeTitle();

    int Mode() const { return ModeSelect->Value(); }
    bool Linked() const { return LinkChorusCheckBox->Down(); }
    /// Whether the pad and the lamp of a mode are on.
    bool IsPlaying(int mode) const { return mode == Mode() || (Linked() && mode != cmCustom); }
    void UpdateModeButtons();
    void UpdateCustomControls();
    void SetSyncMode(bool synced);
    void SetLinked(bool linked);
    void StartModeFade();
    void ModeFadeTick();

    void FormCreate(TObject* sender);
    void FormDestroy(TObject* sender);
    void OnParamChange(TObject* sender);
    void ModeSelectChange(TObject* sender);
    void ModeSelectMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void LFOSpeedHostSyncCheckBoxClick(TObject* sender);
    void LFOSpeedWheelMouseWheel(TObject* sender, TShiftState shift, int delta, TPoint screenPos, bool& handled);

    void BuildBackground();
    void SynthPanelPaint(TObject* sender);
    void ModeSelectPaintCell(TObject* sender, int cell, float cellValue, const TRect& rect);
    void LFOWaveFormSelectorPaintCell(TObject* sender, int cell, float cellValue, const TRect& rect);

    TParamPlug& FPlugin;
    std::optional<TFaceplate> FFaceplate;
    /// How bright the lamps that are on have become, up to `kFullyLit`.
    float FModeFadeLevel = kFullyLit;
};
