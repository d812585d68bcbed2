// One side of the chorus written the slow, obvious way, straight from its formulas. The fast one has to sound like it.
#pragma once

#include <cstdint>
#include <utility>

#include "support/signals.h"

// The defaults are what the first mode is expected to sound like. Delay bounds are in seconds, so
// Lower is about 52 samples at 48000 Hz, and Gain is a linear factor.
struct TPlainChorus {
    float Rate = 48000, LfoHertz = 0.4f;
    bool Sine = false;
    float StereoPhase = 0.5f, Lower = 0.00108f, Upper = 0.00523f;
    float Mix = 0.5f, Polarity = 1, Feedback = 0, HighPass = 0.5f, Gain = 1, HissLevel = 0;
    /// Above 0, the LFO follows a song that starts at `Position` and runs at 120 beats a minute.
    double SyncPeriod = 0, Position = 0, StartPhase = 0;

    // A second-order section in direct form. C1 and C2 carry their sign already, so the feedback
    // terms are added. Brace initialisation with five coefficients leaves the history at zero.
    struct TFilter {
        float B0, B1, B2, C1, C2, X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;

        float operator()(float x) {
            const float y = B0 * x + B1 * X1 + B2 * X2 + C1 * Y1 + C2 * Y2;
            X2 = std::exchange(X1, x);
            Y2 = std::exchange(Y1, y);
            return y;
        }
    };

    static float Fraction(float x) { return x - std::trunc(x); }

    float Lfo(float p) const {
        // Both waves run from 0 to 1 and start at 0.5. The triangle peaks at p = 0.25 (2 * 0.25 +
        // 0.5 = 1), reaches 0 at 0.75 and is back at 0.5 when p wraps.
        if (Sine) return std::sin(p * 6.2831855f) * 0.5f + 0.5f;
        return p < 0.25f ? 2 * p + 0.5f : p < 0.75f ? 1.5f - 2 * p : 2 * (p - 0.75f);
    }

    TFilter FirstOrder(float cutoff, bool high) const {
        // The cutoff has to stay below half the rate, where the tangent is still finite and
        // positive.
        const float t = std::tan(cutoff * 3.1415927f / Rate), b0 = (high ? 1 : t) / (t + 1);
        return {b0, high ? -b0 : b0, 0, -(t - 1) / (t + 1), 0};
    }

    TFilter WetLowPass() const {
        const float c = std::cos(43982.297f / Rate), alpha = std::sin(43982.297f / Rate) / 1.414f,
                    norm = 1 / (1 + alpha);
        return {(1 - c) * 0.5f * norm, (1 - c) * norm, (1 - c) * 0.5f * norm, 2 * c * norm, -(1 - alpha) * norm};
    }

    void ShapeHiss(TFilter& f, float lfo) const {
        const float c = std::cos(40840.707f / Rate), alpha = 2 * std::sin(40840.707f / Rate);
        // The LFO moves a from 1 to 3. At 1 the numerator equals the denominator and the noise
        // passes unchanged; above that a peak grows, with a gain of a * a at its centre.
        const float a = 2 * lfo + 1, norm = 1 / (1 + alpha / a);
        // Carries the four history values over, so new coefficients don't interrupt the running
        // filter.
        f = {(1 + alpha * a) * norm,
             -2 * c * norm,
             (1 - alpha * a) * norm,
             2 * c * norm,
             -(1 - alpha / a) * norm,
             f.X1,
             f.X2,
             f.Y1,
             f.Y2};
    }

    static float Hermite(const TSignal& line, float delay) {
        // A delay of 0 would be the newest sample, and a smaller address is older. The curve runs
        // from at[0] at f = 0 to at[-1] at f = 1. It reads at[1] and at[-2], so the delay must be
        // at least 1 and the line must reach two samples further back.
        const float* at = &line.back() - int(delay);
        const float f = Fraction(delay), c = (at[-1] - at[1]) * 0.5f, w = at[0] - at[-1] + c;
        const float a = (at[-2] - at[0]) * 0.5f + w + (at[0] - at[-1]);
        return ((a * f - (a + w)) * f + c) * f + at[0];
    }

    TSignal Run(TSignalView input, bool right, uint32_t noise = 0) const {
        TFilter highPass = FirstOrder(HighPass, true), lowPass1 = WetLowPass(), lowPass2 = lowPass1;
        TFilter outputLowPass = FirstOrder(7000, false), hiss{};
        // Covers 90% of a step in 0.05 seconds, which is 2400 samples at 48000 Hz. Delay, mix and
        // gain all glide with it.
        const float k = float(1 - std::pow(0.1, 1 / (Rate * 0.05)));
        // The silence in front lets the first reads reach back the initial 0.01 seconds, 960
        // samples at 96000 Hz.
        TSignal line(2000);
        float phase = 0, delay = 0.01f, last = 0, mix = 0, gain = 0;
        return SignalOf(input.size(), [&](double i) {
            // Taken afresh from the song position for each sample, which overrides the
            // free-running step below. Position 3.3 with a period of 499 / 192 and a start phase
            // of 0.25 gives 1.5197, so the phase is 0.5197.
            if (SyncPeriod > 0) phase = Fraction(float((Position + i * 2 / Rate) / SyncPeriod + StartPhase));
            const float lfo = Lfo(right ? Fraction(phase + StereoPhase) : phase), x = input[size_t(i)];
            phase = Fraction(phase + LfoHertz / Rate);
            delay += (Lower + (Upper - Lower) * lfo - delay) * k;
            // The loop takes the delayed sample before the hiss and the output low-pass are
            // applied, so neither builds up through the feedback.
            line.push_back(lowPass2(lowPass1(highPass(x + Feedback * last))));
            last = Hermite(line, Rate * delay);
            if (int(i) % 16 == 0) ShapeHiss(hiss, lfo);
            // Unsigned arithmetic wraps at 32 bits, and reading the result as signed spreads the
            // noise over -1 to 1.
            noise = noise * 196314165u + 907633515u;
            const float wet = outputLowPass(last + HissLevel * hiss(float(int32_t(noise)) * 0x1p-31f));
            mix += (Mix - mix) * k;
            gain += (Gain - gain) * k;
            // Square roots keep the summed power level: at a mix of 0.5, both parts are scaled by
            // 0.707.
            return (wet * std::sqrt(mix) * Polarity + x * std::sqrt(1 - mix)) * gain;
        });
    }
};
