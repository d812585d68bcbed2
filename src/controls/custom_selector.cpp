#include "controls/custom_selector.h"

#include "base/settings.h"

void TCustomSelector::SetMinMax(TRangeEnd end, int value) {
    (end == reMin ? FMin : FMax) = value;
    FInvRange = FMax > FMin ? 1 / (double(FMax) - FMin) : 0;
}

void TCustomSelector::ResetToDefault() {
    if (!HasDefault()) return;
    SetValueEx(FDefaultValue, true);
    OnRelease.Fire(this);
}

bool TCustomSelector::ShowsHighVisibility(bool pressed) const {
    return SharedHighVisibility() && (FHighVisibility == HV_Always || (FHighVisibility == HV_OnDown && pressed));
}
