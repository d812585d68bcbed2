/*
 * Works out where the arrows, the track and the knob of a scroll bar lie, and converts between
 * positions and pixels. `UpdateLayout` runs the whole chain: arrows first, then the track between
 * them, then the knob. A change of value alone needs only `PlaceKnob`. Lengths are measured along
 * the bar, and `Oriented` turns the rectangles for a vertical one. `FKnobInnerLength` leaves out
 * the knob's two border lines, while `FKnobExtent` counts them.
 */
#include <cmath>

#include "controls/scroller/scroller.h"

namespace {

// In design pixels.
constexpr int kComfortableKnob = 22;
constexpr int kShortestKnob = 11;
constexpr int kNumberPadding = 16;
constexpr int kGripLinePitch = 3;

/// More pages than pixels could never be told apart.
constexpr int kMostPages = 1 << 15;

}  // namespace

void TQuickScroller::Resize() {
    UpdateLayout();
    TQuickBorderedControl::Resize();
}

void TQuickScroller::ChangeScale(int m, int d) {
    const int line = LineWidth();
    TQuickBorderedControl::ChangeScale(m, d);
    if (m == d) return;
    if (!FOptions.HasAny(nbPages | nbArrowsOnly)) FArrowsWidth = (FArrowsWidth - line) * m / d + line;
    if (FOptions.Has(nbArrowsOnly)) {
        // The two arrows share one border line, so arrows of 17 with a line of 1 need 33 pixels;
        // `UpdateLayout` gets 17 back as (33 + 1) / 2.
        const int length = 2 * FArrowsWidth - line;
        IsVertical() ? SetHeight(length) : SetWidth(length);
    }
    UpdateLayout();
}

int TQuickScroller::PageCount() const {
    // Pages count from position 0, not from `FMin`: an end of 400 with pages of 100 gives 4 + 1 =
    // 5.
    return FPageSize > 0 ? std::clamp(Round((FMax - FElasticMargin) / FPageSize), 0, kMostPages) + 1 : 1;
}

void TQuickScroller::UpdateLayout() {
    if (IsDestroying()) return;
    const int line = LineWidth();
    const int pagesLength = PageCount() * Thickness();
    // What the row of squares leaves is split between the arrows. A row longer than the bar leaves
    // 0, and `PlaceArrows` then hides them.
    if (FOptions.Has(nbPages)) FArrowsWidth = std::max((Length() - pagesLength) / 2, 0);
    if (FOptions.Has(nbArrowsOnly)) FArrowsWidth = (Length() + line) / 2;
    PlaceArrows();

    // A knob with a border shares it with the arrow that it touches.
    const bool knobHasBorder = FKnob->BorderStyle() != bsNone;
    // Must follow `PlaceArrows`, which decides the visibility.
    const bool showsArrows = FArrows[0] && FArrows[0]->Visible();
    FTrackStart = showsArrows ? FArrowsWidth + (knobHasBorder ? 0 : line) : line;
    FTrackLength = Length() - 2 * FTrackStart;
    if (FOptions.Has(nbPages)) FTrackLength = std::min(pagesLength, Length()) - (knobHasBorder ? 0 : 2 * line);

    SetPosition(FPosition);
    UpdateKnobSize();
    Invalidate();
}

void TQuickScroller::PlaceArrows() {
    if (!FArrows[0]) return;
    const bool fit = FOptions.Has(nbCanSelect) || Length() >= 2 * FArrowsWidth - LineWidth();
    for (TQuickScrollerBtn* arrow : FArrows) {
        const int start = arrow == FArrows[0] ? 0 : Length() - FArrowsWidth;
        arrow->SetBoundsRect(Oriented(TRect::FromSize(start, 0, FArrowsWidth, Thickness())));
        arrow->SetVisible(Enabled() && !FOptions.Has(nbHideArrows) && fit && FArrowsWidth > 0);
    }
}

void TQuickScroller::UpdateKnobSize() {
    if (FOptions.Has(nbCanSelect)) {
        // Both ends of a selection map straight to pixels, so no knob length comes off the travel;
        // `PlaceKnob` works out the extent.
        FKnobInnerLength = 0;
        FKnob->SetVisible(Enabled());
        return PlaceKnob();
    }

    const int borders = 2 * LineWidth();
    const int room = FTrackLength + borders;
    const int comfortable = std::min(Metrics().ScaleInt(kComfortableKnob), Round(room * 2.0 / 3));
    // At scale 1, a room of 30 makes this 20 and a room of 12 makes it 11. A track no longer than
    // this hides the knob.
    const int least = FOptions.Has(nbPages) ? 0 : std::max(comfortable, Metrics().ScaleInt(kShortestKnob));
    int length = NaturalKnobLength(room, least);
    if (Parent()) OnSetKnobWidth.Fire(this, length);
    length = std::min(length, room);
    if (FOptions.Has(nbSnapKnobWidth) && FStyle == ssDefault) {
        length -= (length + borders) % Metrics().ScaleInt(kGripLinePitch);
    }

    FKnobInnerLength = length - borders;
    FKnobExtent = FOptions.Has(nbReversed) ? 0 : std::max(length, 0);
    FKnob->SetVisible(Enabled() && FTrackLength > least);
    PlaceKnob();
}

int TQuickScroller::NaturalKnobLength(int room, int least) const {
    if (FOptions.Has(nbPages)) return Thickness();
    const double span = FMoveMax - FMoveMin;
    // With a room of 120 and a span of 50, the 1:1 knob is 70 long, which leaves 50 pixels to
    // travel.
    const int length = FOptions.Has(nb1To1KnobWidth) ? Round(room - std::nearbyint(span)) : Round(room / (span + 1));
    if (!FOptions.Has(nbShowNumber)) return std::max(length, least);

    const std::wstring widest = std::to_wstring(Round64(std::max(std::abs(FMin), std::abs(FMax))));
    return std::max(length, QuickFont().TextExtent(widest).Width + Metrics().ScaleInt(kNumberPadding));
}

int TQuickScroller::PositionToPixel(double position) const {
    if (!CanScroll()) return FTrackStart;
    return FTrackStart + Round((FTrackLength - FKnobInnerLength) / (FMoveMax - FMoveMin) * (position - FMoveMin));
}

double TQuickScroller::PixelToPosition(int pixel) const {
    const int travel = FTrackLength - FKnobInnerLength;
    return travel > 0 ? (pixel - FTrackStart) * (FMoveMax - FMoveMin) / travel + FMoveMin : FMoveMin;
}

void TQuickScroller::PlaceKnob() {
    const int line = LineWidth();
    // An elastic pull may take `FPosition` out of the move range, but the knob stays on the track.
    const double position = std::clamp(FPosition, FMoveMin, FMoveMax);
    int start = PositionToPixel(position);
    if (FOptions.Has(nbCanSelect)) {
        const int shortest = 3 * line;
        // Leaves space for the shortest knob at the far end: on a track from 17 to 117 with a line
        // of 1, it starts at 114 at the latest.
        start = std::min(start, FTrackStart + FTrackLength - shortest);
        FKnobExtent = 2 * line + std::max(PositionToPixel(std::min(FMoveMax, position + FSelLength)) - start, shortest);
    }

    const TRect former = FKnob->BoundsRect();
    FKnob->SetBoundsRect(Oriented(TRect::FromSize(start - line, 0, FKnobExtent, Thickness())));
    FKnob->UpdateHotRect();
    if (FOptions.Has(nbShowNumber)) FKnob->SetCaption(std::to_wstring(Round64(FPosition)));
    // The track draws an edge against the knob.
    if (FKnob->BoundsRect() != former) InvalidateRect(former.Union(FKnob->BoundsRect()).Inflated(line));
}
