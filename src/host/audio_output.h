#pragma once

#include <memory>
#include <span>

/// Where the audio thread's blocks go, and what sets its pace.
class TAudioOutput {
public:
    virtual ~TAudioOutput() = default;
    /// Takes interleaved stereo, and returns when it is time to render the next block.
    virtual void Play(std::span<const float> block) = 0;
};

/// The system's default device; null when there is none.
std::unique_ptr<TAudioOutput> OpenSoundDevice(int sampleRate);
/// Plays nothing, at the pace of the clock.
std::unique_ptr<TAudioOutput> OpenSilentOutput(int sampleRate);
