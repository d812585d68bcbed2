// What every stage of both engines agrees on: how audio is handed on, and how far rates and parameters may go.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "numeric/rounding.h"
#include "numeric/stereo.h"

/// The stages work on runs of at most this many frames, one stage after the other.
constexpr int kLongestRun = 128;
using TRun = std::span<TStereo>;
using TConstRun = std::span<const TStereo>;

/// The rate at which lengths in samples are quoted.
constexpr float kReferenceRate = 44100;

/// Keeps every ring longer than a run, and every ring position exact in a float.
inline float UsableRate(double rate) {
    constexpr double kLowest = 4000, kHighest = 1536000;
    return float(rate >= kLowest ? std::min(rate, kHighest) : kLowest);
}

/// Nothing for a value that is not finite; otherwise small enough that what is derived from it stays finite.
inline std::optional<float> UsableParameter(float value) {
    constexpr float kLargest = 1e9f;
    return std::isfinite(value) ? std::optional(std::clamp(value, -kLargest, kLargest)) : std::nullopt;
}

/// The frequency ratio of an interval of up to eight octaves, so that one step of a grain never laps its ring.
inline float RatioOfSemitones(float semitones) {
    constexpr float kWidest = 96;
    return float(std::exp2(std::clamp(semitones, -kWidest, kWidest) / 12.0));
}

/// To the nearest integer; a half goes away from zero.
inline int RoundAway(double value) { return Trunc(value + std::copysign(0.5, value)); }

/// Counts the frames to an event that happens within a frame.
class TCountdown {
public:
    /// The event happens in the `frames`th frame to come.
    explicit TCountdown(int frames) : FWait(std::max(frames - 1, 0)) {}

    /// Whether the event happens in the next frame.
    bool IsDue() const { return FWait == 0; }
    /// Schedules the following event `frames` after the one that is due.
    void Restart(int frames) { FWait = std::max(frames, 1); }
    /// How many of `frames` pass before the event.
    size_t Limit(size_t frames) const { return std::min(frames, FWait); }
    void Pass(size_t frames) { FWait -= frames; }

private:
    size_t FWait;
};
