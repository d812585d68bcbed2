// Moving a wheel's value in steps: the mouse wheel, and auto-repeat in the increment zones.
#include <algorithm>
#include <cmath>

#include "base/shared_timer.h"
#include "controls/wheel/custom_wheel.h"

namespace {

// GetRepeatInterval gives this for ranges that are not small, for the first wait too, so a long
// range starts without a pause.
constexpr int kFastRepeatInterval = 30;  // ms
/// Rather than repeat more often than this, it takes longer steps.
constexpr double kShortestRepeatInterval = 6;  // ms
/// Each time the pointer goes this much deeper into a zone, the value moves twice as fast.
constexpr float kZoneDoublingPixels = 32;
constexpr int kSmallestZone = 4;  // design pixels

// Both ends are excluded, so a pause on which the value already stands does not hold it there. The
// ends may come in either order.
bool LiesBetween(std::int64_t value, std::int64_t a, std::int64_t b) {
    return std::min(a, b) < value && value < std::max(a, b);
}

}  // namespace

std::int64_t TCustomWheel::ValueAfterStep(int amount) const {
    if (amount == 0) return FValue;
    // A step that divides down to 0 is raised to 1, so any amount but 0 moves the value. The
    // result is 64 bits wide and not yet held to the range.
    const std::int64_t step = std::max<std::int64_t>(1, FMoveSpeed * std::llabs(amount) / kSpeedUnitsPerValue);
    return amount > 0 ? FValue + step : FValue - step;
}

// The mouse wheel

bool TCustomWheel::DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) {
    // During a press, or while any window of this thread has the capture, the notch is swallowed
    // without a step or a release.
    if (InGesture() || GetCapture()) return true;

    if (!TCustomSelector::DoMouseWheel(shift, delta, screenPos)) {
        // Rolling up gives 1 on a vertical wheel and -1 on a horizontal one.
        const int direction = (delta > 0) == (FOrientation == trVertical) ? 1 : -1;
        if (shift.Has(ssAlt)) {
            StepToPause(direction);
        } else if (shift.Has(ssCtrl)) {
            WheelStep(direction * kNotchAmount / 2);
        } else {
            WheelStep(direction * kNotchAmount * (shift.Has(ssShift) ? FShiftSpeedMultiplier : 1));
        }
    }
    OnRelease.Fire(this);
    return true;
}

void TCustomWheel::WheelStep(int amount) {
    std::int64_t target = ValueAfterStep(amount);
    // Each hit shortens the step, so the nearest pause wins in whatever order they come. From 10
    // towards 50, with pauses at 20 and 40, the target becomes 20, and 40 is then out of reach.
    for (const int pause : FPauses) {
        if (LiesBetween(pause, FValue, target)) target = pause;
    }
    SetValueWrapped(target, true, true);
}

// Relies on `FPauses` being in ascending order: the first above the value and the last below it
// are its neighbours. From 20 among 10, 20 and 30 it goes to 30 or 10.
void TCustomWheel::StepToPause(int direction) {
    // The test for an empty list guards `front()` and `back()` below.
    const bool wraps = FOptions.Has(wwEndless) && !FPauses.empty();
    int target = 0;
    if (direction > 0) {
        const auto next = std::ranges::find_if(FPauses, [this](int pause) { return pause > FValue; });
        target = next != FPauses.end() ? *next : wraps ? FPauses.front() : Max();
    } else {
        const auto next = std::find_if(FPauses.rbegin(), FPauses.rend(), [this](int pause) { return pause < FValue; });
        target = next != FPauses.rend() ? *next : wraps ? FPauses.back() : Min();
    }
    SetValueWrapped(target, true, true);
}

// Increment zones

int TCustomWheel::IncZoneAt(int coordinate) {
    // Once the pointer moves, RepeatStep no longer has a start value to stop at.
    FDragStartValue = kNoStartValue;
    if (!FOptions.Has(wwIncMode) || DragsHorizontally()) return 0;

    const int smallest = Metrics().ScaleInt(kSmallestZone);
    const int third = std::max(FHotRect.Height() / 3, smallest);
    // With a height of 96 at scale 1, the third is 32 and the edge 12. An inset of 2 gives depth
    // 10; an inset of 20 gives 0 before a press and 1 during it.
    const int edge = std::max(FHotRect.Height() / 8, smallest);
    // A press starts only at the very edge; once it runs, it goes on in the whole third.
    const auto depthAt = [&](int inset) { return std::max(Round(Metrics().UnscaleF(edge - inset)), int{InGesture()}); };

    if (const int fromTop = coordinate - FHotRect.Top; fromTop < third) return depthAt(fromTop);
    // The 1 makes the bottom row inset 0, like the top row.
    if (const int fromBottom = FHotRect.Bottom - 1 - coordinate; fromBottom < third) return -depthAt(fromBottom);
    return 0;
}

int TCustomWheel::GetRepeatInterval(bool first) const {
    if (!IsSmallRange()) return kFastRepeatInterval;
    return first ? kSlowRepeatDelay : kSlowRepeatInterval;
}

void TCustomWheel::BeginRepeat() {
    FIgnoresPauses = true;
    if (FDragState == TDragState::ZonePress) UpdateCursor();
    // The first step comes at once; the interval is the wait before the second.
    StepAndSchedule(GetRepeatInterval(true));
}

void TCustomWheel::Repeat(TObject*) { StepAndSchedule(GetRepeatInterval(false)); }

// The timer is started anew after each step, because RepeatStep may shorten the interval to suit
// the current depth.
void TCustomWheel::StepAndSchedule(int interval) {
    RepeatStep(interval);
    // A handler of the change may have ended the press.
    if (IsRepeatPress()) StartSharedTimer(interval, Bind<&TCustomWheel::Repeat>(this));
}

void TCustomWheel::RepeatStep(int& interval) {
    // In the middle nothing moves, but the timer runs on, so going back into a zone resumes the
    // steps.
    if (FZone == 0) return;
    int amount = FZone > 0 ? 1 : -1;
    if (const int depth = std::abs(FZone); depth > 1) {
        // At scale 1, an interval of 30 becomes 15 at depth 33 and 3.75 at depth 97. The loop then
        // doubles the latter to 7.5 and the amount to 2. The floor of 1 ms allows at most three
        // doublings.
        double period = std::max(interval * std::exp2((1.0 - depth) / Metrics().TrueScaleF(kZoneDoublingPixels)), 1.0);
        for (; period < kShortestRepeatInterval; period *= 2) amount *= 2;
        interval = Round(period);
    }

    std::int64_t target = ValueAfterStep(amount);
    // A step that would pass the start value ends on it, and a value already there stays.
    const bool reachesGoal = FDragStartValue == FValue || LiesBetween(FDragStartValue, FValue, target);
    if (FDragStartValue != kNoStartValue && reachesGoal) target = FDragStartValue;

    const bool smooth = FOptions.Has(wwTweakSmoothing);
    SetValueWrapped(target, true, smooth);
    if (!smooth) StopSmoothing();
}
