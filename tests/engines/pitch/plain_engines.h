// Both engines written the slow, obvious way: one sample at a time, straight from their formulas, at 48 kHz.
// The fast ones have to sound like these.
#pragma once

#include <array>
#include <deque>
#include <utility>

#include "abi/pitch_engine.h"
#include "numeric/fft.h"
#include "support/signals.h"

// The filter coefficients below are fixed numbers, so changing this rate alone would shift the
// frequencies they act on.
constexpr float kPlainRate = 48000;
constexpr double kPi = std::numbers::pi;

struct TPlainSettings {
    float Pitch = 0, Mix = 1;
    int DelayMode = DelayOff;
    float DelayMilliseconds = 100, Feedback = 0.5f, Ceiling = 1;
    float GrainMilliseconds = 85, Density = 3;
    float Formant = 0;
    int Window = 2048;
    /// When not 0, the routing takes turns this often: DelayMode, then DelayNoShift.
    int SwitchFrames = 0;
};

inline float PlainRatio(float semitones) { return float(std::pow(2.0, semitones / 12.0)); }

// A squared sine that is 0 at both ends, i = 0 and i = length - 1.
inline float PlainWindow(int i, int length) { return float(std::pow(std::sin(i * kPi / (length - 1)), 2)); }

// A second-order filter section with its leading denominator coefficient taken as 1. S1 has to be
// updated before S2, since it needs the S2 of the previous sample.
struct TPlainSection {
    float B0, B1, B2, A1, A2, S1 = 0, S2 = 0;

    float operator()(float x) {
        const float y = B0 * x + S1;
        S1 = B1 * x + S2 - A1 * y;
        S2 = B2 * x - A2 * y;
        return y;
    }
};

struct TPlainRing {
    TSignal Samples;
    // The slot written next, so the newest sample is at Index - 1 and the oldest at Index.
    int Index = 0;

    int Size() const { return int(Samples.size()); }
    // Size is added once, so i may go down to -Size and no further.
    float At(int i) const { return Samples[(i + Size()) % Size()]; }
    void Write(float x) {
        Samples[Index] = x;
        Index = (Index + 1) % Size();
    }
};

// Overlapping readers of one ring. Each grain moves through the ring by its own Step while the
// window fades it in and out over Total output samples, and Render adds them up.
struct TPlainGrains {
    struct TGrain {
        float Position, Step;
        int Total, Remaining;
    };

    TPlainRing Ring;
    std::vector<TGrain> Grains;
    TSignal Window = SignalOf(1025, [](double i) { return PlainWindow(int(i), 1024); });

    void Start(float position, float step, int length) {
        while (position < 0) position += float(Ring.Size());
        // With 20 grains sounding, a further one is dropped.
        if (Grains.size() < 20) Grains.push_back({position, step, length, length});
    }

    float Render() {
        float sum = 0;
        for (TGrain& grain : Grains) {
            // Remaining counts down after it is read, so a grain of 4 samples looks at window
            // places 0, 255.75, 511.5 and 767.25.
            const float p = (1 - float(grain.Remaining--) / float(grain.Total)) * 1023;
            const int i = int(p), n = int(grain.Position);
            const float f = grain.Position - float(n);
            const float y0 = Ring.At(n - 1), y1 = Ring.At(n), y2 = Ring.At(n + 1), y3 = Ring.At(n + 2);
            // The coefficients of the cubic through four neighbouring samples: it gives y1 at f =
            // 0 and y2 at f = 1.
            const float c1 = y0 * -0.333333f - y1 * 0.5f + y2 - y3 * 0.166667f, c2 = (y2 + y0) * 0.5f - y1;
            const float c3 = (y1 - y2) * 0.5f + (y3 - y0) * 0.166667f;
            sum += std::lerp(Window[i], Window[i + 1], p - float(i)) * (y1 + f * c1 + f * f * c2 + f * f * f * c3);
            grain.Position += grain.Step;
            // In a ring of 9600, 9599.5 becomes -0.5. It truncates to n = 0 with f = -0.5, which
            // is still between two of the samples read.
            if (grain.Position > float(Ring.Size() - 1)) grain.Position -= float(Ring.Size());
        }
        std::erase_if(Grains, [](const TGrain& grain) { return grain.Remaining < 1; });
        return sum;
    }
};

inline float PlainClip(float x, float ceiling) {
    // Follows a table of tanh in steps of 0.01 from -5 to 5. An x equal to the ceiling gives index
    // 600.2, close to tanh(1.002), so the slope at zero is 1.002 and not 1. Beyond five ceilings
    // the index is held at its ends.
    const float index = std::clamp(x / (ceiling * 5) * 501 + 500, 0.0f, 999.0f), whole = std::trunc(index);
    return std::lerp(std::tanh(whole * 0.01f - 5), std::tanh((whole + 1) * 0.01f - 5), index - whole) * ceiling;
}

/// One channel through the delay, `shift`, the clipper and the mix.
inline TSignal PlainPath(TSignalView input, const TPlainSettings& s, int latency, auto shift) {
    std::array<TPlainSection, 3> highPass{{{0.97904253f, -1.95750952f, 0.978467882f, -1.97887301f, 0.97904259f},
                                           {1, -2.00154066f, 1.00154161f, -1.99177217f, 0.991942763f},
                                           {1, -0.99904716f, 0, -0.986994863f, 0}}};
    // Just over four seconds at 48 kHz, which bounds the delay that can be read.
    TPlainRing ring{TSignal(192480)};
    float delay = 4800, feedback = 0;
    return SignalOf(input.size(), [&](double frame) {
        const int i = int(frame);
        // With SwitchFrames at 1000, frames 0 to 999 use DelayMode and 1000 to 1999 use
        // DelayNoShift.
        const int mode = s.SwitchFrames != 0 && i / s.SwitchFrames % 2 ? DelayNoShift : s.DelayMode;
        // Outside mode 4 the shifter's latency counts as part of the delay: 4800 frames less 2674
        // leaves 2126. The ring is read before it is written, so 1 is the least delay that reaches
        // the newest sample.
        const float target = std::max(s.DelayMilliseconds * kPlainRate / 1000 - float(mode == 4 ? 0 : latency), 1.0f);
        // Closes a small part of the gap at each sample, so a new delay time slides in instead of
        // jumping.
        delay += (target - delay) * (4.41f / kPlainRate);
        const int read = ring.Index - int(delay);
        const float delayed = std::lerp(ring.At(read), ring.At(read - 1), delay - std::floor(delay));
        // In mode 2 the shifter takes the feedback of the previous frame, since this frame's is
        // worked out only afterwards.
        const float shifted = PlainClip(shift(mode == 2   ? input[i] + feedback
                                              : mode == 3 ? delayed
                                                          : input[i]),
                                        s.Ceiling);
        // The three filters run in every mode, so their state carries on when the routing
        // switches.
        feedback = s.Feedback * highPass[2](highPass[1](highPass[0](mode == 3 ? shifted : delayed)));
        ring.Write(mode == 2 ? shifted : mode == 3 ? feedback + input[i] : feedback + shifted);
        // The dry signal is held back by the latency to line up with the shifted one, and is
        // silent until then.
        return (shifted + (mode == 4 ? feedback : 0)) * s.Mix + (1 - s.Mix) * (i < latency ? 0 : input[i - latency]);
    });
}

inline TSignal PlainGranular(TSignalView input, const TPlainSettings& s) {
    TPlainGrains grains{{TSignal(9600)}};
    const float ratio = PlainRatio(s.Pitch), a = std::min(2 - ratio, 1.0f);
    const int length = int(s.GrainMilliseconds * 0.001f * kPlainRate);
    float previous = 0;
    int countdown = 0;
    return PlainPath(input, s, 0, [&](float x) {
        // Smooths the input more the higher the pitch goes: at ratio 1 or below it passes x
        // unchanged, at 1.5 it is 0.75 x + 0.25 previous, and at 2 the mean of both.
        grains.Ring.Write(0.5f * (x * (1 + a) + (1 - a) * previous));
        previous = x;
        if (--countdown < 1) {
            // A length of 4080 at Density 3 starts a grain every 1360 samples.
            countdown = int(std::round(float(length) / s.Density));
            // At ratio 2 a grain gains one sample on the writer at each step, so it starts a whole
            // length back to avoid overtaking it.
            const int offset = ratio > 1 ? int((ratio - 1) * float(length)) : 0;
            grains.Start(float(grains.Ring.Index - offset - 5), ratio, length);
        }
        return grains.Render();
    });
}

/// The fundamental of windowed samples, in bins of a 4096-point transform.
inline double PlainFundamental(std::vector<double> re) {
    constexpr int kSize = 4096;
    static const TComplexFFT<double> fft(12);
    // Shorter windows are padded with zeros up to the transform's size.
    re.resize(kSize);
    std::vector<double> im(kSize), work(fft.WorkSize());
    fft.Forward(re.data(), im.data(), work.data());
    const TSignal mag =
        SignalOf(kSize, [&](double k) { return std::pow(std::hypot(re[int(k)], im[int(k)]) / kSize, 0.2); });

    std::vector<double> positions, heights;
    for (int k = 5; k < 128; ++k) {
        if (mag[k - 1] >= mag[k] || mag[k + 1] >= mag[k]) continue;
        // Puts a parabola through the peak and its neighbours. Heights 1, 2 and 1.5 give p = 0.25
        // and q = -0.75, so the top is 0.17 bins to the right and 2.02 high. A strict peak keeps q
        // below 0.
        const double p = (mag[k + 1] - mag[k - 1]) * 0.5, q = (mag[k - 1] + mag[k + 1] - 2.0 * mag[k]) * 0.5;
        heights.push_back(mag[k] - p * p / (4 * q));
        positions.push_back(k - p / (2 * q));
    }
    if (positions.empty()) return 0;

    const size_t best = std::ranges::max_element(heights) - heights.begin();
    double chosen = positions[0], bestScore = -9e-10;
    // Only peaks in the first 2 * best places compete. If the highest is the first, none is scored
    // and it stands as chosen.
    for (const double p : std::span(positions).first(std::min(2 * best, positions.size()))) {
        double score = 0;
        // The cosine rewards energy at multiples of p and punishes it halfway between, while the
        // bell keeps the weight near p itself.
        for (int k = int(p / 4); k < kSize / 4; ++k)
            score += std::cos(2 * kPi * k / p) * mag[k] * std::exp(-(k - p) * (k - p) / (4 * p * p));
        if (score >= bestScore) {
            bestScore = score;
            chosen = p;
        }
    }
    return chosen;
}

inline TSignal PlainPSOLA(TSignalView input, const TPlainSettings& s) {
    // The default window of 2048 becomes 2229 samples at 48 kHz, and the latency 2674. A block is
    // thus analysed before its first sample leaves the queue.
    const int window = int(float(s.Window) * kPlainRate / 44100), latency = int(float(window) * 1.2f);
    const float fade = 1 / (kPlainRate * 0.015f), k = kPlainRate / 44100 * 0.005f;
    TPlainSection highPass{0.995382667f, -1.99076533f, 0.995382667f, -1.99074411f, 0.990786672f};
    TPlainGrains grains{{TSignal(4353)}};
    std::deque<std::pair<float, float>> waiting(latency);
    std::vector<double> analysed;
    float lastSign = 0, measure = 0, share = 1, estimate = 60, frequency = 60, mark = 0;
    int period = 500, markCountdown = 500, grainCountdown = 600;
    return PlainPath(input, s, latency, [&](float x) {
        const float sign = highPass(x) >= 0 ? 1 : -1;
        // A change of sign adds 0.1 and the rest decays by 0.877 a sample. From 0 it takes eleven
        // changes in a row to pass 0.6, so only noisy input counts as unvoiced.
        measure = std::abs(sign - lastSign) * 0.05f + measure * (42115.5f / kPlainRate);
        lastSign = sign;
        share = std::clamp(share + (measure <= 0.6f ? fade : -fade), 0.0f, 1.0f);
        // The two parts always add up to x. Only the voiced one goes through the grains.
        waiting.emplace_back(share * x, (1 - share) * x);
        const auto [voiced, unvoiced] = waiting.front();
        waiting.pop_front();
        grains.Ring.Write(voiced);

        analysed.push_back(share * x * PlainWindow(int(analysed.size()), window));
        if (int(analysed.size()) == window)
            estimate = float(PlainFundamental(std::exchange(analysed, {})) * kPlainRate / 4096);
        frequency = std::clamp(estimate * k + (1 - k) * frequency, 60.0f, 1500.0f);

        if (--markCountdown < 1) {
            // Uses the period that has just run out, so it comes before the new one is set.
            mark = float(grains.Ring.Index - period);
            markCountdown = period = int(kPlainRate / frequency);
        }
        if (--grainCountdown < 1) {
            // Pitch changes only how often grains start: a period of 400 at ratio 2 starts one
            // every 200 samples. Formant changes the reading speed, and the length shrinks to
            // match, so a grain still spans two periods of the source.
            grainCountdown = int(float(period) / PlainRatio(s.Pitch));
            grains.Start(mark, PlainRatio(s.Formant), int(float(2 * period) / PlainRatio(s.Formant)));
        }
        return grains.Render() + unvoiced;
    });
}
