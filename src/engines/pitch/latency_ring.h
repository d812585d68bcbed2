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

    /// How many of `frames` lie in a row.
    size_t Limit(size_t frames) const { return std::min(frames, FLength - FIndex); }
    /// The frames that are due, to be read and then overwritten with the newest.
    TRun Due(size_t frames) { return {FRing.data() + FIndex, frames}; }
    void Pass(size_t frames) { FIndex = FIndex + frames == FLength ? 0 : FIndex + frames; }

private:
    std::vector<TStereo> FRing;
    size_t FLength, FIndex = 0;
};
