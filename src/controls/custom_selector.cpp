/*
 * Keeps the range, default and high-visibility rules that selectors share, and leaves it to the
 * descendant's `SetValueEx` to limit and store the value.
 */
#include "controls/custom_selector.h"

#include "base/settings.h"

void TCustomSelector::SetMinMax(TRangeEnd end, int value) {
    (end == reMin ? FMin : FMax) = value;
    // Widened first, as the difference of two ints can overflow.
    FInvRange = FMax > FMin ? 1 / (double(FMax) - FMin) : 0;
}

void TCustomSelector::ResetToDefault() {
    if (!HasDefault()) return;
    SetValueEx(FDefaultValue, true);
    OnRelease.Fire(this);
}

void TCustomSelector::ResetByPress(TMouseButton button, TShiftState shift, int x, int y) {
    ResetToDefault();
    MouseUp(button, shift, x, y);
    SetMouseCapture(false);
}

int TCustomSelector::ClampedToRange(std::int64_t value) const {
    return value < FMin ? FMin : value > FMax ? FMax : int(value);
}

int TCustomSelector::WrappedToRange(std::int64_t value) const {
    const std::int64_t count = std::int64_t{FMax} - FMin + 1;
    // The second remainder lifts negative ones: in 0..9, -3 gives (-3 + 10) % 10 = 7.
    return count > 0 ? int(FMin + ((value - FMin) % count + count) % count) : ClampedToRange(value);
}

bool TCustomSelector::ShowsHighVisibility(bool pressed) const {
    return SharedHighVisibility() && (FHighVisibility == HV_Always || (FHighVisibility == HV_OnDown && pressed));
}
