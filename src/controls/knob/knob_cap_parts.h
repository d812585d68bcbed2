// What the painters of a knob's caps share: the cap being painted, its shadings and its sheens.
#pragma once

#include <algorithm>

#include "controls/knob/knob_scene.h"
#include "graphics/pixel_mode_scope.h"
#include "numeric/rounding.h"

namespace knob_cap {

struct TShading {
    TSpread Spread;
    TShade Shade;
};

struct TBump {
    TShading Disc, Rim;
};

/// The light on turned metal.
struct TSheen {
    TByLevel Opacity;
    int Rays;
    TArcFlags Flags;
    TByLevel Angle{};
    TByLevel Bias{};
    TByLevel GrooveDepth{0.2f};
    /// Brushed metal keeps its grooves apart on thick lines; other sheens have one groove every two pixels.
    bool WidensGrooves = false;
};

inline constexpr TSpread kFromTop = TSpread::Radial(-1, 2);
inline constexpr TSpread kUpperHalf = TSpread::Linear(-1, 0);
inline constexpr TSpread kTopToBottom = TSpread::Linear(-1, 1);
constexpr TSpread WideFromTop(float aspect) { return TSpread::Radial(-1, 2, aspect); }

inline constexpr TShading kSoftDisc{kFromTop, {24, -28, {0.05f}}};
inline constexpr TShading kSoftRim{kUpperHalf, {52, -12}};
inline constexpr TShading kSoftRimWithoutGear{kUpperHalf, {60, -8}};
inline constexpr TShading kInsetDisc{WideFromTop(1.3f), {24, -28}};
inline constexpr TShading kChromeDisc{kFromTop, {20, -32}};
inline constexpr TShading kChromeRim{kUpperHalf, {56, -12}};
constexpr TShading Bevel(float top, float bottom) { return {kTopToBottom, {top, bottom, {-0.5f}, {}, true}}; }

/// The cap being painted.
struct TCap {
    const TKnobScene& Scene;
    TKnobFace& Face;
    const TColor Color = Scene.LitCapColor();
    const float RimWidth = CapRimWidth(Scene);
    /// The radius of a bump's disc, and that of its rim or of a flat top.
    const float Inner = Face.EdgeInner - RimWidth / 2;
    const float Outer = Face.EdgeInner + RimWidth / 2;

    void Shade(const TShading& shading, TColor color, TPaintSlot slot) const {
        Scene.SetSpread(shading.Spread, Face.Cap, slot);
        Scene.SetShade(shading.Shade, color, slot);
    }

    void Shade(const TBump& bump, TColor color) const {
        Shade(bump.Disc, color, TPaintSlot::Fill);
        Shade(bump.Rim, color, TPaintSlot::Line);
    }

    void FillBump(float radius, float rimWidth) const {
        if (radius > 0) Scene.DIB.FillVectorDiscRim(Scene.Center.X, Scene.Center.Y, radius, rimWidth);
    }

    void Bump(const TBump& bump, float growth = 0) const {
        Shade(bump, Color);
        FillBump(Inner + growth, RimWidth);
    }

    void FillDisc(float radius) const {
        Scene.BeginCircle(radius);
        Scene.CloseAndFill();
    }

    void Sheen(const TSheen& sheen, float inner, float outer, TColor color) const {
        const float level = Scene.Level;
        const float grooveFrequency = sheen.WidensGrooves ? std::min(1.6f / Scene.Thick, 1.0f) : 1;
        Scene.SheenAt(Scene.Center, inner, outer, color, sheen.Opacity.At(level),
                      {sheen.Rays, sheen.Flags, sheen.Angle.At(level), grooveFrequency, sheen.GrooveDepth.At(level),
                       sheen.Bias.At(level)});
    }

    /// Adds its light to what is there.
    void Shine(const TSheen& sheen, float inner, float outer, TColor color = kOpaqueWhite) const {
        const TPixelModeScope adding(Scene.DIB, pmAdd);
        Sheen(sheen, inner, outer, color);
    }

    /// Levels that suit the cap's brightness.
    int Scaled(float levels) const { return Round(levels * Brightness(Color)); }
    int Lit(TByLevel levels) const { return Round(levels.At(Scene.Level)); }

    void EndPointerAt(float radius) const {
        if (Scene.PointsOnCap()) Face.PointerTo = radius;
    }
};

float GrooveRadius(const TCap& cap);
/// A dark ring just inside the cap's edge.
void Groove(const TCap& cap);

// Metal, light and glass. Each paints over the bump of its style, if it has one.

void BrushedInlay(const TCap& cap);
/// A bump whose dark side takes on the colour that the surroundings throw back.
void TintedPolish(const TCap& cap);
void PlainPolish(const TCap& cap);
void Brushing(const TCap& cap);
void ChamferedSteel(const TCap& cap);
void ChamferedSatin(const TCap& cap);
void FramedSatin(const TCap& cap);
void ColorRing(const TCap& cap);
void LEDRing(const TCap& cap);
void GlowingGroove(const TCap& cap);
void Glass(const TCap& cap);

}  // namespace knob_cap
