/*
 * Scrolls part of a window whose pixels may belong to a paint root further out. ScrollControlArea
 * cuts the rectangle to what can be seen, shifts it into the root's coordinates, then repaints it
 * or moves its pixels, with or without the pending update area. MoveChildControls moves the
 * children themselves and leaves the paint list stale.
 */
#include "controls/painting/scrolling.h"

#include "controls/bases/win_control.h"
#include "controls/painting/regions.h"

namespace {

void ScrollPixels(HWND window, const TRect& rect, TPoint by) {
    const RECT area = AsRECT(rect);
    ScrollWindowEx(window, by.X, by.Y, &area, &area, nullptr, nullptr, SW_INVALIDATE);
}

void ScrollPixelsAndUpdate(HWND window, const TRect& rect, TPoint by) {
    const RECT area = AsRECT(rect);
    const TRegionHandle pending = GetUpdateRegion(window);
    const TRegionHandle whole = MakeRegion(rect);
    const TRegionHandle uncovered = MakeRegion();
    // When all of the rectangle waits to be painted anyway, there are no good pixels to move.
    // Otherwise `uncovered` is used again below for what the scroll lays bare.
    if (CombineRgn(uncovered.get(), whole.get(), pending.get(), RGN_DIFF) == NULLREGION) return;

    OffsetRgn(pending.get(), by.X, by.Y);
    CombineRgn(pending.get(), pending.get(), whole.get(), RGN_AND);
    // Clears the old update area, so that only the moved one gets marked. In a rectangle from y 0,
    // with 10 to 20 pending and a scroll by 5, that is 15 to 25 plus the uncovered strip from 0 to
    // 5.
    RedrawWindow(window, &area, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
    ScrollWindowEx(window, by.X, by.Y, &area, &area, uncovered.get(), nullptr, 0);
    CombineRgn(pending.get(), pending.get(), uncovered.get(), RGN_OR);
    InvalidateRgn(window, pending.get(), FALSE);
}

void Repaint(TWinControl& window, const TRect& rect, const TPaintRoot& root) {
    if (auto* quickWindow = dynamic_cast<TQuickWinControl*>(&window)) return quickWindow->InvalidateRect(rect);
    const RECT area = AsRECT(rect.Moved(root.Offset));
    InvalidateRect(root.Window->WindowHandle(), &area, FALSE);
}

}  // namespace

void ScrollControlArea(TWinControl& window, TRect rect, int dx, int dy, TScrollAreaFlags flags) {
    if ((dx == 0 && dy == 0) || !window.Visible() || !IsWindowVisible(window.WindowHandle())) return;
    if (!flags.Has(saNoClip)) ClipRectToParentList(window, rect);
    if (rect.IsEmpty()) return;

    const TPaintRoot root = FindPaintRoot(window);
    if (flags.Has(saRepaint)) {
        Repaint(window, rect, root);
    } else if (flags.Has(saCarryUpdate)) {
        ScrollPixelsAndUpdate(root.Window->WindowHandle(), rect.Moved(root.Offset), {dx, dy});
    } else {
        ScrollPixels(root.Window->WindowHandle(), rect.Moved(root.Offset), {dx, dy});
    }
}

void MoveChildControls(TWinControl& window, int dx, int dy, UINT flags) {
    std::vector<TControl*> children = window.Controls();
    std::erase_if(children, [](TControl* child) { return !IsScrollableChild(*child); });
    if ((dx == 0 && dy == 0) || children.empty()) return;

    const TPaintListLock lock(window);
    HDWP batch = BeginDeferWindowPos(int(window.WinControls().size()));
    for (TControl* child : children) {
        const TRect bounds = child->BoundsRect().Moved(dx, dy);
        const HWND handle = child->AsWinControl() ? child->AsWinControl()->WindowHandle() : nullptr;
        if (handle) {
            // The root paints embedded windows, so Windows need not redraw them. The call may
            // return another handle, which the next one has to use.
            batch = DeferWindowPos(batch, handle, nullptr, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                                   flags | (IsEmbeddedQuickControl(*child) ? SWP_NOREDRAW : 0));
        } else {
            child->UpdateBoundsRect(bounds);
        }
    }
    // Children with a window move only now, so whatever depends on their places has to follow.
    EndDeferWindowPos(batch);
    window.Realign();
    InvalidatePaintList(window);
}

void ClipRectToParentList(TWinControl& window, TRect& rect) {
    const TQuickControlCanvasEx* canvas = window.Parent() ? FindQuickCanvas(*window.Parent()) : nullptr;
    TWinControl& root = *FindPaintRoot(window).Window;
    if (!canvas || !canvas->ExistingPaintList() || &root == &window || !IsPaintListUsable(root)) return;
    const TPoint offset = window.BoundsRect().TopLeft();
    // For a window at (10, 20), its corner (0, 0) is looked up as (10, 20) in the parent's list.
    // If nothing can be seen, the rectangle comes out empty and ScrollControlArea stops.
    rect = canvas->ExistingPaintList()->VisiblePartOf(window, rect.Moved(offset)).Bounds.Moved(-offset);
}
