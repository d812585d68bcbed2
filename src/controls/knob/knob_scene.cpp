/*
 * Gathers what one painting of a knob needs, and turns angles and radii around its centre into
 * calls on the bitmap and the renderer. The constructor settles the centre, the fill colour and
 * the pointer's angle. The layers then draw with these values and widen `Reach` through `Cover`,
 * so that it holds the whole painting at the end.
 */
#include "controls/knob/knob_scene.h"

#include <algorithm>
#include <cmath>

#include "graphics/pixel_mode_scope.h"
#include "numeric/rounding.h"

namespace {

constexpr float kGlowOpacity = 0.5f;
constexpr float kGlowHardness = 16;

// The handler may overwrite the colour in `params`, so it is read back only after the event.
TColor AdjustedFillColor(TVectorWheel& knob, TColor color) {
    TParams_VectorWheel params{color};
    knob.OnAdjustParams.Fire(&knob, params);
    return params.FillColor;
}

}  // namespace

// `Center` is built from `Radius`, which must therefore stay declared before it. A knob of 200 by
// 100 gets radius 50 and centre (100, 50): spare width falls on both sides, spare height below.
TKnobScene::TKnobScene(TVectorWheel& knob, TDIB& dib, float level)
    : TWheelScene(knob, dib, level),
      Knob(knob),
      Style(knob.Style()),
      Radius(float(std::min(knob.Width(), knob.Height())) / 2),
      Center{float(knob.Width()) / 2, Radius},
      Fill(AdjustedFillColor(knob, LitFillColor(knob.FillColor(), knob.FillPressedColor()))),
      PointerAngle(Style.AngleAt(float(knob.DisplayPosition()))),
      Reach(ControlSizeRect(knob)) {}

// Y is subtracted because rows count downwards while angles turn counter-clockwise.
TPointF TKnobScene::At(float angle, float radius) const {
    return {Center.X + radius * std::cos(angle), Center.Y - radius * std::sin(angle)};
}

// Rounds outwards, so that a partly covered pixel counts, and can only widen `Reach`.
void TKnobScene::Cover(const TRectF& rect) {
    Reach = Reach.Union(
        {TolerantFloor(rect.Left), TolerantFloor(rect.Top), TolerantCeil(rect.Right), TolerantCeil(rect.Bottom)});
}

void TKnobScene::Cover(float radius, float below) {
    Cover({Center.X - radius, Center.Y - radius, Center.X + radius, Center.Y + std::max(radius, below)});
}

void TKnobScene::SoftDisc(float radius, TColor color, float opacity) const {
    const TPointF center = OnPixels(Center);
    DIB.FillSoftRing(center.X, center.Y, 0, radius, SwapRedBlue(color), opacity, true);
}

void TKnobScene::Glow(TPointF center, float radius, TColor color) const {
    // Light adds to what is already drawn, but only until this scope ends.
    const TPixelModeScope adding(DIB, pmAdd);
    center = OnPixels(center);
    DIB.FillGlowRing(center.X, center.Y, 0, radius, SwapRedBlue(color), kGlowOpacity, kGlowHardness);
}

void TKnobScene::Spoke(float angle, float from, float to, float halfWidth, TColor color, uint32_t insets,
                       float opacity) const {
    const TPointF center = OnPixels(Center);
    const float dx = std::cos(angle), dy = -std::sin(angle);
    DIB.DrawThickLineAA(center.X + from * dx, center.Y + from * dy, center.X + to * dx, center.Y + to * dy, halfWidth,
                        SwapRedBlue(color), insets, opacity);
}

// A full circle from 0 to -2π would start and end on one point; going through -π makes it two half
// circles.
void TKnobScene::BeginArc(float from, float to, float radius) const {
    Renderer.BeginPath();
    Renderer.MoveTo(At(from, radius));
    // Ends that nearly meet would leave the centre of a single arc to rounding errors.
    if (std::abs(to - from) > kHalfTurn) Renderer.ArcTo(radius, false, from > to, At((from + to) / 2, radius));
    Renderer.ArcTo(radius, false, from > to, At(to, radius));
}

void TKnobScene::AddCircle(float radius, TPathDirection direction) const {
    Renderer.Ellipse(Center.X, Center.Y, radius, radius, direction);
}

void TKnobScene::BeginCircle(float radius) const {
    Renderer.BeginPath();
    AddCircle(radius);
}

// `Linear(-1, 1)` on a radius of 50 around Y = 50 runs from 0 to 100.
void TKnobScene::SetSpread(const TSpread& spread, float radius, TPaintSlot slot) const {
    const float start = Center.Y + spread.Start * radius, length = spread.Length * radius;
    if (spread.IsRadial) {
        Renderer.SetRadialGradient(Center.X, start, length, 0, spread.Aspect, slot);
    } else {
        Renderer.SetLinearGradient(Center.X, start, Center.X, start + length, slot);
    }
}
