// Bounds, alignment, anchors, automatic size and scaling, of controls with and without a window.
#include <algorithm>
#include <limits>
#include <utility>

#include "numeric/rect_conversions.h"
#include "platform/ui/win_control.h"

namespace {

TSize ClientSizeOf(const TControl& control) { return SizeOf(control.ClientRect()); }

TMargins Scaled(const TMargins& margins, int m, int d) {
    return {MulDiv(margins.Left, m, d), MulDiv(margins.Top, m, d), MulDiv(margins.Right, m, d),
            MulDiv(margins.Bottom, m, d)};
}

/// Moves the two ends of a span as its anchors have it, for a parent that went from `oldRoom` to `newRoom`.
void AnchorSpan(int& start, int& end, bool startAnchored, bool endAnchored, int oldRoom, int newRoom) {
    if (endAnchored) {
        if (!startAnchored) start += newRoom - oldRoom;
        end = std::max(start, end + newRoom - oldRoom);
    } else if (!startAnchored && oldRoom > 0) {
        const int middle = (start + end) / 2;
        const int shift = MulDiv(middle, newRoom, oldRoom) - middle;
        start += shift;
        end += shift;
    }
}

/// Controls that share a side are stacked outwards in: the lowest rank first.
int Rank(const TControl& control, TAlign side) {
    const TRect bounds = control.BoundsWithMargins();
    switch (side) {
        case alTop: return bounds.Top;
        case alBottom: return -bounds.Bottom;
        case alLeft: return bounds.Left;
        case alRight: return -bounds.Right;
        default: return 0;
    }
}

/// The strip of `area` that a control of this outer size gets.
TRect StripOf(TRect area, TAlign side, const TRect& outer) {
    switch (side) {
        case alTop: area.Bottom = area.Top + outer.Height(); break;
        case alBottom: area.Top = area.Bottom - outer.Height(); break;
        case alLeft: area.Right = area.Left + outer.Width(); break;
        case alRight: area.Left = area.Right - outer.Width(); break;
        default: break;
    }
    return area;
}

void TakeStrip(TRect& area, TAlign side, const TRect& outer) {
    switch (side) {
        case alTop: area.Top += outer.Height(); break;
        case alBottom: area.Bottom -= outer.Height(); break;
        case alLeft: area.Left += outer.Width(); break;
        case alRight: area.Right -= outer.Width(); break;
        default: break;
    }
}

void Place(TControl& control, const TRect& bounds) {
    const bool wasAligning = control.ControlState().Has(csAligning);
    control.SetControlState(csAligning, true);
    control.SetBounds(bounds.Left, bounds.Top, std::max(bounds.Width(), 0), std::max(bounds.Height(), 0));
    control.SetControlState(csAligning, wasAligning);
}

std::vector<TControl*> VisibleControlsWith(const TWinControl& parent, TAlign align) {
    std::vector<TControl*> controls = parent.Controls();
    std::erase_if(controls, [&](TControl* control) { return !control->Visible() || control->Align() != align; });
    return controls;
}

}  // namespace

void TControl::SetBounds(int left, int top, int width, int height) {
    const TSize size = CheckNewSize({width, height});
    const TRect bounds = TRect::FromSize(left, top, size.Width, size.Height);
    if (bounds == FBounds) return;
    if (FVisible) InvalidateControl();
    UpdateBoundsRect(bounds);
    Perform(WM_WINDOWPOSCHANGED);
    if (FVisible) InvalidateControl();
    RequestAlign();
    if (!IsLoading()) Resize();
}

void TControl::UpdateBoundsRect(const TRect& rect) {
    if (std::exchange(FBounds, rect) == rect) return;
    NoteHintTargetChange();
    UpdateAnchorRules();
}

void TControl::SetClientSize(int width, int height) {
    const TSize client = ClientSizeOf(*this);
    SetBounds(Left(), Top(), Width() - client.Width + width, Height() - client.Height + height);
}

TPoint TControl::ClientOrigin() const {
    return FParent ? FParent->ClientToScreen(FBounds.TopLeft()) : FBounds.TopLeft();
}

void TControl::SetAlign(TAlign align) {
    if (std::exchange(FAlign, align) == align) return;
    UpdateAnchorRules();
    RequestAlign();
}

void TControl::SetAnchors(TAnchors anchors) {
    FAnchors = anchors;
    UpdateAnchorRules();
}

void TControl::SetMargins(const TMargins& margins) {
    if (std::exchange(FMargins, margins) != margins) RequestAlign();
}

void TControl::RequestAlign() {
    if (FParent) FParent->AlignControl(this);
}

void TControl::UpdateAnchorRules() {
    if (!FParent || FControlState.Has(csAligning)) return;
    FAnchorBounds = FBounds;
    FAnchorParentSize = ClientSizeOf(*FParent);
}

TRect TControl::AnchoredBounds(TSize parentSize) const {
    TRect bounds = FAnchorBounds;
    AnchorSpan(bounds.Left, bounds.Right, FAnchors.Has(akLeft), FAnchors.Has(akRight), FAnchorParentSize.Width,
               parentSize.Width);
    AnchorSpan(bounds.Top, bounds.Bottom, FAnchors.Has(akTop), FAnchors.Has(akBottom), FAnchorParentSize.Height,
               parentSize.Height);
    return bounds;
}

void TControl::SetAutoSize(bool autoSize) {
    FAutoSize = autoSize;
    AdjustSize();
}

void TControl::AdjustSize() {
    if (!FAutoSize || IsLoading()) return;
    const TSize size = CheckNewSize({Width(), Height()});
    SetBounds(Left(), Top(), size.Width, size.Height);
}

TSize TControl::CheckNewSize(TSize proposed) {
    const TSize current{Width(), Height()};
    if (!CanResize(proposed.Width, proposed.Height)) return current;
    if (!FAutoSize || IsLoading()) return proposed;

    TSize wanted = proposed;
    if (!CanAutoSize(wanted.Width, wanted.Height)) return current;
    const bool widthIsParents = FAlign == alTop || FAlign == alBottom || FAlign == alClient;
    const bool heightIsParents = FAlign == alLeft || FAlign == alRight || FAlign == alClient;
    return {widthIsParents ? proposed.Width : wanted.Width, heightIsParents ? proposed.Height : wanted.Height};
}

void TControl::ScaleBy(int m, int d) {
    const TPoint corner = FBounds.TopLeft();
    ChangeScale(m, d);
    SetBounds(corner.X, corner.Y, Width(), Height());
}

void TControl::ChangeScale(int m, int d) {
    if (m == d) return;
    const auto scale = [&](int value) { return MulDiv(value, m, d); };
    FMargins = Scaled(FMargins, m, d);
    if (FParent) {
        // Edges, not sizes, so that neighbours go on touching.
        SetBoundsRect({scale(FBounds.Left), scale(FBounds.Top), scale(FBounds.Right), scale(FBounds.Bottom)});
    } else {
        SetBounds(Left(), Top(), scale(Width()), scale(Height()));
    }
    if (!FParentFont) FFont.SetHeight(scale(FFont.Height()));
}

void TWinControl::ChangeScale(int m, int d) {
    if (m == d) return;
    const TAlignLock lock(*this);
    for (TControl* child : Controls()) child->ChangeScale(m, d);
    SetPadding(Scaled(FPadding, m, d));
    TControl::ChangeScale(m, d);
    for (TControl* child : Controls()) child->UpdateAnchorRules();
}

void TWinControl::SetPadding(const TPadding& padding) {
    if (std::exchange(FPadding, padding) != padding) Realign();
}

void TWinControl::Realign() { AlignControl(nullptr); }

void TWinControl::EnableAlign() {
    if (--FAlignLocks == 0 && FAlignPending) Realign();
}

TAlignLock::~TAlignLock() noexcept(false) {
    // A layout that raised in its turn would end the process.
    if (std::uncaught_exceptions() > FExceptionsInFlight) FControl.FAlignPending = false;
    FControl.EnableAlign();
}

void TWinControl::AlignControl(TControl* changed) {
    if (IsDestroying()) return;
    if (AlignDisabled() || IsLoading()) {
        FAlignPending = true;
        return;
    }
    {
        const TAlignLock lock(*this);
        TRect area = GetClientRect();
        AlignControls(changed, area);
        // Every child that was moved has asked for another layout.
        FAlignPending = false;
    }
    AdjustSize();
}

void TWinControl::AlignControls(TControl* changed, TRect& area) {
    AdjustClientRect(area);
    for (const TAlign side : {alTop, alBottom, alLeft, alRight, alClient}) AlignSide(side, changed, area);
    AlignCustomControls(area);
    for (TControl* child : Controls()) {
        const bool followsFarEdges = child->FAlign == alNone && child->FAnchors != (akLeft | akTop);
        if (followsFarEdges) Place(*child, child->AnchoredBounds(ClientSizeOf(*this)));
    }
}

void TWinControl::AlignSide(TAlign side, TControl* changed, TRect& area) {
    std::vector<TControl*> controls = VisibleControlsWith(*this, side);
    std::ranges::stable_sort(controls, {},
                             [&](TControl* control) { return std::pair(Rank(*control, side), control != changed); });
    for (TControl* control : controls) {
        Place(*control, control->Margins().Inside(StripOf(area, side, control->BoundsWithMargins())));
        TakeStrip(area, side, control->BoundsWithMargins());
    }
}

void TWinControl::AlignCustomControls(TRect& area) {
    if (!OnAlignPosition) return;
    std::vector<TControl*> ordered;
    for (TControl* control : VisibleControlsWith(*this, alCustom)) {
        const auto comesLater = [&](TControl* other) {
            return OnAlignInsertBefore && OnAlignInsertBefore(this, control, other);
        };
        ordered.insert(std::ranges::find_if(ordered, comesLater), control);
    }
    for (TControl* control : ordered) {
        TRect bounds = control->BoundsRect();
        OnAlignPosition(this, control, bounds, area);
        Place(*control, bounds);
    }
}

TRect TWinControl::GetControlExtents() const {
    constexpr int kFar = std::numeric_limits<int>::max();
    TRect extents{kFar, kFar, 0, 0};
    for (const TControl* child : Controls()) {
        if (!child->Visible()) continue;
        const TRect outer = child->BoundsWithMargins();
        extents = {std::min(extents.Left, outer.Left), std::min(extents.Top, outer.Top),
                   std::max(extents.Right, outer.Right), std::max(extents.Bottom, outer.Bottom)};
    }
    return extents;
}

bool TWinControl::CanAutoSize(int& width, int& height) {
    const TRect extents = GetControlExtents();
    if (extents.IsEmpty()) return true;
    const TSize client = ClientSizeOf(*this);
    width = extents.Right + FPadding.Right + Width() - client.Width;
    height = extents.Bottom + FPadding.Bottom + Height() - client.Height;
    return true;
}
