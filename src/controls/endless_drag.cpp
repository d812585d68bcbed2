/*
 * Runs a drag on a hidden cursor that does not stop at the monitor's edges. Beginning one notes
 * the start and the area to stay in, tracking turns each step since the last position into a delta
 * and wraps the cursor, and ending it puts the cursor back. The state is global, and
 * `EndlessDragStart.X` doubles as the running flag, so it must be reset last.
 */
#include "controls/endless_drag.h"

#include "base/newer_windows.h"
#include "platform/ui/screen.h"
#include "platform/ui/win_control.h"

TPoint EndlessDragStart{kNoEndlessDrag, 0};
TPoint EndlessDragDelta;
int EndlessDragSpeed = 1;
TShiftState EndlessDragShift;
double EndlessDragSideways = 0;

namespace {

/// How near to the monitor's edge the cursor gets, so that one quick move does not run into it.
constexpr int kEdgeMargin = 32;
constexpr int kFingerSpeed = 3;

TPoint EndlessDragLast;
TRect EndlessDragClip;

/// A finger or pen cannot be put somewhere else.
bool IsDirectInput() { return EndlessDragShift.HasAny(ssTouch | ssPen); }

/// Stays where it was when Windows does not tell, as on a locked desktop.
TPoint CursorPosition() {
    const auto getPhysical = NewerWindows().GetPhysicalCursorPos;
    POINT position;
    return (getPhysical ? getPhysical(&position) : GetCursorPos(&position)) ? AsPoint(position) : EndlessDragLast;
}

void PlaceCursor(TPoint position) {
    const auto setPhysical = NewerWindows().SetPhysicalCursorPos;
    (setPhysical ? setPhysical : SetCursorPos)(position.X, position.Y);
}

TRect WrapAreaAround(TPoint point) {
    const TRect monitor = Screen().MonitorFromPoint(point).BoundsRect;
    RECT allowed;
    return (GetClipCursor(&allowed) ? monitor.Intersect(AsRect(allowed)) : monitor).Inflated(-kEdgeMargin);
}

// Shifts by one whole span, which keeps the distance by which the edge was overrun. With 32 to
// 1888, position 20 becomes 20 + 1856 = 1876.
int Wrap(int position, int low, int high) {
    if (position < low) return position + (high - low);
    return position > high ? position - (high - low) : position;
}

}  // namespace

TPoint ToPhysicalPoint(TControl& control, TPoint screenPoint) {
    const auto convert = NewerWindows().LogicalToPhysicalPoint;
    const TWinControl* top = control.Root().AsWinControl();
    if (!convert || !top) return screenPoint;
    POINT point = AsPOINT(screenPoint);
    return convert(top->ParentWindow() ? top->ParentWindow() : top->WindowHandle(), &point) ? AsPoint(point)
                                                                                            : screenPoint;
}

bool BeginEndlessDrag(TControl& control, TPoint screenPoint, TShiftState shift) {
    if (IsEndlessDragging()) return false;
    const TPoint start = ToPhysicalPoint(control, screenPoint);
    EndlessDragClip = WrapAreaAround(start);
    EndlessDragStart = EndlessDragLast = start;
    EndlessDragShift = shift;
    // `IsDirectInput` reads `EndlessDragShift`, so that has to be set first.
    EndlessDragSpeed = IsDirectInput() ? kFingerSpeed : 1;
    // Windows counts these calls, so this one needs exactly one `ShowCursor(TRUE)`. The early
    // returns here and in `EndEndlessDrag` keep the two paired.
    ShowCursor(FALSE);
    return true;
}

void TrackEndlessDrag() {
    const TPoint position = CursorPosition();
    EndlessDragDelta = {(EndlessDragLast.X - position.X) * EndlessDragSpeed,
                        (EndlessDragLast.Y - position.Y) * EndlessDragSpeed};
    EndlessDragLast = position;
    if (IsDirectInput() || EndlessDragClip.IsEmpty()) return;

    // The next delta is measured from the wrapped place. Measured from `position`, the jump itself
    // would count as a large movement.
    EndlessDragLast = {Wrap(position.X, EndlessDragClip.Left, EndlessDragClip.Right),
                       Wrap(position.Y, EndlessDragClip.Top, EndlessDragClip.Bottom)};
    if (EndlessDragLast != position) PlaceCursor(EndlessDragLast);
}

bool EndEndlessDrag() {
    if (!IsEndlessDragging()) return false;
    if (!IsDirectInput()) PlaceCursor(EndlessDragStart);
    ShowCursor(TRUE);
    EndlessDragStart.X = kNoEndlessDrag;
    return true;
}
