#pragma once

#include <vector>

class TBaseAudioPlugin;

/// Carries the host's interleaved frames through an engine that takes a buffer for each channel.
class TChannelBuffers {
public:
    /// In frames; 0 until `EnsureBuffers` has run.
    int Capacity() const { return int(FSamples.size()) / kBufferCount; }
    /// Grows with room to spare, and never shrinks. Not while `Process` runs.
    void EnsureBuffers(int blockSize);
    void FreeBuffers() { FSamples = {}; }

    /// At most `Capacity` frames; `dest` may be `source`. When the engine renders nothing, as one without the entry
    /// that renders, the sound passes through as it does without an engine. Allocates nothing.
    void Process(TBaseAudioPlugin& engine, const float* source, float* dest, int frames);

private:
    /// Left and right, in and out.
    static constexpr int kBufferCount = 4;

    float* Buffer(int index) { return FSamples.data() + index * Capacity(); }

    std::vector<float> FSamples;
};
