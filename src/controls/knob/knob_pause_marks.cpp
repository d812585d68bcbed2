// The marks of a knob's pauses, around its rail.
#include <algorithm>

#include "controls/knob/knob_scene.h"
#include "numeric/rounding.h"

namespace {

/// A mark stands on the radius `Foot` and is `Height` tall.
struct TPauseMark {
    float Angle, Foot, Height;
    TColor Color;
};

void PaintPauseDot(const TKnobScene& scene, const TPauseMark& mark) {
    const float radius = mark.Height / 2;
    // The centre lies half the height above the foot, so that the dot spans the same stretch as
    // the other marks.
    scene.Dot(scene.At(mark.Angle, mark.Foot + radius), radius + kFringe, mark.Color);
}

void PaintPauseArc(const TKnobScene& scene, const TPauseMark& mark) {
    constexpr float kHalfAngle = 0.05f;
    scene.Renderer.SetLineWidth(mark.Height);
    scene.Renderer.SetLineColor(mark.Color);
    // The line is as wide as the mark is tall, so its middle runs at half the height and the
    // stroke covers the mark from foot to top.
    scene.BeginArc(mark.Angle - kHalfAngle, mark.Angle + kHalfAngle, mark.Foot + mark.Height / 2);
    scene.Renderer.FillPath(TPathPaint::Line);
}

void PaintPauseArrow(const TKnobScene& scene, const TPauseMark& mark) {
    constexpr float kHalfAngle = 0.1f;
    scene.Renderer.SetFillColor(mark.Color);
    scene.BeginArc(mark.Angle - kHalfAngle, mark.Angle + kHalfAngle, mark.Foot);
    scene.Renderer.LineTo(scene.At(mark.Angle, mark.Foot + mark.Height));
    scene.CloseAndFill();
}

void PaintPauseTick(const TKnobScene& scene, const TPauseMark& mark) {
    const float inset = scene.MarkHalfWidth();
    scene.Spoke(mark.Angle, mark.Foot + inset, mark.Foot + mark.Height - inset, scene.TickHalfWidth(), mark.Color);
}

// With a null `Paint` no marks are drawn here. VWPS_InRuler is such a style: LitTicks in the rail
// lights a tick for it instead.
struct TPauseLook {
    void (*Paint)(const TKnobScene&, const TPauseMark&) = nullptr;
    float Height = 0;
};

TPauseLook PauseLook(const TKnobScene& scene) {
    const float markWidth = 2 * scene.MarkHalfWidth(), tenth = 0.1f * scene.Radius;
    switch (scene.Style.PauseStepStyle) {
        // With a radius of 60 and a `Thick` of 1, a tenth is 6 and is cut to 5, unless the usual
        // mark width is larger still.
        case VWPS_Dot: return {PaintPauseDot, std::max(markWidth, std::min(tenth, 5 * scene.Thick))};
        case VWPS_Arc: return {PaintPauseArc, markWidth};
        case VWPS_Arrow: return {PaintPauseArrow, tenth};
        case VWPS_Ruler: return {PaintPauseTick, 2 * scene.Thick + scene.TickHalfWidth()};
        default: return {};
    }
}

}  // namespace

void PaintPauseMarks(TKnobScene& scene) {
    const TPauseDisplayMode mode = scene.Knob.PauseDisplayMode();
    if (mode == pdNoMarks) return;
    const TPauseLook look = PauseLook(scene);
    const float clearance = 2 * scene.Thick;
    // This comes before the check of the mode, so the room is kept even in a mode that draws no
    // marks, and showing them later does not change it.
    scene.Reach = scene.Reach.Inflated(TolerantCeil(clearance + look.Height));
    if (mode != pdMarks || !look.Paint) return;

    const float current = scene.Knob.FractionOf(scene.Knob.Value());
    for (const int pause : scene.Knob.Pauses()) {
        // Both positions come from FractionOf, which is why they can be compared exactly below.
        const float position = scene.Knob.FractionOf(pause);
        look.Paint(scene, {scene.Style.AngleAt(position), scene.Radius + clearance, look.Height,
                           scene.MarkColor(position == current)});
    }
}
