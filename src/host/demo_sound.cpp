/*
 * Builds a short sung melody by adding up sine waves. Each note gets its list of partial strengths
 * once, from pitch and vowel; Sing then sums the partials frame by frame and appends the result to
 * the sound. The loudness is settled last, when the peak of the whole melody is known.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

#include "host/sound.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kRootHz = 220, kHighestPartialHz = 9000;
constexpr double kNoteSeconds = 0.5, kAttackSeconds = 0.03, kReleaseSeconds = 0.15;
constexpr double kVibratoHz = 5.5, kVibratoDepth = 0.008;
constexpr double kPeak = 0.5;

/// The centres of its formants, in Hz.
using TVowel = std::array<double, 3>;
constexpr TVowel kAh{800, 1200, 2800}, kEh{500, 1900, 2600}, kEe{320, 2300, 3000}, kOh{480, 850, 2700};

struct TNote {
    int Semitones;
    TVowel Vowel;
};
constexpr TNote kMelody[] = {{0, kAh}, {3, kEh}, {7, kEe}, {12, kAh}, {10, kOh}, {7, kAh}, {3, kEh}, {-2, kOh}};

std::vector<double> PartialLevels(double pitch, const TVowel& vowel) {
    constexpr double kFormantWidthHz = 130, kFloor = 0.15;
    std::vector<double> levels;
    for (int partial = 1; partial * pitch < kHighestPartialHz; ++partial) {
        double level = kFloor;
        // A partial on a formant's centre gains 1, one that is 130 Hz off gains 0.5. At a pitch of
        // 220 Hz the list ends with partial 40, at 8800 Hz.
        for (const double centre : vowel) level += 1 / (1 + std::pow((partial * pitch - centre) / kFormantWidthHz, 2));
        levels.push_back(level / partial);
    }
    return levels;
}

double SumOfPartials(const std::vector<double>& levels, double phase) {
    const auto turn = std::polar(1.0, phase);
    std::complex<double> sum, phasor = 1;
    // After n steps phasor stands at n times the phase, and its imaginary part is the sine, so one
    // polar call serves all partials.
    for (const double level : levels) sum += level * (phasor *= turn);
    return sum.imag();
}

double Envelope(double time) {
    // Starts from zero and falls back towards it from 0.35 s on, so notes join smoothly although
    // Sing restarts the phase.
    const double ramp = std::min({time / kAttackSeconds, (kNoteSeconds - time) / kReleaseSeconds, 1.0});
    return ramp * ramp * (3 - 2 * ramp);
}

void Sing(const TNote& note, TSound& sound) {
    const double pitch = kRootHz * std::exp2(note.Semitones / 12.0);
    const std::vector levels = PartialLevels(pitch, note.Vowel);
    double phase = 0;
    for (int frame = 0; frame < kNoteSeconds * sound.SampleRate; ++frame) {
        const double time = double(frame) / sound.SampleRate;
        // Summed up rather than computed from the time, so that the vibrato bends the pitch
        // without jumps in the wave.
        phase += kTwoPi * pitch * (1 + kVibratoDepth * std::sin(kTwoPi * kVibratoHz * time)) / sound.SampleRate;
        sound.Samples.insert(sound.Samples.end(), TSound::kChannels, Envelope(time) * SumOfPartials(levels, phase));
    }
}

}  // namespace

TSound DemoSound() {
    TSound sound;
    for (const TNote& note : kMelody) Sing(note, sound);
    const auto [lowest, highest] = std::ranges::minmax(sound.Samples);
    for (float& sample : sound.Samples) sample *= kPeak / std::max(-lowest, highest);
    return sound;
}
