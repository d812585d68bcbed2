/*
 * Turns pointer travel in pixels into a wheel's value by moving a place along a track on which
 * each pause takes up extra length. Begin turns the starting value into a place; Move adds travel
 * to it, wraps it on an endless wheel and strips the pauses' length to read the value back. The
 * place outlives each call in units of the scale, so Begin comes first and the scale has to stay
 * the same during a drag.
 */
#include "controls/wheel/drag_track.h"

#include <algorithm>
#include <cmath>

#include "numeric/rounding.h"

namespace {

/// How long a pause holds a drag at full speed.
constexpr int kPausePixels = 20;
constexpr double kStraySlackPixels = 12;

double UnitsPerValue(const TDragScale& scale) { return scale.SlowMotionDiv * kSpeedUnitsPerValue; }
double UnitsPerPixel(const TDragScale& scale) { return double(scale.MoveSpeed) * scale.SlowMotionDiv; }
double PauseWidth(const TDragScale& scale) { return kPausePixels * UnitsPerPixel(scale); }
double UnitsOf(const TDragScale& scale, int value) { return (double(value) - scale.Min) * UnitsPerValue(scale); }

double WrappedAround(const TDragScale& scale, double place) {
    // The period spans Max - Min + 1 values, which makes Max and Min neighbours, and floor brings
    // negative places back too. For 0..9 with SlowMotionDiv 1 and no pauses it is 160, so -16
    // becomes 144, value 9.
    const double period = UnitsOf(scale, scale.Max) + UnitsPerValue(scale) + scale.Pauses.size() * PauseWidth(scale);
    return period > 0 ? place - std::floor(place / period) * period : place;
}

double WithoutDeadTravel(const TDragScale& scale, double place) {
    // Needs the ascending order: each pause passed is cut out of the place before the next is
    // compared. With Min 0, MoveSpeed 16, SlowMotionDiv 1 and a pause at 5, places 80 to 400 all
    // give 80, value 5, and 416 gives 96, value 6.
    for (const int pause : scale.Pauses) {
        const double start = UnitsOf(scale, pause);
        if (place < start + PauseWidth(scale)) return std::min(place, start);
        place -= PauseWidth(scale);
    }
    return place;
}

}  // namespace

// `halvingPixels` must be positive. At 50, a stray of 12 still gives 1 and one of 62 gives 0.5.
double StraySlowdown(double strayPixels, double halvingPixels) {
    return std::exp2(-std::max(std::abs(strayPixels) - kStraySlackPixels, 0.0) / halvingPixels);
}

void TDragTrack::Begin(const TDragScale& scale, int value) {
    const auto pausesPassed = std::ranges::count_if(scale.Pauses, [value](int pause) { return pause <= value; });
    FPlace = UnitsOf(scale, value) + pausesPassed * PauseWidth(scale);
    FStartsOnPause = std::ranges::count(scale.Pauses, value) > 0;
}

std::int64_t TDragTrack::Move(const TDragScale& scale, double pixels, bool fine) {
    const double travel = pixels * (fine ? scale.MoveSpeed : UnitsPerPixel(scale));
    FPlace += travel;
    if (scale.Endless) FPlace = WrappedAround(scale, FPlace);

    // A drag from a pause begins at its upper end, and is to leave it downwards just as promptly.
    if (FStartsOnPause && travel < 0) FPlace -= PauseWidth(scale);
    FStartsOnPause = false;

    return Round64(WithoutDeadTravel(scale, FPlace) / UnitsPerValue(scale)) + scale.Min;
}
