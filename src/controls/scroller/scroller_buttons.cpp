/*
 * Implements the buttons inside the scroll bar: arrows that make it step, and a knob that passes
 * its presses on. Neither changes the position itself. An arrow going down or up starts or stops
 * the bar's repeat timer, while a press on the knob becomes a drag that the bar captures and runs.
 * Geometry is mostly worked out along and across the bar and turned to screen axes by Oriented, so
 * the same sums serve both orientations. An OnPaintKnob handler replaces the painting here for the
 * parts whose option is set.
 */
#include "controls/scroller/scroller_buttons.h"

#include "base/settings.h"
#include "controls/cursors/cursor_ids.h"
#include "controls/scroller/scroller.h"
#include "graphics/frames/arrow_glyph.h"
#include "platform/ui/system_colors.h"

namespace {

// In design pixels.
constexpr int kFingerZone = 24;
constexpr int kEdgeZone = 7;
constexpr int kEdgeReach = 2;
constexpr int kSmallestTriangle = 6;

/// By `TScrollerPart`.
constexpr float kArrowAngles[] = {kArrowLeft, kArrowRight, kArrowUp, kArrowDown};

}  // namespace

// The arrows

TQuickScrollerBtn::TQuickScrollerBtn(TComponent* bar) : TQuickBtn(bar), FBar(static_cast<TQuickScroller&>(*bar)) {
    SetStayDown(false);
}

void TQuickScrollerBtn::SetDown(bool down) {
    // Without this test a repeated call would restart the timer and take an extra step.
    if (down == Down()) return;
    TQuickBtn::SetDown(down);
    FBar.StartRepeat(Tag() % 2 == 0 ? -1 : 1, down);
}

// The capture comes first, so that the mouse messages that follow reach this arrow and not the bar
// where the press began. The base MouseDown is called directly because the bar has already dealt
// with the focus in StartDrag.
void TQuickScrollerBtn::TakePress(TShiftState shift) {
    SetQuickCapture(*this);
    SetOption(tbNoLostFocus, true);
    TQuickBtn::MouseDown(mbLeft, shift, 0, 0);
}

void TQuickScrollerBtn::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button != mbLeft) {
        SetHover(false);
        // The bar expects its own coordinates, hence the added offset. Outside marks the press as
        // not being on the knob.
        return FBar.StartDrag(button, shift, {Left() + x, Top() + y}, TKnobZone::Outside);
    }
    if (FBar.TabStop()) FBar.SetFocus();
    TQuickBtn::MouseDown(button, shift, x, y);
}

void TQuickScrollerBtn::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // Read before the base call, which may raise the button.
    const bool wasDown = Down();
    TQuickBtn::MouseUp(button, shift, x, y);
    // Undoes what TakePress set, so that the next ordinary press again follows the mouse.
    SetOption(tbNoLostFocus, false);
    if (!ClientRect().Contains(TPoint{x, y})) SetHover(false);
    if (wasDown) FBar.DoRelease();
}

void TQuickScrollerBtn::Paint() {
    if (FBar.PaintsByEvent(nbPaint_Arrows)) {
        return FBar.OnPaintKnob(&FBar, Canvas(), ControlSizeRect(*this), int(Tag()), Down() || FXRising());
    }
    TQuickBtn::Paint();
    if (CanvasDIB()) PaintTriangle(*CanvasDIB());
}

// The glyph is a third of the shorter side, but at least 6 design pixels. In a horizontal button
// 23 wide, last.X is 22 and 0.95 * 22 / 2 rounds to 10, so at rest the left arrow is centred at 10
// and the right one, mirrored, at 12. As the hover level rises, both move outwards by up to one
// thick line.
void TQuickScrollerBtn::PaintTriangle(TDIB& dib) const {
    const float level = FXLevel();
    const float size = std::max(float(std::min(Width(), Height())) / 3, float(Metrics().ScaleInt(kSmallestTriangle)));
    const TPoint last = FBar.Oriented(TPoint{Width() - 1, Height() - 1});
    const float fromTipSide = float(Round(0.95 * last.X / 2)) - level * Metrics().LineThickF();
    const float along = Tag() % 2 == 0 ? fromTipSide : float(last.X) - fromTipSide;
    const float across = float(last.Y) / 2;
    const TPointF center =
        (FBar.IsVertical() ? TPointF{across, along} : TPointF{along, across}) + ToPointF(PressOffset());

    // A weight of 0 selects the filled glyph. Otherwise size 6 gives 0.9, raised to 1.1, which
    // grows to 1.375 at full hover.
    float weight = Style() == FS_VutFlat2 ? 0 : std::max(1.1f, size * 0.15f) * (1 + 0.25f * level);
    if (Down() && !Options().Has(tbShowPressed)) weight *= 1.25f;
    const auto draw = [&](float drop, TPixelColor color) {
        DrawArrowGlyph(dib, center.X, center.Y + drop, size, 1, weight, kArrowAngles[Tag()], color,
                       TArrowGlyphFlags().With(agOutlined, weight > 0));
    };
    // A faint white copy one pixel lower, which fades out as the hover level rises. It is drawn
    // first so that the arrow covers it.
    if (Style() == FS_Sober && Metrics().LineThick() > 1) draw(1, MakePixel(255, 255, 255, 64 - Round(level * 64)));
    draw(0, OpaquePixel(FBar.GetArrowColor(level)));
}

// The knob

TQuickScrollerHandle::TQuickScrollerHandle(TComponent* bar) : TQuickBtn(bar), FBar(static_cast<TQuickScroller&>(*bar)) {
    SetTag(spKnob);
    // The bar takes the capture itself in StartDrag, so the knob must not take it as well.
    SetControlStyle(csCaptureMouse, false);
}

TRect TQuickScrollerHandle::Extent() const { return FBar.Oriented(ControlSizeRect(*this)); }

// The reach is added along the bar only, then the rectangle is turned back to screen axes. A knob
// without a selection gets no extra reach.
void TQuickScrollerHandle::UpdateHotRect() {
    const int reach = Metrics().ScaleInt(InputDeviceType() == idtTouch ? kFingerZone : kEdgeReach);
    FHotRect = FBar.Oriented(Extent().Inflated(FBar.Options().Has(nbCanSelect) ? reach : 0, 0));
}

// Each edge takes a third of the knob, from 1 pixel up to the scaled limit. At scale 1 with a
// mouse, a knob of 12 has edges of 4, leaving pixels 4 to 7 as body, and one of 30 has edges of 7.
// The end is tested first, so a knob one pixel long can still be stretched at its end. Points
// beyond the knob, which the hot rectangle lets in, count as the nearer edge.
TKnobZone TQuickScrollerHandle::HitZone(TPoint point, TShiftState shift) const {
    if (!FBar.Options().Has(nbCanSelect)) return TKnobZone::Body;
    const int length = Extent().Width(), pixel = FBar.Oriented(point).X;
    const int edge = std::clamp(length / 3, 1, Metrics().ScaleInt(shift.Has(ssTouch) ? kFingerZone : kEdgeZone));
    if (pixel >= length - edge) return TKnobZone::EndEdge;
    return pixel < edge ? TKnobZone::StartEdge : TKnobZone::Body;
}

void TQuickScrollerHandle::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    FBar.PressKnob(button, shift, {x, y});
}

void TQuickScrollerHandle::MouseMove(TShiftState shift, int x, int y) {
    switch (HitZone({x, y}, shift)) {
        case TKnobZone::StartEdge: return SetCursor(FBar.IsVertical() ? crStepUp : crStepLeft);
        case TKnobZone::EndEdge: return SetCursor(FBar.IsVertical() ? crStepDown : crStepRight);
        default: return SetCursor(crDefault);
    }
}

void TQuickScrollerHandle::Paint() {
    if (FBar.PaintsByEvent(nbPaint_Handle)) {
        return FBar.OnPaintKnob(&FBar, Canvas(), ControlSizeRect(*this), spKnob, Down());
    }
    TDIB* dib = CanvasDIB();
    if (!dib) return;
    if (Style() == FS_VectorTransparent && Caption().empty()) return PaintPill(*dib);
    TQuickBtn::Paint();
    // The grip is left out where it would run into a caption.
    if (FBar.Options().Has(nbNoGrip) || !Caption().empty()) return;
    Style() == FS_VutFlat2 ? PaintGripLines(*dib) : PaintGripBars(*dib);
}

void TQuickScrollerHandle::PaintPill(TDIB& dib) const {
    const auto thickness = float(Extent().Height());
    const float scale = Metrics().Scale();
    TBtnFrameInfo shape = FillFrameInfo(ControlSizeRect(*this));
    if (FBar.Options().Has(nbPages)) {
        // For a thickness of 18 at scale 1 this insets by 9 - 6 + 3 = 6 on every side.
        shape.Rect = shape.Rect.Inflated(-(thickness / 2 - thickness / 3 + float(Metrics().ScaleInt(3))));
        ::SetAllCorners(shape.Corners, BC_Rounded_Full);
    } else {
        const float share = 0.41f * thickness;
        // At scale 1, a thickness of 17 insets by 6.97 and one of 10 by 3.75, which keeps 2.5
        // pixels. A thickness below about 4.9 insets by 2, so at 4 nothing is left and the test
        // below ends the painting.
        const float inset = share < 2 * scale ? 2 * scale : std::min(share, (thickness - 2.5f * scale) / 2);
        shape.Rect = FBar.IsVertical() ? shape.Rect.Inflated(-inset, 0) : shape.Rect.Inflated(0, -inset);
        ::SetAllCorners(shape.Corners, FBar.IsVertical() ? BC_Drop_V : BC_Drop_H);
    }
    if (shape.Rect.IsEmpty()) return;
    AddFrameShapePath(shape, dib);
    AggRenderer& renderer = dib.GetVectorRenderer();
    renderer.SetFillColor(WithAlpha(FBar.GetArrowColor(FXLevel()), 255));
    renderer.FillPath(TPathPaint::Fill);
}

void TQuickScrollerHandle::PaintGripLines(TDIB& dib) const {
    constexpr int kMargin = 4, kPitch = 3;
    const int length = Extent().Width(), thickness = Extent().Height();
    const int shift = Down(), narrowing = FBar.IsVertical();
    const auto drawLine = [&](int along, int from, int to, TColor color) {
        dib.FillRectAlpha(FBar.Oriented(TRect{along, from, along + 1, to}), OpaquePixel(color));
    };
    // A raised knob of length 17 gets dark lines at 4, 7 and 10, with a light one right after
    // each. A pressed knob moves the dark lines by one pixel and drops the light ones.
    for (int along = kMargin + shift; along < length - kMargin; along += kPitch) {
        drawLine(along, shift + 2 + narrowing, thickness + shift - 3 - narrowing, FBar.FColorShades.Dark);
        if (!Down()) drawLine(along + 1, 3, thickness - 2 - narrowing, FBar.FColorShades.Light);
    }
}

void TQuickScrollerHandle::PaintGripBars(TDIB& dib) const {
    const auto scaled = [this](int size) { return float(Metrics().ScaleInt(float(size))); };
    const TRectF face = ToRectF(Extent().Inflated(-Metrics().LineThin()));
    // The bars show only under hover, and fade in with the length of the face: at scale 1 nothing
    // at 14 pixels, half at 16, full from 18 on.
    const int opacity = Round(FXLevel() * std::min(1.0f, (face.Width() - scaled(14)) / scaled(4)) * kFullLevel);
    if (opacity <= 0) return;

    const int lightening = Style() == FS_SoberLight ? (Down() ? 125 : 60) : (Down() ? -80 : 55);
    const TPixelColor color = OpaquePixel(ShadeByLuminance(ColorToRGB(Color()), lightening));
    const float width = scaled(2);
    // A selection has its bars near the ends, where it can be stretched. Otherwise they stand
    // around the middle, with a gap of two thick lines between them.
    const float fromEnd =
        FBar.Options().Has(nbCanSelect) ? scaled(3) : face.Width() / 2 - width - Metrics().LineThickF();
    const TRectF span = face.Inflated(-fromEnd, -std::max(float(Round(face.Height() / 3)), scaled(3)));
    for (const float start : {span.Left, span.Right - width}) {
        dib.FillRectF(FBar.IsVertical() ? TRectF{span.Top, start, span.Bottom, start + width}
                                        : TRectF{start, span.Top, start + width, span.Bottom},
                      color, opacity);
    }
}
