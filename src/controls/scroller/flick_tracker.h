#pragma once

#include <cstdint>
#include <optional>

/// Finds out how fast a drag was going when it was let go. Times are milliseconds of a clock that may wrap.
class TFlickTracker {
public:
    void Sample(double position, std::uint32_t now);
    void Clear() { FLast.reset(); }
    /// Units a millisecond; far less when the drag had come to rest. Clears the samples.
    double TakeSpeed(double position, std::uint32_t now);

private:
    struct TSample {
        double Position = 0;
        std::uint32_t Time = 0;
    };

    std::optional<TSample> FLast;
    TSample FBeforeLast;
};
