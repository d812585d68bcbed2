// Peaks for drawing waveforms. They are 16-bit values at half scale: 16384 stands for 1.
#pragma once

#include <algorithm>
#include <cstdint>
#include <list>
#include <vector>

/// A mono sample gives its one channel for all three.
enum class TPeakChannel : int8_t { Both = -1, Left = 0, Right = 1 };

/// Starts empty, with its minimum above its maximum.
struct TMinMax {
    int16_t Min = INT16_MAX;
    int16_t Max = INT16_MIN;

    void Merge(TMinMax other) { *this = {std::min(Min, other.Min), std::max(Max, other.Max)}; }
    bool operator==(const TMinMax&) const = default;
};

/// The peaks of every block of BlockSize frames; the last block may be shorter.
struct TWAVMipMap {
    int BlockSize = 1;
    TPeakChannel Kind = TPeakChannel::Both;
    std::vector<TMinMax> Blocks;
    int64_t BuiltLength = 0;  ///< The frames that it covers.
};

/// A list, so that a map stays where it is when another is added.
using TWAVMipMaps = std::list<TWAVMipMap>;
