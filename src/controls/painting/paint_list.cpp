/*
 * Works out what can be seen of the controls below a paint root, so that painting and invalidation
 * can skip what is covered. RebuildPaintList starts with the root's whole rectangle as uncovered;
 * TListBuilder goes from the top down, stores what is left for each control, then subtracts what
 * that covers. Embedded windows are built recursively, with the regions moved into their
 * coordinates and back. Changes only mark the root's list stale through Valid, and EnsurePaintList
 * rebuilds it when it is next needed.
 */
#include "controls/painting/paint_list.h"

#include <algorithm>
#include <ranges>

#include "controls/bases/control_tools.h"
#include "controls/bases/quick_canvas.h"
#include "controls/painting/regions.h"

namespace {

TVisiblePart PartInside(HRGN region, const TRect& rect) {
    const RECT area = AsRECT(rect);
    if (rect.IsEmpty() || !RectInRegion(region, &area)) return {};
    TRegionHandle common = MakeRegion(rect);
    // CombineRgn also tells the shape: unless it is complex, the bounds say everything and the
    // region is dropped.
    const bool isRectangle = CombineRgn(common.get(), common.get(), region, RGN_AND) != COMPLEXREGION;
    const TRect bounds = RegionBounds(common.get());
    return {bounds, isRectangle ? nullptr : std::move(common)};
}

TQuickPaintList* ExistingListOf(const TControl& control) {
    const TQuickControlCanvasEx* canvas = FindQuickCanvas(control);
    return canvas ? canvas->ExistingPaintList() : nullptr;
}

/// Null when the root is no window of the toolkit.
TQuickPaintList* RootListOf(TWinControl& window) {
    TQuickControlCanvasEx* canvas = FindQuickCanvas(*FindPaintRoot(window).Window);
    return canvas ? &canvas->PaintList() : nullptr;
}

/// Fills the list of one window from the top down, taking what each control covers out of what is left to paint.
/// Everything is in that window's coordinates.
class TListBuilder {
public:
    /// `baseClip` may be null.
    TListBuilder(TWinControl& window, HRGN uncovered, HRGN baseClip, const TRect& area)
        : FWindow(window),
          FCanvas(*FindQuickCanvas(window)),
          FList(FCanvas.PaintList()),
          FUncovered(uncovered),
          FBaseClip(baseClip),
          FArea(area) {}

    void Build() {
        FList.Clear();
        FList.Valid = true;
        if (!FWindow.Visible()) return ClearEmbeddedLists();

        const TRect ownArea = FWindow.GetRect_Outside().Intersect(FArea);
        if (FCanvas.Options.Has(qoTopLayer)) AddItem(FWindow, {}, ownArea, TPaintLayer::TopLayer);
        // Children with windows lie above the graphic ones, and later children above earlier ones,
        // so both loops run backwards.
        for (TWinControl* child : FWindow.WinControls() | std::views::reverse) AddWindow(*child);
        for (TControl* child : FWindow.GraphicControls() | std::views::reverse) {
            if (!child->Visible() || GetControlQuickOptions(*child).Has(qoNoPaint)) continue;
            AddItem(*child, child->BoundsRect().TopLeft(), AreaOf(*child), TPaintLayer::GraphicChild);
        }
        if (!FCanvas.Options.Has(qoNoPaint)) AddItem(FWindow, {}, ownArea, TPaintLayer::OwnImage);
    }

private:
    // A child may draw outside its own bounds, but not outside its parent's.
    TRect AreaOf(const TControl& child) const {
        const TRect outside = child.GetRect_Outside().Moved(child.BoundsRect().TopLeft());
        return outside.Intersect(ControlSizeRect(FWindow)).Intersect(FArea);
    }

    void AddItem(TControl& control, TPoint offset, const TRect& area, TPaintLayer layer) {
        TVisiblePart visible = PartInside(FUncovered, area);
        if (visible.IsEmpty()) return;
        FList.Items.push_back({&control, offset, std::move(visible), layer});
        // What an embedded window covers is found out from its own items.
        if (layer == TPaintLayer::GraphicChild || layer == TPaintLayer::OwnImage) {
            SubtractRect(FUncovered, control.GetRect_Opacity().Moved(offset).Intersect(area));
        }
    }

    void AddWindow(TWinControl& child) {
        const TRect area = AreaOf(child);
        if (IsEmbeddedQuickControl(child)) {
            // The item must be added before the window's contents are built, as they take what
            // they cover out of the same region. A hidden window gets no item, but its list is
            // still built, which empties it.
            if (child.Visible()) AddItem(child, child.BoundsRect().TopLeft(), area, TPaintLayer::EmbeddedWindow);
            BuildEmbeddedList(child, area);
        } else if (child.Visible() && FBaseClip) {
            // A window that paints itself leaves a hole in both regions: nothing is listed beneath
            // it, and the root's output is clipped around it.
            SubtractRect(FUncovered, child.BoundsRect().Intersect(area));
            SubtractRect(FBaseClip, child.BoundsRect().Intersect(area));
        }
    }

    void BuildEmbeddedList(TWinControl& child, const TRect& area) {
        // Whatever covers things inside a translucent window covers nothing beneath it.
        const TRegionHandle copy = child.Opacity() < kFullLevel ? CopyRegion(FUncovered) : nullptr;
        const HRGN uncovered = copy ? copy.get() : FUncovered;
        const auto moveRegions = [&](TPoint by) {
            OffsetRgn(uncovered, by.X, by.Y);
            if (FBaseClip) OffsetRgn(FBaseClip, by.X, by.Y);
        };
        const TPoint offset = child.BoundsRect().TopLeft();
        // For a child at (30, 20) the regions move by (-30, -20), so that its corner becomes (0,
        // 0). Moving them back keeps what was subtracted in between.
        moveRegions(-offset);
        TListBuilder(child, uncovered, FBaseClip, area.Moved(-offset)).Build();
        moveRegions(offset);
    }

    // The empty area leaves every item invisible, so the lists of embedded windows come out empty
    // all the way down, and FUncovered loses nothing.
    void ClearEmbeddedLists() {
        for (TWinControl* child : FWindow.WinControls()) {
            if (IsEmbeddedQuickControl(*child)) TListBuilder(*child, FUncovered, nullptr, {}).Build();
        }
    }

    TWinControl& FWindow;
    TQuickControlCanvasEx& FCanvas;
    TQuickPaintList& FList;
    HRGN FUncovered;
    HRGN FBaseClip;
    TRect FArea;
};

}  // namespace

void TQuickPaintList::Clear() {
    Items.clear();
    BaseClipRgn = nullptr;
}

TVisiblePart TQuickPaintList::VisiblePartOf(const TControl& control, const TRect& rect) const {
    // The first match is the topmost item: for a window with a top layer it is that layer, which
    // its children are not cut out of. Without an item there is nothing to see, so the answer is
    // empty.
    const auto item = std::ranges::find(Items, &control, &TPaintItem::Control);
    if (item == Items.end()) return {};
    const TVisiblePart& visible = item->Visible;
    return visible.Region ? PartInside(visible.Region.get(), rect) : TVisiblePart{visible.Bounds.Intersect(rect)};
}

// Roles

bool IsPaintRoot(const TControl& control) { return GetControlQuickOptions(control).Has(qoPaintRoot); }

bool IsEmbeddedQuickControl(const TControl& control) { return FindQuickCanvas(control) && !IsPaintRoot(control); }

void SetPaintRoot(TWinControl& window, bool on) {
    const TQuickOptions options = GetControlQuickOptions(window);
    const TQuickOptions wanted = on ? options | qoNoFlicker | qoPaintRoot : options.Without(qoPaintRoot);
    if (wanted == options) return;
    // Before the change this reaches the root that has painted the window so far, afterwards the
    // one that will. They may differ, and both lists have to go stale.
    InvalidatePaintList(window);
    SetControlQuickOptions(window, wanted);
    InvalidatePaintList(window);
}

TPaintRoot FindPaintRoot(TWinControl& window) {
    TPoint offset;
    // A window at (10, 5) inside a panel at (20, 30) on the root gets the offset (30, 35); the
    // root's own position is not added.
    for (TWinControl* candidate = &window; candidate; candidate = candidate->Parent()) {
        if (IsPaintRoot(*candidate)) return {candidate, offset};
        offset += candidate->BoundsRect().TopLeft();
    }
    return {&window, {}};
}

TPaintRoot FindPaintRootOfParent(const TControl& control) {
    TPaintRoot root = control.Parent() ? FindPaintRoot(*control.Parent()) : TPaintRoot{};
    root.Offset += control.BoundsRect().TopLeft();
    return root;
}

// Keeping a list up to date

void InvalidatePaintList(TWinControl& window) {
    if (TQuickPaintList* list = RootListOf(window)) list->Valid = false;
}

void InvalidateParentPaintList(const TControl& control) {
    if (control.Parent()) InvalidatePaintList(*control.Parent());
}

void InvalidateExistingPaintList(TWinControl& window) {
    if (TQuickPaintList* list = ExistingListOf(*FindPaintRoot(window).Window)) list->Valid = false;
}

void RebuildPaintList(TWinControl& root) {
    TQuickControlCanvasEx* canvas = FindQuickCanvas(root);
    if (!canvas) return;
    const TRect area = root.GetRect_Outside();
    TRegionHandle baseClip = IsPaintRoot(root) ? root.GetRgn_BaseClip() : nullptr;
    // The temporary region lives until Build has returned. Build also cuts baseClip in place, so
    // the comparison below has to come afterwards.
    TListBuilder(root, MakeRegion(area).get(), baseClip.get(), area).Build();
    if (baseClip && !EqualRgn(baseClip.get(), MakeRegion(area).get()))
        canvas->PaintList().BaseClipRgn = std::move(baseClip);
}

void EnsurePaintList(TWinControl& root) {
    const TQuickPaintList* list = ExistingListOf(root);
    if (list && !list->Valid) RebuildPaintList(root);
}

bool IsPaintListUsable(TWinControl& root) {
    const TQuickPaintList* list = ExistingListOf(root);
    if (!list || list->LockCount > 0 || root.IsDestroying()) return false;
    EnsurePaintList(root);
    return true;
}

void LockPaintList(TWinControl& window) {
    // The count is kept on the root's list, so the window must still have the same root when it is
    // unlocked.
    if (TQuickPaintList* list = RootListOf(window)) ++list->LockCount;
    window.DisableAlign();
}

void UnlockPaintList(TWinControl& window) {
    if (TQuickPaintList* list = RootListOf(window)) --list->LockCount;
    window.EnableAlign();
}
