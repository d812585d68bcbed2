#pragma once

#include <atomic>
#include <vector>

#include "abi/pitch_engine.h"
#include "engines/pitch/engine_basics.h"
#include "engines/pitch/high_pass.h"

/// The delay and its feedback path, wrapped around a shifter in one of the EngineDelayMode routings.
/// Each run goes BeginRun, then FeedShifter, (the shifter), FinishRun, or else FeedAndFinish. The setters are for any
/// thread.
class TDelaySection {
public:
    /// `shortestSynced` is the least delay that SetSteps gives, in samples.
    TDelaySection(float rate, float shortestSynced);

    void SetMode(float mode) { FNextMode = EngineDelayMode(RoundAway(mode)); }
    void SetFeedback(float factor) { FFeedback = factor; }
    void SetTime(float milliseconds);
    /// Ignores a tempo that is not positive.
    void SetTempo(float beatsPerMinute);
    /// At the tempo that is set now.
    void SetSteps(float sixteenths);

    /// Takes up the settings. `shifterLatency` is taken out of the delay of a loop through the shifter.
    void BeginRun(int shifterLatency);
    /// How many of `frames` FeedShifter can serve: a loop through the shifter cannot read what is yet to be written.
    size_t LimitToLoop(size_t frames) const;
    void FeedShifter(TConstRun input, TRun shifterInput);
    /// Turns the shifter's output into the wet signal.
    void FinishRun(TConstRun input, TRun shifted);
    /// Both at once, for a run of any length whose shifted signal is known beforehand.
    void FeedAndFinish(TConstRun input, TRun shifterInput, TRun shifted);

    void Reset();

    /// Whether the shifter is fed something other than the input, in this run.
    bool LoopsThroughShifter() const { return FMode == DelayPostShift || FMode == DelayPreShift; }

private:
    class TRunner;

    float Longest() const { return float(FRing.size() - 1); }

    const float FRate, FShortestSynced, FGlide;
    std::atomic<EngineDelayMode> FNextMode = DelayOff;
    std::atomic<float> FFeedback = 0.5f, FTempo = 120;
    std::atomic<float> FSetDelay;  ///< samples, like the two below
    float FTarget, FDelay;
    EngineDelayMode FMode = DelayOff;
    std::vector<TStereo> FRing;
    size_t FWriteIndex = 0;
    TFeedbackHighPass FHighPass;
    TStereo FRepeat{};  ///< the feedback signal of the latest frame
};
