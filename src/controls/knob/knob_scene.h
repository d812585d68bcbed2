// One painting of a knob: the values that its layers share, and the polar vocabulary that they draw with. Angles are
// those of `TKnobStyle`, radii are pixels from the knob's centre, and colours are colour values.
#pragma once

#include <numbers>

#include "controls/knob/vector_wheel.h"
#include "controls/wheel/wheel_scene.h"

/// How far a ring's inner radius goes under what is drawn inside it, so that no background shows at the seam.
inline constexpr float kUnderlap = std::numbers::sqrt2_v<float> / 2 - kFringe;

/// Where a gradient lies on a round shape, in radii of that shape and counted downwards from its centre.
struct TSpread {
    bool IsRadial;
    float Start;
    float Length;
    float Aspect;

    static constexpr TSpread Linear(float from, float to) { return {false, from, to - from, 1}; }
    static constexpr TSpread Radial(float center, float radius, float aspect = 1) {
        return {true, center, radius, aspect};
    }
};

struct TKnobScene : TWheelScene {
    /// Raises the knob's `OnAdjustParams`.
    TKnobScene(TVectorWheel& knob, TDIB& dib, float level);

    TVectorWheel& Knob;
    const TKnobStyle& Style;

    const float Radius;
    const TPointF Center;
    const TColor Fill;

    float PointerAngle;
    /// The knob's bounds, widened by each layer that draws past them.
    TRect Reach;

    bool HasGear() const { return Style.GearStyle != VWG_None; }
    bool PointsOnCap() const { return !HasGear() || Has(vwPointerOnCap); }
    /// Quarter turns counter-clockwise from straight up.
    float PointerTurn() const { return PointerAngle * 2 / kHalfTurn - 1; }
    /// Opaque, and as lit as the knob.
    TColor LitCapColor() const { return LitPartColor(Knob.CapColor(), Knob.CapPressedColor()); }
    /// Of ticks and pause marks.
    TColor MarkColor(bool lit) const { return lit && !LooksDisabled ? Fill : Dark; }
    float MarkHalfWidth() const { return 0.75f * Metrics.LineScaleHalf(); }
    /// With the pixel over which a tick fades.
    float TickHalfWidth() const { return MarkHalfWidth() + kFringe; }
    TPointF At(float angle, float radius) const;
    /// These make `Reach` hold a rectangle; or a circle around the centre, and `below` pixels under the centre.
    void Cover(const TRectF& rect);
    void Cover(float radius, float below = 0);

    // The bitmap's own shapes. They follow its pixel mode.

    void Ring(float inner, float outer, TColor color, float opacity = 1) const {
        RingAt(Center, inner, outer, color, opacity);
    }
    void Disc(float radius, TColor color) const { Ring(0, radius, color); }
    void SoftDisc(float radius, TColor color, float opacity) const;
    void Glow(TPointF center, float radius, TColor color) const;
    void Spoke(float angle, float from, float to, float halfWidth, TColor color, uint32_t insets = 0,
               float opacity = 1) const;

    // The renderer's

    /// Begins a path with an arc around the centre, clockwise when the angle falls.
    void BeginArc(float from, float to, float radius) const;
    void AddCircle(float radius, TPathDirection direction = TPathDirection::CounterClockwise) const;
    void BeginCircle(float radius) const;
    void SetSpread(const TSpread& spread, float radius, TPaintSlot slot = TPaintSlot::Fill) const;
};

/// The middle of a knob, as its gear leaves it to the cap and the pointer. All are radii.
struct TKnobFace {
    float Cap = 0;
    float NominalCap = 0;  ///< not rounded, and at rest
    float EdgeInner = 0;   ///< the dark ring around the cap
    float EdgeOuter = 0;
    float PointerFrom = 0;
    float PointerTo = 0;
};

/// The width of the lit rim of a raised cap.
float CapRimWidth(const TKnobScene& scene);

// The layers, from the bottom up.

void PaintPauseMarks(TKnobScene& scene);
/// Answers the radius that it leaves to the gear.
float PaintRail(TKnobScene& scene);
TKnobFace PaintGear(TKnobScene& scene, float radius);
/// Fills the path that the renderer holds with the gear's texture, for a body of that radius.
void FillGearFace(const TKnobScene& scene, float radius);
/// Some caps shorten the pointer.
void PaintCap(TKnobScene& scene, TKnobFace& face);
void PaintPointer(TKnobScene& scene, const TKnobFace& face);
