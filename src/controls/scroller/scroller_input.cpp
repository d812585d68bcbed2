/*
 * Turns mouse, wheel and keyboard input into changes of position or selection. A press sets the
 * grab offset, then StartDrag captures the mouse, picks a drag mode and sends a first MouseMove,
 * which applies the press at once. Later moves are handled according to that mode, until MouseUp
 * clears it and calls DoRelease. Arrow presses leave this path: the arrow takes the capture, and a
 * shared timer repeats the step. Wheel and keys compute a target from the current position and go
 * straight to SetPositionEx.
 */
#include <cmath>
#include <utility>

#include "base/quick_timer.h"
#include "base/shared_timer.h"
#include "controls/endless_drag.h"
#include "controls/scroller/scroller.h"

namespace {

constexpr int kFirstRepeatMs = 240;
constexpr int kRepeatMs = 30;
constexpr int kLargestZoomStep = 32;
/// A range of no more lines than this takes one line a notch.
constexpr double kFewLines = 16;
constexpr TScrollFlags kDragFlags = sfSmooth | sfSample;

}  // namespace

// Beginning a drag

void TQuickScroller::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TQuickBorderedControl::MouseDown(button, shift, x, y);
    // A second button pressed during a drag is ignored, and the drag goes on unchanged.
    if (FDrag.Mode != TDragMode::None || !FKnob->Visible()) return;
    const bool knobStays = FOptions.Has(nbSlideKnobOnly) && !shift.Has(ssCtrl);
    // DragKnob adds this offset to the mouse pixel to get the knob's inner start, so it has to be
    // set before StartDrag. The first form yields the knob's present place, so a press does not
    // move it. The second centres the knob: with an extent of 42 and lines of 1 the offset is -20,
    // and a press at 100 puts the start at 80.
    FDrag.GrabOffset =
        knobStays ? LineWidth() + KnobRect().Left - Oriented(TPoint{x, y}).X : -(FKnobExtent - 2 * LineWidth()) / 2;
    StartDrag(button, shift, {x, y}, TKnobZone::Outside);
    if (shift.Has(ssTouch)) FKnob->SetHover(true);
}

void TQuickScroller::PressKnob(TMouseButton button, TShiftState shift, TPoint pointInKnob) {
    if (FDrag.Mode != TDragMode::None) return;
    const bool knobStays = FOptions.Has(nbSlideKnob) && !shift.Has(ssCtrl);
    // The same sum as in MouseDown, but from a point relative to the knob. FKnobInnerLength is 0
    // for a selection, whose start therefore goes right under the pointer when it is not held in
    // place.
    FDrag.GrabOffset = knobStays ? LineWidth() - Oriented(pointInKnob).X : -FKnobInnerLength / 2;
    StartDrag(button, shift, pointInKnob + FKnob->BoundsRect().TopLeft(), FKnob->HitZone(pointInKnob, shift));
}

void TQuickScroller::StartDrag(TMouseButton button, TShiftState shift, TPoint point, TKnobZone zone) {
    // Leaves the right button to the popup menu, if there is one.
    if (button == mbRight && PopupMenu()) return;
    if (TabStop()) SetFocus();
    // In a horizontal bar mbX1 gives index 0 and mbX2 index 1; a vertical bar swaps them.
    if (button == mbX1 || button == mbX2) return PressArrow((button == mbX1) == IsVertical(), shift);

    SetQuickCapture(*this);
    FDrag.Zone = zone;
    FDrag.LastPixel = Oriented(point).X;
    if (!BeginDragMode(button, shift, point)) return ReleaseQuickCapture(*this);
    // Comes before the first move, because that move may hand the press to an arrow, and
    // PressArrow then raises the knob again.
    FKnob->SetDown(!FOptions.Has(nbNotPressed));
    MouseMove(shift, point.X, point.Y);
}

bool TQuickScroller::BeginDragMode(TMouseButton button, TShiftState shift, TPoint point) {
    if (button != mbLeft || shift.Has(ssAlt)) {
        if (!BeginEndlessDrag(*this, ClientToScreen(point), shift)) return false;
        FDrag.Mode = TDragMode::Endless;
        // Without a linked bar the anchor is the middle of the selection, since Zoom grows and
        // shrinks it around that point. With one, the drag only moves the position. The linked bar
        // keeps the mode None and merely has its anchor prepared.
        FDrag.Anchor = FPosition + (FLinkedScroller ? 0 : FSelLength / 2);
        FDrag.ZoomBase = FSelLength;
        FDrag.ZoomPixels = 0;
        if (FLinkedScroller) FLinkedScroller->FDrag.Anchor = FLinkedScroller->FPosition;
    } else if (FOptions.Has(nbCanSelect) && shift.Has(ssCtrl)) {
        FDrag.Mode = TDragMode::NewSelection;
        FDrag.GrabOffset = 0;
        FDrag.Anchor = PixelToPosition(Oriented(point).X);
    } else if (FDrag.Zone == TKnobZone::StartEdge) {
        FDrag.Mode = TDragMode::SelectionStart;
        FDrag.Anchor = FPosition + FSelLength;
    } else if (FDrag.Zone == TKnobZone::EndEdge) {
        FDrag.Mode = TDragMode::SelectionEnd;
        FDrag.Anchor = FPosition;
        // The offset so far leads to the knob's start, and adding the inner length makes it lead
        // to the end. With lines of 1 and an inner length of 40, a press at pixel 39 of the knob
        // gives 1 - 39 + 40 = 2, which is exactly the end at 41, so the edge does not jump.
        if (FOptions.Has(nbSlideKnob)) FDrag.GrabOffset += FKnobExtent - 2 * LineWidth();
    } else {
        FDrag.Mode = TDragMode::Knob;
    }
    return true;
}

void TQuickScroller::PressArrow(int index, TShiftState shift) {
    if (!FArrows[index]) return;
    // With the mode cleared, further moves of the mouse no longer drag the knob.
    FDrag.Mode = TDragMode::None;
    FKnob->SetDown(false);
    FArrows[index]->TakePress(shift);
}

// Dragging

void TQuickScroller::MouseMove(TShiftState shift, int x, int y) {
    TQuickBorderedControl::MouseMove(shift, x, y);
    const int pixel = Oriented(TPoint{x, y}).X;
    switch (FDrag.Mode) {
        case TDragMode::None: return;
        case TDragMode::Knob: return DragKnob(shift, pixel);
        case TDragMode::Endless: return DragEndlessly(shift);
        default: return DragSelection(pixel);
    }
}

// Gives an arrow only when the press began off the knob and the arrows have been made; hidden ones
// count too, with no length. In a horizontal bar of 200 with arrows of 23, pixels 0 to 22 and 177
// to 199 give none.
std::optional<int> TQuickScroller::ArrowBesideKnob(int pixel) const {
    if (!FArrows[0] || FDrag.Zone != TKnobZone::Outside) return {};
    const int arrowLength = FArrows[0]->Visible() ? FArrowsWidth : 0;
    if (!IsVertical() && (pixel < arrowLength || pixel >= Length() - arrowLength)) return {};
    if (pixel < KnobRect().Left) return 0;
    if (pixel >= KnobRect().Right) return 1;
    return {};
}

void TQuickScroller::DragKnob(TShiftState shift, int pixel) {
    // Shift inverts the option. This is tested on each move, so pressing Shift during a drag can
    // still pass it to an arrow.
    if (FOptions.Has(nbIncrementalScroll) != shift.Has(ssShift)) {
        if (const auto arrow = ArrowBesideKnob(pixel)) return PressArrow(*arrow, shift);
    }
    const int moved = pixel - std::exchange(FDrag.LastPixel, pixel);
    // Reversed dragging is relative, one unit a pixel: from pixel 100 to 103 the position falls by
    // 3. StartDrag sets LastPixel, so the first move changes nothing.
    const double position = FOptions.Has(nbReversed) ? FPosition - moved : PixelToPosition(pixel + FDrag.GrabOffset);
    SetPositionEx(position, true, kDragFlags);
}

void TQuickScroller::DragEndlessly(TShiftState shift) {
    TrackEndlessDrag();
    const TPoint delta = Oriented(EndlessDragDelta);
    if (FLinkedScroller) {
        FLinkedScroller->DragAnchorBy(delta.Y);
    } else if (FOptions.Has(nbCanSelect)) {
        return Zoom(delta, shift);
    }
    DragAnchorBy(delta.X);
}

/// `pixels` is positive towards the start of the bar.
void TQuickScroller::DragAnchorBy(int pixels) {
    FDrag.Anchor -= pixels * double(FMoveSpeed);
    // Only the position is limited, not the anchor. In a range of 0 to 100 an anchor at 105 shows
    // 100, and the mouse has to come back by those 5 units before the bar moves again.
    SetPositionEx(std::clamp(FDrag.Anchor, FMin, FMax), true, kDragFlags);
}

void TQuickScroller::Zoom(TPoint delta, TShiftState shift) {
    FDrag.ZoomPixels -= std::clamp(IsVertical() ? -delta.Y : delta.Y, -kLargestZoomStep, kLargestZoomStep);
    const double range = FMax - FMin;
    // The length is always computed from the one at the press, so rounding does not pile up. At a
    // speed of 0.01, 100 pixels double it and 100 pixels back restore it.
    const double length = std::max(FSelMin, std::exp2(FDrag.ZoomPixels * FMoveSpeed) * FDrag.ZoomBase);
    const double half = std::min(length, range) / 2;
    if (!shift.Has(ssCtrl)) {
        // A step shrinks with the selection, for finer control when zoomed in: in a range of 100,
        // a length of 10 moves 5 units a pixel times the speed, and a length of 80 moves 25. Ctrl
        // holds the anchor still.
        const double moved = FDrag.Anchor - delta.X * std::min(range / 4, half) * FMoveSpeed;
        FDrag.Anchor = std::clamp(moved, FMin - half, FMax + half);
    }
    // When the selection fills the range, both limits meet in the middle, and rounding may put the
    // lower one above the upper. std::clamp is undefined in that case, so min and max are used.
    const double center = std::min(std::max(FDrag.Anchor, FMin + half), FMax - half);
    SetSelection(center - half, center + half, true, TScrollFlags().With(sfSmooth, FSmoothingTime < 0));
}

// A dragged edge stops FSelMin short of the other one: with the end at 60 and a minimum of 5, the
// start goes no further than 55. A new selection may cross its anchor, as SetSelection takes the
// ends in either order.
void TQuickScroller::DragSelection(int pixel) {
    double edge = PixelToPosition(pixel + FDrag.GrabOffset);
    if (FDrag.Mode == TDragMode::SelectionStart) edge = std::min(edge, FDrag.Anchor - FSelMin);
    if (FDrag.Mode == TDragMode::SelectionEnd) edge = std::max(edge, FDrag.Anchor + FSelMin);
    SetSelection(FDrag.Anchor, edge, true, sfSmooth);
}

void TQuickScroller::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TQuickBorderedControl::MouseUp(button, shift, x, y);
    // Cleared before the capture is released and before any handler runs, so none of them meets a
    // drag that is already over.
    const TDragMode mode = std::exchange(FDrag.Mode, TDragMode::None);
    ReleaseQuickCapture(*this);
    if (mode == TDragMode::None) {
        // A finger on the track lit the knob even when its press went to an arrow, or started nothing.
        if (shift.Has(ssTouch)) FKnob->SetHover(false);
        return;
    }

    const bool wasEndless = mode == TDragMode::Endless;
    if (wasEndless) EndEndlessDrag();
    if (wasEndless && FLinkedScroller) FLinkedScroller->DoRelease();
    FKnob->SetDown(false);
    FKnob->SetHover(!shift.Has(ssTouch) && ClientRect().Contains(TPoint{x, y}));
    // Brings the raised knob to the screen before DoRelease runs the OnRelease handler.
    if (FOptions.Has(nbUpdateOnChange)) Update();
    DoRelease();
}

// Steps

double TQuickScroller::StepFromPosition(double step) const {
    return FOptions.Has(nbReversed) ? FPosition - step : FPosition + step;
}

void TQuickScroller::StepLine(int direction) {
    // The direction alone decides which way to go, hence the absolute value.
    SetPositionEx(StepFromPosition(direction * std::abs(FLineSize)), true, sfSmooth);
}

void TQuickScroller::StartRepeat(int direction, bool start) {
    if (start) {
        FRepeatDirection = direction;
        // The timer is started before the first step, so if an OnChange handler ends the press,
        // the timer is there to be stopped.
        StartSharedTimer(kFirstRepeatMs, Bind<&TQuickScroller::RepeatTick>(this));
        // The stop below is obeyed only for the current direction, so an arrow that goes up late
        // cannot stop the other one's repeat.
        StepLine(direction);
    } else if (direction == FRepeatDirection) {
        FRepeatDirection = 0;
        StopSharedTimer(Bind<&TQuickScroller::RepeatTick>(this));
    }
}

void TQuickScroller::RepeatTick(TObject*) {
    // The first wait is 240 ms and the later ones 30, so steps come at 0, 240, 270 and 300.
    SharedTimer()->SetInterval(kRepeatMs);
    StepLine(FRepeatDirection);
}

// With lines of 1 and a maximum of 100 the system setting applies: at 3 lines, a delta of 120
// gives 3 steps and one of 60 gives 1.5. With lines of 10, as with pages or a negative line size,
// only the sign counts, giving one step. The delta becomes a double first, as a negative int times
// a UINT would wrap around.
double TQuickScroller::WheelSteps(int delta) const {
    UINT lines = WHEEL_PAGESCROLL;
    const bool isLong = !FOptions.Has(nbPages) && FLineSize >= 0 && FLineSize * kFewLines < FMax;
    if (isLong) SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    return lines == WHEEL_PAGESCROLL ? (delta > 0) - (delta < 0) : double(delta) * lines / WHEEL_DELTA;
}

bool TQuickScroller::DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) {
    if (TQuickBorderedControl::DoMouseWheel(shift, delta, screenPos)) return true;
    const double steps = WheelSteps(shift.Has(ssDouble) ? -delta : delta);
    if (TQuickScrollerBtn* arrow = FArrows[steps > 0 ? 0 : 1]) arrow->StartPulse(true);
    // Turning the wheel up gives positive steps and lowers the position, regardless of nbReversed.
    SetPositionEx(FPosition - steps * std::abs(FLineSize), true, sfSmooth | sfRelease);
    return true;
}

// An empty result means that the key is not for the bar, and KeyUp uses it only as that test. End
// stops short by the selection's length, so that the selection still fits.
std::optional<double> TQuickScroller::PositionForKey(WORD key) const {
    switch (key) {
        case VK_LEFT: return StepFromPosition(-std::abs(FLineSize));
        case VK_RIGHT: return StepFromPosition(std::abs(FLineSize));
        case VK_PRIOR: return StepFromPosition(-FPageSize);
        case VK_NEXT: return StepFromPosition(FPageSize);
        case VK_HOME: return FMin;
        case VK_END: return FMax - FSelLength;
        case VK_INSERT: return (FMin + FMax) / 2;
        default: return {};
    }
}

void TQuickScroller::KeyDown(WORD& key, TShiftState shift) {
    TQuickBorderedControl::KeyDown(key, shift);
    const auto position = PositionForKey(key);
    if (!position) return;
    // A key set to 0 counts as handled and goes no further.
    key = 0;
    // Set before the change, so that if an OnChange handler moves the focus, WM_KILLFOCUS still
    // finds a release to make.
    FChangedByKey = true;
    SetPositionEx(*position, true, sfSmooth);
}

void TQuickScroller::KeyUp(WORD& key, TShiftState shift) {
    TQuickBorderedControl::KeyUp(key, shift);
    if (!PositionForKey(key)) return;
    // Cleared first, so that a handler of OnRelease that moves the focus does not cause a second
    // release.
    FChangedByKey = false;
    DoRelease();
}
