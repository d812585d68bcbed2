#pragma once

#include "abi/anim_timer.h"

class TControl;

/// One frame of a highlight's fade to 1 (`on`) or 0, which leaves the share `decay` of the way. The last bit, which no
/// colour would show, is taken at once.
float FadedTowards(float level, bool on, float decay);

/// Fades a control to its disabled look, which is an opacity of 100, and back.
class TDisabledFade {
public:
    /// `step` is the control's member that calls `Step`. Every change goes through it, a jump too.
    TDisabledFade(TControl& control, TAnimCallback step) : FControl(control), FStep(step) {}

    /// 0 for the normal look, 1 for the disabled one; negative on the way back.
    float Value() const { return FValue; }
    bool IsOn() const { return FValue > 0; }

    void Start(bool on);
    void JumpTo(bool on);
    /// One frame.
    void Step();

private:
    TControl& FControl;
    TAnimCallback FStep;
    float FValue = 0;
    bool FIsDimming = false;
};
