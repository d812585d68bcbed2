#pragma once

#include <atomic>

#include "plugin/param_plug.h"
#include "plugin/wav_monitor.h"
#include "tonewarp/guarded_engine.h"
#include "tonewarp/parameters.h"
#include "tonewarp/silence_detector.h"

class TSynthEditorForm;

/// Tonewarp's plug-in object. It keeps both engines supplied with the parameters, renders through the one that is
/// selected, and carries the result to the editor's spectrum.
///
/// The settings that are no parameters live in the editor, which calls here when they change. UI thread, but for
/// `Render`, which touches no control.
class TTestPlug final : public TParamPlug {
public:
    explicit TTestPlug(THostLink link);

    bool IsUsable() const override { return FPsolaEngine.Exists() && FGeneralEngine.Exists(); }

    TValueText ParamValueText(int index, int value) const;
    /// Whether the output has been silent since before the oldest column of the spectrum.
    bool Asleep() const { return FSilence.Asleep(); }

    /// Renders through that type's engine from now on, and has the other forget its sound.
    void SelectEngine(TEffectType type);
    /// Takes the editor's detector to the engine, and tells the host the latency once that has named a rate.
    void ReportLatency();
    /// Gives the engines the delay, in the editor's timing and at the host's tempo.
    void SendDelay();
    /// Fits the spectrum to the sample rate and the editor's display speed.
    void SetupMonitorAndScope();

private:
    ~TTestPlug() override;

    std::intptr_t DoHostCommand(TPlugCommand id, std::intptr_t index, std::intptr_t value) override;
    void SaveState(TStateStream& stream) override;
    void LoadState(TStateStream& stream) override;
    void TempoChanged(float beatsPerMinute) override;
    void Render(const float* source, float* dest, int frames) override;

    TWPControlForm& EditorPanel() const override;
    TCustomSelector& ParamControl(int index) const override;
    void ApplyParam(int index, int value, double normalised) override;
    void ShowParam(int index, int value) override;
    std::wstring HostValueText(int index, int value) const override { return ParamValueText(index, value).WithUnit(); }
    std::optional<double> TextToParamValue(int index, const std::wstring& text) const override;
    int ValueKind(int index) const override;

    void SetSampleRate(int rate);
    void StartEngines(int rate);
    void ResetEngine(TEffectType type);
    void SetBoth(PSOLAParam psolaId, GeneralTonewarpParam generalId, double value);
    double NormalisedParam(TParamIndex index) const { return kParams[index].Normalised(ParamValue(index)); }
    double ParamInUnit(TParamIndex index) const { return kParams[index].InUnit(ParamValue(index)); }
    void SendFormant();

    void SizeMonitorAndScope();
    void UpdateScopeOnIdle();

    TGuardedEngine<double, PSOLAParam> FPsolaEngine{CreatePsolaEngine()};
    TGuardedEngine<float, GeneralTonewarpParam> FGeneralEngine{CreateGeneralEngine()};
    std::atomic<TEffectType> FEffectType = etVoice;
    float FTempo = 120;
    bool FSampleRateKnown = false;

    TSynthEditorForm& FEditor;
    /// Gets `kAsleepMessage`.
    const HWND FEditorWindow;

    TSilenceDetector FSilence;
    TWAVMonitor FMonitor;
    /// Whether the monitor has completed a window since the display last read it.
    std::atomic<bool> FNewData = false;
};
