// The caps of metal, light and glass.
#include <cmath>

#include "controls/knob/knob_cap_parts.h"

namespace {

using namespace knob_cap;

constexpr TArcFlags kNarrowRays = arcSquared | arcFadeCenter;
constexpr TArcFlags kBroadRays = arcEased | arcFadeCenter;
constexpr TArcFlags kEvenRays = arcLinearTeeth | arcEased;

/// A bump whose dark side takes on the colour `reflected`.
void Polished(const TCap& cap, TColor reflected) {
    constexpr TSheen kSheen{{0.25f, 0.05f}, 2, kNarrowRays, {}, {0, -0.2f}};
    // `TCap::Shade` derives both ends of a gradient from one colour. Here the light end comes from
    // the cap and the dark end from `reflected`, so passing the cap's own colour gives plain
    // polish.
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

/// Lays the disc of a cap with a chamfer, and answers the radius at which the chamfer begins.
float ChamferedDisc(const TCap& cap) {
    // The 6% counts on large caps only. With lines of 2, a nominal cap of 100 gets a chamfer of 6,
    // and one of 40 gets 4 because 2.4 is less than two lines.
    const float width = std::max(2 * cap.Scene.Thick, 0.06f * cap.Face.NominalCap);
    const float inner = cap.Outer + kFringe - float(Round(width + kFringe));
    cap.Scene.Disc(cap.Outer + kFringe, cap.Color);
    // Keeps a pointer on the flat face, clear of the chamfer.
    cap.EndPointerAt(inner - kFringe);
    return inner;
}

/// The light that the upper half of a glass dome reflects.
void Reflection(const TKnobScene& scene, float height) {
    // The ellipse reaches from 1.8 heights above the centre to 0.2 below it. `Glass` passes half
    // its radius, so for a radius of 40 that is 36 above and 4 below, which stays inside the
    // glass. The white has faded out 0.3 heights above the centre, so the ellipse's lower edge
    // does not show.
    AggRenderer& renderer = scene.Renderer;
    scene.SetSpread(TSpread::Linear(-1.5f, -0.3f), height);
    scene.DIB.SetGradient(WithAlpha(kOpaqueWhite, 0x30), WithAlpha(kOpaqueWhite, 0), 0.2f, {}, TPaintSlot::Fill);
    renderer.BeginPath();
    renderer.Ellipse(scene.Center.X, scene.Center.Y - 0.8f * height, 1.2f * height, height, TPathDirection::Clockwise);
    scene.Blended(TBlendMode::Overlay, [&] { renderer.FillPath(TPathPaint::Fill); });
}

}  // namespace

namespace knob_cap {

// Metal

void BrushedInlay(const TCap& cap) {
    constexpr TSheen kSheen{.Opacity = {0.5f, 0.15f},
                            .Rays = 2,
                            .Flags = kNarrowRays | arcRings,
                            .Angle = {kHalfTurn / 7},
                            .GrooveDepth = {0.15f, 0.15f},
                            .WidensGrooves = true};
    const TKnobScene& scene = cap.Scene;
    const float radius = cap.Outer + kFringe;
    cap.Shade(kChromeDisc, cap.Color, TPaintSlot::Fill);
    cap.FillDisc(cap.Outer);
    // Both the sheen and the ring below add light, so the mode is set once for the two, and
    // `Sheen` is called instead of `Shine`. The disc has to be filled before this, as it is meant
    // to cover.
    const TPixelModeScope adding(scene.DIB, pmAdd);
    cap.Sheen(kSheen, 0, radius, kOpaqueWhite);
    scene.Ring(radius - 1.5f * scene.Thick, radius + 0.1f, kOpaqueWhite, 0.08f + 0.03f * scene.Level);
}

void TintedPolish(const TCap& cap) { Polished(cap, cap.Scene.Knob.GearShadeColor()); }
void PlainPolish(const TCap& cap) { Polished(cap, cap.Color); }

// Only adds light. The disc and rim under it are the bump that the style's row in `kCapLooks` asks
// for.
void Brushing(const TCap& cap) {
    constexpr TSheen kSheen{.Opacity = {0.4f, 0.05f},
                            .Rays = 2,
                            .Flags = kNarrowRays | arcEased | arcRings,
                            .Angle = {kHalfTurn / 4, -0.09f},
                            .Bias = {0, -0.1f},
                            .WidensGrooves = true};
    cap.Shine(kSheen, 0, cap.Outer + kFringe);
}

void ChamferedSteel(const TCap& cap) {
    const float chamfer = ChamferedDisc(cap);
    constexpr TSheen kFace{.Opacity = {0.2f, 0.04f},
                           .Rays = 3,
                           .Flags = kEvenRays,
                           .Bias = {0.2f, -0.2f},
                           .GrooveDepth = {0.1f},
                           .WidensGrooves = true};
    // Runs one line thickness past the start of the chamfer. Both sheens add their light, so the
    // band they share comes out brighter and marks the edge.
    cap.Shine(kFace, 0, chamfer + cap.Scene.Thick);
    cap.Shine({{0.25f, 0.05f}, 5, arcEased, {}, {0.1f}}, chamfer, cap.Outer + kFringe);
}

void ChamferedSatin(const TCap& cap) {
    const float chamfer = ChamferedDisc(cap);
    // Satin is painted in a lighter tone of the cap, not added as light as in `ChamferedSteel`.
    // The chamfer's sheen therefore comes second, and covers part of this one where they overlap.
    cap.Sheen({{1}, 2, arcBowTie | arcEased, {}, {0, 0.4f}}, 0, chamfer + cap.Scene.Thick, ColorAdd(cap.Color, 48));
    cap.Sheen({{0.7f}, 6, kEvenRays, {}, {0.3f}}, chamfer, cap.Outer + kFringe, ColorAdd(cap.Color, cap.Lit({96, 32})));
}

void FramedSatin(const TCap& cap) {
    const TKnobScene& scene = cap.Scene;
    scene.Disc(cap.Face.EdgeInner + kFringe, ColorAdd(cap.Color, -16));
    cap.Sheen({{1}, 2, kBroadRays, {kHalfTurn / 3, -0.09f}, {0, -0.1f}}, 0, cap.Outer + kFringe - scene.Thick * 4 / 3,
              ColorAdd(scene.Knob.GearShadeColor(), cap.Lit({34, 16})));
    // Only the line paint is set, since the circle below is stroked and not filled. It is centred
    // on `EdgeInner`, so the rim runs from `Inner` to `Outer`, and it comes last to cover the
    // border of the sheen.
    cap.Shade({kUpperHalf, {16, -28}}, cap.Color, TPaintSlot::Line);
    scene.Renderer.SetLineWidth(cap.RimWidth);
    scene.BeginCircle(cap.Face.EdgeInner);
    scene.Renderer.FillPath(TPathPaint::Line);
}

// Light and glass

void ColorRing(const TCap& cap) {
    const TKnobScene& scene = cap.Scene;
    // The ring widens with the level: with lines of 3 it is 4 wide at level 0 and 7 at level 1.
    const float outer = cap.Outer + kFringe, inner = outer - scene.Thick * (scene.Level + 4.0f / 3);
    scene.Disc(cap.Outer, ColorAdd(cap.Color, -48));
    cap.Sheen({{1}, 2, kBroadRays, {kHalfTurn / 3}}, 0, outer, ColorBlend(scene.Fill, cap.Color, cap.Lit({0, 64})));
    scene.Ring(inner, outer, ColorBlend(scene.Fill, cap.Color, cap.Lit({64, 96})));
    // Leaves a gap of one line thickness between the pointer's end and the ring.
    cap.EndPointerAt(inner - kFringe - scene.Thick);
}

void LEDRing(const TCap& cap) {
    const TKnobScene& scene = cap.Scene;
    const float outer = cap.Outer + kFringe, inner = outer - 2 * scene.Thick;
    scene.Disc(outer, cap.Color);
    // Reaches halfway into the ring, which is two line thicknesses wide, so the inner half of the
    // ring gets light from both sheens.
    cap.Shine({{0.6f, 0.3f}, 3, kNarrowRays}, 0, inner + scene.Thick, scene.Fill);
    // The angle depends on the pointer, so the ring's rays change as the knob turns, while those
    // of the disc have a fixed angle.
    cap.Shine({{2.0f / 3, 1.0f / 3}, 5, {}, {1.05f * kFullTurn - scene.PointerAngle}}, inner, outer, scene.Fill);
}

void GlowingGroove(const TCap& cap) {
    {
        // The block ends the adding mode before `Groove` is painted. Black adds nothing, so inside
        // it the groove would not show.
        const TPixelModeScope adding(cap.Scene.DIB, pmAdd);
        cap.Scene.SoftDisc(GrooveRadius(cap) + kFringe, kOpaqueWhite, 0.2f + 0.05f * cap.Scene.Level);
    }
    Groove(cap);
}

void Glass(const TCap& cap) {
    const TKnobScene& scene = cap.Scene;
    // One pixel at least and one line at most: a nominal cap of 40 with lines of 3 gives 2, and
    // then a `Cap` of 40 leaves a glass radius of 37.
    const float seat = float(Round(std::clamp(0.05f * cap.Face.NominalCap, 1.0f, scene.Thick)));
    const float radius = cap.Face.Cap - seat - 1, outer = radius + kFringe;
    const TColor glass = ColorAdd(cap.Color, 32);
    scene.SetSpread(TSpread::Radial(0, 0.9f), radius);
    // Both ends are translucent, so what lies under the cap shows through. The sheen and the
    // reflection come afterwards, or the glass would dim them.
    scene.DIB.SetGradient(WithAlpha(ColorBlend(scene.Fill, glass, 128), 0xA0), WithAlpha(glass, 0xC0), 0, {},
                          TPaintSlot::Fill);
    cap.FillDisc(radius);
    cap.Shine({{0.6f, 0.1f}, 5, arcEased, {kHalfTurn / 2 - scene.PointerAngle}, {0.3f}}, outer - 1.3f * scene.Thick,
              outer, scene.Fill);
    Reflection(scene, outer / 2);
}

}  // namespace knob_cap
