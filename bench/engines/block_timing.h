// Times an effect block by block, in ticks of the processor's clock, which mean the same natively and under Wine.
#pragma once

#include <x86intrin.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <vector>

#include "support/voice.h"

/// Prints the name, the ticks of the mean block and those of the 99.9th-percentile one. `makeEffect` answers a fresh
/// effect that is called with each block. A block is the same work in every pass, so its best time counts.
inline void TimeBlocks(const char* name, const std::vector<float>& input, auto makeEffect) {
    constexpr int kPasses = 4;
    std::vector<uint64_t> ticks(kBlocks, UINT64_MAX);
    for (int pass = 0; pass < kPasses; ++pass) {
        auto effect = makeEffect();
        for (int block = 0; block < kBlocks; ++block) {
            float in[kBlockSamples], out[kBlockSamples];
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
