#pragma once

#include <atomic>

#include "engines/pitch/delay_section.h"
#include "engines/pitch/soft_clipper.h"

/// The part in which the two engines differ.
class IShifter {
public:
    /// Shifts a run in place. In mono the right side is silent.
    virtual void Shift(TRun frames, bool mono) = 0;
    /// Delays the dry signal by the latency, in place.
    virtual void AlignDry(TRun frames) = 0;
    /// In samples. Any thread.
    virtual int Latency() const = 0;

protected:
    ~IShifter() = default;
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

    void Process(IShifter& shifter, int frames, int channels, const float* in, float* out);
    void Reset() { FDelay.Reset(); }

private:
    TDelaySection FDelay;
    TSoftClipper FClipper;
    std::atomic<float> FMix;
};

/// What an engine does in place of processing while it has no buffers.
void PassThrough(int frames, int channels, const float* in, float* out);
