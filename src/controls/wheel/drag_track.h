// The arithmetic of a wheel's drag. The range is laid out as a track, with a stretch of dead travel for each pause.
#pragma once

#include <cstdint>
#include <span>

/// `MoveSpeed` counts in these parts of a value.
inline constexpr int kSpeedUnitsPerValue = 16;

/// How a wheel lays out its track.
struct TDragScale {
    int Min = 0;
    int Max = 0;
    int MoveSpeed = 0;
    int SlowMotionDiv = 1;
    bool Endless = false;
    /// Ascending; borrowed.
    std::span<const int> Pauses;
};

/// A finger gains precision by straying from the drag's axis: beyond a little slack, the speed halves every
/// `halvingPixels`. Answers the factor.
double StraySlowdown(double strayPixels, double halvingPixels);

/// Where a drag stands on the track. Travel beyond an end has to be travelled back before the value moves again.
class TDragTrack {
public:
    void Begin(const TDragScale& scale, int value);
    /// Answers the value at the new place, which may lie outside the range.
    std::int64_t Move(const TDragScale& scale, double pixels, bool fine);

private:
    /// In units of which a fine drag covers `MoveSpeed` a pixel.
    double FPlace = 0;
    bool FStartsOnPause = false;
};
