// Selecting with the mouse, the wheel, and touch gestures.
#include <cmath>

#include "forms/memo/memo.h"

void TQuickCustomMemo::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const TWatched<TControl> self(this);
    TVectorPanel::MouseDown(button, shift, x, y);
    if (!self) return;
    StopInertia();

    if ((button == mbLeft || button == mbRight) && IsEditable() && !Focused()) {
        SetFocus();
        if (!self || FState.HasSelection()) return;
    }
    if (button == mbLeft && IsSelectable()) BeginMouseSelection(shift, CharIndexAtPoint({x, y}));
}

void TQuickCustomMemo::MouseMove(TShiftState shift, int x, int y) {
    if (FMouseSelection) ExtendMouseSelection(CharIndexAtPoint({x, y}));
    TVectorPanel::MouseMove(shift, x, y);
}

void TQuickCustomMemo::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    FMouseSelection.reset();
    TVectorPanel::MouseUp(button, shift, x, y);
}

void TQuickCustomMemo::BeginMouseSelection(TShiftState shift, int position) {
    if (shift.Has(ssShift)) {
        FMouseSelection = {TTextUnit::Character, {FState.SelAnchor, FState.SelAnchor}};
        return Select(FState.SelAnchor, position);
    }
    const TTextUnit unit = shift.Has(ssCtrl)     ? TTextUnit::Line
                           : shift.Has(ssDouble) ? TTextUnit::Word
                                                 : TTextUnit::Character;
    const TTextRange first{FState.WordJump(position, -1, unit), FState.WordJump(position, 1, unit)};
    FMouseSelection = {unit, first};
    Select(first.Start, first.End);
}

void TQuickCustomMemo::ExtendMouseSelection(int position) {
    if (position == Caret()) return;
    const auto [unit, first] = *FMouseSelection;
    if (position < first.Start) {
        Select(first.End, FState.WordJump(position, -1, unit));
    } else {
        Select(first.Start, FState.WordJump(position, 1, unit));
    }
}

bool TQuickCustomMemo::DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) {
    if (!shift.Has(ssCtrl)) return TVectorPanel::DoMouseWheel(shift, delta, screenPos);
    const int direction = (delta > 0) - (delta < 0);
    Zoom(direction * Metrics().LineThick(), ScreenToClient(screenPos) + TPoint{0, FLineHeight / 2});
    Update();
    return true;
}

void TQuickCustomMemo::DoGesture(const TGestureEventInfo& info, bool& handled) {
    if (info.GestureID != igiZoom && info.GestureID != igiPan) return TVectorPanel::DoGesture(info, handled);
    handled = true;
    if (info.Flags.Has(gfBegin)) {
        FZoomGestureBase = float(std::max(info.Distance, 1)) / QuickFont().Height();
        FPanGestureOrigin = VPos() + info.Location.Y;
    } else if (info.GestureID == igiZoom) {
        ZoomTo(Round(std::abs(info.Distance / FZoomGestureBase)), info.Location);
    } else if (!info.Flags.Has(gfInertia)) {
        ScrollPos(trVertical, FPanGestureOrigin - info.Location.Y, sfSmooth | sfSample);
    } else if (VScroller()) {
        VScroller()->DoRelease();
    }
}
