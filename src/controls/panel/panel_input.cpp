/*
 * Turns keys, mouse, wheel and touches into collapsing, resizing the form and scrolling. A left
 * press is tried on the collapse button, then on the size grip, and only then goes to the base
 * class. Panning lasts as long as `FPanOrigin` is set: `StartPanning` sets it, `MouseMove` scrolls
 * by it and `MouseUp` clears it. `ShowCursorFor` keeps the panel's own cursor in `FSavedCursor`
 * while another one is shown.
 */
#include <utility>

#include "controls/bases/quick_window.h"
#include "controls/cursors/cursor_ids.h"
#include "controls/panel/vector_panel.h"

namespace {

constexpr int kSizeGripSize = 16;

}  // namespace

void TCustomVectorPanel::WndProc(TMessage& message) {
    if (IsKeyNotification(message.Msg) && Has(sbForwardKeys) && Parent()) {
        // The parent's handler may free this panel, and then the base class must not be called.
        const TWatched<TControl> self(this);
        message.Result = Parent()->Perform(message.Msg, message.WParam, message.LParam);
        if (message.Result != 0 || !self) return;
    }
    TExtraQuickCustomControl::WndProc(message);
}

bool TCustomVectorPanel::IsOnCollapseButton(TPoint point) const {
    if (!Has(sbCollapsible) || point.Y >= FCaptionRect.Bottom - Metrics().LineThick()) return false;
    // The button is as wide as the band is high: with a width of 200 and a bottom of 21 it starts
    // at 180. A collapsed panel opens from its whole band, unless `sbCollapseArrowOnly` is set.
    return (FCollapsed && !Has(sbCollapseArrowOnly)) || point.X > Width() - FCaptionRect.Bottom;
}

bool TCustomVectorPanel::IsOnSizeGrip(TPoint point) const {
    const int size = Metrics().TrueScaleInt(kSizeGripSize);
    return Has(sbFormSizer) && point.X >= Width() - size && point.Y >= Height() - size;
}

void TCustomVectorPanel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (Has(sbInertia)) StopInertia();
    if (button == mbLeft && !IsPanning()) {
        if (IsOnCollapseButton({x, y})) return SetCollapsed(!FCollapsed);
        IFormCommands* form = IsOnSizeGrip({x, y}) ? FindFormCommands(*this) : nullptr;
        // If the form declines, the press goes on as an ordinary one.
        if (form && form->StartSizeFromGrip(*this, shift, x, y)) return;
    }
    // Handlers called by the base class may free the panel.
    const TWatched<TControl> self(this);
    TExtraQuickCustomControl::MouseDown(button, shift, x, y);
    if (self && Has(sbPan)) HandleScrollPress(*this, button, shift, x, y);
}

void TCustomVectorPanel::HandleScrollPress(TControl& source, TMouseButton button, TShiftState shift, int x, int y) {
    TNumBar* horizontal = MovableScroller(trHorizontal);
    TNumBar* vertical = MovableScroller(trVertical);
    if (!horizontal && !vertical) return;
    if (button == mbMiddle) {
        // The press may come from another control, whereas panning reckons in the panel's own
        // coordinates.
        StartPanning(ConvertClientPoint(*this, source, {x, y}));
        ShowCursorFor(!vertical ? crSizeWE : !horizontal ? crSizeNS : crSizeAll);
    } else if (button == mbX1 || button == mbX2) {
        // Alt chooses the horizontal bar. If only the vertical one can move, Alt leaves nothing to
        // press.
        TNumBar* bar = vertical && !shift.Has(ssAlt) ? vertical : horizontal;
        // `Arrow` gets true for X1 on a vertical bar and for X2 on a horizontal one.
        if (bar) bar->Arrow((button == mbX1) == bar->IsVertical())->TakePress(shift);
    }
}

void TCustomVectorPanel::StartPanning(TPoint point) {
    SetQuickCapture(*this);
    // The sum is the point of the content under the pointer. Pressed at 100 with the position at
    // 50 it is 150, so a pointer at 80 asks for position 70.
    FPanOrigin = point + TPoint{HPos(), VPos()};
}

void TCustomVectorPanel::MouseMove(TShiftState shift, int x, int y) {
    if (FPanOrigin) {
        const TPoint position = *FPanOrigin - TPoint{x, y};
        if (MovableScroller(trHorizontal)) ScrollPos(trHorizontal, position.X, sfSmooth | sfSample);
        if (MovableScroller(trVertical)) ScrollPos(trVertical, position.Y, sfSmooth | sfSample);
    } else if (IsOnCollapseButton({x, y})) {
        ShowCursorFor(crCollapse);
    } else {
        ShowCursorFor(IsOnSizeGrip({x, y}) ? std::optional<TCursor>(crSizeNWSE) : std::nullopt);
    }
    TExtraQuickCustomControl::MouseMove(shift, x, y);
}

void TCustomVectorPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // The release of whichever button ends the panning.
    if (std::exchange(FPanOrigin, std::nullopt)) {
        ShowCursorFor(std::nullopt);
        ReleaseScrollers();
        ReleaseQuickCapture(*this);
    }
    TExtraQuickCustomControl::MouseUp(button, shift, x, y);
}

/// Nothing stands for its own cursor.
void TCustomVectorPanel::ShowCursorFor(std::optional<TCursor> cursor) {
    // While another cursor is shown, `Cursor()` returns that one, and a second call would save it
    // as the panel's own.
    const TCursor own = FSavedCursor.value_or(Cursor());
    SetCursor(cursor.value_or(own));
    FSavedCursor = cursor ? std::optional(own) : std::nullopt;
}

bool TCustomVectorPanel::DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) {
    if (TExtraQuickCustomControl::DoMouseWheel(shift, delta, screenPos)) return true;
    const bool takesVertical = VScroller() && VScroller()->Max() > 0 && !shift.HasAny(ssAlt | ssDouble);
    TNumBar* bar = takesVertical ? VScroller() : HScroller();
    if (bar && bar->Max() > 0) return bar->DoMouseWheel(shift, delta, screenPos);
    // A panel that has bars takes the wheel even if neither has a range.
    return HScroller() || VScroller();
}

void TCustomVectorPanel::AnswerTouchHitTest(TMessage& message) {
    const bool isTarget = QuickOptions().Has(qoSolid | qoTouchTarget);
    // Without a band the height is 0 in the second case, and only the children are considered.
    const TRect target{0, 0, Width(), isTarget ? Height() : FCaptionRect.Bottom};
    TTouchHitTest test(message);
    if (!target.IsEmpty()) test.Consider(target.Moved(ClientOrigin()));
    test.ConsiderChildren(*this);
    message.Result = test.Answer();
}
