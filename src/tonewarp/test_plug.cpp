/*
 * Feeds two engines from one set of parameters and renders through the selected one. A changed
 * parameter arrives in `ApplyParam`, which sends it to one engine or to both; pitch, formant and
 * correction meet in `SendFormant`, and everything about the delay in `SendDelay`. `Render` hands
 * each finished block to the silence detector and, while awake, to the monitor, then raises a flag
 * that the idle callback takes down. The constructor takes the controls' values before it starts
 * the engines, because starting them sends the parameters again.
 */
#include "tonewarp/test_plug.h"

#include <cmath>

#include "base/animation/anim_client.h"
#include "dsp/kernels/levels.h"
#include "tonewarp/editor/synth_form.h"
#include "tonewarp/state_record.h"

namespace {

constexpr TPlumoPlugInfo kPlugInfo{.LongName = "Tonewarp", .ShortName = "Tonewarp", .ParamCount = kParamCount};

constexpr int kChannels = 2;
constexpr double kLongestSyncedDelay = 16;  // sixteenth notes
/// By `TPitchDetector`, in samples.
constexpr int kAnalysisWindows[] = {1024, 2048};

constexpr int kSecondsAwakeAtNewRate = 2;
// The display speed counts hundredths of a millisecond, and 100000 of those make a second.
constexpr int kDisplaySpeedUnitsPerSecond = 100000;
constexpr int kShortestColumn = 10;  // frames

}  // namespace

TTestPlug::TTestPlug(THostLink link)
    : TParamPlug(link, kPlugInfo), FEditor(CreateEditor<TSynthEditorForm>()), FEditorWindow(FEditor.Handle()) {
    FEditor.Plugin = this;
    TakeValuesFromControls();
    StartEngines(Renderer().SampleRate());
    FEditor.ApplyEffectType();

    FMonitor.SetFormat(kChannels, TSampleFormat::Float32);
    SizeMonitorAndScope();
    AddAnimCallback(Bind<&TTestPlug::UpdateScopeOnIdle>(this), false);
    AnnounceReady();
}

// The callback is bound to this object, so it must be gone before the object is.
TTestPlug::~TTestPlug() { RemoveAnimCallback(Bind<&TTestPlug::UpdateScopeOnIdle>(this)); }

// The host's commands

std::intptr_t TTestPlug::DoHostCommand(TPlugCommand id, std::intptr_t index, std::intptr_t value) {
    switch (id) {
        case TPlugCommand::Reset:
            ResetEngine(etMusic);
            ResetEngine(etVoice);
            return 0;
        case TPlugCommand::SetSampleRate: SetSampleRate(int(value)); return 0;
        default: return TParamPlug::DoHostCommand(id, index, value);
    }
}

void TTestPlug::SetSampleRate(int rate) {
    StartEngines(rate);
    // Set before `ReportLatency`, which otherwise stops short of telling the host. The engines
    // have been started at the new rate by then, so the latency belongs to that rate.
    FSampleRateKnown = true;
    ReportLatency();
    SetupMonitorAndScope();
}

void TTestPlug::TempoChanged(float beatsPerMinute) {
    // A tempo that is refused leaves the last good one in force, or 120 when there has been none.
    if (!std::isfinite(beatsPerMinute) || beatsPerMinute <= 0) return;
    FTempo = beatsPerMinute;
    SendDelay();
}

void TTestPlug::SaveState(TStateStream& stream) {
    PitchStateRecord state;
    std::ranges::copy(ParamValues(), state.ParamValues.begin());
    FEditor.SaveSettings(state);
    WriteState(stream, state);
}

void TTestPlug::LoadState(TStateStream& stream) {
    const std::optional<PitchStateRecord> state = ReadState(stream);
    // A state that can't be read leaves parameters, settings and spectrum as they were.
    if (!state) return;
    SetParamValues(state->ParamValues);
    FEditor.LoadSettings(*state);
    // The restored display speed may differ from the present one, and with it the width of a
    // column.
    SetupMonitorAndScope();
}

// Parameters

TWPControlForm& TTestPlug::EditorPanel() const { return *FEditor.SynthPanel; }

TCustomSelector& TTestPlug::ParamControl(int index) const { return FEditor.ParamControl(index); }

TValueText TTestPlug::ParamValueText(int index, int value) const {
    return FormatParamValue(kParams[index], value, FEditor.DelayTiming());
}

std::optional<double> TTestPlug::TextToParamValue(int index, const std::wstring& text) const {
    return ParseParamValue(kParams[index], text, FEditor.DelayTiming());
}

int TTestPlug::ValueKind(int index) const { return ParamValueKind(kParams[index], FEditor.DelayTiming()); }

void TTestPlug::ShowParam(int index, int value) {
    TParamPlug::ShowParam(index, value);
    FEditor.ShowValue(index, value);
}

void TTestPlug::ApplyParam(int index, int value, double normalised) {
    using TGrain = GeneralTonewarpParam;
    // The value in the parameter's own unit, while `normalised` runs from 0 to 1. The top of the
    // density range is 500 percent here, and the engine gets it as 5.
    const double amount = kParams[index].InUnit(value);
    switch (index) {
        case piPitch:
            SetBoth(PSOLAParam::Pitch, TGrain::Pitch, amount);
            // With full correction the pitch drops out of the formant's sum, so a new pitch needs
            // no new formant.
            if (NormalisedParam(piCorrection) < 1) SendFormant();
            return;
        case piFormant:
        case piCorrection: return SendFormant();
        // The choices count from 0 and are laid over consecutive engine values: LEFT + RIGHT,
        // choice 2, goes out as `AnalyseLeft` + 2. The pitch and delay modes work the same way, so
        // the orders must agree.
        case piAnalysisChannel: return FPsolaEngine.Set(PSOLAParam::AnalysisChannel, AnalyseLeft + value);
        case piPitchMode: return FPsolaEngine.Set(PSOLAParam::GrainMode, GrainRelative + value);

        case piDuration: return FGeneralEngine.Set(TGrain::GrainLength, amount);
        case piDensity: return FGeneralEngine.Set(TGrain::Density, amount / 100);
        case piJitter: return FGeneralEngine.Set(TGrain::SpacingJitter, normalised);
        case piRand: return FGeneralEngine.Set(TGrain::PositionJitter, normalised);

        case piDelay: return SendDelay();
        case piFeedback: return SetBoth(PSOLAParam::Feedback, TGrain::Feedback, normalised);
        case piDelayMode: return SetBoth(PSOLAParam::DelayMode, TGrain::DelayMode, DelayOff + value);
        case piMix: return SetBoth(PSOLAParam::Mix, TGrain::Mix, normalised);
    }
}

// The engines

void TTestPlug::StartEngines(int rate) {
    const int grace = Round(double(kSecondsAwakeAtNewRate) * Renderer().SampleRate());
    // In the constructor the limit is still 0, because `SizeMonitorAndScope` runs later, and so
    // the grace decides.
    FSilence.StayAwakeFor(std::max(FSilence.Limit(), grace));
    Renderer().SetSampleRate(rate);
    FPsolaEngine.Init(rate);
    FGeneralEngine.Init(rate);
    // Comes after both `Init` calls, so that the values reach engines that are already set up for
    // the new rate.
    ResendParams();
}

void TTestPlug::SelectEngine(TEffectType type) {
    // Stored before the reset, so that a block begun afterwards goes to the chosen engine and not
    // to the one being cleared.
    FEffectType = type;
    ResetEngine(type == etVoice ? etMusic : etVoice);
}

void TTestPlug::ResetEngine(TEffectType type) { type == etVoice ? FPsolaEngine.Reset() : FGeneralEngine.Reset(); }

void TTestPlug::SetBoth(PSOLAParam psolaId, GeneralTonewarpParam generalId, double value) {
    FPsolaEngine.Set(psolaId, value);
    FGeneralEngine.Set(generalId, value);
}

// Without correction the formant goes along with the pitch; with all of it, it stays where it is.
void TTestPlug::SendFormant() {
    // Formant +2, pitch +4 and a correction of a quarter give 2 + 4 * 0.75 = 5 semitones. Pitch
    // and formant both at +12 without correction would give 24, which the clamp brings back to 12.
    const double shift = ParamInUnit(piFormant) + ParamInUnit(piPitch) * (1 - NormalisedParam(piCorrection));
    FPsolaEngine.Set(PSOLAParam::Formant, std::clamp(shift, kParams[piFormant].Low, kParams[piFormant].High));
}

// An engine turns steps into time as it gets them, so they have to follow every tempo.
void TTestPlug::SendDelay() {
    // Goes ahead of the steps, so that they are converted at the new tempo.
    SetBoth(PSOLAParam::Tempo, GeneralTonewarpParam::Tempo, FTempo);
    if (FEditor.DelayTiming() == TDelayTiming::TempoSteps) {
        // The top of the range gives 16 sixteenths, which last two seconds at 120 beats per
        // minute; half of it gives 8 and one second.
        const double steps = NormalisedParam(piDelay) * kLongestSyncedDelay;
        SetBoth(PSOLAParam::DelaySteps, GeneralTonewarpParam::DelaySteps, steps);
    } else {
        SetBoth(PSOLAParam::DelayTime, GeneralTonewarpParam::DelayTime, ParamInUnit(piDelay));
    }
}

void TTestPlug::ReportLatency() {
    // Set before the latency is asked for, and also while no rate is known, so that the engine has
    // the editor's detector in either case.
    FPsolaEngine.Set(PSOLAParam::AnalysisWindow, kAnalysisWindows[FEditor.PitchDetector()]);
    if (!FSampleRateKnown) return;
    const int latency = FEffectType == etVoice ? FPsolaEngine.Latency() : FGeneralEngine.Latency();
    HostLink().Send(THostRequest::LatencyChanged, 0, latency);
}

void TTestPlug::Render(const float* source, float* dest, int frames) {
    FEffectType == etVoice ? FPsolaEngine.Process(source, dest, frames) : FGeneralEngine.Process(source, dest, frames);

    // The output is judged, not the source, so an echo that is still sounding keeps the display
    // awake.
    const bool silent = IsSilent(dest, frames * kChannels, TSilenceDetector::kThreshold);
    // Posted only when the state flips, not for each block. Posting does not wait for the window's
    // thread, so rendering goes on at once.
    if (FSilence.Follow(silent, frames)) PostMessageW(FEditorWindow, kAsleepMessage, Asleep(), 0);
    // `Follow` has already updated the state, so the first block that sounds after a sleep is
    // written too.
    if (!Asleep() && FMonitor.Write(dest, frames)) FNewData = true;
}

// The spectrum

void TTestPlug::SetupMonitorAndScope() {
    // Lives until the function returns, so the resizing happens within its lifetime. The
    // constructor calls `SizeMonitorAndScope` directly instead.
    const TDisplayChangeScope notRendering(HostLink());
    SizeMonitorAndScope();
}

void TTestPlug::SizeMonitorAndScope() {
    const int rate = Renderer().SampleRate();
    const std::int64_t columnTime = Round64(FEditor.DisplaySpeed() * MainMetrics().Scale());
    // At scale 1, a speed of 1000 and 44100 Hz give 1000 * 44100 / 100000 = 441 frames. The
    // product needs 64 bits: speed 2000 at scale 3 and 384000 Hz makes 2304000000, more than an
    // int holds.
    const int columnFrames = std::max(kShortestColumn, int(columnTime * rate / kDisplaySpeedUnitsPerSecond));

    TSpectrumView& spectrum = FEditor.Spectrum();
    spectrum.Setup(rate, columnFrames, FMonitor);
    // One second, and then the time that the last sound takes to scroll out of sight.
    FSilence.SetLimit(Round(rate + double(columnFrames) * spectrum.Columns()));
}

void TTestPlug::UpdateScopeOnIdle() {
    // The flag is taken down before the columns are read, so a window completed meanwhile raises
    // it again and is fetched on the next idle call.
    if (FNewData.exchange(false)) FEditor.Spectrum().TakeColumns(FMonitor);
}
