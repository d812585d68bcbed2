#include "controls/scroller/flick_tracker.h"

namespace {

/// Over a shorter time the speed would be mostly noise.
constexpr std::uint32_t kShortestSpanMs = 24;
/// Past this, the hand is taken to have been slowing down.
constexpr double kLongestSteadySpanMs = 50;

double WeightedSpan(double ms) {
    if (ms <= kLongestSteadySpanMs) return ms;
    const double lateness = 0.1 * (ms - kLongestSteadySpanMs) + 1;
    return kLongestSteadySpanMs + 10 * (lateness * lateness - 1);
}

}  // namespace

void TFlickTracker::Sample(double position, std::uint32_t now) {
    if (FLast && now - FLast->Time < kShortestSpanMs) return;
    FBeforeLast = FLast.value_or(TSample{position, now});
    FLast = {position, now};
}

double TFlickTracker::TakeSpeed(double position, std::uint32_t now) {
    const std::uint32_t span = now - FBeforeLast.Time;
    const bool isKnown = FLast && span >= kShortestSpanMs;
    Clear();
    return isKnown ? (position - FBeforeLast.Position) / WeightedSpan(span) : 0;
}
