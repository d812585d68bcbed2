/*
 * Ties the granular shifter to a signal path, behind a state that may be missing. Init builds the
 * state, SetParameter routes a setting to the shifter or the path, and Process lets the path run
 * the shifter. Without a state, settings are dropped and audio passes through.
 */
#include "engines/pitch/granular_engine.h"

namespace {

constexpr float kInitialMix = 0.5f;
constexpr float kShortestSyncedDelay = 0;

}  // namespace

GeneralTonewarpImpl::GeneralTonewarpState::GeneralTonewarpState(float rate, int grainLength)
    : Shifter(rate, grainLength), Path(rate, kInitialMix, kShortestSyncedDelay) {}

void GeneralTonewarpImpl::Init(float sampleRate) noexcept {
    // Must be read before the old state is freed. The length carries over in samples, so going
    // from 44100 to 88200 halves its duration; the shifter's other settings return to their
    // defaults.
    const int grainLength = FState ? FState->Shifter.GrainLength() : 0;
    FState.reset();
    try {
        FState = std::make_unique<GeneralTonewarpState>(UsableRate(sampleRate), grainLength);
    } catch (const std::bad_alloc&) {
        // Without a state the engine passes audio through.
    }
}

void GeneralTonewarpImpl::SetParameter(GeneralTonewarpParam id, float value) noexcept {
    const auto usable = UsableParameter(value);
    // A NaN or an infinity leaves the setting as it was.
    if (!FState || !usable) return;
    TGranularShifter& shifter = FState->Shifter;
    switch (id) {
        using enum GeneralTonewarpParam;
        case Pitch: return shifter.SetPitch(*usable);
        case GrainLength: return shifter.SetGrainMilliseconds(*usable);
        case Density: return shifter.SetDensity(*usable);
        case SpacingJitter: return shifter.SetSpacingJitter(*usable);
        case PositionJitter: return shifter.SetPositionJitter(*usable);
        case Character: return shifter.SetCharacter(*usable);
        case CharacterBlend: return shifter.SetCharacterBlend(*usable);
        default: return FState->Path.SetParameter(id, *usable);
    }
}

void GeneralTonewarpImpl::Process(int32_t frames, int32_t channels, const float* in, float* out) noexcept {
    if (!FState) return PassThrough(frames, channels, in, out);
    FState->Path.Process(FState->Shifter, frames, channels, in, out);
}

void GeneralTonewarpImpl::Reset() noexcept {
    if (!FState) return;
    FState->Shifter.Reset();
    FState->Path.Reset();
}
