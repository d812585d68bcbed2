#pragma once

#include <vector>

#include "engines/pitch/engine_basics.h"

/// Delays a signal of frames or of single values by a whole number of frames.
template <class T>
class TLatencyRing {
public:
    explicit TLatencyRing(int capacity) : FRing(capacity), FLength(capacity) {}

    /// From 1 to the capacity. The ring starts again from silence.
    void SetLength(int frames) {
        FLength = frames;
        FIndex = 0;
        Reset();
    }

    void Reset() { std::fill_n(FRing.begin(), FLength, T{}); }

    /// How many of `frames` lie in a row.
    size_t Limit(size_t frames) const { return std::min(frames, FLength - FIndex); }
    /// The frames that are due, to be read and then overwritten with the newest.
    std::span<T> Due(size_t frames) { return {FRing.data() + FIndex, frames}; }
    void Pass(size_t frames) { FIndex = FIndex + frames == FLength ? 0 : FIndex + frames; }

private:
    std::vector<T> FRing;
    size_t FLength, FIndex = 0;
};
