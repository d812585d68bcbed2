#pragma once

#include <atomic>

#include "engines/pitch/delay_section.h"
#include "engines/pitch/soft_clipper.h"

/// A shifter without latency: what it plays may depend on what it hears in the same frame.
class IPromptShifter {
public:
    /// Shifts a run in place.
    virtual void Shift(TRun frames) = 0;

protected:
    ~IPromptShifter() = default;
};

/// A shifter with latency. It plays each run before it hears it, so however short a feedback loop through it is,
/// it works on whole runs. Each run goes BeginRun, Play, Hear, AlignDry.
class ILaggingShifter {
public:
    /// In samples. Any thread.
    virtual int Latency() const = 0;
    /// Answers how many of `frames` it can play without hearing more; at least one.
    virtual size_t BeginRun(size_t frames) = 0;
    virtual void Play(TRun shifted) = 0;
    /// `input` is what the shifter is fed: `isDry` when that is the dry signal, which AlignDry gets too. In mono the
    /// right side is silent.
    virtual void Hear(TConstRun input, bool isDry, bool mono) = 0;
    /// Delays the dry signal by the latency, in place.
    virtual void AlignDry(TRun frames) = 0;

protected:
    ~ILaggingShifter() = default;
};

/// Everything around the shifter: the caller's buffers, the delay, the clipper and the mix.
class TSignalPath {
public:
    TSignalPath(float rate, float mix, float shortestSyncedDelay) : FDelay(rate, shortestSyncedDelay), FMix(mix) {}

    /// Sets one of the parameters that both engines have, and ignores the others. Any thread.
    template <class TParam>
    void SetParameter(TParam id, float value) {
        switch (id) {
            case TParam::Mix: FMix = value; break;
            case TParam::DelayTime: FDelay.SetTime(value); break;
            case TParam::Feedback: FDelay.SetFeedback(value); break;
            case TParam::DelayMode: FDelay.SetMode(value); break;
            case TParam::Tempo: FDelay.SetTempo(value); break;
            case TParam::DelaySteps: FDelay.SetSteps(value); break;
            case TParam::ClipCeiling: FClipper.SetCeiling(value); break;
            default: break;
        }
    }

    void Process(IPromptShifter& shifter, int frames, int channels, const float* in, float* out);
    void Process(ILaggingShifter& shifter, int frames, int channels, const float* in, float* out);
    void Reset() { FDelay.Reset(); }

private:
    TDelaySection FDelay;
    TSoftClipper FClipper;
    std::atomic<float> FMix;
};

/// What an engine does in place of processing while it has no buffers.
void PassThrough(int frames, int channels, const float* in, float* out);
