#pragma once

#include <cmath>

#include "engines/chorus/filter_design.h"
#include "numeric/squared_sine.h"
#include "numeric/stereo.h"

enum class LfoWave { Triangle, Sine };

inline constexpr double kSecondsPerMinute = 60;

/// The oscillator that moves both delays. It runs at its own rate, or at the song's tempo; then it also follows
/// the song position, from a start of the transport until its sync settings are next touched.
class ChorusLfo {
public:
    void setSampleRate(float rate) { FSampleRate = rate; }
    void setRate(float hertz) { FIncrement = hertz / FSampleRate; }
    void setWave(LfoWave wave) { FWave = wave; }
    /// In cycles: the phase at song position 0, and how far the right side is ahead.
    void setStartPhase(float cycles) { FStartPhase = cycles; }
    void setStereoPhase(float cycles) { FStereoPhase = cycles; }

    void setSync(bool on) {
        FSync = on;
        FRelock = false;
    }

    void setSyncPeriod(double quarterNotes) {
        FSyncPeriod = quarterNotes;
        if (FSync) FRelock = false;
    }

    /// The next frame's values, 0..1. `position` is in quarter notes, and negative while the transport stands.
    TStereo next(double position, double tempo) {
        if (FLastPosition < 0 && position >= 0) FRelock = true;
        FLastPosition = position;
        if (FSync) {
            if (FRelock && position >= 0) FPhase = fraction(float(position / FSyncPeriod + FStartPhase));
            FIncrement = float(tempo / (kSecondsPerMinute * FSyncPeriod * FSampleRate));
        }
        const float left = FPhase, right = fraction(left + FStereoPhase);
        FPhase = fraction(left + FIncrement);
        return FWave == LfoWave::Sine ? SquaredSine(TStereo{fromTrough(left), fromTrough(right)})
                                      : TStereo{triangle(left), triangle(right)};
    }

private:
    static float fraction(float x) {
        constexpr float kAlwaysWhole = 0x1p23f;
        if (std::abs(x) < 1) return x;
        return std::abs(x) < kAlwaysWhole ? x - float(int(x)) : 0;
    }

    /// A sine between 0 and 1 is a squared sine of half the speed that starts at the trough.
    static float fromTrough(float phase) { return fraction(std::abs(phase + 0.25f)); }

    static float triangle(float phase) {
        return phase < 0.25f ? 2 * phase + 0.5f : phase < 0.75f ? 1.5f - 2 * phase : 2 * (phase - 0.75f);
    }

    /// That of the first preset.
    static constexpr float kStartHertz = 0.4f;

    float FSampleRate = kDefaultSampleRate;
    LfoWave FWave = LfoWave::Triangle;
    float FPhase = 0, FIncrement = kStartHertz / kDefaultSampleRate, FStartPhase = 0, FStereoPhase = 0.5f;
    bool FSync = false, FRelock = true;
    double FSyncPeriod = 1, FLastPosition = -1;
};
