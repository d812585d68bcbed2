// The pointer of a knob, on its cap or on the ring of the gear around the cap.
#include <algorithm>
#include <cmath>

#include "controls/knob/knob_scene.h"

namespace {

/// The pointer being painted, and the stretch of its radius that it may use.
struct TPointer {
    TKnobScene& Scene;
    // PaintPointer raises `To` to at least `From`, so the span is not negative.
    float From, To;

    float Span() const { return To - From; }
    /// The radius `share` of the way along.
    float Along(float share) const { return From + Span() * share; }
    TPointF At(float radius) const { return Scene.At(Scene.PointerAngle, radius); }
    // Multiplied with a line's own opacity: a line of 0.75 on a disabled knob ends up at 0.25.
    float Opacity() const { return Scene.LooksDisabled ? 1.0f / 3 : 1; }

    /// What is carved into a cap does not take on its pressed colour.
    TColor SurfaceColor() const { return Scene.PointsOnCap() ? Opaque(Scene.Knob.CapColor()) : Scene.LitCapColor(); }

    void Dot(float distance, float radius, float glowRadius) const {
        const TPointF center = At(distance);
        if (Scene.Style.PointerStyle == VWP_GlowDot) {
            // The room for the glow is claimed even while the knob is disabled and shows none, so
            // the covered area does not depend on that state. The glow goes first because the dot
            // must lie on top of it.
            Scene.Cover(distance + glowRadius);
            if (!Scene.LooksDisabled) Scene.Glow(center, glowRadius, Scene.Fill);
        }
        Scene.Dot(center, radius, Scene.Fill, Opacity());
    }

    void Line(float from, float to, float halfWidth, uint32_t insets, float opacity = 1) const {
        const bool likeGear = Scene.Has(vwPointerWithGearColor);
        Scene.Spoke(Scene.PointerAngle, from, to, halfWidth, likeGear ? Opaque(Scene.Knob.GearColor()) : Scene.Fill,
                    insets, opacity * Opacity());
    }

    /// With the renderer's line width and cap.
    void ShadedLine(float from, float to, const TShade& shade, TColor color) const {
        // The gradient runs between the same two points as the line, so the shade starts and ends
        // with it.
        Scene.Renderer.SetLinearGradient(At(from), At(to), TPaintSlot::Line);
        Scene.SetShade(shade, color, TPaintSlot::Line);
        Scene.Renderer.DrawLine(At(from), At(to));
    }

    // The hole widens with the light: for a span of 40 from 5.6 at level 0 to about 7.9 at level
    // 1.
    float HoleRadius() const { return 0.14f * Span() * std::exp2(Scene.Level / 2); }

    void Hole(float distance) const {
        const TPointF center = At(distance);
        const float radius = HoleRadius();
        Scene.Renderer.NoLine();
        // The centre lies a third of the radius below the hole's, so the gradient ends exactly at
        // the hole's upper edge, while the lower edge is halfway along it. That makes the hole
        // look sunk under light from above.
        Scene.Renderer.SetRadialGradient(center.X, center.Y + radius / 3, radius * 4 / 3, TPaintSlot::Fill);
        Scene.SetShade({16, -32, {}, rfEaseOut}, SurfaceColor());
        Scene.Renderer.DrawEllipse(center.X, center.Y, radius, radius);
    }
};

float HalfWidthOnCap(const TPointer& pointer) {
    const float thick = pointer.Scene.Thick;
    // A tenth of the span, held close to `Thick`: with a `Thick` of 3 the result stays between 2.5
    // and 3.5.
    return std::clamp(0.1f * pointer.Span(), thick * 5 / 6, thick * 7 / 6);
}

void DotOnCap(const TPointer& pointer) {
    const float thick = pointer.Scene.Thick, radius = std::clamp(pointer.Span() / 16, thick, 3 * thick);
    // With a span of 48 and a `Thick` of 1 the radius is 3 and the centre lies at 42.3. A larger
    // dot moves inwards, so its outer edge stays inside the cap.
    pointer.Dot(0.975f * pointer.Span() - 1.5f * thick - radius, radius + kFringe, 4 * radius + kFringe);
}

/// `from` and `to` are shares of the span.
void LineOnCap(const TPointer& pointer, float from, float to, uint32_t insets) {
    const TKnobStyle& style = pointer.Scene.Style;
    const float inner = pointer.Along(from), outer = pointer.Along(to), halfWidth = HalfWidthOnCap(pointer) + kFringe;
    if (style.CapStyle == VWC_SoftBumpDbl) {
        // This cap gets a shorter, broader and fainter line. With `From` at 0 a short line begins
        // at about 0.74 of the span instead of a third, while a long one still begins at the
        // centre.
        pointer.Line(inner / 0.45f, outer * style.CapSize * 0.96f, 1.1f * halfWidth, 0, 0.75f);
    } else {
        pointer.Line(inner, outer, halfWidth, insets);
    }
}

void CarvedLine(const TPointer& pointer) {
    AggRenderer& renderer = pointer.Scene.Renderer;
    renderer.SetLineWidth(2 * HalfWidthOnCap(pointer));
    renderer.SetLineCap(TLineCap::Square);
    pointer.ShadedLine(pointer.From, pointer.To - 2.5f * pointer.Scene.Thick, {-64, 4, {1}}, pointer.SurfaceColor());
    // The renderer is shared with the other painters, so the round cap is put back after use.
    renderer.SetLineCap(TLineCap::Round);
}

/// A raised bar that catches the light at its inner end and falls off at its outer one.
void RaisedBar(const TPointer& pointer) {
    const TVectorWheel& knob = pointer.Scene.Knob;
    AggRenderer& renderer = pointer.Scene.Renderer;
    const TColor color = Opaque(knob.FillColor());
    // The bar is drawn in three pieces that meet at these two radii. If `From` is 0, the inner
    // piece has no length and the flat one starts at the centre.
    const float flatFrom = 0.6f * pointer.From, flatTo = 0.85f * pointer.To;
    renderer.SetLineWidth(knob.Width() / 19.0);
    renderer.SetLineCap(TLineCap::Square);
    pointer.ShadedLine(0.5f * pointer.From, flatFrom, {64, 128, {1}}, color);
    // ShadedLine leaves a gradient set for lines, so the flat piece needs its colour set between
    // the two shaded ones.
    renderer.SetLineColor(ColorAdd(color, 16));
    renderer.DrawLine(pointer.At(flatFrom), pointer.At(flatTo));
    pointer.ShadedLine(flatTo, 0.95f * pointer.To, {4, -22, {1}}, color);
    renderer.SetLineCap(TLineCap::Round);
}

void PaintOnCap(const TPointer& pointer) {
    switch (pointer.Scene.Style.PointerStyle) {
        case VWP_Dot:
        case VWP_GlowDot: return DotOnCap(pointer);
        case VWP_ShortLine: return LineOnCap(pointer, 1.0f / 3, 23.0f / 24, kInsetLineEnds);
        case VWP_LongLine: return LineOnCap(pointer, 0, 1, kInsetLineEnds);
        case VWP_LongestLine: return LineOnCap(pointer, 0, 1, kInsetLineEnd);
        case VWP_BevelledLine: return CarvedLine(pointer);
        // The hole's own radius is taken off first, so its centre moves inwards as it grows. For a
        // span of 40 from the centre, the outer edge stays near 37.5 at both level 0 and level 1.
        case VWP_Hole: return pointer.Hole(pointer.From + 0.925f * (pointer.Span() - pointer.HoleRadius()));
        case VWP_LongLineDorna: return RaisedBar(pointer);
        default: return;
    }
}

void DotOnGear(const TPointer& pointer) {
    const float thick = pointer.Scene.Thick, radius = std::clamp(0.2f * pointer.Span(), thick, 1.5f * thick) + kFringe;
    pointer.Dot(pointer.Along(pointer.Scene.Style.GearStyle == VWG_Smooth ? 0.6f : 0.5f), radius, 4 * radius);
}

void PaintOnGear(const TPointer& pointer) {
    // Takes shares of the span and a half width in multiples of `Thick`.
    const auto line = [&](float from, float to, float halfWidth) {
        pointer.Line(pointer.Along(from), pointer.Along(to), halfWidth * pointer.Scene.Thick + kFringe, kInsetLineEnds);
    };
    switch (pointer.Scene.Style.PointerStyle) {
        case VWP_Dot:
        case VWP_GlowDot: return DotOnGear(pointer);
        case VWP_ShortLine: return line(0.35f, 0.75f, 1);
        case VWP_LongLine: return line(0, 1, 1);
        case VWP_LongLineDorna: return line(0, 1, 3);
        case VWP_Hole: return pointer.Hole(pointer.Along(0.5f));
        default: return;
    }
}

}  // namespace

void PaintPointer(TKnobScene& scene, const TKnobFace& face) {
    // If the stretch came out reversed it shrinks to nothing at `From`, which keeps the shares and
    // widths above from turning negative.
    const TPointer pointer{scene, face.PointerFrom, std::max(face.PointerTo, face.PointerFrom)};
    scene.PointsOnCap() ? PaintOnCap(pointer) : PaintOnGear(pointer);
}
