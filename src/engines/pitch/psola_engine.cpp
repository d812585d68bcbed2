/*
 * Puts the shifter and the signal path behind the engine interface. Init builds both as one state;
 * while there is none, Process copies input to output, and SetParameter and Reset do nothing, so a
 * parameter sent before Init is lost.
 */
#include "engines/pitch/psola_engine.h"

namespace {

constexpr float kInitialMix = 1;
constexpr float kShortestSyncedDelay = 1;

}  // namespace

PSOLAImpl::PSOLAState::PSOLAState(float rate) : Shifter(rate), Path(rate, kInitialMix, kShortestSyncedDelay) {}

void PSOLAImpl::Init(double sampleRate) noexcept {
    // The old state goes first, so two sets of buffers never coexist and a failed Init leaves
    // none. Earlier settings go with it and must be sent again.
    FState.reset();
    try {
        FState = std::make_unique<PSOLAState>(UsableRate(sampleRate));
    } catch (const std::bad_alloc&) {
        // Without a state the engine passes audio through.
    }
}

void PSOLAImpl::SetParameter(PSOLAParam id, float value) noexcept {
    const auto usable = UsableParameter(value);
    if (!FState || !usable) return;
    TPSOLAShifter& shifter = FState->Shifter;
    switch (id) {
        using enum PSOLAParam;
        case Pitch: return shifter.SetPitch(*usable);
        case Formant: return shifter.SetFormant(*usable);
        case AnalysisChannel: return shifter.SetAnalysisChannel(PSOLAAnalysisChannel(RoundAway(*usable)));
        case AnalysisWindow: return shifter.SetAnalysisWindow(*usable);
        case GrainMode: return shifter.SetGrainMode(PSOLAGrainMode(RoundAway(*usable)));
        // The path ignores an id that it does not know.
        default: return FState->Path.SetParameter(id, *usable);
    }
}

void PSOLAImpl::Process(int32_t frames, int32_t channels, const float* in, float* out) noexcept {
    if (!FState) return PassThrough(frames, channels, in, out);
    FState->Path.Process(FState->Shifter, frames, channels, in, out);
}

void PSOLAImpl::Reset() noexcept {
    if (!FState) return;
    FState->Shifter.Reset();
    FState->Path.Reset();
}
