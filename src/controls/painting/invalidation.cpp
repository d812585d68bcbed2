/*
 * Turns a changed control or rectangle into a RedrawWindow call on the window of its paint root,
 * shifted into that window's coordinates. A single rectangle is first cut by the paint list, when
 * that may be asked, so that covered parts are not repainted. Changes that alter what is covered
 * also mark the parent's list stale.
 */
#include "controls/painting/invalidation.h"

#include "controls/bases/quick_canvas.h"

namespace {

bool CanRedraw(const TPaintRoot& root) {
    return root.Window && root.Window->HandleAllocated() && root.Window->Visible();
}

void Redraw(const TPaintRoot& root, const TVisiblePart& part) {
    if (part.IsEmpty()) return;
    // An ordinary window draws its background by erasing.
    const UINT flags = RDW_INVALIDATE | RDW_NOCHILDREN | (FindQuickCanvas(*root.Window) ? 0 : RDW_ERASE);
    const RECT bounds = AsRECT(part.Bounds.Moved(root.Offset));
    // The region was made for this one call, so it can be moved in place.
    if (part.Region) OffsetRgn(part.Region.get(), root.Offset.X, root.Offset.Y);
    RedrawWindow(root.Window->WindowHandle(), &bounds, part.Region.get(), flags);
}

}  // namespace

void InvalidateQuickControl(const TControl& control) {
    const TPaintRoot root = FindPaintRootOfParent(control);
    if (CanRedraw(root)) Redraw(root, {control.GetRect_Outside()});
}

void InvalidatePaintRootRect(TWinControl& window, const TControl& control, const TRect& rect) {
    const TPaintRoot root = FindPaintRoot(window);
    if (!CanRedraw(root)) return;
    const TQuickControlCanvasEx* canvas = FindQuickCanvas(window);
    // IsPaintListUsable comes last because it may rebuild the root's list, which refills this
    // window's list too.
    const bool asksList = canvas && canvas->ExistingPaintList() && !root.Window->ControlState().Has(csPaintCopy) &&
                          IsPaintListUsable(*root.Window);
    Redraw(root, asksList ? canvas->ExistingPaintList()->VisiblePartOf(control, rect) : TVisiblePart{rect});
}

void SetControlOpacity(TControl& control, int opacity) {
    const int former = control.Opacity();
    if (opacity == former) return;
    control.StoreOpacity(opacity);
    const auto crosses = [&](int level) { return (former >= level) != (opacity >= level); };
    // The opaque children of a window cover what lies beneath it only while it is opaque itself, whether or not it is
    // marked as accepting controls.
    const bool mayCover = control.ControlStyle().HasAny(csOpaque | csAcceptsControls) || control.AsWinControl();
    // Going from 256 to 200 or from 1 to 0 crosses a level and changes what is covered; 200 to 100
    // crosses none and needs only the repaint.
    if (mayCover && (crosses(kFullLevel) || crosses(1))) InvalidateParentPaintList(control);
    InvalidateQuickControl(control);
}

void SetOutsideRect(TControl& control, TRect& outsideRect, const TRect& value) {
    if (outsideRect == value) return;
    InvalidateQuickControl(control);
    outsideRect = value;
    InvalidateParentPaintList(control);
    InvalidateQuickControl(control);
}
