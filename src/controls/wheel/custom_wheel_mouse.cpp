// A press of a mouse button on a wheel, from beginning to end.
#include <cmath>
#include <utility>

#include "base/shared_timer.h"
#include "base/win_tools.h"
#include "controls/endless_drag.h"
#include "controls/wheel/custom_wheel.h"

namespace {

/// With Shift, an extra button starts repeating as if from this many design pixels inside a zone.
constexpr int kShiftZoneDepth = 32;
/// A finger or pen that strays this much further from the drag's axis halves the speed.
constexpr double kCursorHalvingPixels = 100;

}  // namespace

// In these two states a timer moves the value, not the pointer's travel.
bool TCustomWheel::IsRepeatPress() const {
    return FDragState == TDragState::ZonePress || FDragState == TDragState::ExtraButtonPress;
}

// A touch drag is left out, so MouseUp does not end it.
bool TCustomWheel::IsMousePress() const { return FDragState == TDragState::MouseDrag || IsRepeatPress(); }

void TCustomWheel::IgnoreNextPress() {
    // A running gesture keeps its state, as overwriting it would lose the press. MouseDown goes
    // back to Idle when it turns the next press away.
    if (!InGesture()) FDragState = TDragState::SwallowNextPress;
}

// Pressing

void TCustomWheel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (IsTouchShiftState(*this, shift)) return;
    // Handlers run inside the inherited call and may destroy the wheel; after that no member may
    // be touched.
    const TWatched<TControl> self(this);
    // Read before the handlers run, because only a flag that was set and has gone tells of a lost
    // release.
    const bool wasHeld = ControlState().Has(csLButtonDown);
    TCustomSelector::MouseDown(button, shift, x, y);
    if (!self) return;

    // A handler that showed a menu or dialog has taken the release with it, and a drag would never end.
    const bool isOver = wasHeld && !ControlState().Has(csLButtonDown);
    if (InGesture() || isOver || (button == mbRight && PopupMenu())) {
        if (FDragState == TDragState::SwallowNextPress) FDragState = TDragState::Idle;
        return;
    }
    if (IsResetPress(button, shift)) return ResetByPress(button, shift, x, y);

    // Holds for this press: ResetModifiers clears it at the end, and JumpToPoint as soon as it has
    // set a value.
    FIgnoresPauses = shift.HasAny(ssShift | ssCtrl);
    // `ssCtrl` stands for either Ctrl key, so the right one has to be asked for by itself.
    const bool asksForJump = button == mbRight || (shift.Has(ssCtrl) && FZone == 0 && KeyIsDown(VK_RCONTROL));
    if (asksForJump && !JumpToPoint(x, y)) return;
    BeginPress(button, shift, ClientToScreen({x, y}));
}

bool TCustomWheel::IsResetPress(TMouseButton button, TShiftState shift) const {
    // Both flags are needed, so a double click of the mouse does not count.
    const bool isDoubleTap = button == mbLeft && shift.Has(ssDouble | ssTouch);
    return button == mbMiddle || (HasDefault() && (shift.Has(ssAlt) || isDoubleTap));
}

// Answers whether the press goes on. A point that sets no value leaves it an ordinary press; one
// that sets a value without `paDragOn` completes it here.
bool TCustomWheel::JumpToPoint(int x, int y) {
    int value = FValue;
    const TPointActions actions = ValueFromPoint(x, y, value);
    if (!actions.Has(paSetValue)) return true;

    SetValueEx(value, true);
    // No drag runs yet, so this finds the zone and cursor anew for the changed value.
    MouseMove({}, x, y);
    FIgnoresPauses = false;
    OnRelease.Fire(this);
    if (!actions.Has(paDragOn)) return false;

    // The pointer is on the handle now, which is to keep up with it whatever the button.
    FFineMask = {};
    FZone = 0;
    return true;
}

// A zone press leaves the cursor free, since the pointer's place sets its speed. The other kinds
// must get hold of the cursor first, and if that fails nothing has been pressed yet.
void TCustomWheel::BeginPress(TMouseButton button, TShiftState shift, TPoint screenPos) {
    const TDragState state = ChoosePress(button, shift);
    if (state != TDragState::ZonePress && !BeginCursorDrag(shift, screenPos)) return AbandonPress();

    if (button != mbLeft) SetQuickCapture(*this);
    InvalidatePauseMarks();
    SetPressed(true);
    SetHoverFX(true);
    // Must be set before BeginRepeat, which starts its timer only while IsRepeatPress holds.
    FDragState = state;
    // The style outlasts the press, so that quick clicks in a zone each arrive as a press and not
    // as a double click.
    SetControlStyle(csDoubleClicks, !IsRepeatPress());
    if (IsRepeatPress()) {
        BeginRepeat();
    } else {
        BeginLinkedDrag();
    }
}

TCustomWheel::TDragState TCustomWheel::ChoosePress(TMouseButton button, TShiftState shift) {
    if (button == mbX1 || button == mbX2) {
        // At a scale of 1.5, Shift gives 1 + 48 = 49 and no Shift gives 1; the sign tells the
        // direction.
        const int depth = 1 + (shift.Has(ssShift) ? Round(Metrics().ScaleF(kShiftZoneDepth)) : 0);
        FZone = button == mbX2 ? depth : -depth;
        return TDragState::ExtraButtonPress;
    }
    // Without a zone the press becomes a drag, even where it began in one.
    if (shift.Has(ssShift) || (shift.Has(ssTouch) && TabletOptions().Has(toPressAndHold))) FZone = 0;
    return FZone == 0 ? TDragState::MouseDrag : TDragState::ZonePress;
}

void TCustomWheel::AbandonPress() {
    FZone = 0;
    ResetModifiers();
    SetMouseCapture(false);
}

bool TCustomWheel::BeginCursorDrag(TShiftState shift, TPoint screenPos) {
    if (!BeginEndlessDrag(*this, screenPos, shift)) return false;
    FHoldsCursor = true;
    EndlessDragSideways = 0;
    // After BeginEndlessDrag, so that this speed is the one that counts.
    if (FOptions.Has(wwFixedMoveSpeed)) EndlessDragSpeed = 1;
    return true;
}

void TCustomWheel::InvalidatePauseMarks() {
    if (FIgnoresPauses && PauseDisplayMode() != pdNoMarks) InvalidateValue();
}

// Moving

void TCustomWheel::MouseMove(TShiftState shift, int x, int y) {
    if (IsTouchShiftState(*this, shift)) return;
    if (FDragState == TDragState::MouseDrag) {
        FollowCursorDrag(shift);
    } else if (FDragState == TDragState::Idle || FDragState == TDragState::ZonePress) {
        // A zone press follows the pointer and so changes pace as it goes deeper. An extra button
        // keeps the zone that ChoosePress gave it.
        FZone = IncZoneAt(DragsHorizontally() ? x : y);
        UpdateCursor();
    }
    TCustomSelector::MouseMove(shift, x, y);
}

void TCustomWheel::FollowCursorDrag(TShiftState shift) {
    TrackEndlessDrag();
    // At a scale of 2, ten pixels of travel count as five, so a drag feels alike on any display.
    const double unscale = 1.0 / Metrics().Scale();
    auto [along, across] = MovementOf(EndlessDragDelta.Y * unscale, -EndlessDragDelta.X * unscale);

    if (EndlessDragShift.HasAny(ssTouch | ssPen) && !FLinkedWheel) {
        // The sum over the whole drag counts, not the last move. A linked wheel uses the sideways
        // movement itself, so there it must not slow this one.
        EndlessDragSideways += across;
        along *= StraySlowdown(EndlessDragSideways / EndlessDragSpeed, kCursorHalvingPixels);
    }
    DragBy(along, shift);
    // With `wwReversedLink` the linked wheel gets the same movement as this one, otherwise the
    // sideways part.
    if (FLinkedWheel) FLinkedWheel->DragBy(FOptions.Has(wwReversedLink) ? along : across, shift);
}

// Releasing

void TCustomWheel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (IsTouchShiftState(*this, shift)) return;
    if (IsMousePress()) EndPress(shift);
    TCustomSelector::MouseUp(button, shift, x, y);
}

void TCustomWheel::EndPress(TShiftState shift) {
    // Read first, because the next assignment wipes out the kind of press.
    const bool wasRepeating = IsRepeatPress();
    // Idle first: a handler that takes the capture away brings another MouseUp.
    FDragState = TDragState::Idle;
    EndCursorDrag();
    StopSharedTimerOf(this);

    if (wasRepeating) {
        // Goes by the zone still in `FZone`; clearing that first would bring the wheel's own
        // cursor back.
        UpdateCursor();
        FZone = 0;
        OnRelease.Fire(this);
    } else {
        ReleaseIfChanged();
    }

    SetPressed(false);
    // Before ResetModifiers, which clears the flag that this call tests.
    InvalidatePauseMarks();
    ResetModifiers();
    // A finger leaves no hover behind, and a mouse only if it is still over the wheel.
    if (shift.Has(ssTouch) || !FMouseOver) SetHoverFX(false);
    ReleaseQuickCapture(*this);
}

void TCustomWheel::EndCursorDrag() {
    // The exchange makes a second call harmless, and FollowPan does call this again after
    // EndPress.
    if (std::exchange(FHoldsCursor, false)) EndEndlessDrag();
}

void TCustomWheel::ResetModifiers() {
    FIgnoresPauses = false;
    SetMouseButton(FMouseButton);
}
