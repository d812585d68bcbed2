#pragma once

#include <vector>

#include "base/scratch_buffer.h"

/// The render context: a sample rate and what follows from it. Each plug-in object owns one. It has no lock, so the
/// rate is changed only while nothing renders.
class TAudioRenderer {
public:
    /// Working memory for whatever renders in this context; it lives as long as the context.
    std::vector<TScratchBuffer> ScratchBuffers;

    /// Starts at the rate of `source`, or at 44100 Hz without one.
    explicit TAudioRenderer(const TAudioRenderer* source = nullptr);
    virtual ~TAudioRenderer() = default;

    /// In Hz; must be positive.
    virtual void SetSampleRate(int rate);
    int SampleRate() const { return FSampleRate; }

    /// Seconds per sample.
    double SamplePeriod() const { return FSamplePeriod; }
    /// 44100 Hz over the rate: scales a per-sample step that was tuned at 44100 Hz.
    double RateRatio() const { return FRateRatio; }
    /// Radians per sample at 1 Hz.
    double AngularStep() const { return FAngularStep; }
    /// The highest usable frequency in Hz, a little under half the rate.
    float NyquistLimit() const { return FNyquistLimit; }
    /// A thousandth of RateRatio(), and two multiples of it.
    float MillisecondStep() const { return FMillisecondStep; }
    float MillisecondStepX10() const { return FMillisecondStep * 10; }
    float MillisecondStepX32768() const { return FMillisecondStep * 32768; }
    /// The one-pole coefficient that smooths a parameter over 15 ms.
    float SmoothingCoefficient() const { return FSmoothingCoefficient; }

    double MillisecondsToSamples(double milliseconds) const { return milliseconds * 0.001 * FSampleRate; }

private:
    int FSampleRate;
    double FSamplePeriod;
    double FRateRatio;
    double FAngularStep;
    float FNyquistLimit;
    float FMillisecondStep;
    float FSmoothingCoefficient;
};
