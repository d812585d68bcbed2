/*
 * Makes the panel's two scroll bars, lays them out and moves the content with them. A maximum set
 * for an axis creates or frees its bar, and `UpdateScrollers` then divides the room and gives each
 * bar the content less the view as its range. Scrolling is asked of the bars, and
 * `ScrollerChanged` copies their displayed positions into `FAxes` and moves pixels and children by
 * the difference. So `Pos` tells where the content is drawn, not where a smooth movement will end.
 * While the panel loads, values are only stored and nothing is laid out.
 */
#include <utility>

#include "base/win_tools.h"
#include "controls/painting/scrolling.h"
#include "controls/panel/vector_panel.h"

namespace {

constexpr int kThinnestBar = 4;
constexpr int kSmoothingMs = 350;
constexpr int kInertiaMs = 1500;
constexpr float kEndlessDragSpeed = 2;
constexpr int kLineSize = 32;
constexpr int kLinesPerPage = 4;
constexpr int kClassicBarLightening = 192;

/// The least scrolling that brings `from`..`to` into a view of `viewFrom`..`viewTo`; the start counts for more.
void ScrollSpanInView(TNumBar* bar, int from, int to, int viewFrom, int viewTo) {
    if (!bar) return;
    // With a view of 0 to 100 at position 0, a span of 150 to 180 needs position 80. One of 150 to
    // 300 would need 200 for its end, but is held at 150 to keep its start in view.
    const int position = std::min(std::max(bar->Position(), to - viewTo), from - viewFrom);
    if (position != bar->Position()) bar->SetPositionEx(position, true, sfSmooth | sfInMoveRange);
}

}  // namespace

TQuickScrollBoxScroller::TQuickScrollBoxScroller(TComponent* owner) : TNumBar(owner) {
    SetTabletOptions(toTouchUIForceOff | toFlickFallbackKeys);
    SetParentTabletOptions(false);
}

void TQuickScrollBoxScroller::HandleMessage(TMessage& message) {
    // The bar does not act on context menu requests.
    if (message.Msg != WM_CONTEXTMENU) TNumBar::HandleMessage(message);
}

// Making and styling the bars

void TCustomVectorPanel::SetScrollerMax(TTrackBarOrientation axis, int max) {
    if (std::exchange(FAxes[axis].Max, max) == max) return;
    // A maximum of 0 keeps a bar, hidden for want of a range; only a negative one removes it.
    if (max < 0) {
        FreeScroller(axis);
    } else if (!Scroller(axis)) {
        CreateScroller(axis);
    } else if (IsLoading()) {
        // `UpdateScrollers` does nothing while loading, and `ScrollPos` would clamp a loaded
        // position to the old range.
        Scroller(axis)->SetRange(0, max);
    }
    UpdateScrollers();
}

void TCustomVectorPanel::CreateScroller(TTrackBarOrientation axis) {
    TNumBar& bar = *Create<TQuickScrollBoxScroller>(this);
    // Stays hidden until `SetUpScroller` finds something to scroll.
    bar.Hide();
    bar.SetNoScroll(true);
    bar.SetOptions(bar.Options().Without(nbHideArrows) | nb1To1KnobWidth);
    bar.SetSmoothingTime(kSmoothingMs);
    bar.SetMoveSpeed(kEndlessDragSpeed);
    bar.SetOrientation(axis);
    // The range comes before the position, which has to lie within it, and `OnChange` after both,
    // so that a position kept from loading does not count as scrolling.
    bar.SetRange(0, FAxes[axis].Max);
    bar.SetPosition(FAxes[axis].Pos);
    bar.OnChange = Bind<&TCustomVectorPanel::ScrollerChanged>(this);
    // Recorded before the bar gets its parent, so that it is not taken for a content child when it
    // is inserted.
    FAxes[axis].Bar = &bar;
    bar.SetParent(this);
    StyleScrollers();
}

void TCustomVectorPanel::FreeScroller(TTrackBarOrientation axis) {
    TNumBar* bar = Scroller(axis);
    if (!bar) return;
    // The content goes back to its start while the bar can still report it. `ScrollerChanged`
    // passes over an axis without a bar, so its `Pos` would keep the old value.
    bar->SetPositionEx(0, true);
    bar->StopSmoothing(true);
    // The field is cleared first, so that whatever runs while the bar is freed no longer finds it.
    Free(std::exchange(FAxes[axis].Bar, nullptr));
}

void TCustomVectorPanel::SetScrollerSizes(int horizontal, int vertical) {
    if (horizontal == HScrollerSize() && vertical == VScrollerSize()) return;
    FAxes[trHorizontal].Size = horizontal;
    FAxes[trVertical].Size = vertical;
    if (HScroller() || VScroller()) UpdateScrollers();
}

void TCustomVectorPanel::SetScrollerColor(TColor color) {
    FScrollerColor = color;
    StyleScrollers();
}

void TCustomVectorPanel::SetScrollerBtnStyle(TBtnFrameStyle style) {
    FScrollerBtnStyle = style;
    StyleScrollers();
    UpdateScrollers();
}

void TCustomVectorPanel::SetScrollerStyle(TQuickScrollerStyle style) {
    FScrollerStyle = style;
    StyleScrollers();
    UpdateScrollers();
}

void TCustomVectorPanel::StyleScrollers() {
    const bool isClassic = FScrollerBtnStyle == FS_VutFlat2;
    for (const TScrollAxis& axis : FAxes) {
        if (!axis.Bar) continue;
        axis.Bar->SetBtnStyle(FScrollerBtnStyle);
        axis.Bar->SetStyle(FScrollerStyle);
        // `ScrollerChanged` relies on this to know which bars show the content beneath them and
        // need repainting.
        axis.Bar->SetTransparent(Transparent() || !IsOpaqueScrollerStyle(FScrollerStyle));
        axis.Bar->SetOptions(axis.Bar->Options().With(nbNotPressed, isClassic));
        axis.Bar->SetColor(ShadeByLuminance(ColorToRGB(FScrollerColor), isClassic ? kClassicBarLightening : 0));
    }
}

void TCustomVectorPanel::KeepScrollersOnTop(const TControl* child) {
    if (child == HScroller() || child == VScroller()) return;
    for (const TScrollAxis& axis : FAxes) {
        if (axis.Bar) axis.Bar->BringToFront();
    }
}

// Laying them out

void TCustomVectorPanel::UpdateScrollers() {
    if (IsLoading() || (!HScroller() && !VScroller())) return;
    // Bars with a frame of their own lay it over the panel's border.
    const bool barsHaveFrame = FScrollerBtnStyle != FS_VectorTransparent && FScrollerBtnStyle != FS_Transparent;
    const int overlap = HasBorder() && barsHaveFrame ? Metrics().LineThick() : 0;
    const TRect client = ClientRect(), outer = client.Inflated(overlap);
    const int top = FCaptionRect.Bottom;
    // At least `kThinnestBar`, but no more than the room below the caption, which is gone in a
    // collapsed panel: a height of 20 under a band that ends at 21 gives 0.
    const int barHeight = std::max(std::min(std::max(HScrollerSize(), kThinnestBar), Height() - top), 0);
    const int barWidth = std::max(VScrollerSize(), kThinnestBar);

    // The room that one bar takes can bring on the other.
    TSize view{outer.Right, client.Bottom};
    // The view only shrinks, so two passes are enough. Take a view of 200 by 100, bars of 10
    // without overlap, and content of 195 by 300: the first pass narrows the view to 190 for the
    // vertical bar, and the second finds 195 too wide and lowers it to 90.
    for (int pass = 0; pass < 2; ++pass) {
        if (HMax() > view.Width && HScrollerSize() > 0) view.Height = outer.Bottom - barHeight;
        if (VMax() > view.Height && VScrollerSize() > 0) view.Width = outer.Right - barWidth;
    }

    TRect horizontal{outer.Left, outer.Bottom - barHeight, outer.Right, outer.Bottom};
    // Ends with the view, so the corner between the bars belongs to the horizontal one.
    TRect vertical{outer.Right - barWidth, top, outer.Right, std::max(view.Height + overlap, top)};
    if (Has(sbReversedPosition)) {
        horizontal = horizontal.Moved(0, top - horizontal.Top);
        // Moved down by the room that the horizontal bar takes at the top.
        vertical = vertical.Moved(outer.Left - vertical.Left, client.Bottom - view.Height);
    }
    // The view is measured from the panel's top, as the content is, so the caption counts in both.
    // Content of 195 in a view of 190 leaves a range of 5.
    SetUpScroller(trHorizontal, horizontal, std::max(HMax() - view.Width, 0));
    SetUpScroller(trVertical, vertical, std::max(VMax() - view.Height, 0));
    // Linking looks at which bars are visible, and padding at their bounds, so both have to wait
    // until the two bars are set up.
    LinkScrollers();
    if (Has(sbAutoPadding)) PadForScrollers();

    // A bar whose range shrank has moved without telling.
    for (const TScrollAxis& axis : FAxes) {
        if (axis.Bar && axis.Bar->GetDisplayPosition() != axis.Pos) ScrollerChanged(axis.Bar);
    }
}

void TCustomVectorPanel::SetUpScroller(TTrackBarOrientation axis, const TRect& bounds, int range) {
    if (!Scroller(axis)) return;
    TNumBar& bar = *Scroller(axis);
    const int size = FAxes[axis].Size;
    const int length = axis == trVertical ? bounds.Height() : bounds.Width();
    const TNumBarOptions options = bar.Options()
                                       .With(nbElastic | nbAutoElastic, Has(sbElastic))
                                       .With(nbPages, Has(sbPages))
                                       .With(nbEndless, Has(sbPages | sbEndless));
    if (options != bar.Options()) bar.SetOptions(options);
    // Has to come before the content rectangle is read, which gives the length of a page.
    bar.SetBoundsRect(bounds);
    // A page is what the bar leaves inside its own frame; its range lays the pages out.
    const TRect content = bar.GetContentRect();
    const int page = axis == trVertical ? content.Height() : content.Width();
    bar.SetLineSize(Has(sbPages) ? page : kLineSize);
    bar.SetPageSize(Has(sbPages) ? page : kLinesPerPage * kLineSize);
    bar.SetRange(0, range);
    // On a short bar the arrows share the length: with a size of 16 and a length of 20 each gets
    // 10.
    if (!Has(sbPages)) bar.SetArrowsWidth(std::min(std::max(size, kThinnestBar), length / 2));
    bar.SetInertiaTime(Has(sbInertia) ? kInertiaMs : 0);
    // A bar of size 16 must be longer than 24 to show. A hidden one has its range and bounds all
    // the same.
    bar.SetVisible(range > 0 && size > 0 && length > 1.5 * size && !IsDesigning());
    // Fired last, so that a handler can change what was set here.
    OnAdjustScroller.Fire(this, bar);
}

void TCustomVectorPanel::LinkScrollers() {
    const auto link = [](TNumBar* bar, TNumBar* other) {
        if (bar) bar->SetLinkedScroller(other && other->Visible() ? other : nullptr);
    };
    link(HScroller(), VScroller());
    link(VScroller(), HScroller());
}

void TCustomVectorPanel::PadForScrollers() {
    TPadding padding = Padding();
    if (Has(sbReversedPosition)) {
        // The room is kept for a hidden bar too, so the children are not realigned when it comes
        // or goes.
        if (VScroller()) padding.Left = VScroller()->BoundsRect().Right;
        if (HScroller()) padding.Top = HScroller()->BoundsRect().Bottom;
    } else {
        if (VScroller()) padding.Right = Width() - VScroller()->Left();
        // During a collapse the bottom padding is set by `ApplyCollapseLevel` and must not be
        // overwritten.
        if (HScroller() && FCollapseLevel == 0) padding.Bottom = Height() - HScroller()->Top();
    }
    SetPadding(padding);
}

void TCustomVectorPanel::AlignControls(TControl* changed, TRect& area) {
    // The children have to be in their places before their extents are measured.
    TExtraQuickCustomControl::AlignControls(changed, area);
    if (!IsLoading() && FScrollOptions.HasAny(sbAutoHMax | sbAutoVMax)) FitContentToChildren();
}

void TCustomVectorPanel::FitContentToChildren() {
    const bool hasContent = HasContentChildren();
    const TRect extents = ScrollingExtents(-std::max(HPos(), VPos()));
    // Scrolled children have moved by the position, which is added back to keep the maximum
    // steady. A right edge at 250, scrolled by 40, is found at 210 and counts as 250 again.
    const int width = extents.Right + HPos() + Padding().Right, height = extents.Bottom + VPos() + Padding().Bottom;
    if (Has(sbAutoHMax)) SetHMax(hasContent ? width : kNoScroller);
    if (Has(sbAutoVMax)) SetVMax(hasContent ? height : kNoScroller);
}

bool TCustomVectorPanel::HasContentChildren() const {
    const auto isContent = [this](const TControl* child) { return child != HScroller() && child != VScroller(); };
    // The bars are children with windows, so they are told apart only there, and a graphic child
    // counts as content without a check.
    return !GraphicControls().empty() || std::ranges::any_of(WinControls(), isContent);
}

// Scrolling

TNumBar* TCustomVectorPanel::MovableScroller(TTrackBarOrientation axis) const {
    return Scroller(axis) && Scroller(axis)->CanScroll() ? Scroller(axis) : nullptr;
}

void TCustomVectorPanel::ScrollPos(TTrackBarOrientation axis, int pos, TScrollFlags flags) {
    TNumBar* bar = Scroller(axis);
    if (!bar) {
        // `CreateScroller` picks this up once the bar is made.
        if (IsLoading()) FAxes[axis].Pos = pos;
        return;
    }
    // Loading is not animated: of the flags only `sfInMoveRange` is kept.
    if (IsLoading()) flags = flags & sfInMoveRange;
    bar->SetPositionEx(std::clamp(pos, bar->Min(), bar->Max()), true, flags);
    // A smooth movement still under way would otherwise go on after the jump.
    if (!flags.Has(sfSmooth)) bar->StopSmoothing(true);
}

void TCustomVectorPanel::ScrollInView(const TRect& rect) {
    // `rect` is in content coordinates, as if both bars stood at 0. What lies under a translucent
    // bar does not count as in view.
    const TRect view = WithoutScrollers(AreaBelowCaption());
    ScrollSpanInView(MovableScroller(trHorizontal), rect.Left, rect.Right, view.Left, view.Right);
    ScrollSpanInView(MovableScroller(trVertical), rect.Top, rect.Bottom, view.Top, view.Bottom);
}

void TCustomVectorPanel::StopInertia() {
    for (const TScrollAxis& axis : FAxes) {
        if (axis.Bar) axis.Bar->StopInertia();
    }
}

void TCustomVectorPanel::ReleaseScrollers() {
    for (const auto axis : kAxes) {
        if (TNumBar* bar = Scroller(axis)) bar->DoRelease();
    }
}

TRect TCustomVectorPanel::AreaBelowCaption() const { return {0, FCaptionRect.Bottom, Width(), Height()}; }

TRect TCustomVectorPanel::WithoutScrollers(TRect area) const {
    const bool reversed = Has(sbReversedPosition);
    if (const TNumBar* bar = HScroller(); bar && bar->Visible()) {
        // Moving only the edge at the bar leaves the rest as given, so the two bars can be taken
        // off one after the other.
        reversed ? area.Top = bar->BoundsRect().Bottom : area.Bottom = bar->Top();
    }
    if (const TNumBar* bar = VScroller(); bar && bar->Visible()) {
        reversed ? area.Left = bar->BoundsRect().Right : area.Right = bar->Left();
    }
    return area;
}

TRect TCustomVectorPanel::GetScrollRect() const {
    // Content shows through a translucent bar, so the area beneath it scrolls as well.
    return IsOpaqueScrollerStyle(FScrollerStyle) ? WithoutScrollers(AreaBelowCaption()) : AreaBelowCaption();
}

/// Moving pixels would take along what is to stay in place: children, a gradient, or what shows through.
bool TCustomVectorPanel::MustRepaintToScroll() const {
    const bool backgroundStays = FGradColor != clNone || Transparent() || FStyle == psNoPaint;
    // Children that scroll along are moved by themselves, so they do not stand in the way of
    // moving pixels.
    return Has(sbInvalidate) || backgroundStays || (!Has(sbScrollChildren) && HasContentChildren());
}

void TCustomVectorPanel::ScrollerChanged(TObject*) {
    // Kept before the loop overwrites the positions. Both bars are read, whichever one reported.
    const TPoint former{HPos(), VPos()};
    for (TScrollAxis& axis : FAxes) {
        if (axis.Bar) axis.Pos = axis.Bar->GetDisplayPosition();
    }
    // Content moves against the position: from 50 to 70 it goes up by 20, a delta of -20.
    const TPoint delta = former - TPoint{HPos(), VPos()};
    // Reports that bring no new position end here, so the extra call from `UpdateScrollers` does
    // no harm.
    if (delta == TPoint{}) return;

    if (MustRepaintToScroll()) {
        ScrollControlArea(*this, GetScrollRect(), delta.X, delta.Y, saRepaint);
    } else {
        // The bars' own pixels must not be carried along, so even translucent bars are left out,
        // and then repainted because the content beneath them has moved.
        ScrollControlArea(*this, WithoutScrollers(GetScrollRect()), delta.X, delta.Y, saCarryUpdate);
        for (const TScrollAxis& axis : FAxes) {
            if (axis.Bar && axis.Bar->Transparent()) axis.Bar->Invalidate();
        }
    }
    if (Has(sbScrollChildren)) {
        MoveChildControls(*this, delta.X, delta.Y);
        // Children slide over the caption band too.
        if (HasContentChildren()) InvalidateRect({0, 0, Width(), FCaptionRect.Bottom});
    }
    // Another control may have come under a pointer that did not move.
    if (!IsWindowHidden(*this)) ResetCursorPos();
}
