/*
 * Ties the slider's look, layout, painting and mouse handling together. Setters that affect sizes
 * renew the stored layout through CalcLayout, and painting, mouse handling and the repainted area
 * all rely on that layout being current. Paint builds one scene and hands it from the rail up to
 * the handle. The mouse goes the other way: a pixel along the rail becomes a row of the frame,
 * mirrored first on a horizontal slider, and then a value.
 */
#include "controls/slider/vector_slider.h"

#include <algorithm>
#include <array>

#include "base/win_tools.h"
#include "controls/endless_drag.h"
#include "controls/slider/handles.h"
#include "controls/slider/marks.h"
#include "controls/slider/rails.h"

namespace {

/// By `TSliderPartColor`.
constexpr std::array kPartColors{&TSliderLook::FillColor, &TSliderLook::FillPressedColor, &TSliderLook::HandleColor,
                                 &TSliderLook::HandlePressedColor};

/// A press this near to the handle, as a share of its length, still grabs it.
constexpr float kGrabMargin = 0.2f;

}  // namespace

TVectorSlider::TVectorSlider(TComponent* owner) : TBaseVectorWheel(owner) {
    SetQuickOption(qoNoFlicker | qoDIBOnly | qoTransparent, true);
    SetVectorOptions(vwSnapRuler | vwSnapHandle | vwFillRail);
    FRailRingColor = clNone;
    SetFXWhen(FX_OnDemand);
    FLayout = TSliderLayout::Of(*this);
}

void TVectorSlider::HandleMessage(TMessage& message) {
    // The inherited handling comes first, so that the layout is taken from the bounds as they are
    // after it.
    TBaseVectorWheel::HandleMessage(message);
    if (message.Msg == WM_WINDOWPOSCHANGED) CalcLayout();
}

// The look

void TVectorSlider::SetHandleStyle(TVectorSliderHandleStyle style) {
    FLook.HandleStyle = style;
    Invalidate();
    CalcLayout();
}

void TVectorSlider::SetPointerStyle(TVectorSliderPointerStyle style) {
    FLook.PointerStyle = style;
    Invalidate();
}

void TVectorSlider::SetPartColor(TSliderPartColor part, TColor color) {
    // The part is the index, so the table must keep the order of `TSliderPartColor`.
    FLook.*kPartColors[part] = color;
    Invalidate();
}

void TVectorSlider::SetHandleSize(int size) {
    // Sharing the parity of the thin line lets the handle lie evenly around the line at its
    // position.
    FLook.HandleSize = WithParityOf(size, Metrics().LineThin());
    Invalidate();
    CalcLayout();
}

// Geometry

void TVectorSlider::CalcLayout() {
    const TSliderLayout layout = TSliderLayout::Of(*this);
    // Needs the old rectangle as well as the new one, so the stored layout is replaced only
    // afterwards.
    SetOutsideRect(*this, FLayout.OutsideRect, layout.OutsideRect);
    FLayout = layout;
}

void TVectorSlider::BuildRuler() {
    TBaseVectorWheel::BuildRuler();
    // Two ticks are the least from which FitToRuler can read a step.
    if (Options().Has(wwAutoSize) && !IsLoading() && Ruler().size() >= 2) FitToRuler();
}

void TVectorSlider::FitToRuler() {
    CalcLayout();
    const double step = Ruler()[1].Position;
    const int travel = Round(std::abs(FLayout.TravelLength));
    const int pixelsPerStep = Round(step * travel);
    // Steps of no pixels would leave the handle no room to move.
    if (pixelsPerStep <= 0) return;

    const int growth = pixelsPerStep * Round(1 / step) - travel;
    // Makes a step a whole number of pixels. A travel of 164 with a step of 0.1 gets 16 pixels a
    // step, so it shrinks by 4 to 160; moving the slider by half of that keeps its middle in
    // place.
    const int shift = Round(-0.5 * growth);
    if (FLayout.Horizontal) {
        SetBoundsAsAligned(*this, Left() + shift, Top(), Width() + growth, Height());
    } else {
        SetBoundsAsAligned(*this, Left(), Top() + shift, Width(), Height() + growth);
    }
}

// Odd sizes stay odd and even ones even, so that rail and handle stay centred on whole pixels.
void TVectorSlider::ChangeScale(int m, int d) {
    if (m == d) return TBaseVectorWheel::ChangeScale(m, d);

    const auto scaled = [&](int size) { return Round(double(size) * m / d); };
    FLook.HandleSize = scaled(WithParityOf(FLook.HandleSize, 0)) | (Metrics().LineThin() & 1);
    // A size of 2 scaled by 3/2 gives 3, which is then made even again.
    for (int* size : {&FLook.RailSize, &FLook.RailPressedSize}) *size = WithParityOf(scaled(*size), *size);

    const TRect before = BoundsRect();
    TBaseVectorWheel::ChangeScale(m, d);
    // May change the slider's length under `wwAutoSize`, so the breadth is corrected after it,
    // from the bounds as they then are.
    BuildRuler();
    if (Orientation() == trHorizontal) {
        SetBoundsAsAligned(*this, Left(), Top(), Width(), WithParityOf(Height(), before.Height()));
    } else {
        SetBoundsAsAligned(*this, Left(), Top(), WithParityOf(Width(), before.Width()), Height());
    }
}

TSliderSpan TVectorSlider::GetFillRange(float fraction) const {
    const bool snap = VectorOptions().Has(vwSnapRuler);
    // `wwCentered` wins over `wwRight` when both are set.
    const float origin = Options().Has(wwCentered) ? 0.5f : Options().Has(wwRight) ? 1 : 0;
    // Rows fall as the fraction rises, so the two ends need sorting. If the travel starts at 180
    // and is -160 long, a centred slider at 0.75 fills from 60 to 100, or to 101 when snapped.
    const auto [first, last] = std::minmax({FLayout.PositionAt(origin, snap), FLayout.PositionAt(fraction, snap)});
    // Snapped, the stretch covers the pixel row of its last end too.
    return {first, snap ? last + 1 : last};
}

TRectF TVectorSlider::GetHandleRectF(float fraction, bool snap) const {
    return FLayout.HandleOffsets.Moved(FLayout.RailCenter(), FLayout.PositionAt(fraction, snap));
}

TRectF TVectorSlider::ShownHandleRect() const {
    return FLayout.FrameToScreen(GetHandleRectF(float(DisplayPosition()), VectorOptions().Has(vwSnapHandle)));
}

TRect TVectorSlider::GetHandleBounds() const {
    const TRectF rect = ShownHandleRect();
    return {TolerantFloor(rect.Left), TolerantFloor(rect.Top), TolerantCeil(rect.Right),
            TolerantCeil(rect.Bottom + FLayout.ShadowExtent)};
}

// Follows the value and not the displayed position, and is rounded whether or not the handle
// snaps.
int TVectorSlider::HandleLine() const { return Round(FLayout.PositionAt(FractionOf(Value()))); }

// What is shown

void TVectorSlider::Paint() {
    if (!CanvasDIB()) return;
    TSliderScene scene(*this, *CanvasDIB());
    // Goes first because it settles the band and the mark colour that the ruler uses.
    PaintRail(scene);
    if (PauseDisplayMode() == pdMarks) PaintPauseMarks(scene);
    PaintRuler(scene);
    // With an empty range there is no value to choose, and the handle is left out.
    if (Max() > Min()) PaintHandle(scene);
}

void TVectorSlider::SetDisplayPosition(double position) {
    // Has to be taken before the position changes, or the handle's old place would not be
    // repainted.
    const TRect before = GetHandleBounds();
    FDisplayPosition = position;
    if (!Options().Has(wwInvalidateHandle)) return InvalidateValue();

    // An unsnapped handle can move within the same pixels.
    const TRect after = GetHandleBounds();
    // The union also takes in the stretch between the two places, where the fill changes: a move
    // from rows 10..40 to 100..130 repaints 10..130.
    if (after != before || !VectorOptions().Has(vwSnapHandle)) InvalidateRect(before.Union(after));
}

// The mouse

TPointActions TVectorSlider::ValueFromPoint(int x, int y, int& value) {
    value = ValueAt(FLayout.Horizontal ? FLayout.Mirrored(x) : y);
    return paSetValue | paDragOn;
}

int TVectorSlider::IncZoneAt(int coordinate) {
    const int inherited = TBaseVectorWheel::IncZoneAt(coordinate);
    if (!Options().Has(wwSliderIncMode)) return inherited;

    const int position = DragsHorizontally() ? Width() - 1 - coordinate : coordinate;
    const TRectF handle = GetHandleRectF(FractionOf(Value()), true);
    // The margin goes on both ends: a handle 30 long can be grabbed up to 6 pixels beyond them.
    TSliderSpan neutral = TSliderSpan{handle.Top, handle.Bottom}.Inflated(kGrabMargin * handle.Height());
    if (InGesture()) {
        // Once pressed, it steps on until the middle of the handle is under the mouse.
        FDragStartValue = ValueAt(position);
        neutral = {float(HandleLine()), float(HandleLine() + 1)};
    }

    // Positive above the handle and negative below it. The amount is 1 beside the rail and grows
    // past its end: with the rail's top at 15, a mouse at row 5 gives 11.
    if (position < neutral.From) return 1 + std::max(0, Round(FLayout.RailRect.Top) - position);
    if (position >= neutral.To) return -1 - std::max(0, position - Round(FLayout.RailRect.Bottom));
    return inherited;
}

void TVectorSlider::RepeatStep(int& interval) {
    TBaseVectorWheel::RepeatStep(interval);
    // A mouse at rest sends no moves of its own, though the step may have brought the handle under
    // it.
    SendMouseMoveAtCursor(this);
}

void TVectorSlider::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (IsTouchShiftState(*this, shift)) return;
    // Checked before the inherited call, after which the drag may be over.
    if (IsEndlessDragging() && IncZone() == 0 && !Options().Has(wwNoMouseRelocation)) ReturnCursorToHandle({x, y});
    TBaseVectorWheel::MouseUp(button, shift, x, y);
}

void TVectorSlider::ReturnCursorToHandle(TPoint releasedAt) {
    const auto physical = [&](TPoint point) { return ToPhysicalPoint(*this, ClientToScreen(point)); };
    // Only the coordinate along the rail is replaced; the one across it stays as it was when the
    // drag began.
    if (FLayout.Horizontal) {
        EndlessDragStart.X = physical({FLayout.Mirrored(HandleLine()), releasedAt.Y}).X;
    } else {
        EndlessDragStart.Y = physical({releasedAt.X, HandleLine()}).Y;
    }
}
