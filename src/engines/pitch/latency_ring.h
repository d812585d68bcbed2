#pragma once

#include <vector>

#include "engines/pitch/engine_basics.h"

/// Delays a signal by a whole number of frames.
class TLatencyRing {
public:
    explicit TLatencyRing(int capacity) : FRing(capacity), FLength(capacity) {}

    /// From 1 to the capacity. The ring starts again from silence.
    void SetLength(int frames) {
        FLength = frames;
        FIndex = 0;
        Reset();
    }

    void Reset() { std::fill_n(FRing.begin(), FLength, TStereo{}); }

    void Process(TRun frames) {
        while (!frames.empty()) {
            const size_t count = std::min(frames.size(), FLength - FIndex);
            std::swap_ranges(frames.begin(), frames.begin() + count, FRing.begin() + FIndex);
            FIndex = FIndex + count == FLength ? 0 : FIndex + count;
            frames = frames.subspan(count);
        }
    }

private:
    std::vector<TStereo> FRing;
    size_t FLength, FIndex = 0;
};
