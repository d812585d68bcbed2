#include "engines/pitch/granular_shifter.h"

#include <utility>

#include "engines/pitch/grain_character.h"

namespace {

constexpr double kRingSeconds = 0.2;
/// The reach of full jitter, in samples at the reference rate.
constexpr float kJitterReach = 2000;
/// How far a grain stays behind the newest frame, which leaves room for its interpolation.
constexpr int kSafetyLag = 5;
/// A grain or a gap beyond this would outlast the wild setting that caused it.
constexpr float kLongestWaitSeconds = 10;
constexpr int kRandomMaximum = 32767;

}  // namespace

TGranularShifter::TGranularShifter(float rate, int grainLength)
    : FRate(rate), FGrainLength(grainLength), FNextGrain(Spacing()), FGrains(int(rate * kRingSeconds)) {}

void TGranularShifter::SetGrainMilliseconds(float milliseconds) {
    FGrainLength = LimitedFrames(milliseconds * 0.001f * FRate);
}

void TGranularShifter::SetDensity(float grainsPerLength) {
    if (grainsPerLength > 0) FDensity = grainsPerLength;
}

void TGranularShifter::SetCharacter(float semitones) {
    FCharacterPosition = (semitones + 12) / 24;
    SetPitch(FCharacterPosition * 24 - 12);
    ApplyCharacter();
}

void TGranularShifter::SetCharacterBlend(float blend) {
    FCharacterBlend = blend;
    ApplyCharacter();
}

void TGranularShifter::ApplyCharacter() {
    const TGrainCharacter character = GrainCharacter(FCharacterPosition, FCharacterBlend);
    SetGrainMilliseconds(character.Milliseconds);
    SetDensity(character.Density);
    SetSpacingJitter(character.SpacingJitter);
    SetPositionJitter(character.PositionJitter);
}

void TGranularShifter::Shift(TRun frames) {
    PreFilter(frames);
    while (!frames.empty()) {
        if (FNextGrain.IsDue()) StartGrain();
        const size_t count = FNextGrain.Limit(frames.size());
        FGrains.Process(frames.first(count));
        FNextGrain.Pass(count);
        frames = frames.subspan(count);
    }
}

/// Dulls the top of the spectrum before an upward shift would fold it over.
void TGranularShifter::PreFilter(TRun frames) {
    const float a = std::min(2 - FRatio, 1.0f), current = 0.5f * (1 + a), delayed = 0.5f * (1 - a);
    TStereo previous = FPreviousInput;
    for (TStereo& frame : frames) {
        const TStereo input = frame;
        frame = current * input + delayed * std::exchange(previous, input);
    }
    FPreviousInput = previous;
}

void TGranularShifter::StartGrain() {
    FNextGrain.Restart(LimitedFrames(double(Trunc(RandomJitter(FSpacingJitter))) + Spacing()));

    // A grain that plays fast starts as far back as it will gain on the recording.
    const float ratio = FRatio;
    const int length = FGrainLength, gained = ratio > 1 ? Trunc((ratio - 1) * float(length)) : 0;
    FGrains.Start(FGrains.PlaceBehind(double(gained) + kSafetyLag + RandomJitter(FPositionJitter)), ratio, length);
}

float TGranularShifter::RandomJitter(float amount) {
    const float random = float(FRandom.Below(kRandomMaximum + 1)) / kRandomMaximum;
    return amount * (FRate * kJitterReach / kReferenceRate) * random;
}

int TGranularShifter::LimitedFrames(double frames) const {
    return std::clamp(Trunc(frames), 0, int(FRate * kLongestWaitSeconds));
}
