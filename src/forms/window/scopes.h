// Guards that hold a state of a control or a window for one scope. UI thread only.
#pragma once

#include "platform/ui/win_control.h"

/// Sets a flag of a control's state. The control may be freed meanwhile.
class TControlStateScope : TScoped {
public:
    TControlStateScope(TControl& control, TControlStateFlag flag) : FControl(&control), FFlag(flag) {
        control.SetControlState(flag, true);
    }
    ~TControlStateScope() {
        if (FControl) FControl->SetControlState(FFlag, false);
    }

private:
    TWatched<TControl> FControl;
    TControlStateFlag FFlag;
};

/// Keeps a window off the screen's pixels, unless another window is locked already: Windows allows only one.
class TWindowUpdateLock : TScoped {
public:
    explicit TWindowUpdateLock(HWND window) : FIsHeld(window && LockWindowUpdate(window)) {}
    ~TWindowUpdateLock() {
        if (FIsHeld) LockWindowUpdate(nullptr);
    }

private:
    bool FIsHeld;
};
