/*
 * Draws the track on which the knob slides, in the manner that `FStyle` selects. `Paint` first
 * fills the ground if the track leaves some of it bare, then hands over to an event handler or to
 * one of the style painters. These rely on `FTrackStart` and `FTrackLength`, so the layout has to
 * be up to date. `TrackRect` turns those fields into a rectangle, and `TrackParts` splits it
 * around the knob for the styles that draw an edge there.
 */
#include "controls/scroller/scroller.h"
#include "platform/ui/system_colors.h"

namespace {

// With no colour bits set, the alpha alone makes an opaque black.
constexpr TPixelColor kBlack = kOpaqueAlpha;
constexpr float kFocusShade = 0.5f;
constexpr int kSimpleTrackOpacity = 224;
constexpr float kPageMarkOpacity = 0.21875f;
constexpr int kArrowDarkening = -128;

}  // namespace

// `Paint` asks for this only with `ssDefault`, where the bare ground therefore takes the parent's
// colour.
TColor TQuickScroller::GetBackColor() const {
    return FStyle == ssSoberOpaque ? FColorShades.Color : GetParentBackColor(*this);
}

TColor TQuickScroller::GetArrowColor(float level) const {
    const TColor resting = ShadeByLuminance(FColorShades.Color, kArrowDarkening);
    return ColorBlend(ColorToRGB(QuickFont().Color()), resting, Round(level * kFullLevel));
}

void TQuickScroller::Paint() {
    TDIB* dib = CanvasDIB();
    if (!dib) return;
    // The arrows need not cover their ends of the bar.
    if (!Transparent() && TrackRect() != ClientRect()) {
        dib->FillRectAlpha(ClientRect(), OpaquePixel(FStyle == ssDefault ? GetBackColor() : Color()));
    }
    // A handler takes the place of the style painters, but the ground above has been filled by
    // then.
    if (PaintsByEvent(nbPaint_Background)) return OnPaintKnob(this, Canvas(), TrackRect(), spTrack, Focused());

    switch (FStyle) {
        case ssDefault: return PaintDefaultTrack(*dib);
        case ssSimple:
        case ssSimpleOpaque:
        case ssSimpleTransparent: return PaintSimpleTrack(*dib);
        case ssSober:
        case ssArrowEnds:
        case ssRoundedEnds: return PaintSoberTrack(*dib);
        case ssSoberOpaque: return PaintDitheredTrack(*dib);
    }
}

TRect TQuickScroller::TrackRect() const {
    // One line longer at each end than the track fields, to hold the frame: a start of 17 and a
    // length of 100 give 16 to 118 with a line of 1. `PlaceKnob` steps back by the same line, so a
    // knob at the lowest position begins on the frame.
    return Oriented(TRect{FTrackStart - LineWidth(), 0, FTrackStart + FTrackLength + LineWidth(), Thickness()});
}

/// What lies before and after the knob, reaching `overlap` under it. Without a knob the second part is empty.
std::array<TRect, 2> TQuickScroller::TrackParts(const TRect& track, int overlap) const {
    if (!FKnob->Visible() || FKnobExtent == 0) return {track, {}};
    TRect before = Oriented(track), after = before;
    // For a track from 16 to 118, a knob from 40 to 60 and an overlap of 1, the parts are 16 to 41
    // and 59 to 118. A knob at one end can leave the part there without length, so callers test
    // each part.
    before.Right = KnobRect().Left + overlap;
    after.Left = KnobRect().Right - overlap;
    return {Oriented(before), Oriented(after)};
}

void TQuickScroller::PaintDefaultTrack(TDIB& dib) const {
    const int line = LineWidth();
    const TColor color = Focused() ? ShadeColor(FColorShades, -kFocusShade) : FColorShades.Dark;
    const TRect inside = TrackRect().Inflated(-line);
    dib.FrameRectAlpha(TrackRect(), kBlack, kFullLevel, line);
    // A knob in a vector style has no border of its own to cover this.
    dib.FillRectAlpha(inside, OpaquePixel(color));
    // These edges move with the knob, which is why `PlaceKnob` repaints one line more than the
    // knob covers.
    for (const TRect& part : TrackParts(inside, 0)) {
        if (!part.IsEmpty()) dib.FrameRectAlpha(part, OpaquePixel(ColorScale(color, 220)), kFullLevel, line);
    }
}

void TQuickScroller::PaintSimpleTrack(TDIB& dib) const {
    if (FStyle != ssSimpleTransparent) {
        dib.FillRectAlpha(TrackRect(), OpaquePixel(FColorShades.Color),
                          FStyle == ssSimple ? kSimpleTrackOpacity : kFullLevel);
        if (BorderStyle() == bsBlack) dib.FrameRectAlpha(TrackRect(), kBlack, kFullLevel, LineWidth());
    }
    if (FOptions.Has(nbPages)) PaintPageMarks(dib);
}

void TQuickScroller::PaintPageMarks(TDIB& dib) const {
    const auto size = float(Thickness());
    const float outer = size / 3 + 0.5f, inner = outer - 1.2f * Metrics().LineThickF();
    const float across = (size - 1) / 2;
    const TRect track = Oriented(TrackRect());
    // Pages that do not fit move closer together.
    const int gaps = std::max(PageCount() - 1, 1);
    // Five pages of 20 on a track of 100 are (100 - 20) / 4 = 20 apart; on a track of 60 they are
    // 10 apart, and the rings close up. Counting at least one gap keeps a single page from
    // dividing by zero.
    const float step = std::min(size, (float(track.Width()) - size) / float(gaps));
    for (int page = 0; page < PageCount(); ++page) {
        const float along = float(track.Left) + float(page) * step + across;
        dib.FillRingAA(IsVertical() ? across : along, IsVertical() ? along : across, inner, outer, kBlack,
                       kPageMarkOpacity);
    }
}

void TQuickScroller::PaintSoberTrack(TDIB& dib) const {
    if (TrackRect().Inflated(-LineWidth()).IsEmpty()) return;
    TBtnFrameInfo frame{.Color = Focused() ? ShadeColor(FColorShades, kFocusShade) : FColorShades.Color,
                        .BackColor = FColorShades.Color,
                        .DownLevel = 1,
                        .Rect = ToRectF(TrackRect()),
                        .Style = FBtnStyle,
                        .BorderEx = bsxSingle | bsxOpaque,
                        .Metrics = &Metrics()};
    SetAllCorners(frame.Corners, FOptions.Has(nbHideArrows) ? BC_Square : BC_Rounded_Light);
    DrawBtnFrame(frame, dib);
}

void TQuickScroller::PaintDitheredTrack(TDIB& dib) const {
    const int line = LineWidth();
    const TColor color = Focused() ? ShadeColor(FColorShades, kFocusShade) : FColorShades.Color;
    const TPixelColor edge = BorderStyle() == bsBlack ? kBlack : OpaquePixel(ShadeColor(FColorShades, -1.2f));
    const auto tone = [color](int factor) { return OpaquePixel(ColorScale(color, factor)); };
    dib.FrameRectAlpha(TrackRect(), edge, kFullLevel, line);

    const TRect formerClip = dib.GetClipRect();
    // Shrunk only across the bar. Lengthwise it still covers the frame, which the clip below
    // protects.
    const TRect base = Oriented(TrackRect()).Inflated(0, -line);
    dib.IntersectClipRect(TrackRect().Inflated(-line));
    // Ties the pattern to the track's own corner, so that it does not depend on where the track
    // begins.
    dib.SetPatternOrigin(base.Left, base.Top);
    dib.FillPatternRect(Oriented(base), tone(271), tone(242), tone(253),
                        Metrics().ScaleFloor() >= 2 ? pkStripes : pkCheckerboard);
    dib.ResetPatternOrigin();

    for (const TRect& part : TrackParts(Oriented(base), line)) {
        if (part.IsEmpty()) continue;
        const auto [start, top, end, bottom] = Oriented(part);
        const auto shade = [&](const TRect& rect, int opacity) { dib.FillRectAlpha(Oriented(rect), edge, opacity); };
        shade({start, top, end, top + 1}, 80);
        shade({start, bottom - 1, end, bottom}, 80);
        // At the ends of the track these two shades fall on the frame and are clipped away; at the
        // knob they fall on the line that reaches under it.
        shade({start, top, start + line, bottom}, 132);
        shade({end - line, top, end, bottom}, 132);
    }
    dib.SetClipRect(formerClip);
}
