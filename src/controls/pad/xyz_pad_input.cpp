// How the XY pad hands mouse and fingers to its wheels.
#include <cmath>

#include "base/animation/anim_client.h"
#include "base/touch_engine.h"
#include "base/win_tools.h"
#include "controls/pad/xyz_pad.h"

namespace {

/// A drag covers a wheel's range in this many times the travel that it is given.
constexpr float kDragSpan = 2;
constexpr float kFingertipTravel = 50;
/// Spreading two fingers by the pad's diagonal covers the depth this many times.
constexpr double kPinchGain = 4;

// The inverse of Normalized. The share is not held to 0..1 here: a press outside the cursor's
// reach gives less than 0 or more than 1.
void SetShare(TCustomWheel& wheel, double share) { wheel.SetValueEx(wheel.ValueAtFraction(share), true); }

}  // namespace

// Needs both X and Y, which the callers check. The loans come before the speeds are set, or they
// would remember the drag's speeds.
void TQuickXYZ::BeginCursorDrag(TPointF travel) {
    FDragging = true;
    AddAnimCallback(Bind<&TQuickXYZ::AnimateCursor>(this), false);
    for (const TAxis axis : {kX, kY, kZ}) {
        if (FSelectors[axis]) FLoans[axis].emplace(*FSelectors[axis]);
    }
    XSelector()->SetMoveSpeedForLength(kDragSpan * travel.X, 1);
    YSelector()->SetMoveSpeedForLength(kDragSpan * travel.Y, 1);
}

// The animation goes on: with FDragging off, AnimateCursor lets the press fade and then removes
// itself.
void TQuickXYZ::EndDrag() {
    FDragging = false;
    FPinch.reset();
    // Last first, in case one wheel serves two axes.
    for (const TAxis axis : {kZ, kY, kX}) FLoans[axis].reset();
    Invalidate();
}

// The wheels are borrowed and may outlive the pad, so a handler bound to it must not stay on them.
void TQuickXYZ::BeforeDestruction() {
    if (FDragging) EndDrag();
    TQuickPaintBox::BeforeDestruction();
}

void TQuickXYZ::JumpTo(TPointF point) {
    const TRectF reach = Reach();
    if (reach.IsEmpty()) return;
    // On a pad 301 wide at the furthest depth the reach runs from 50 to 250, so a press at 100
    // gives 0.25.
    SetShare(*XSelector(), (point.X - reach.Left) / reach.Width());
    SetShare(*YSelector(), (reach.Bottom - point.Y) / reach.Height());
}

// The mouse

void TQuickXYZ::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // Touches come through DoTouch instead, and a second button during a drag is ignored.
    if (IsTouchShiftState(*this, shift) || FDragging || (button == mbRight && FOptions.Has(qxyzNoRightClick))) return;

    if (shift.Has(ssAlt) || (button == mbMiddle && !ZSelector())) {
        ResetSelectors();
    } else if (!HandOverPress(button, shift, x, y)) {
        return;
    }
    TQuickPaintBox::MouseDown(button, shift, x, y);
}

void TQuickXYZ::ResetSelectors() {
    for (TCustomWheel* wheel : FSelectors) {
        if (wheel) wheel->ResetToDefault();
    }
    Invalidate();
}

// Left and right lead with Y and let X follow. The other buttons lead with Z: the middle one
// alone, mbX1 with Y following and any further one with X. On false, no wheel has been changed.
bool TQuickXYZ::HandOverPress(TMouseButton button, TShiftState shift, int x, int y) {
    const bool movesDepth = button != mbLeft && button != mbRight;
    const TAxis leading = movesDepth ? kZ : kY;
    TCustomWheel* leader = FSelectors[leading];
    if (!HasPlane() || !leader || leader->Pressed()) return false;

    BeginCursorDrag({float(Width()), float(Height())});
    const bool absolute = FOptions.Has(qxyzAbsolute);
    if (button == (absolute ? mbLeft : mbRight)) JumpTo(ToPointF({x, y}));
    if (movesDepth ? absolute : button == mbRight) {
        XSelector()->SetSlowMotionDiv(1);
        YSelector()->SetSlowMotionDiv(1);
    }

    leader->OnMouseUp = Bind<&TQuickXYZ::EndCursorDrag>(this);
    // A wheel that serves as both leader and X would be linked to itself.
    if (leader != XSelector() && button != mbMiddle) FLoans[button == mbX1 ? kY : kX]->Follow(*FLoans[leading]);
    FLoans[leading]->Lead(trVertical);

    // With Shift a wheel drags past its pauses and has no increment zones.
    TransferMouseButton(this, leader, mbLeft, shift | ssShift, x, y);
    // If the wheel took up no gesture, no release would come to end the drag. The release may also
    // have come within the call, which has then cleared FDragging.
    if (FDragging && !leader->InGesture()) EndDrag();
    return true;
}

void TQuickXYZ::EndCursorDrag(TObject*, TMouseButton, TShiftState, int, int) {
    if (!FDragging) return;
    EndDrag();
    SetCaptureControl(nullptr);
}

bool TQuickXYZ::DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) {
    TCustomWheel* wheel = ZSelector() ? ZSelector() : YSelector();
    if (!wheel) return TQuickPaintBox::DoMouseWheel(shift, delta, screenPos);
    wheel->DoMouseWheel(shift, wheel->Orientation() == trHorizontal ? -delta : delta, screenPos);
    return true;
}

// Touch

void TQuickXYZ::DoTouch(int pointCount) {
    TQuickPaintBox::DoTouch(pointCount);
    const TTouchEngine& engine = TouchEngine();
    if (!HasPlane() || engine.GroupCount() == 0) return;

    const TTouchPoint& first = engine.GetGroupPoint(0);
    if (first.IsFirstOnControl()) {
        if (first.IsUp() && FDragging) EndDrag();
        if (first.IsDown() && !FDragging) BeginTouch({first.X, first.Y});
        if (ZSelector() && engine.GroupCount() > 1) FollowPinch(first, engine.GetGroupPoint(1));
    }
    // X leads a touch drag and hands Y its part over the link, so it gets the touch last, once
    // BeginTouch has tuned it.
    XSelector()->DoTouch(pointCount);
}

void TQuickXYZ::BeginTouch(TPointF point) {
    if (FOptions.Has(qxyzAbsolute)) JumpTo(point);
    const TRectF reach = Reach();
    BeginCursorDrag(FOptions.Has(qxyzFingertip) ? TPointF{kFingertipTravel, kFingertipTravel}
                                                : TPointF{reach.Width(), reach.Height()});
    FLoans[kY]->Follow(*FLoans[kX]);
    FLoans[kX]->Lead(trHorizontal);
}

void TQuickXYZ::FollowPinch(const TTouchPoint& first, const TTouchPoint& second) {
    const double distance = std::hypot(second.X - first.X, second.Y - first.Y);
    // Each new landing of the second finger sets a fresh start, but fingers on one spot set none.
    if (second.IsDown() && distance > 0) FPinch = TPinch{distance, Normalized(kZ)};
    if (!FPinch) return;
    // Measured from the start of the pinch, not from the last move. On a pad of 300 by 400,
    // spreading by 50 adds 50 * 4 / 500 = 0.4 to the depth.
    SetShare(*ZSelector(), FPinch->Z + (distance - FPinch->Distance) * kPinchGain / std::hypot(Width(), Height()));
}
