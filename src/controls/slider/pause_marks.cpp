#include <algorithm>
#include <array>
#include <numbers>

#include "controls/slider/marks.h"

namespace {

using std::numbers::pi;

/// In design pixels.
constexpr float kBarHeight = 5;
constexpr int kHorseShoeDiameter = 5;
constexpr float kHorseShoeAspect = 1.5f;

/// One mark on one side of the ruler band, in the frame.
struct TMark {
    /// The band's end, and the direction that leads out of the band from there: -1 or 1.
    float Edge;
    float Outwards;
    float Y;
    TColor Color;
    /// In pixels: its own size across, and how far out its outer edge lies.
    float Size;
    float Reach;

    float At(float distance) const { return Edge + Outwards * distance; }
};

/// Unlike the other marks, a dot never leaves the control.
void PaintDot(const TSliderScene& scene, const TMark& mark) {
    const float radius = mark.Size / 2 + kFringe;
    const float x = mark.Outwards < 0 ? std::max(radius, mark.At(mark.Reach + 1 - radius)) : mark.At(-radius);
    scene.Dot(scene.Layout.FrameToScreen(TPointF{x + 0.5f, mark.Y}), radius, mark.Color);
}

void PaintBlock(const TSliderScene& scene, const TMark& mark, float height) {
    const auto [left, right] = std::minmax({mark.At(mark.Reach), mark.At(mark.Reach - mark.Size)});
    const TRectF block{left, mark.Y - height / 2, right, mark.Y + height / 2};
    scene.DIB.FillRectF(scene.Layout.FrameToScreen(block), SwapRedBlue(mark.Color));
}

void PaintBar(const TSliderScene& scene, const TMark& mark) {
    PaintBlock(scene, mark, scene.Metrics.ScaleF(kBarHeight));
}

void PaintTick(const TSliderScene& scene, const TMark& mark) { PaintBlock(scene, mark, scene.Thin); }

/// Open towards the rail.
void PaintHorseShoe(const TSliderScene& scene, const TMark& mark) {
    const float outerRadius = 0.5f * scene.Metrics.ScaleInt(kHorseShoeDiameter);
    const TPointF center = scene.Layout.FrameToScreen(TPointF{mark.At(mark.Reach - outerRadius), mark.Y});
    const float across = outerRadius - scene.Thick / 2, along = kHorseShoeAspect * across;
    const double start = pi + mark.Outwards * pi / 2;

    AggRenderer& renderer = scene.Renderer;
    renderer.NoFill();
    renderer.SetLineColor(mark.Color);
    renderer.SetLineWidth(scene.Thick);
    if (scene.Layout.Horizontal) {
        renderer.DrawArc(center.X, center.Y, along, across, start + pi / 2, pi);
    } else {
        renderer.DrawArc(center.X, center.Y, across, along, start, pi);
    }
    renderer.NoLine();
}

struct TPauseLook {
    void (*Paint)(const TSliderScene&, const TMark&) = nullptr;
    /// In design pixels: its size across, and its distance from the ruler band.
    int Size = 0;
    int Gap = 0;

    int Reach(const TDispMetrics& metrics) const { return metrics.ScaleInt(Size) + metrics.ScaleInt(Gap); }
};

constexpr std::array<TPauseLook, VSPS_HorseShoe + 1> kPauseLooks{{
    {},                      // InRuler
    {},                      // None
    {PaintDot, 3, 1},        // Dot
    {PaintBar, 1, 1},        // Bar
    {PaintTick, 2, 1},       // Ruler
    {PaintHorseShoe, 3, 0},  // HorseShoe
}};

}  // namespace

int PauseMarkReach(TVectorSliderPauseStepStyle style, const TDispMetrics& metrics) {
    return Round(kPauseLooks[style].Reach(metrics) + 0.5);
}

void PaintPauseMarks(const TSliderScene& scene) {
    const TVectorSlider& slider = scene.Slider;
    const TPauseLook& look = kPauseLooks[scene.Look.PauseStepStyle];
    if (!look.Paint) return;

    const float size = scene.Metrics.ScaleInt(look.Size), reach = look.Reach(scene.Metrics);
    for (const int pause : slider.Pauses()) {
        const float fraction = std::clamp(slider.FractionOf(pause), 0.0f, 1.0f);
        const float y = scene.LineCenter(scene.Layout.PositionAt(fraction, scene.Has(vwSnapRuler)));
        const bool isLit = fraction == slider.FractionOf(slider.Value()) && !scene.LooksDisabled;
        const TColor color = isLit ? scene.Params.FillColor : scene.MarkColor;
        if (scene.Look.RulerPan >= 0) look.Paint(scene, {scene.RulerBand.From, -1, y, color, size, reach});
        if (scene.Look.RulerPan <= 0) look.Paint(scene, {scene.RulerBand.To, 1, y, color, size, reach});
    }
}
