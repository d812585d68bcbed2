#pragma once

#include <atomic>

/// Tells when the output has been silent for so long that the display may go to sleep. `Follow` runs on the audio
/// thread, and the rest on any. Times are in frames.
class TSilenceDetector {
public:
    /// The magnitude up to which a sample counts as silent.
    static constexpr float kThreshold = 0.01f;

    /// How long it stays awake after a sound.
    int Limit() const { return FSilenceLimit; }
    void SetLimit(int frames) { FSilenceLimit = frames; }
    void StayAwakeFor(int frames) { FSilenceCountdown = frames; }

    bool Asleep() const { return FAsleep; }

    /// Takes note of a block, and answers whether that changed `Asleep`.
    bool Follow(bool silent, int frames) {
        const bool asleep = silent && FSilenceCountdown <= 0;
        if (!silent) {
            FSilenceCountdown = Limit();
        } else if (!asleep) {
            FSilenceCountdown -= frames;
        }
        return FAsleep.exchange(asleep) != asleep;
    }

private:
    std::atomic<int> FSilenceLimit = 0;
    std::atomic<int> FSilenceCountdown = 0;
    std::atomic<bool> FAsleep = false;
};
