// The caps of a knob. Most are a bump, that is a shaded disc in a lit rim, with or without something on top. The light
// comes from above, however the knob is turned.
#include <iterator>
#include <optional>

#include "controls/knob/knob_cap_parts.h"

namespace knob_cap {

// The groove's inner radius, 1.5 line thicknesses inside its outer one. `GlowingGroove` also sizes
// its light by it.
float GrooveRadius(const TCap& cap) { return cap.Face.Cap + kFringe - 1.5f * cap.Scene.Thick; }

void Groove(const TCap& cap) { cap.Scene.Ring(GrooveRadius(cap), cap.Face.Cap + kFringe, kOpaqueBlack, 0.5f); }

}  // namespace knob_cap

namespace {

using namespace knob_cap;

// Plain caps and bumps

void Nothing(const TCap& cap) { cap.EndPointerAt(cap.Face.Cap + cap.Scene.Thick * 5 / 6); }

// Fills out to `Outer`, where the rim of a bump would end, so a flat cap is as large as a raised
// one.
void Flat(const TCap& cap) {
    cap.Scene.Renderer.SetFillColor(cap.Color);
    cap.FillDisc(cap.Outer);
}

// Without a gear around it the rim is lighter at both ends of its shade, 60 and -8 in place of 52
// and -12.
void SoftBump(const TCap& cap, const TShading& disc) {
    cap.Bump({disc, cap.Scene.HasGear() ? kSoftRim : kSoftRimWithoutGear});
}

void SoftDome(const TCap& cap) { SoftBump(cap, kSoftDisc); }
void SoftDish(const TCap& cap) { SoftBump(cap, {TSpread::Radial(1, 2, 4.0f / 3), {-28, 24, {0.25f}}}); }

// Two bumps, the lower one first because the upper, at 0.8 of its radius, is painted over its
// middle. The lower is also 16 levels darker, which sets the two apart. Each `Shade` has to come
// before its own `FillBump`, which uses the paints that are set at the time.
void DoubleBump(const TCap& cap) {
    constexpr float kUpperShare = 0.8f;
    const float radius = cap.Face.EdgeInner + cap.RimWidth / 4, rimWidth = kUpperShare * cap.RimWidth;
    cap.Shade({kSoftDisc, {kUpperHalf, {28, -6}}}, ColorAdd(cap.Color, -16));
    cap.FillBump(radius, rimWidth);
    cap.Shade({{kFromTop, {24, -12, {0.05f}}}, {kUpperHalf, {40, -8}}}, cap.Color);
    cap.FillBump(kUpperShare * radius, rimWidth);
}

// Reverses the shading of a bump: the rim is darkest at the top and lightest at the bottom, so the
// cap looks sunk in under a light from above. The disc's spread is measured by `Inner`, not by the
// whole cap as `TCap::Shade` would do.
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
    // Linear down to level, then eased, so that the slope darkens fast at first and settles. At
    // brightness 1, a turn of 0 gives -1 and adds 32 + 44 = 76 levels; a turn of 1 gives 0 and
    // adds 32; a turn of 1.5 gives 0.75 and takes off 1; a turn of 2 gives 1 and takes off 12.
    const float shadow = belowLevel > 0 ? 1 - (1 - belowLevel) * (1 - belowLevel) : belowLevel;
    const TColor color = WithAlpha(ColorAdd(cap.Color, 32 - cap.Scaled(44 * shadow)), alpha);
    const float direction = (0.5f - turn) * kHalfTurn;
    // Runs through the centre from one side of the cap to the other, so the shade depends on the
    // cap's size and not on that of the shape that is filled.
    scene.Renderer.SetLinearGradient(scene.At(direction, -cap.Face.Cap), scene.At(direction, cap.Face.Cap),
                                     TPaintSlot::Fill);
    scene.DIB.SetGradient(color, ColorAdd(color, cap.Scaled(fall)), 0, rfEaseOut, TPaintSlot::Fill);

    const float radius = cap.Face.Cap - scene.Thick;
    // `Face` is a reference, so this reaches the caller of `PaintCap`. A pointer that is not on
    // the cap keeps its start.
    if (scene.PointsOnCap()) cap.Face.PointerFrom = 0.31f * radius;
    return radius;
}

void Facet(const TCap& cap) {
    constexpr float kHalfAngle = 1.25f;
    const TKnobScene& scene = cap.Scene;
    // `PrepareFacet` runs as an argument, so the paint is set before the path begins. The alpha of
    // 0x60 lets the bump beneath show through.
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
    // The nose's radius has to be more than half the chord, which is 0.8 * sin(1) = 0.67 of
    // `radius`. At 0.69 the nose is close to a half circle; a change to `top` or `kHalfAngle` has
    // to keep this true.
    scene.Renderer.ArcTo(0.69f * radius, false, false, scene.At(to, top));
    scene.CloseAndFill();

    const TColor color = ColorAdd(cap.Color, cap.Scaled(-8));
    // Replaces the paint that `PrepareFacet` left, so the nose must have been filled by now.
    scene.SetSpread(TSpread::Radial(0, 1, 1.5f), top);
    scene.DIB.SetGradient(color, ColorAdd(color, cap.Scaled(6)), 0, rfEaseOut, TPaintSlot::Fill);
    // Goes the long way round, from the nose's far corner to its near one; the full turn keeps the
    // end angle above the start. Closing the path draws the chord that the nose begins at.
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
    // Visits the corners in one direction around the circle, so that the sides do not cross. The
    // tail is wider than the tip, 0.3 against 0.17 to either side, which shows which end points.
    for (const float angle : {kHalfTurn - kHalfTail, kHalfTurn + kHalfTail, -kHalfTip}) renderer.LineTo(corner(angle));
    renderer.ClosePath();
    renderer.FillPath(TPathPaint::FillThenLine);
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

// Looked up by style, so the order of the rows is free. A style without a row gets no cap at all,
// not even a shadow.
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
    // With a width of 30 and a shadow size of 0.5, the ellipse reaches 45 below the centre.
    // `PaintCap` only asks for sizes above 0, so it is deeper than it is wide and shows below the
    // cap.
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

// The lower limit takes over below a thickness of about 1.56: 1.5 would give 1.35, and gets 1.4.
float CapRimWidth(const TKnobScene& scene) { return std::max(0.9f * scene.Thick, 1.4f); }

// Paints from back to front: shadow, dark ring, bump, and then what the style puts on top. The
// last step may also move the ends of the pointer in `face`, so they are final only after this
// returns.
void PaintCap(TKnobScene& scene, TKnobFace& face) {
    const TCapLook* look = std::ranges::find(kCapLooks, scene.Style.CapStyle, &TCapLook::Style);
    if (look == std::end(kCapLooks) || face.Cap <= 0) return;

    scene.Cover(face.EdgeOuter);
    if (look->Traits.Has(ctShadow) && scene.Style.CapShadowSize > 0) PaintShadow(scene, face.Cap);
    if (look->Traits.Has(ctEdge) && scene.HasGear()) scene.Ring(face.EdgeInner, face.EdgeOuter, kOpaqueBlack, 0.6f);
    const TCap cap{scene, face};
    // A flush bump grows by one line thickness: an `Inner` of 38 with lines of 2 is filled at 40.
    if (look->Bump) cap.Bump(*look->Bump, look->Traits.Has(ctFlush) ? scene.Thick : 0);
    if (look->Paint) look->Paint(cap);
}
