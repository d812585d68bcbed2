// Times an effect block by block, in ticks of the processor's clock, which mean the same natively and under Wine.
#pragma once

#include <x86intrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <numeric>
#include <random>
#include <vector>

constexpr int kRate = 48000, kBlockFrames = 256, kBlocks = 3000;
constexpr float kSemitones = 7;

/// Interleaved stereo: a buzz around 200 Hz with vibrato and a little breath, through the resonances of a vowel.
inline std::vector<float> Voice() {
    constexpr double kTurn = 2 * std::numbers::pi, kDamping = 0.993;
    struct {
        double Frequency, Level, Y1 = 0, Y2 = 0;
    } resonances[] = {{700, 0.004}, {1200, 0.004}, {2600, 0.003}};
    std::minstd_rand random;
    std::vector<float> samples;
    double phase = 0;
    for (int frame = 0; frame < kBlocks * kBlockFrames; ++frame) {
        const double time = double(frame) / kRate;
        phase += (200 + 40 * std::sin(kTurn * 0.2 * time) + 5 * std::sin(kTurn * 5.5 * time)) / kRate;
        const double source = 2 * (phase - std::floor(phase)) - 1 + 0.05 * (double(random()) / random.max() - 0.5);
        double voice = 0;
        for (auto& r : resonances) {
            const double y =
                source + 2 * kDamping * std::cos(kTurn * r.Frequency / kRate) * r.Y1 - kDamping * kDamping * r.Y2;
            r.Y2 = r.Y1;
            r.Y1 = y;
            voice += 0.15 * r.Level * y;
        }
        samples.insert(samples.end(), {float(voice), float(0.8 * voice)});
    }
    return samples;
}

/// Prints the name, the ticks of the mean block and those of the 99.9th-percentile one. `makeEffect` answers a fresh
/// effect that is called with each block. A block is the same work in every pass, so its best time counts.
inline void TimeBlocks(const char* name, const std::vector<float>& input, auto makeEffect) {
    constexpr int kPasses = 4;
    std::vector<uint64_t> ticks(kBlocks, UINT64_MAX);
    for (int pass = 0; pass < kPasses; ++pass) {
        auto effect = makeEffect();
        for (int block = 0; block < kBlocks; ++block) {
            float in[2 * kBlockFrames], out[2 * kBlockFrames];
            std::copy_n(&input[block * std::size(in)], std::size(in), in);
            const uint64_t start = __rdtsc();
            effect(in, out);
            ticks[block] = std::min<uint64_t>(ticks[block], __rdtsc() - start);
        }
    }
    std::ranges::sort(ticks);
    std::printf("%s %.0f %.0f\n", name, std::accumulate(ticks.begin(), ticks.end(), 0.0) / kBlocks,
                double(ticks[kBlocks * 999 / 1000]));
}
