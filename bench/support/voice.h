// The sound that every benchmark of an effect plays, and how it is cut up and shifted.
#pragma once

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

constexpr int kRate = 48000, kChannels = 2, kBlockFrames = 256, kBlocks = 3000;
constexpr int kBlockSamples = kChannels * kBlockFrames;
constexpr float kSemitones = 7;

/// Interleaved stereo: a buzz around 200 Hz with vibrato and a little breath, through the resonances of a vowel.
inline std::vector<float> Voice() {
    constexpr double kTurn = 2 * std::numbers::pi, kDamping = 0.993;
    // The buzz wanders slowly about its pitch and trembles quickly; all in Hz.
    constexpr double kPitch = 200, kWander = 40, kWanderRate = 0.2, kVibrato = 5, kVibratoRate = 5.5;
    constexpr double kBreath = 0.05, kGain = 0.15, kRightLevel = 0.8;
    struct {
        double Frequency, Level, Y1 = 0, Y2 = 0;
    } resonances[] = {{700, 0.004}, {1200, 0.004}, {2600, 0.003}};
    std::minstd_rand random;
    std::vector<float> samples;
    double phase = 0;
    for (int frame = 0; frame < kBlocks * kBlockFrames; ++frame) {
        const double time = double(frame) / kRate;
        const double pitch =
            kPitch + kWander * std::sin(kTurn * kWanderRate * time) + kVibrato * std::sin(kTurn * kVibratoRate * time);
        phase += pitch / kRate;
        const double source = 2 * (phase - std::floor(phase)) - 1 + kBreath * (double(random()) / random.max() - 0.5);
        double voice = 0;
        for (auto& r : resonances) {
            const double y =
                source + 2 * kDamping * std::cos(kTurn * r.Frequency / kRate) * r.Y1 - kDamping * kDamping * r.Y2;
            r.Y2 = r.Y1;
            r.Y1 = y;
            voice += kGain * r.Level * y;
        }
        samples.insert(samples.end(), {float(voice), float(kRightLevel * voice)});
    }
    return samples;
}
