/*
 * Paints windows and graphic controls on the screen, into a caller's bitmap or as a copy. The
 * message handlers take their target from the message parameters; what goes to the screen without
 * flicker is drawn into a buffer first. PaintContents walks the window's paint list from the
 * bottom up, or without one sends WM_PAINT to the graphic children. An embedded window in a list
 * leads back to PaintContents, with the target moved to that window.
 */
#include "controls/painting/window_painting.h"

#include "controls/bases/control_tools.h"
#include "controls/painting/paint_list.h"
#include "controls/painting/paint_target.h"
#include "controls/painting/regions.h"
#include "platform/core/scoped_value.h"

namespace {

void PaintContents(TWinControl& window, TPaintTarget target);

TPaintTarget TargetOf(const TMessage& message) {
    return {HDC(message.WParam), reinterpret_cast<TDIB*>(message.LParam)};
}

/// Runs `paint` with the bitmap clipped to one rectangle of `region` after another; once, when there are none.
void ForEachClipRect(TDIB& dib, const TRegionHandle& region, auto paint) {
    const std::vector<TRect> rects = region ? GetRegionRects(region.get()) : std::vector<TRect>{};
    if (rects.empty()) return paint();
    // Each rectangle is cut with the clip found here. The bitmap is left clipped to the last one,
    // and the scope in both callers puts that back.
    const TRect clip = dib.GetClipRect();
    for (const TRect& rect : rects) {
        if (dib.SetClipIntersection(rect, clip)) paint();
    }
}

// Through a paint list

void PaintLayer(TControl& control, TPaintLayer layer, TPaintTarget target) {
    if (layer == TPaintLayer::EmbeddedWindow) return PaintContents(*control.AsWinControl(), target);
    const TTargetBinding binding(control, target);
    if (layer != TPaintLayer::TopLayer) return control.Paint();
    // Paint also runs for the window's own image; this flag tells the two passes apart.
    const TScopedValue topLayer(FindQuickCanvas(control)->TopLayer, true);
    control.Paint();
}

/// Paints over a copy of the background, then fades from the background to that.
void PaintTranslucentLayer(TControl& control, TPaintLayer layer, TDIB& dib) {
    const TRect area = dib.GetClipRect();
    const TPaintBuffer buffer(area);
    TDIB& copy = *buffer.Target().DIB;
    // The buffer keeps the control's coordinates, so the same area serves as source and
    // destination in both directions.
    dib.CopyTo(copy, area.Left, area.Top, area);
    PaintLayer(control, layer, buffer.Target());
    copy.AlphaDrawTo(dib, area.Left, area.Top, area, -control.Opacity());
}

void PaintControlLayer(TControl& control, TPaintLayer layer, TPaintTarget target) {
    // A window's opacity is applied once, to all its layers and children together.
    const bool isWholeControl = layer == TPaintLayer::GraphicChild || layer == TPaintLayer::EmbeddedWindow;
    // Without a bitmap there is nothing to blend with, so the control is painted in full. With
    // one, opacity 0 paints nothing at all.
    if (!isWholeControl || control.Opacity() >= kFullLevel || !target.DIB) {
        PaintLayer(control, layer, target);
    } else if (control.Opacity() > 0) {
        PaintTranslucentLayer(control, layer, *target.DIB);
    }
}

void PaintItem(const TPaintItem& item, TPaintTarget target) {
    TTargetScope scope(target);
    // The clip comes first: Visible is in the list owner's coordinates, which hold only until the
    // origin moves to the control.
    if (!(item.Visible.Region ? scope.ClipTo(item.Visible.Region.get()) : scope.ClipTo(item.Visible.Bounds))) return;
    scope.MoveOrigin(item.Offset);

    // The item itself is gone if painting leads to a rebuild of the list.
    const auto paint = [&control = *item.Control, layer = item.Layer, target] {
        PaintControlLayer(control, layer, target);
    };
    // An embedded window is not repeated for each rectangle, since its own items make that choice
    // for themselves.
    const bool byRects =
        item.Layer != TPaintLayer::EmbeddedWindow && GetControlQuickOptions(*item.Control).Has(qoClipByRects);
    if (!byRects || !target.DIB) return paint();
    ForEachClipRect(*target.DIB, GetDCClipRegion(target.DC, TClipSource::Selected), paint);
}

/// The bitmap clips to a rectangle, the context to the update region, which may be pieces far apart.
bool MeetsClip(const TRect& bounds, const TRect& area, TPaintTarget target) {
    if (bounds.Intersect(area).IsEmpty()) return false;
    const RECT rect = AsRECT(bounds);
    return !target.DC || RectVisible(target.DC, &rect);
}

void PaintListed(const TQuickPaintList& list, TPaintTarget target) {
    const TRect area = target.ClipRect();
    // The list runs from the top down, so painting starts at its end. The size is checked again
    // each time, because painting an item may rebuild the list and shorten it.
    for (std::size_t index = list.Items.size(); index-- > 0;) {
        if (index >= list.Items.size() || !MeetsClip(list.Items[index].Visible.Bounds, area, target)) continue;
        PaintItem(list.Items[index], target);
    }
}

// Without one

void PaintAroundChildren(TWinControl& window, const std::vector<TControl*>& children, TPaintTarget target) {
    TTargetScope scope(target);
    for (const TControl* child : children) {
        // Without a bitmap, a transparent child fetches its own background.
        const TControlStyle covering = target.DIB ? csOpaque : csOpaque | csQuickTransparent;
        const TRect& bounds = child->BoundsRect();
        if (child->ControlStyle().HasAny(covering)) {
            ExcludeClipRect(target.DC, bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
        }
    }
    // The children were excluded from the context only. ClipTo reads the box back from there and
    // hands it to the bitmap: with an opaque child over the left half, just the right half is
    // left.
    if (!scope.ClipTo(target.ClipRect())) return;
    const TTargetBinding binding(window, target);
    window.PaintWindow(target.DC);
}

void PaintUnlisted(TWinControl& window, TPaintTarget target) {
    const TRect area = target.ClipRect();
    std::vector<TControl*> children = window.GraphicControls();
    std::erase_if(children,
                  [&](TControl* child) { return !child->Visible() || child->BoundsRect().Intersect(area).IsEmpty(); });
    PaintAroundChildren(window, children, target);
    for (TControl* child : children) {
        TTargetScope scope(target);
        scope.MoveOrigin(child->BoundsRect().TopLeft());
        // The origin has moved already, as this rectangle is in the child's coordinates. The
        // parameters are packed the way TargetOf reads them.
        if (scope.ClipTo(ControlSizeRect(*child))) child->Perform(WM_PAINT, WPARAM(target.DC), LPARAM(target.DIB));
    }
}

// A whole window

void PaintContents(TWinControl& window, TPaintTarget target) {
    if (window.IsDestroying() || target.ClipRect().IsEmpty()) return;
    const TQuickControlCanvasEx* canvas = FindQuickCanvas(window);
    // A copy is painted without the list, which would leave out what other controls cover.
    if (!canvas || !canvas->ExistingPaintList() || window.ControlState().Has(csPaintCopy)) {
        return PaintUnlisted(window, target);
    }
    // The root's list is the one that gets marked stale, and its rebuild fills those of the
    // embedded windows too.
    EnsurePaintList(*FindPaintRoot(window).Window);
    PaintListed(*canvas->ExistingPaintList(), target);
}

/// `updateRegion`, if there is one, spares the controls outside it.
void PaintOnContext(TWinControl& window, HDC dc, const TRect& area, HRGN updateRegion) {
    if (window.IsDestroying() || area.IsEmpty()) return;
    const TQuickControlCanvasEx& canvas = *FindQuickCanvas(window);
    const TQuickPaintList* list = canvas.ExistingPaintList();
    if (!list && !canvas.Options.Has(qoNoFlicker)) return PaintContents(window, {dc});

    // This must come before BaseClipRgn is read, as a rebuild replaces it.
    EnsurePaintList(*FindPaintRoot(window).Window);
    const TSavedDC saved(dc);
    // Keeps the final copy off the windows that paint themselves.
    if (list && list->BaseClipRgn) IntersectClipRegion(dc, list->BaseClipRgn.get());
    TPaintBuffer buffer(area);
    if (updateRegion && !buffer.ClipTo(updateRegion)) return;
    PaintContents(window, buffer.Target());
    buffer.CopyToDC(dc);
}

/// An embedded window's own list leaves out what lies beneath and above it, so its root paints that place.
void PrintWindowOn(TWinControl& window, HDC dc) {
    if (window.IsDestroying()) return;
    const TPaintRoot root = FindPaintRoot(window);
    const TPaintTarget target{dc};
    TTargetScope scope(target);
    if (!scope.ClipTo(window.GetRect_Outside())) return;
    // For a window at (30, 35) in its root, the root is drawn from (-30, -35), so that the
    // window's corner falls on the caller's (0, 0). The clip was set before, in the window's own
    // coordinates.
    scope.MoveOrigin(-root.Offset);
    PaintOnContext(*root.Window, dc, target.ClipRect(), nullptr);
}

void PaintUpdateArea(TWinControl& window) {
    const HWND handle = window.WindowHandle();
    if (!handle) return;
    if (FindPaintRoot(window).Window != &window) {
        // Windows keeps sending WM_PAINT while anything is invalid, so an embedded window has to
        // validate even though it draws nothing.
        ValidateRect(handle, nullptr);
        return;
    }
    const TPaintDC dc(handle);
    // The context reaches just what was validated and can be seen; asking the window again would cost a round trip.
    const TRegionHandle updateRegion = GetDCClipRegion(dc, TClipSource::System);
    PaintOnContext(window, dc, dc.PaintRect(), updateRegion.get());
}

// A control on its own

void PaintIntoBitmap(TControl& control, TPaintTarget target, HDC clipSource, TClipSource clipKind) {
    // `target` must have a bitmap. The clip may come from another context, as long as that counts
    // from the control's corner too.
    TTargetScope scope(target);
    if (!scope.ClipTo(ControlSizeRect(control))) return;
    const TTargetBinding binding(control, target);
    const bool byRects = GetControlQuickOptions(control).Has(qoClipByRects);
    ForEachClipRect(*target.DIB, byRects ? GetDCClipRegion(clipSource, clipKind) : nullptr, [&] { control.Paint(); });
}

void PaintBackground(const TControl& control, TPaintTarget target) {
    target.DIB->FillRectAlpha(target.ClipRect(), OpaquePixel(GetParentBackColor(control)), kFullLevel);
    if (!control.Parent() || !GetControlQuickOptions(control).Has(qoTransparent)) return;
    TTargetScope scope(target);
    // For a control at (12, 8) the parent is drawn from (-12, -8), so that the part behind the
    // control lands in the buffer.
    scope.MoveOrigin(-control.BoundsRect().TopLeft());
    const TTargetBinding binding(*control.Parent(), target);
    control.Parent()->PaintWindow(target.DC);
}

/// Has the context of a caller's bitmap count from that bitmap's drawing origin.
class TBitmapScope : public TTargetScope {
public:
    explicit TBitmapScope(TDIB& dib) : TTargetScope({dib.GetDC(), &dib}) {
        // The base class has saved the context by now, so this lasts only as long as the scope.
        if (dib.GetDC()) SetWindowOrgEx(dib.GetDC(), -dib.Origin().X, -dib.Origin().Y, nullptr);
        ClipTo(dib.GetClipRect());
    }
};

}  // namespace

void PaintQuickWindow(TWinControl& window, const TMessage& message) {
    const TPaintTarget target = TargetOf(message);
    if (target.DIB) {
        PaintContents(window, target);
    } else if (target.DC) {
        PrintWindowOn(window, target.DC);
    } else {
        PaintUpdateArea(window);
    }
}

void PaintGraphicControl(TControl& control, const TMessage& message) {
    const TPaintTarget target = TargetOf(message);
    if (control.IsDestroying() || (!target.DC && !target.DIB)) return;
    if (!GetControlQuickOptions(control).Has(qoNoFlicker)) {
        // Such a control draws straight on the context, so its canvas is given no bitmap.
        const TTargetBinding binding(control, {target.DC});
        control.Paint();
    } else if (target.DIB) {
        PaintIntoBitmap(control, target, target.DC, TClipSource::Selected);
    } else if (const TRect area = target.ClipRect().Intersect(ControlSizeRect(control)); !area.IsEmpty()) {
        const TPaintBuffer buffer(area);
        // The copy at the end replaces all of the area, so the buffer needs a background before
        // the control is painted over it.
        PaintBackground(control, buffer.Target());
        PaintIntoBitmap(control, buffer.Target(), target.DC, TClipSource::System);
        buffer.CopyToDC(target.DC);
    }
}

void PaintControlToDIB(TControl& control, TDIB& dib, int x, int y) {
    TWinControl* window = control.AsWinControl();
    const TPaintRoot root = window ? FindPaintRoot(*window) : FindPaintRootOfParent(control);
    if (!root.Window) return;
    TBitmapScope scope(dib);
    // Puts the control's corner at (x, y). The whole root is painted, so what lies beneath and
    // above the control shows too, as far as the bitmap's clip reaches.
    scope.MoveOrigin(TPoint{x, y} - root.Offset);
    PaintContents(*root.Window, {dib.GetDC(), &dib});
}

void PaintControlImage(TControl& control, TDIB& dib, int x, int y) {
    if (!FindQuickCanvas(control)) return;
    TBitmapScope scope(dib);
    scope.MoveOrigin({x, y});
    scope.ClipTo(control.GetRect_Outside());
    const TTargetBinding binding(control, {dib.GetDC(), &dib});

    // Puts the state back even if Paint throws, and to its former value, so that a nested copy
    // does not end the outer one.
    struct TCopyScope {
        TControl& Control;
        bool WasCopying = Control.ControlState().Has(csPaintCopy);
        ~TCopyScope() { Control.SetControlState(csPaintCopy, WasCopying); }
    } copyScope{control};
    control.SetControlState(csPaintCopy, true);
    control.Paint();
}
