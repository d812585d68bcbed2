// The wheel's settings and its value, and what a drag does to that.
#include "controls/wheel/custom_wheel.h"

#include <algorithm>
#include <utility>

#include "base/shared_timer.h"
#include "platform/core/scoped_value.h"

namespace {

constexpr int kDefaultSize = 29;
constexpr int kDefaultMax = 65536;
constexpr int kMaxSlowMotionDiv = 256;
constexpr int kLargestSmallRange = 32;
constexpr int kDelayedChangeMs = 60;

}  // namespace

TCustomWheel::TCustomWheel(TComponent* owner) : TCustomSelector(owner) {
    SetNoFlicker(true);
    SetBounds(0, 0, kDefaultSize, kDefaultSize);
    SetMax(kDefaultMax);
    SetMouseButton(mbLeft);
    Touch() = {.InteractiveGestures = igZoom | igRotate | igTwoFingerTap,
               .InteractiveGestureOptions = igoParentPassthrough};
    SetTabletOptions(toPressAndHold);
}

void TCustomWheel::Loaded() {
    TCustomSelector::Loaded();
    if (!IsSmallRange()) FOptions.Set(wwSmoothing);
    UpdateDisplay();
}

void TCustomWheel::BeforeDestruction() {
    if (FPressed || IsMousePress()) MouseUp(mbLeft, {}, 0, 0);
    EndCursorDrag();
    // `DelayedChange` may still be pending, and its timer is bound to this wheel, so it must not
    // outlive it.
    StopSharedTimerOf(this);
    TCustomSelector::BeforeDestruction();
}

// Settings

void TCustomWheel::SetOptions(TWheelOptions options) {
    // The exchange stores the new flags and hands back the old ones, so the XOR leaves just those
    // that differ.
    const TWheelOptions changed = options ^ std::exchange(FOptions, options);
    if (changed.IsEmpty()) return;
    // Setting the same default again lets `SetDefaultValue` make it the pause, now that `wwPause`
    // is on.
    if (changed.Has(wwPause)) SetDefaultValue(DefaultValue());
    SetMin(Min());  // the shown range depends on wwEndless
    Invalidate();
}

void TCustomWheel::SetMoveSpeedForLength(float length, float factor) {
    if (length == 0) return;
    // A range of 1000 over 200 pixels at scale 1 and factor 1 gives 80 sixteenths, or 5 values a
    // pixel. Drags are measured in design pixels, hence the scale: at 2, those 200 pixels are just
    // 100 of a drag, and the speed doubles.
    FMoveSpeed = Round((double(Max()) - Min()) * kSpeedUnitsPerValue * Metrics().Scale() * factor / length);
}

void TCustomWheel::SetSlowMotionDiv(TSlowMotionDiv divisor) {
    FSlowMotionDiv = std::clamp(divisor, 1, kMaxSlowMotionDiv);
}

void TCustomWheel::SetMouseButton(TMouseButton button) {
    FMouseButton = button;
    FFineMask = ssCtrl | (button == mbLeft ? ssRight : ssLeft);
}

void TCustomWheel::SetHotSideX(int pixels) {
    FHotSideX = pixels;
    UpdateHotRect();
}

void TCustomWheel::SetHotSideY(int pixels) {
    FHotSideY = pixels;
    UpdateHotRect();
}

void TCustomWheel::UpdateHotRect() {
    TCustomSelector::UpdateHotRect();
    FHotRect = FHotRect.Inflated(FHotSideX, FHotSideY);
}

void TCustomWheel::ChangeScale(int m, int d) {
    // Not through the setters: the base scales the hot rectangle as it finds it.
    FHotSideX = FHotSideX * m / d;
    FHotSideY = FHotSideY * m / d;
    TCustomSelector::ChangeScale(m, d);
}

// Range and value

void TCustomWheel::SetMinMax(TRangeEnd end, int value) {
    TCustomSelector::SetMinMax(end, value);
    // For 0..99 this is 1/99, or 1/100 with `wwEndless`. An empty range gives 0 instead of a
    // division by zero, which keeps the shown position at 0.
    FDisplayInvRange = DisplayRange() > 0 ? 1.0 / DisplayRange() : 0;
}

bool TCustomWheel::IsSmallRange() const { return std::int64_t{Max()} - Min() <= kLargestSmallRange; }

void TCustomWheel::SetDefaultValue(int value) {
    TCustomSelector::SetDefaultValue(value);
    // Replaces whatever pauses there were with this single one.
    if (FOptions.Has(wwPause) && HasDefault()) SetPauses({value});
}

void TCustomWheel::SetPauses(std::vector<int> values) {
    FPauses = std::move(values);
    Invalidate();
}

bool TCustomWheel::IsAtPause() const { return std::ranges::count(FPauses, FValue) > 0; }

void TCustomWheel::SetValueEx(int value, bool notify) {
    const int limited = ClampedToRange(value);
    const bool changed = std::exchange(FValue, limited) != limited;
    UpdateDisplay();
    if (changed && notify) OnChange.Fire(this);
    // Set after `OnChange`, so that handlers can still read the previous value. It copies
    // `FValue`, not `limited`, because a handler may have set another value meanwhile.
    FLastValue = FValue;
}

void TCustomWheel::SetValueWrapped(std::int64_t value, bool notify, bool smooth) {
    // The `||` keeps an outer hold in force: when a handler sets the value again during a jump,
    // that change jumps too.
    const TScopedValue hold(FSmoothingHeld, FSmoothingHeld || !smooth);
    SetValueEx(FOptions.Has(wwEndless) ? WrappedToRange(value) : ClampedToRange(value), notify);
}

// Widened before the addition, so that a step past the limits of int still reaches the wrapping or
// clamping intact.
void TCustomWheel::IncValue(int delta) { SetValueWrapped(std::int64_t{FValue} + delta, true, true); }

int TCustomWheel::ValueAtFraction(double fraction) const {
    // Uses the plain range even with `wwEndless`, so 1 gives `Max`. In 10..20, 0.26 gives 10 + 3 =
    // 13. The subtraction is in double because the span of two ints may not fit in an int.
    return int(Min() + Round64(std::clamp(fraction, 0.0, 1.0) * (double(Max()) - Min())));
}

// Dragging, whatever the device

TDragScale TCustomWheel::DragScale() const {
    // Built afresh for each use, so that a change of settings takes effect in mid-drag. The pauses
    // are a view of `FPauses`, so the result must not be kept beyond a `SetPauses`.
    return {.Min = Min(),
            .Max = Max(),
            .MoveSpeed = FMoveSpeed,
            .SlowMotionDiv = FSlowMotionDiv,
            .Endless = FOptions.Has(wwEndless),
            .Pauses = FIgnoresPauses ? std::span<const int>() : FPauses};
}

void TCustomWheel::BeginValueDrag() {
    FDragStartValue = FValue;
    FTrack.Begin(DragScale(), FValue);
}

void TCustomWheel::BeginLinkedDrag() {
    BeginValueDrag();
    // Calls `BeginValueDrag` and not `BeginLinkedDrag`, so two wheels linked to each other do not
    // recurse.
    if (FLinkedWheel) FLinkedWheel->BeginValueDrag();
}

TCustomWheel::TMovement TCustomWheel::MovementOf(double up, double right) const {
    return DragsHorizontally() ? TMovement{right, up} : TMovement{up, right};
}

void TCustomWheel::DragBy(double movement, TShiftState shift) {
    if (movement == 0) return;
    const std::int64_t value = FTrack.Move(DragScale(), movement, shift.HasAny(FFineMask));
    // A touch may glide to its value; other drags jump there unless `wwTweakSmoothing` is set.
    SetValueWrapped(value, true, shift.Has(ssTouch) || FOptions.Has(wwTweakSmoothing));

    if (!FOptions.Has(wwDelayedChange)) return;
    // Each movement restarts the wait, so `OnRelease` comes once the drag has rested for 60 ms.
    StopSharedTimer(Bind<&TCustomWheel::DelayedChange>(this));
    StartSharedTimer(kDelayedChangeMs, Bind<&TCustomWheel::DelayedChange>(this));
}

void TCustomWheel::DelayedChange(TObject*) {
    StopSharedTimer(Bind<&TCustomWheel::DelayedChange>(this));
    OnRelease.Fire(this);
}

void TCustomWheel::ReleaseIfChanged() {
    // Also forgets the start value. If that was already `kNoStartValue`, as after `IncZoneAt`, the
    // value counts as changed unless it is the largest int itself.
    const bool changed = std::exchange(FDragStartValue, kNoStartValue) != FValue;
    if (changed || FOptions.Has(wwNeedRelease)) OnRelease.Fire(this);
}
