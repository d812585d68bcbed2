// The textures of a knob's gear. The light comes from above, however the gear is turned.
#include <cmath>
#include <iterator>
#include <variant>

#include "controls/knob/knob_scene.h"
#include "numeric/rounding.h"

namespace {

/// The gear's own colour, or the one that its surroundings throw back, lightened by `Lift` levels.
struct TTone {
    bool IsReflected;
    int Lift;
    int Alpha = 0xFF;
};
constexpr TTone Own(int lift, int alpha = 0xFF) { return {false, lift, alpha}; }
constexpr TTone Reflected(int lift = 0) { return {true, lift}; }

// The middle tone sits halfway along the ramp, and the two curves bend the halves on either side
// of it.
struct TThreeTones {
    TTone First, Middle, Last;
    float FirstCurve = 0, LastCurve = 0;
    TRampFlags Flags{};
    bool StraightensWhenLit = false;
};
struct TGlowAtPointer {};
struct TOneColor {};

// The kind of ramp decides which overload of the painter runs. Glow and Plain leave the spread
// empty, since their overloads do not read it.
struct TTexture {
    TSpread Spread;
    std::variant<TShade, TThreeTones, TGlowAtPointer, TOneColor> Ramp;
};

constexpr TSpread FromTop(float radius) { return TSpread::Radial(-1, radius); }

/// In the order of `TVectorWheelGearTexture`.
constexpr TTexture kTextures[] = {
    {FromTop(1.5f), TShade{48, -40}},                                                               // Glossy
    {FromTop(2), TShade{48, -40, {-0.5f}, rfEaseOut}},                                              // AltGlossy
    {FromTop(2), TShade{48, -40, {}, rfEaseOut, true}},                                             // BrightGlossy
    {TSpread::Radial(-1.1f, 1), TShade{72, -48}},                                                   // HardGlossy
    {TSpread::Radial(-1, 2.4f, 4.0f / 3), TThreeTones{Own(80), Own(-48), Reflected(16), 0, 0.4f}},  // SmoothGlossy
    {TSpread::Linear(-1, 1), TThreeTones{Own(-40), Own(40), Own(-40), 1, -1, rfEaseOut, true}},     // MidGlossy
    {TSpread::Linear(0, -1), TShade{-40, 48, {0.5f, -0.25f}, rfEaseOut}},                           // LinearGlossy
    {FromTop(2.6f), TThreeTones{Own(64), Own(-56), Reflected(), 0, 0, rfEaseOut}},                  // UnderColor
    {FromTop(2.6f), TThreeTones{Own(64), Own(-56, 0xD0), Reflected()}},                             // Glass
    {{}, TGlowAtPointer{}},                                                                         // Glow
    {{}, TOneColor{}},                                                                              // Plain
    {FromTop(2.6f), TThreeTones{Own(72), Own(-64), Reflected(), 0.2f, -0.2f, rfExponential}},       // BevelledGlossy
};
// FillGearFace uses the raw texture value as an index, so a row added or dropped here must stop
// the build. Two swapped rows would still pass.
static_assert(std::size(kTextures) == VWGT_BevelledGlossy + 1);

// A visitor that sets the fill paint and leaves the path alone. FillGearFace does the filling
// afterwards.
struct TTexturePainter {
    const TKnobScene& Scene;
    const TSpread& Spread;
    float Radius;
    // Its initializer reads `Scene`, so it has to stay declared after it.
    TColor Color = Opaque(Scene.Knob.GearColor());

    void operator()(const TShade& shade) const {
        Scene.SetSpread(Spread, Radius);
        Scene.SetShade(shade, Color);
    }

    void operator()(const TThreeTones& tones) const {
        const auto colorOf = [&](const TTone& tone) {
            return WithAlpha(ColorAdd(tone.IsReflected ? Scene.Knob.GearShadeColor() : Color, tone.Lift), tone.Alpha);
        };
        // The curves flatten as the knob lights up. At a level of 0.5 the factor is 0.25, so
        // curves of 1 and -1 become 0.25 and -0.25; at 1 the ramp is straight.
        const float bend = tones.StraightensWhenLit ? (1 - Scene.Level) * (1 - Scene.Level) : 1;
        Scene.SetSpread(Spread, Radius);
        Scene.DIB.SetGradient3(colorOf(tones.First), colorOf(tones.Middle), colorOf(tones.Last), kRampSize / 2,
                               tones.FirstCurve * bend, tones.LastCurve * bend, tones.Flags, TPaintSlot::Fill);
    }

    void operator()(TGlowAtPointer) const {
        // The gradient is centred on the edge under the pointer and is as wide as the gear's
        // radius, so its ramp ends at the gear's centre.
        const TPointF at = Scene.At(Scene.PointerAngle, Radius);
        // A turn of 0 gives 210, a turn of 1 in either direction 230. The cap keeps larger turns
        // from passing the full level.
        const int ownShare = std::min(230 + Round((std::abs(Scene.PointerTurn()) - 1) * 20), kFullLevel);
        Scene.Renderer.SetRadialGradient(at.X, at.Y, Radius, TPaintSlot::Fill);
        Scene.DIB.SetGradient(ColorBlend(Color, Scene.Fill, ownShare), ColorAdd(Color, -40), 0, rfEaseOut,
                              TPaintSlot::Fill);
    }

    void operator()(TOneColor) const { Scene.Renderer.SetFillColor(Color); }
};

/// Lights the upper edge of the current path.
void PaintBevel(const TKnobScene& scene, float radius) {
    const TRect clip = scene.DIB.GetClipRect();
    // The row halfway between the top of the gear and its centre: with the centre at 50 and a
    // radius of 40 the light fades from row 10 to row 30.
    const int fadedRow = Round(scene.Center.Y - radius / 2);
    if (scene.DIB.IntersectClipRect({clip.Left, clip.Top, clip.Right, fadedRow})) {
        const float width = std::max(scene.Thick / 2, 1.0f);
        const TColor light = Opaque(ColorAdd(scene.Knob.GearColor(), 88));
        scene.Renderer.SetContour(width, width);
        scene.Renderer.SetLinearGradient(0, scene.Center.Y - radius, 0, fadedRow, TPaintSlot::Line);
        scene.DIB.SetGradient(light, WithAlpha(light, 0), -0.7f, {}, TPaintSlot::Line);
        // Strokes the outline that FillGearFace has just filled, so no new path may begin between
        // the two.
        scene.Renderer.FillPath(TPathPaint::Line);
    }
    // The caller's clip comes back even when nothing was stroked.
    scene.DIB.SetClipRect(clip);
}

}  // namespace

// The caller must have built the outline already, as PaintBody does with BeginOutline. The radius
// merely places the gradient and the bevel.
void FillGearFace(const TKnobScene& scene, float radius) {
    const size_t index = scene.Style.GearTexture;
    // A value beyond the table falls back to Glossy. The bevel below tests the original index, so
    // the fallback gets none.
    const TTexture& texture = kTextures[index < std::size(kTextures) ? index : size_t{VWGT_Glossy}];
    std::visit(TTexturePainter{scene, texture.Spread, radius}, texture.Ramp);
    scene.Renderer.FillPath(TPathPaint::Fill);
    if (index == VWGT_BevelledGlossy) PaintBevel(scene, radius);
}
