// The caps of a knob. Most are a bump, that is a shaded disc in a lit rim, with or without something on top. The light
// comes from above, however the knob is turned.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "controls/knob/knob_scene.h"
#include "graphics/pixel_mode_scope.h"
#include "numeric/rounding.h"

namespace {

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

constexpr TSpread kFromTop = TSpread::Radial(-1, 2);
constexpr TSpread kUpperHalf = TSpread::Linear(-1, 0);
constexpr TSpread kTopToBottom = TSpread::Linear(-1, 1);
constexpr TSpread WideFromTop(float aspect) { return TSpread::Radial(-1, 2, aspect); }

constexpr TShading kSoftDisc{kFromTop, {24, -28, {0.05f}}};
constexpr TShading kSoftRim{kUpperHalf, {52, -12}};
constexpr TShading kSoftRimWithoutGear{kUpperHalf, {60, -8}};
constexpr TShading kInsetDisc{WideFromTop(1.3f), {24, -28}};
constexpr TShading kChromeDisc{kFromTop, {20, -32}};
constexpr TShading kChromeRim{kUpperHalf, {56, -12}};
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

// Plain caps and bumps

float GrooveRadius(const TCap& cap) { return cap.Face.Cap + kFringe - 1.5f * cap.Scene.Thick; }

void Groove(const TCap& cap) { cap.Scene.Ring(GrooveRadius(cap), cap.Face.Cap + kFringe, kOpaqueBlack, 0.5f); }

void Nothing(const TCap& cap) { cap.EndPointerAt(cap.Face.Cap + cap.Scene.Thick * 5 / 6); }

void Flat(const TCap& cap) {
    cap.Scene.Renderer.SetFillColor(cap.Color);
    cap.FillDisc(cap.Outer);
}

void SoftBump(const TCap& cap, const TShading& disc) {
    cap.Bump({disc, cap.Scene.HasGear() ? kSoftRim : kSoftRimWithoutGear});
}

void SoftDome(const TCap& cap) { SoftBump(cap, kSoftDisc); }
void SoftDish(const TCap& cap) { SoftBump(cap, {TSpread::Radial(1, 2, 4.0f / 3), {-28, 24, {0.25f}}}); }

void DoubleBump(const TCap& cap) {
    constexpr float kUpperShare = 0.8f;
    const float radius = cap.Face.EdgeInner + cap.RimWidth / 4, rimWidth = kUpperShare * cap.RimWidth;
    cap.Shade({kSoftDisc, {kUpperHalf, {28, -6}}}, ColorAdd(cap.Color, -16));
    cap.FillBump(radius, rimWidth);
    cap.Shade({{kFromTop, {24, -12, {0.05f}}}, {kUpperHalf, {40, -8}}}, cap.Color);
    cap.FillBump(kUpperShare * radius, rimWidth);
}

void Hollow(const TCap& cap) {
    cap.Scene.SetSpread(WideFromTop(2), cap.Inner);
    cap.Scene.SetShade({-32, -8}, cap.Color);
    cap.Shade({kTopToBottom, {-44, 8}}, cap.Color, TPaintSlot::Line);
    cap.FillBump(cap.Inner, cap.RimWidth);
}

// What turns with the pointer

/// Sets the fill paint for the slope on the pointer's side, which is lighter the more it faces upwards. Answers the
/// radius that the slope reaches.
float PrepareFacet(const TCap& cap, int alpha, float fall) {
    const TKnobScene& scene = cap.Scene;
    const float turn = scene.PointerTurn(), belowLevel = std::abs(turn) - 1;
    const float shadow = belowLevel > 0 ? 1 - (1 - belowLevel) * (1 - belowLevel) : belowLevel;
    const TColor color = WithAlpha(ColorAdd(cap.Color, 32 - cap.Scaled(44 * shadow)), alpha);
    const float direction = (0.5f - turn) * kHalfTurn;
    scene.Renderer.SetLinearGradient(scene.At(direction, -cap.Face.Cap), scene.At(direction, cap.Face.Cap),
                                     TPaintSlot::Fill);
    scene.DIB.SetGradient(color, ColorAdd(color, cap.Scaled(fall)), 0, rfEaseOut, TPaintSlot::Fill);

    const float radius = cap.Face.Cap - scene.Thick;
    if (scene.PointsOnCap()) cap.Face.PointerFrom = 0.31f * radius;
    return radius;
}

void Facet(const TCap& cap) {
    constexpr float kHalfAngle = 1.25f;
    const TKnobScene& scene = cap.Scene;
    scene.BeginArc(scene.PointerAngle - kHalfAngle, scene.PointerAngle + kHalfAngle, PrepareFacet(cap, 0x60, -96));
    scene.CloseAndFill();
}

/// A flat top, cut off along a chord, from which a rounded nose slopes down.
void NoseAndTop(const TCap& cap) {
    constexpr float kHalfAngle = 1;
    const TKnobScene& scene = cap.Scene;
    const float radius = PrepareFacet(cap, 0xFF, -16), top = 0.8f * radius;
    const float from = scene.PointerAngle - kHalfAngle, to = scene.PointerAngle + kHalfAngle;
    scene.Renderer.BeginPath();
    scene.Renderer.MoveTo(scene.At(from, top));
    scene.Renderer.ArcTo(0.69f * radius, false, false, scene.At(to, top));
    scene.CloseAndFill();

    const TColor color = ColorAdd(cap.Color, cap.Scaled(-8));
    scene.SetSpread(TSpread::Radial(0, 1, 1.5f), top);
    scene.DIB.SetGradient(color, ColorAdd(color, cap.Scaled(6)), 0, rfEaseOut, TPaintSlot::Fill);
    scene.BeginArc(to, from + kFullTurn, top);
    scene.CloseAndFill();
}

void GripBar(const TCap& cap) {
    constexpr float kHalfTip = 0.17f, kHalfTail = 0.3f;
    const TKnobScene& scene = cap.Scene;
    AggRenderer& renderer = scene.Renderer;
    const auto corner = [&](float angle) { return scene.At(scene.PointerAngle + angle, cap.Face.EdgeOuter); };
    renderer.SetLineColor(ColorAdd(cap.Color, -48));
    renderer.SetLineWidth(scene.Metrics.ScaleFloor());
    renderer.SetFillColor(cap.Color);
    renderer.BeginPath();
    renderer.MoveTo(corner(kHalfTip));
    for (const float angle : {kHalfTurn - kHalfTail, kHalfTurn + kHalfTail, -kHalfTip}) renderer.LineTo(corner(angle));
    renderer.ClosePath();
    renderer.FillPath(TPathPaint::FillThenLine);
}

// Metal

constexpr TArcFlags kNarrowRays = arcSquared | arcFadeCenter;
constexpr TArcFlags kBroadRays = arcEased | arcFadeCenter;
constexpr TArcFlags kEvenRays = arcLinearTeeth | arcEased;

void BrushedInlay(const TCap& cap) {
    constexpr TSheen kSheen{{0.5f, 0.15f}, 2, kNarrowRays | arcRings, {kHalfTurn / 7}, {}, {0.15f, 0.15f}, true};
    const TKnobScene& scene = cap.Scene;
    const float radius = cap.Outer + kFringe;
    cap.Shade(kChromeDisc, cap.Color, TPaintSlot::Fill);
    cap.FillDisc(cap.Outer);
    const TPixelModeScope adding(scene.DIB, pmAdd);
    cap.Sheen(kSheen, 0, radius, kOpaqueWhite);
    scene.Ring(radius - 1.5f * scene.Thick, radius + 0.1f, kOpaqueWhite, 0.08f + 0.03f * scene.Level);
}

/// A bump whose dark side takes on the colour `reflected`.
void Polished(const TCap& cap, TColor reflected) {
    constexpr TSheen kSheen{{0.25f, 0.05f}, 2, kNarrowRays, {}, {0, -0.2f}};
    const auto shade = [&](const TShading& shading, TPaintSlot slot) {
        cap.Scene.SetSpread(shading.Spread, cap.Face.Cap, slot);
        cap.Scene.DIB.SetGradient(ColorAdd(cap.Color, int(shading.Shade.From)),
                                  ColorAdd(reflected, int(shading.Shade.To)), 0, {}, slot);
    };
    shade(kChromeDisc, TPaintSlot::Fill);
    shade(kChromeRim, TPaintSlot::Line);
    cap.FillBump(cap.Inner, cap.RimWidth);
    cap.Shine(kSheen, 0, cap.Outer + kFringe);
}

void TintedPolish(const TCap& cap) { Polished(cap, cap.Scene.Knob.GearShadeColor()); }
void PlainPolish(const TCap& cap) { Polished(cap, cap.Color); }

void Brushing(const TCap& cap) {
    constexpr TSheen kSheen{{0.4f, 0.05f}, 2,   kNarrowRays | arcEased | arcRings, {kHalfTurn / 4, -0.09f}, {0, -0.1f},
                            {0.2f},        true};
    cap.Shine(kSheen, 0, cap.Outer + kFringe);
}

/// Lays the disc of a cap with a chamfer, and answers the radius at which the chamfer begins.
float ChamferedDisc(const TCap& cap) {
    const float width = std::max(2 * cap.Scene.Thick, 0.06f * cap.Face.NominalCap);
    const float inner = cap.Outer + kFringe - float(Round(width + kFringe));
    cap.Scene.Disc(cap.Outer + kFringe, cap.Color);
    cap.EndPointerAt(inner - kFringe);
    return inner;
}

void ChamferedSteel(const TCap& cap) {
    const float chamfer = ChamferedDisc(cap);
    cap.Shine({{0.2f, 0.04f}, 3, kEvenRays, {}, {0.2f, -0.2f}, {0.1f}, true}, 0, chamfer + cap.Scene.Thick);
    cap.Shine({{0.25f, 0.05f}, 5, arcEased, {}, {0.1f}}, chamfer, cap.Outer + kFringe);
}

void ChamferedSatin(const TCap& cap) {
    const float chamfer = ChamferedDisc(cap);
    cap.Sheen({{1}, 2, arcBowTie | arcEased, {}, {0, 0.4f}}, 0, chamfer + cap.Scene.Thick, ColorAdd(cap.Color, 48));
    cap.Sheen({{0.7f}, 6, kEvenRays, {}, {0.3f}}, chamfer, cap.Outer + kFringe, ColorAdd(cap.Color, cap.Lit({96, 32})));
}

void FramedSatin(const TCap& cap) {
    const TKnobScene& scene = cap.Scene;
    scene.Disc(cap.Face.EdgeInner + kFringe, ColorAdd(cap.Color, -16));
    cap.Sheen({{1}, 2, kBroadRays, {kHalfTurn / 3, -0.09f}, {0, -0.1f}}, 0, cap.Outer + kFringe - scene.Thick * 4 / 3,
              ColorAdd(scene.Knob.GearShadeColor(), cap.Lit({34, 16})));
    cap.Shade({kUpperHalf, {16, -28}}, cap.Color, TPaintSlot::Line);
    scene.Renderer.SetLineWidth(cap.RimWidth);
    scene.BeginCircle(cap.Face.EdgeInner);
    scene.Renderer.FillPath(TPathPaint::Line);
}

// Light and glass

void ColorRing(const TCap& cap) {
    const TKnobScene& scene = cap.Scene;
    const float outer = cap.Outer + kFringe, inner = outer - scene.Thick * (scene.Level + 4.0f / 3);
    scene.Disc(cap.Outer, ColorAdd(cap.Color, -48));
    cap.Sheen({{1}, 2, kBroadRays, {kHalfTurn / 3}}, 0, outer, ColorBlend(scene.Fill, cap.Color, cap.Lit({0, 64})));
    scene.Ring(inner, outer, ColorBlend(scene.Fill, cap.Color, cap.Lit({64, 96})));
    cap.EndPointerAt(inner - kFringe - scene.Thick);
}

void LEDRing(const TCap& cap) {
    const TKnobScene& scene = cap.Scene;
    const float outer = cap.Outer + kFringe, inner = outer - 2 * scene.Thick;
    scene.Disc(outer, cap.Color);
    cap.Shine({{0.6f, 0.3f}, 3, kNarrowRays}, 0, inner + scene.Thick, scene.Fill);
    cap.Shine({{2.0f / 3, 1.0f / 3}, 5, {}, {1.05f * kFullTurn - scene.PointerAngle}}, inner, outer, scene.Fill);
}

void GlowingGroove(const TCap& cap) {
    {
        const TPixelModeScope adding(cap.Scene.DIB, pmAdd);
        cap.Scene.SoftDisc(GrooveRadius(cap) + kFringe, kOpaqueWhite, 0.2f + 0.05f * cap.Scene.Level);
    }
    Groove(cap);
}

void Reflection(const TKnobScene& scene, float height) {
    AggRenderer& renderer = scene.Renderer;
    scene.SetSpread(TSpread::Linear(-1.5f, -0.3f), height);
    scene.DIB.SetGradient(WithAlpha(kOpaqueWhite, 0x30), WithAlpha(kOpaqueWhite, 0), 0.2f, {}, TPaintSlot::Fill);
    renderer.BeginPath();
    renderer.Ellipse(scene.Center.X, scene.Center.Y - 0.8f * height, 1.2f * height, height, TPathDirection::Clockwise);
    scene.Blended(TBlendMode::Overlay, [&] { renderer.FillPath(TPathPaint::Fill); });
}

void Glass(const TCap& cap) {
    const TKnobScene& scene = cap.Scene;
    const float seat = float(Round(std::clamp(0.05f * cap.Face.NominalCap, 1.0f, scene.Thick)));
    const float radius = cap.Face.Cap - seat - 1, outer = radius + kFringe;
    const TColor glass = ColorAdd(cap.Color, 32);
    scene.SetSpread(TSpread::Radial(0, 0.9f), radius);
    scene.DIB.SetGradient(WithAlpha(ColorBlend(scene.Fill, glass, 128), 0xA0), WithAlpha(glass, 0xC0), 0, {},
                          TPaintSlot::Fill);
    cap.FillDisc(radius);
    cap.Shine({{0.6f, 0.1f}, 5, arcEased, {kHalfTurn / 2 - scene.PointerAngle}, {0.3f}}, outer - 1.3f * scene.Thick,
              outer, scene.Fill);
    Reflection(scene, outer / 2);
}

// The styles

enum TCapTrait : uint8_t {
    ctShadow = 1,
    ctEdge = 2,   ///< a dark ring sets it off from a gear
    ctFlush = 4,  ///< its bump also takes the room of that ring
};
FLAG_SET(TCapTraits, TCapTrait);
constexpr TCapTraits kRaised = ctShadow | ctEdge;

struct TCapLook {
    TVectorWheelCapStyle Style;
    TCapTraits Traits;
    void (*Paint)(const TCap&) = nullptr;  ///< over the bump, if there is one
    std::optional<TBump> Bump{};
};

constexpr TCapLook kCapLooks[] = {
    {VWC_None, ctShadow, Groove},
    {VWC_Nothing, ctShadow, Nothing},
    {VWC_SoftBump, kRaised, SoftDome},
    {VWC_SoftBump2, kRaised, SoftDish},
    {VWC_GearBumpIn, ctFlush, nullptr, TBump{kInsetDisc, {kUpperHalf, {-12, -16, {1}}}}},
    {VWC_GearBumpOut, ctFlush, nullptr, TBump{kInsetDisc, {kUpperHalf, {64, -18, {-0.5f}}}}},
    {VWC_GearHole, {}, Hollow},
    {VWC_GearChrome, kRaised, BrushedInlay},
    {VWC_SofterBump, kRaised, nullptr, TBump{{WideFromTop(2), {12, -20, {}, rfEaseOut}}, {kUpperHalf, {48, -32}}}},
    {VWC_Bevelled, kRaised, Facet, TBump{Bevel(8, -16), Bevel(44, -32)}},
    {VWC_GearGlow, {}, GlowingGroove},
    {VWC_GearGlass, {}, Glass},
    {VWC_GearOutline, ctShadow, Nothing},
    {VWC_Chrome, kRaised, TintedPolish},
    {VWC_Chrome2, kRaised, ChamferedSteel},
    {VWC_Chrome3, kRaised, FramedSatin},
    {VWC_Chrome4, kRaised, Brushing, TBump{kChromeDisc, kChromeRim}},
    {VWC_Chrome5, kRaised, ChamferedSatin},
    {VWC_Chrome6, kRaised, PlainPolish},
    {VWC_ColorRing, kRaised, ColorRing},
    {VWC_LEDRing, kRaised, LEDRing},
    {VWC_BevelledDorna, kRaised, NoseAndTop, TBump{Bevel(12, -56), Bevel(20, -43)}},
    {VWC_Flat, kRaised, Flat},
    {VWC_SoftBumpDbl, ctShadow, DoubleBump},
    {VWC_Retro, kRaised, GripBar, TBump{{WideFromTop(2), {12, -4, {}, rfEaseOut}}, {kUpperHalf, {48, 0}}}},
};

/// The lower half of an ellipse.
void PaintShadow(TKnobScene& scene, float capRadius) {
    const float width = capRadius - scene.Thick, depth = width * (scene.Style.CapShadowSize + 1);
    AggRenderer& renderer = scene.Renderer;
    renderer.SetFillColor(kDropShadowColor);
    renderer.BeginPath();
    renderer.MoveTo(scene.Center.X - width, scene.Center.Y);
    renderer.ArcTo(width, depth, 0, false, false, scene.Center.X + width, scene.Center.Y);
    scene.CloseAndFill();
    scene.Cover(width, depth);
}

}  // namespace

float CapRimWidth(const TKnobScene& scene) { return std::max(0.9f * scene.Thick, 1.4f); }

void PaintCap(TKnobScene& scene, TKnobFace& face) {
    const TCapLook* look = std::ranges::find(kCapLooks, scene.Style.CapStyle, &TCapLook::Style);
    if (look == std::end(kCapLooks) || face.Cap <= 0) return;

    scene.Cover(face.EdgeOuter);
    if (look->Traits.Has(ctShadow) && scene.Style.CapShadowSize > 0) PaintShadow(scene, face.Cap);
    if (look->Traits.Has(ctEdge) && scene.HasGear()) scene.Ring(face.EdgeInner, face.EdgeOuter, kOpaqueBlack, 0.6f);
    const TCap cap{scene, face};
    if (look->Bump) cap.Bump(*look->Bump, look->Traits.Has(ctFlush) ? scene.Thick : 0);
    if (look->Paint) look->Paint(cap);
}
