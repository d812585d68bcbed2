/*
 * Draws the slider's rail and the filled stretch on it, in a style picked from a table by the
 * look's rail style. For a horizontal slider PaintRail turns the renderer, so that the painters
 * can draw in the upright frame, and ends the turn afterwards. The painters lay the fill over the
 * rail and leave its rectangle and cap in the scene. The carved style also narrows the ruler's
 * band and changes the mark colour, so the rail has to be painted before the marks.
 */
#include "controls/slider/rails.h"

#include <algorithm>
#include <array>

namespace {

/// In thick lines.
constexpr float kDeepestLineCap = 4;
constexpr float kCarvedCap = 2;
constexpr int kCarvedRailShade = 120;
/// How far a rounded gauge reaches past the travel, as a share of the handle's height.
constexpr double kGaugeOverrun = 0.15;

/// A bar whose ends bulge: `cap` is how far out the control points of their curves lie.
void FillCappedBar(const TSliderScene& scene, const TRectF& bar, float cap, TColor color) {
    AggRenderer& renderer = scene.Renderer;
    const float middle = bar.Center().X;
    renderer.BeginPath();
    renderer.MoveTo(bar.Left, bar.Top);
    // A quadratic curve gets halfway to its control point, so a cap of 4 makes the end bulge by 2.
    renderer.QuadTo(middle, bar.Top - cap, bar.Right, bar.Top);
    renderer.LineTo(bar.Right, bar.Bottom);
    renderer.QuadTo(middle, bar.Bottom + cap, bar.Left, bar.Bottom);
    renderer.SetFillColor(color);
    scene.CloseAndFill();
}

void FillRounded(const TSliderScene& scene, const TRectF& rect, float radius, TColor color) {
    scene.Renderer.SetFillColor(color);
    scene.Renderer.DrawRoundedRect(rect.Left, rect.Top, rect.Right, rect.Bottom, radius);
}

// Records the shape that it draws; as long as this is not called, the scene's `Fill` stays empty.
void PaintFill(TSliderScene& scene, TSliderSpan span, float cap, TColor color) {
    scene.Fill = {{scene.Rail.Left, span.From, scene.Rail.Right, span.To}, cap};
    FillCappedBar(scene, scene.Fill->Rect, cap, color);
}

void PaintPlainFill(TSliderScene& scene, float cap) {
    const TParams_VectorSlider& params = scene.Params;
    if (scene.Has(vwFillRail)) PaintFill(scene, {params.FillFrom, params.FillTo}, cap, params.FillColor);
}

void PaintAdjustableFill(TSliderScene& scene, float cap) {
    TSliderSpan span{scene.Params.FillFrom, scene.Params.FillTo};
    TColor color = scene.Params.FillColor;
    if (scene.Slider.OnAdjustFilling) {
        TColor pressedColor = scene.Look.FillPressedColor;
        // The handler gets whole pixels, so its presence alone can move the fill: a stretch from
        // 10.5 then starts at 10.
        TRect rect{Trunc(scene.Rail.Left), Trunc(span.From), Trunc(scene.Rail.Right), Trunc(span.To)};
        scene.Slider.OnAdjustFilling(&scene.Slider, color, pressedColor, rect);
        span = {float(rect.Top), float(rect.Bottom)};
    }
    // Without this test the two bulging ends of an empty stretch would still show.
    if (span.From != span.To) PaintFill(scene, span, cap, color);
}

struct TRailLook {
    void (*Paint)(TSliderScene&, const TRailLook&) = nullptr;
    /// Of a gauge: its outline against the rail's shade, and its inside against the rail's colour, in 256ths.
    int OutlineShade = 0;
    int InsideShade = 0;
    bool RoundEnds = false;
};

void PaintLine(TSliderScene& scene, const TRailLook&) {
    // With a thick line of 1, a rail 2 wide gets a cap of 1, and one 20 wide gets 4 instead of 10.
    const float cap = std::min(float(Round(scene.Rail.Width() / 2)), kDeepestLineCap * scene.Thick);
    FillCappedBar(scene, scene.Rail, cap, scene.Dark);
    if (scene.Has(vwFillRail)) PaintAdjustableFill(scene, cap);
}

void PaintCarved(TSliderScene& scene, const TRailLook&) {
    const TSliderLayout& layout = scene.Layout;
    const float cap = kCarvedCap * scene.Thick;
    const TColor railColor = ShadeByLuminance(scene.Dark, kCarvedRailShade);
    // The well covers the whole frame, so it has to come before the rail and the fill.
    FillRounded(scene, ToRectF({0, 0, layout.Breadth, layout.Length}), layout.WellMargin, scene.Dark);
    FillCappedBar(scene, scene.Rail, cap, railColor);
    PaintPlainFill(scene, cap);

    // The marks lie in the well, where their usual shade would not show.
    scene.RulerBand = scene.RulerBand.Inflated(-kWellInset * scene.Thick);
    scene.MarkColor = railColor;
}

void PaintGauge(TSliderScene& scene, const TRailLook& look) {
    const TRectF body = scene.Rail.Inflated(scene.Thick * scene.Look.RailOutline);
    const TColor outline = ShadeByLuminance(scene.Dark, look.OutlineShade);
    if (look.RoundEnds) {
        const float overrun = Round(kGaugeOverrun * scene.Slider.ShownHandleRect().Height());
        // The radius is half the breadth, which makes the ends half circles. A handle 40 high
        // gives an overrun of 6, which wins over the 1 from a rail 2 wide.
        FillRounded(scene, body.Inflated(0, std::max(overrun, scene.Rail.Width() / 2)), body.Width() / 2, outline);
    } else {
        FillCappedBar(scene, body, scene.Thick, outline);
    }
    // A rail of no width shows just its outline, and no fill is drawn or recorded.
    if (scene.Rail.Width() <= 0) return;
    FillCappedBar(scene, scene.Rail, scene.Thick, ShadeByLuminance(scene.RailColor, look.InsideShade));
    PaintPlainFill(scene, scene.Thick);
}

// The rail style is the index, so the rows must keep the order of the enumerators.
constexpr std::array<TRailLook, VSR_GaugeDarkCenterAlt + 1> kRails{{
    {},                          // None
    {PaintLine},                 // Line
    {PaintGauge, 0, -32, true},  // Gauge
    {PaintGauge, 0, -32},        // AltGauge
    {PaintCarved},               // Carved
    {PaintGauge, 0, -255},       // GaugeDarkCenter
    {PaintGauge, -160, -170},    // GaugeDarkCenterAlt
}};

}  // namespace

void PaintRail(TSliderScene& scene) {
    const TRailLook& look = kRails[scene.Look.RailStyle];
    if (!look.Paint) return;

    const float length = scene.Layout.Length;
    if (scene.Layout.Horizontal) scene.DIB.VectorRotateAt(0, length, kHalfTurn / 2, 0, -length);
    look.Paint(scene, look);
    // Later layers expect the control's own coordinates, so the turn must not outlast the painter.
    if (scene.Layout.Horizontal) scene.DIB.SyncVectorOrigin();
}
