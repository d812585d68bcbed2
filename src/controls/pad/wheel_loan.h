#pragma once

#include "controls/wheel/custom_wheel.h"

/// Remembers how a wheel handled before the XY pad tuned it for a drag, and puts that back when it ends.
class TWheelLoan {
public:
    explicit TWheelLoan(TCustomWheel& wheel);
    ~TWheelLoan();

    /// Makes it the wheel that follows the pointer, along this axis.
    void Lead(TTrackBarOrientation axis);
    /// Makes it take what the leader's drag has across its axis, and light up.
    void Follow(TWheelLoan& leader);

private:
    TWatched<TCustomWheel> FWheel;
    TWatched<TCustomWheel> FLinkedWheel;
    TMouseEvent FOnMouseUp;
    TWheelOptions FOptions;
    int FMoveSpeed;
    int FSlowMotionDiv;
    bool FFollows = false;
};
