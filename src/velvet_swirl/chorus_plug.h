#pragma once

#include "plugin/param_plug.h"
#include "velvet_swirl/channel_buffers.h"
#include "velvet_swirl/engine_host.h"
#include "vsthost/vst_plugin.h"

class TChorusEditorForm;

/// One instance of Velvet Swirl. The sound is made by engine_x64.dll, a VST 2 effect that lies beside this library;
/// this object keeps the parameters, and passes them and the host's timing on. Without the engine it still shows its
/// editor and keeps its state, and lets the sound through.
class TChorusPlug final : public TParamPlug {
public:
    explicit TChorusPlug(THostLink link);

private:
    /// Closes the engine and frees the buffers while the editor is still there.
    void BeforeDestruction() override;

    std::intptr_t DoHostCommand(TPlugCommand id, std::intptr_t index, std::intptr_t value) override;
    void TempoChanged(float beatsPerMinute) override;
    void SaveState(TStateStream& stream) override;
    void LoadState(TStateStream& stream) override;
    void Render(const float* source, float* dest, int frames) override;

    TWPControlForm& EditorPanel() const override;
    TCustomSelector& ParamControl(int index) const override;
    /// Stored as given; only the control and the engine limit it.
    int AcceptedValue(int /*index*/, int value) const override { return value; }
    void ApplyParam(int index, int value, double normalised) override;
    void ShowParam(int index, int value) override;
    std::optional<std::wstring> DoGetText(TTextSection section, int index, int value) override;
    /// Always that of the engine's current value.
    std::wstring HostValueText(int index, int /*value*/) const override { return ParamValueText(index); }
    std::wstring ParamValueText(int index) const;

    void LoadEngine();
    /// After the song has jumped.
    void LocateSong();
    void SetBlockSize(int frames);
    void SetSampleRate(int rate);
    void SetActive(bool active);
    void SetTimeSignature(const TPlugTimeSignature* signature);

    TEngineHost FEngineHost;
    std::unique_ptr<TVSTPlugin> FEngine;
    TChannelBuffers FBuffers;
    TChorusEditorForm* FEditor = nullptr;
};
