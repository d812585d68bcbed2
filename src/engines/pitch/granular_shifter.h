#pragma once

#include <atomic>

#include "engines/pitch/grain_player.h"
#include "engines/pitch/signal_path.h"
#include "numeric/random.h"

/// Shifts by playing grains of the recent input faster or slower. The setters are for any thread.
class TGranularShifter final : public IPromptShifter {
public:
    /// `grainLength` in samples.
    TGranularShifter(float rate, int grainLength);

    void SetPitch(float semitones) { FRatio = RatioOfSemitones(semitones); }
    void SetGrainMilliseconds(float milliseconds);
    /// Ignores a density that is not positive.
    void SetDensity(float grainsPerLength);
    void SetSpacingJitter(float amount) { FSpacingJitter = amount; }
    void SetPositionJitter(float amount) { FPositionJitter = amount; }
    void SetCharacter(float semitones);
    void SetCharacterBlend(float blend);

    /// In samples.
    int GrainLength() const { return FGrainLength; }

    void Shift(TRun frames) override;
    void Reset() { FGrains.Reset(); }

private:
    void ApplyCharacter();
    int Spacing() const { return RoundAway(float(FGrainLength) / FDensity); }
    float RandomJitter(float amount);
    int LimitedFrames(double frames) const;
    void PreFilter(TRun frames);
    void StartGrain();

    const float FRate;
    std::atomic<float> FRatio = 1, FDensity = 2.5f, FSpacingJitter = 0, FPositionJitter = 0;
    std::atomic<float> FCharacterPosition = 0.5f, FCharacterBlend = 0.5f;
    std::atomic<int> FGrainLength;
    TStereo FPreviousInput{};
    TRandom FRandom;
    TCountdown FNextGrain;
    TGrainPlayer FGrains;
};
