#pragma once

#include <cstddef>
#include <vector>

/// How a file stores one sample.
struct TSampleCoding {
    int Bits = 16;  ///< 16, 24 or 32
    bool IsFloat = false;

    bool operator==(const TSampleCoding&) const = default;
};

/// Interleaved stereo, where full scale is -1..1.
struct TSound {
    static constexpr std::size_t kChannels = 2;

    int SampleRate = 44100;
    TSampleCoding Coding;
    std::vector<float> Samples;

    std::size_t Frames() const { return Samples.size() / kChannels; }
};

/// Four seconds of a sung arpeggio that loop without a click: one voice, with a clear pitch and clear formants.
TSound DemoSound();
