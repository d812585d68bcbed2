#include "base/touch_engine.h"
#include "controls/button/custom_button.h"
#include "graphics/temp_dib.h"

namespace {

/// Where a release is reported when the capture was taken away.
constexpr TPoint kLostCapturePoint{-1, -1};

bool IsAutoRepeat(const TWMKey& message) { return HIWORD(message.LParam) & KF_REPEAT; }

}  // namespace

void TCustomQuickBtn::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && IsTouchShiftState(*this, shift)) return;
    const TWatched<TControl> self(this);
    TCustomSelector::MouseDown(button, shift, x, y);
    if (!self) return;

    if (OpensPopupWith(button)) {
        if (FPopupAlign != Popup_Normal) OpenPopupMenu(nullptr, FPopupAlign);
    } else if (button == mbLeft) {
        BeginPress(shift);
    }
}

bool TCustomQuickBtn::OpensPopupWith(TMouseButton button) const {
    const bool standsInForLeft = FPopupButton == mbLeft && (button == mbX1 || button == mbX2);
    return (button == FPopupButton || standsInForLeft) && (PopupMenu() || BeforePopup);
}

void TCustomQuickBtn::BeginPress(TShiftState shift) {
    if (FOptions.Has(tbFocusParent) && Parent()) Parent()->SetFocus();
    const bool wasDown = FPressState.value_or(FDown);
    if (wasDown && FOptions.Has(tbNoRelease)) {
        FPressState.reset();
        return SetMouseCapture(false);
    }

    FPressState = wasDown;
    TrackPress(true);
    if (!FOptions.Has(tbDirectClick)) return;
    if (StayDown()) {
        FPressState.reset();
    } else if (shift.Has(ssTouch) && FFXWhen == FX_OnOver) {
        StartPulse(true);
    }
    Click();
}

void TCustomQuickBtn::TrackPress(bool inside) {
    SetDown(*FPressState != inside);
    SetHover(inside);
}

void TCustomQuickBtn::MouseMove(TShiftState shift, int x, int y) {
    if (FPressState && !FOptions.Has(tbNoLostFocus)) TrackPress(ClientRect().Contains(TPoint{x, y}));
    TCustomSelector::MouseMove(shift, x, y);
}

void TCustomQuickBtn::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && IsTouchShiftState(*this, shift)) return;
    if (FPressState && TPoint{x, y} == kLostCapturePoint) TrackPress(false);

    const TWatched<TControl> self(this);
    const bool wasPressed = FPressState || (FDown && FOptions.Has(tbNoRelease));
    if (button == mbLeft && wasPressed && FHover && !FOptions.Has(tbDirectClick)) {
        if (shift.Has(ssTouch) && !StayDown() && FFXWhen == FX_OnOver) StartPulse(true);
        Click();
    }
    if (self) TCustomSelector::MouseUp(button, shift, x, y);
    if (self && (FPressState || button == mbLeft)) EndPress(shift);
}

void TCustomQuickBtn::EndPress(TShiftState shift) {
    const bool isLatched = !FPressState && FOptions.Has(tbNoRelease);
    FPressState.reset();
    if (!StayDown() && !isLatched) SetDown(false);
    if (shift.Has(ssTouch)) SetHover(false);
    ReleaseQuickCapture(*this);
}

void TCustomQuickBtn::DoTouch(int pointCount) {
    const TWatched<TControl> self(this);
    TCustomSelector::DoTouch(pointCount);
    if (!self || pointCount < 1) return;

    const TTouchPoint& finger = TouchEngine().GetGroupPoint(0);
    if (!finger.IsFirstOnControl()) return;
    const int x = Round(finger.X), y = Round(finger.Y);
    if (finger.IsDown()) {
        MouseDown(mbLeft, TouchPressShiftState(), x, y);
    } else if (finger.IsUp()) {
        MouseUp(mbLeft, TouchPressShiftState(), x, y);
    } else {
        MouseMove(TouchPressShiftState(), x, y);
    }
}

bool TCustomQuickBtn::HandleAccelerator(const TMessage& message) {
    if (FAccelKey == kNoAccelKey || !Enabled() || IsAutoRepeat(message) || GetCapture()) return false;
    if (message.CharCode() != FAccelKey && !IsAccel(message.CharCode(), Caption())) return false;
    StayDown() ? SetDownEx(!FDown, true) : Click();
    return true;
}

bool TCustomQuickBtn::FrameContains(TPoint point) const {
    const TTempDIB rendererOwner = AcquireTempDIB(1, 1, true);
    return FrameHitTest(FillFrameInfo(ControlSizeRect(*this)), *rendererOwner, point.X, point.Y);
}
