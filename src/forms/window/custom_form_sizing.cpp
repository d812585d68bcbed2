// Dragging a form: what its border answers, and how a proposed rectangle snaps to neighbours and to the grid.
#include <algorithm>

#include "base/snap_rect.h"
#include "base/win_tools.h"
#include "forms/window/custom_form.h"
#include "platform/ui/screen.h"

namespace {

/// How far along each side a corner reaches, at most.
constexpr int kCornerReach = 13;
/// A coordinate that nothing snaps to, and that can still be subtracted from its opposite.
constexpr int kFar = 0x3FFFFFFF;

/// `low` for less than `lowReach` pixels into `extent`, `high` for the last `highReach`.
TSizingEdge EdgeAt(int at, int extent, int lowReach, int highReach, TSizingEdge low, TSizingEdge high) {
    // With an extent of 100 and reaches of 5, 0 to 4 is `low` and 95 to 99 is `high`. Where the
    // two overlap, `low` wins.
    return at < lowReach ? low : at >= extent - highReach ? high : TSizingEdge::None;
}

// Steps count from `least`: with 20 as the least and a step of 10, 57 becomes 50. The result can
// lie off the grid when `most` does.
int DownToGrid(int size, int least, int most, int step) {
    return std::min(std::max(size - (size - least) % step, least), most);
}

// With 20 as the least and a step of 10, 57 becomes 60 and 54 becomes 50; sizes below the least
// end at the least.
int NearestOnGrid(int size, int least, int step) {
    const int above = size + step / 2 - least;
    return least + std::max(above - above % step, 0);
}

/// These let the edge that is pulled take the change, or else the right or the bottom one.
void ChangeWidth(TRect& bounds, TSizingEdge edge, int width) {
    PullsLeft(edge) ? bounds.Left = bounds.Right - width : bounds.Right = bounds.Left + width;
}

void ChangeHeight(TRect& bounds, TSizingEdge edge, int height) {
    PullsTop(edge) ? bounds.Top = bounds.Bottom - height : bounds.Bottom = bounds.Top + height;
}

}  // namespace

LRESULT TCustomWPForm::HitTestBorder(TPoint screenPos) const {
    using enum TSizingEdge;
    if (!FUseWindowBorder || Align() != alNone) return HTCLIENT;
    const TMargins& border = FNCBorder;
    // Adding the border turns client coordinates into ones that start at the form's outer corner.
    const TPoint at = ScreenToClient(screenPos) + TPoint{border.Left, border.Top};
    const auto across = [&](int extra) {
        // An edge whose dimension is fixed is not offered for dragging.
        if (!FMinMax.WidthCanChange()) return None;
        return EdgeAt(at.X, Width(), border.Left + extra, border.Right + extra, Left, Right);
    };
    const auto down = [&](int extra) {
        if (!FMinMax.HeightCanChange()) return None;
        return EdgeAt(at.Y, Height(), border.Top + extra, border.Bottom + extra, Top, Bottom);
    };

    TSizingEdge edge = None;
    if (down(0) != None) {
        // Along the top and bottom, the corners reach further than the side borders do. A third of
        // the width caps them, so a form 30 wide gets corners of 10 and keeps a middle part.
        // `across` adds the border itself, hence the subtraction.
        edge = JoinEdges(across(std::min(Width() / 3, kCornerReach) - border.Left), down(0));
    } else if (across(0) != None) {
        edge = JoinEdges(across(0), down(std::min(Height() / 3, kCornerReach) - border.Top));
    }
    // The hit codes from `HTLEFT` on run in the order of `TSizingEdge`: `TopLeft` is 4, which
    // gives `HTLEFT` + 3, or `HTTOPLEFT`.
    return edge == None ? HTCLIENT : HTLEFT + int(edge) - int(Left);
}

// A step of 1 means no grid. Nothing smaller is stored, because the grid functions divide by the
// step.
void TCustomWPForm::SetSizingSnap(TPoint steps) { FSizingSnap = {std::max(steps.X, 1), std::max(steps.Y, 1)}; }

// This takes a content width, as the limits do, while `SnapEdgesToGrid` works on outer sizes.
int TCustomWPForm::SnapWidthToGrid(int width) const {
    return DownToGrid(width, FMinMax.MinWidth, FMinMax.MaxWidth, FSizingSnap.X);
}

int TCustomWPForm::SnapHeightToGrid(int height) const {
    return DownToGrid(height, FMinMax.MinHeight, FMinMax.MaxHeight, FSizingSnap.Y);
}

// Limits come first, then neighbours, then the grid, so a later step may override an earlier one.
// Holding Alt suspends the clinging to neighbours but not the grid.
void TCustomWPForm::SnapFormRect(TSizingEdge edge, TRect& bounds) {
    const bool clings = ScreenSnap && !KeyIsDown(VK_MENU);
    if (edge == TSizingEdge::None) {
        if (clings) bounds = SnappedToNeighbours(bounds);
        return;
    }
    int width = bounds.Width(), height = bounds.Height();
    CanResize(width, height);
    ChangeWidth(bounds, edge, width);
    ChangeHeight(bounds, edge, height);
    if (clings) SnapEdgesToNeighbours(edge, bounds);
    SnapEdgesToGrid(edge, bounds);
}

TRect TCustomWPForm::SnappedToNeighbours(const TRect& probe) const {
    TRect snapped = probe;
    int reachX = SnapBuffer, reachY = SnapBuffer;
    for (const TCustomForm* other : Screen().CustomForms()) {
        const auto* form = dynamic_cast<const TCustomWPForm*>(other);
        // Only forms with the same parent have bounds in the same coordinates.
        if (!form || form == this || form->Parent() != Parent()) continue;
        if (form->Visible() && form->ScreenSnap && !form->Maximized()) {
            SnapRect(snapped, probe, form->BoundsRect(), reachX, reachY);
        }
    }
    const TRect area = Parent() ? TRect{0, 0, Parent()->Width(), Parent()->Height()} : Monitor().WorkareaRect;
    // Four strips surround the area, so its inner edges attract a form just as a neighbour's edges
    // do.
    const TRect surroundings[] = {{-kFar, area.Top, area.Left, area.Bottom},
                                  {area.Left, -kFar, area.Right, area.Top},
                                  {area.Right, area.Top, kFar, area.Bottom},
                                  {area.Left, area.Bottom, area.Right, kFar}};
    for (const TRect& strip : surroundings) SnapRect(snapped, probe, strip, reachX, reachY);
    return snapped;
}

void TCustomWPForm::SnapEdgesToNeighbours(TSizingEdge edge, TRect& bounds) const {
    // Edges that are not pulled are moved out of reach of any snapping. The width between two such
    // edges is 0x7FFFFFFE, which still fits an `int`.
    const TRect snapped =
        SnappedToNeighbours({PullsLeft(edge) ? bounds.Left : -kFar, PullsTop(edge) ? bounds.Top : -kFar,
                             PullsRight(edge) ? bounds.Right : kFar, PullsBottom(edge) ? bounds.Bottom : kFar});
    // Where there is a grid, that wins.
    if (FSizingSnap.X == 1 && PullsLeft(edge)) bounds.Left = snapped.Left;
    if (FSizingSnap.X == 1 && PullsRight(edge)) bounds.Right = snapped.Right;
    if (FSizingSnap.Y == 1 && PullsTop(edge)) bounds.Top = snapped.Top;
    if (FSizingSnap.Y == 1 && PullsBottom(edge)) bounds.Bottom = snapped.Bottom;
}

void TCustomWPForm::SnapEdgesToGrid(TSizingEdge edge, TRect& bounds) const {
    // The border is added because `bounds` is an outer rectangle: a minimum of 100 with 8 of
    // border and a step of 10 allows 108, 118 and so on.
    const TSize least = OuterSize({FMinMax.MinWidth, FMinMax.MinHeight});
    // A rolled-up form stays so while only its width is dragged.
    if (PullsTop(edge) || PullsBottom(edge)) {
        ChangeHeight(bounds, edge, NearestOnGrid(bounds.Height(), least.Height, FSizingSnap.Y));
    }
    ChangeWidth(bounds, edge, NearestOnGrid(bounds.Width(), least.Width, FSizingSnap.X));
}

void TCustomWPForm::HandleSizing(TMessage& message) {
    TRect bounds = AsRect(message.Data<RECT>());
    // The message speaks of the screen, even to a form inside another control.
    const TPoint origin = Parent() ? Parent()->ClientOrigin() : TPoint{};
    bounds = bounds.Moved(-origin);
    SnapFormRect(TSizingEdge(message.WParam), bounds);
    // Windows sizes the form to the rectangle left in the message, so the snapped one goes back in
    // screen coordinates.
    message.Data<RECT>() = AsRECT(bounds.Moved(origin));

    const bool changesSize = bounds.Width() != Width() || bounds.Height() != Height();
    if (changesSize && FOptions.Has(wpNoFlickerSizing) && Parent() && !FParentLock) {
        FParentLock.emplace(Parent()->Handle());
        // Posting lets the current step finish first. The check of `FParentLock` keeps a second
        // lock from being taken while one is held.
        PostMessageW(Handle(), kSizingStepDone, 0, 0);
    }
}

void TCustomWPForm::EndSizingStep() {
    // The lock has to go before `Update`, so that the parent can repaint at once.
    FParentLock.reset();
    if (Parent()) Parent()->Update();
}
