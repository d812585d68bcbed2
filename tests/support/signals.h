// Test signals, and measurements of what became of them. Frequencies and rates are in Hz.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <span>
#include <vector>

using TSignal = std::vector<float>;
using TSignalView = std::span<const float>;

inline TSignal SignalOf(size_t length, auto sampleAt) {
    TSignal signal(length);
    for (size_t i = 0; i < length; ++i) signal[i] = float(sampleAt(double(i)));
    return signal;
}

inline TSignal SineWave(size_t length, double frequency, double rate, double peak = 0.3) {
    return SignalOf(length, [=](double i) { return peak * std::sin(2 * std::numbers::pi * frequency * i / rate); });
}

/// Its jumps are rounded off over two samples, which keeps aliases out of its spectrum.
inline TSignal Sawtooth(size_t length, double frequency, double rate, double peak = 0.3) {
    return SignalOf(length, [=, step = frequency / rate](double i) {
        const double phase = i * step - std::floor(i * step), nearness = 1 - std::min(phase, 1 - phase) / step;
        return peak * (2 * phase - 1 + (nearness > 0 ? std::copysign(nearness * nearness, 0.5 - phase) : 0));
    });
}

inline TSignal WhiteNoise(size_t length, unsigned seed = 1, double peak = 0.3) {
    std::mt19937 generator(seed);
    return SignalOf(length, [&](double) { return peak * (double(generator()) * 0x1p-31 - 1); });
}

inline TSignal Interleaved(TSignalView left, TSignalView right) {
    return SignalOf(2 * left.size(), [=](double i) { return (size_t(i) % 2 ? right : left)[size_t(i) / 2]; });
}

inline TSignal ChannelOf(TSignalView interleaved, size_t channel, size_t channels = 2) {
    return SignalOf(interleaved.size() / channels,
                    [=](double i) { return interleaved[size_t(i) * channels + channel]; });
}

inline TSignalView SecondHalf(TSignalView signal) { return signal.subspan(signal.size() / 2); }

inline bool AllFinite(TSignalView signal) {
    return std::ranges::all_of(signal, [](float sample) { return std::isfinite(sample); });
}

inline double Decibels(double amplitude) { return 20 * std::log10(amplitude); }

inline double RmsOf(TSignalView signal) {
    double sum = 0;
    for (const double sample : signal) sum += sample * sample;
    return std::sqrt(sum / double(signal.size()));
}

/// The level of the difference, relative to that of `expected`.
inline double ErrorDecibels(TSignalView actual, TSignalView expected) {
    const TSignal error = SignalOf(expected.size(), [=](double i) { return actual[size_t(i)] - expected[size_t(i)]; });
    return Decibels(RmsOf(error) / RmsOf(expected));
}

/// The peak amplitude of the partial at this frequency.
inline double AmplitudeAt(TSignalView signal, double frequency, double rate) {
    const auto turn = std::polar(1.0, -2 * std::numbers::pi * frequency / rate);
    const auto windowTurn = std::polar(1.0, 2 * std::numbers::pi / double(signal.size()));
    std::complex<double> sum, phasor = 1, window = 1;
    for (const double sample : signal) {
        sum += sample * (1 - window.real()) * phasor;
        phasor *= turn;
        window *= windowTurn;
    }
    return 2 * std::abs(sum) / double(signal.size());
}

/// The fundamental, from 50 Hz up: the shortest lag at which the signal nearly repeats. 0 when it never does.
inline double PitchOf(TSignalView signal, double rate) {
    constexpr double kLowestHz = 50;
    /// A lag nearly repeats when its difference is below this share of the mean difference of the lags before it.
    constexpr double kRepeatShare = 0.2;
    const size_t longestLag = size_t(rate / kLowestHz), length = std::min(signal.size() - longestLag, 2 * longestLag);
    const float* samples = signal.data();
    double total = 0, before = 0, at = 0;
    for (size_t lag = 1; lag < longestLag; ++lag) {
        double after = 0;
        for (size_t i = 0; i < length; ++i) after += (samples[i] - samples[i + lag]) * (samples[i] - samples[i + lag]);
        total += after;
        if (lag > 2 && at < after && at < kRepeatShare * total / double(lag))
            return rate / (double(lag - 1) + (before - after) / (2 * (before + after - 2 * at)));
        before = at;
        at = after;
    }
    return 0;
}
