// Moving and sizing a vector form with the mouse or with fingers.
#include <algorithm>
#include <utility>

#include "base/win_tools.h"
#include "controls/bases/control_tools.h"
#include "forms/window/vector_form.h"

namespace {

/// At 96 PPI: how far along each side a corner reaches, and from how near the sides a pan sizes instead of moving.
constexpr float kCornerReach = 12;
constexpr float kPanSizingReach = 96;
/// Two fingers that tap at least this far apart close the form.
constexpr float kWideTap = 125;

constexpr int kPaintsPerSizingStep = 256;

/// By `TSizingEdge`.
constexpr TCursor kEdgeCursors[] = {crDefault,  crSizeWE, crSizeWE,   crSizeNS,  crSizeNWSE,
                                    crSizeNESW, crSizeNS, crSizeNESW, crSizeNWSE};

}  // namespace

TBorderHit TVectorForm::BorderHitTest(int x, int y) const {
    const TBorderHit body{.Drags = !Options().Has(wpNoMoveFromClient)};
    const TRect content = WindowBorder().Inside(ControlSizeRect(*this));
    if (!IsSizeable() || !HasBorder() || content.Contains(TPoint{x, y})) return body;

    const int reach = Metrics().ScaleInt(kCornerReach);
    const TRect middle =
        content.Inflated(-std::min(content.Width() / 4, reach), -std::min(content.Height() / 4, reach));
    using enum TSizingEdge;
    const TSizingEdge across = x >= middle.Right ? Right : x < middle.Left ? Left : None;
    const TSizingEdge down = y >= middle.Bottom ? Bottom : y < middle.Top ? Top : None;
    return {.Edge = JoinEdges(MinMax().WidthCanChange() ? across : None, MinMax().HeightCanChange() ? down : None),
            .Unrolls = JoinEdges(across, down) == BottomRight};
}

void TVectorForm::ShowEdgeCursor(TSizingEdge edge) { SetCursor(kEdgeCursors[int(edge)]); }

TVectorForm::TDragMode TVectorForm::DragModeFor(TBorderHit hit, TShiftState shift) const {
    if (!hit.Drags) return TDragMode::None;
    if (hit.Edge != TSizingEdge::None) return IsSizeable() && HasBorder() ? TDragMode::Sizing : TDragMode::None;
    if (!Options().Has(wpMovable) || WindowState() != wsNormal) return TDragMode::None;
    return shift.Has(ssTouch) ? TDragMode::Moving : TDragMode::Armed;
}

void TVectorForm::StartMoveOrSize(TControl& sender, TShiftState shift, int x, int y, TBorderHit hit) {
    if (IsDragging()) return;
    const TPoint pointer = sender.ClientToScreen({x, y});
    const bool unrolls = hit.Unrolls && Captionized();
    if (unrolls) SetCaptionized(false, false);
    const TDragMode mode = unrolls ? TDragMode::None : DragModeFor(hit, shift);
    if (mode == TDragMode::None) return sender.SetMouseCapture(false);

    // Before the drag counts as running, since a change of the capture ends one.
    if (&sender != this) SetQuickCapture(*this);
    FDragMode = mode;
    const TRect& bounds = BoundsRect();
    FDragOrigin = pointer - TPoint{PullsRight(hit.Edge) ? bounds.Right : bounds.Left,
                                   PullsBottom(hit.Edge) ? bounds.Bottom : bounds.Top};
    if (mode == TDragMode::Sizing) {
        FHoverHit = hit.Edge;
        ShowEdgeCursor(hit.Edge);
        FadeHover(true);
    }
}

bool TVectorForm::StartSizeFromGrip(TControl& grip, TShiftState shift, int x, int y) {
    StartMoveOrSize(grip, shift, x, y, {TSizingEdge::BottomRight});
    return true;
}

void TVectorForm::TrackMoveOrSize(TControl& sender, TShiftState shift, int x, int y) {
    if (!IsDragging()) return;
    const TPoint corner = sender.ClientToScreen({x, y}) - FDragOrigin;
    FDragMode == TDragMode::Sizing ? TrackSize(corner, shift.Has(ssShift)) : TrackMove(corner);
}

void TVectorForm::TrackMove(TPoint corner) {
    if (FDragMode == TDragMode::Armed && !PassesDragThreshold(corner - BoundsRect().TopLeft())) return;
    FDragMode = TDragMode::Moving;
    TRect bounds = TRect::FromSize(corner.X, corner.Y, Width(), Height());
    SnapFormRect(TSizingEdge::None, bounds);
    SetBoundsRect(bounds);
}

void TVectorForm::TrackSize(TPoint corner, bool square) {
    const TSizingEdge edge = FHoverHit;
    TRect bounds = BoundsRect();
    if (PullsLeft(edge)) bounds.Left = corner.X;
    if (PullsRight(edge)) bounds.Right = corner.X;
    square = square && IsCorner(edge);
    if (PullsTop(edge)) bounds.Top = square ? bounds.Bottom - bounds.Width() : corner.Y;
    if (PullsBottom(edge)) bounds.Bottom = square ? bounds.Top + bounds.Width() : corner.Y;

    SnapFormRect(edge, bounds);
    ConstrainPosition(bounds.Left, bounds.Top, bounds.Width());
    SetBoundsRect(bounds);
    ShowEdgeCursor(edge);
    // Last, since this may free forms.
    if (Options().Has(wpNoFlickerSizing)) ProcessPaintMessages(kPaintsPerSizingStep);
}

void TVectorForm::EndMoveOrSize() {
    const TDragMode mode = std::exchange(FDragMode, TDragMode::None);
    if (mode == TDragMode::None) return;
    if (mode == TDragMode::Sizing) {
        ShowEdgeCursor(TSizingEdge::None);
        FadeHover(false);
        SaveRestoreSize();
    }
    ReleaseQuickCapture(*this);
}

// The mouse

void TVectorForm::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && !shift.Has(ssDouble | ssTouch)) StartMoveOrSize(*this, shift, x, y, BorderHitTest(x, y));
    TUnpaintedWPForm::MouseDown(button, shift, x, y);
}

void TVectorForm::MouseMove(TShiftState shift, int x, int y) {
    const TWatched<TVectorForm> self(this);
    IsDragging() ? TrackMoveOrSize(*this, shift, x, y) : ShowEdgeCursor(BorderHitTest(x, y).Edge);
    if (self) TUnpaintedWPForm::MouseMove(shift, x, y);
}

void TVectorForm::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    EndMoveOrSize();
    TUnpaintedWPForm::MouseUp(button, shift, x, y);
}

// Gestures

void TVectorForm::DoGesture(const TGestureEventInfo& info, bool& handled) {
    const TWatched<TVectorForm> self(this);
    TUnpaintedWPForm::DoGesture(info, handled);
    if (handled || !self) return;
    handled = info.GestureID == igiPan || info.GestureID == igiTwoFingerTap;
    if (info.GestureID == igiPan) HandlePan(info);
    if (info.GestureID == igiTwoFingerTap) HandleTwoFingerTap(info.Distance);
}

void TVectorForm::HandlePan(const TGestureEventInfo& info) {
    const auto [x, y] = info.Location;
    if (info.Flags.Has(gfBegin)) {
        const int reach = std::min(Width() / 3, Metrics().TrueScaleRound(kPanSizingReach));
        using enum TSizingEdge;
        StartMoveOrSize(*this, ssTouch, x, y, {x < reach ? TopLeft : x >= Width() - reach ? TopRight : None});
    } else if (info.Flags.Has(gfEnd)) {
        EndMoveOrSize();
    } else {
        TrackMoveOrSize(*this, ssTouch, x, y);
    }
}

void TVectorForm::HandleTwoFingerTap(int distance) {
    if (distance >= Metrics().TrueScaleInt(kWideTap)) return Close();
    if (MinMax().AllowsMaximizing()) SetMaximized(!Maximized());
}
