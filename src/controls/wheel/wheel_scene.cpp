/*
 * Holds what one painting of a wheel needs, taken from the wheel once in the constructor, and
 * offers drawing helpers on top of it. Shapes go either straight to the bitmap, shifted to its
 * pixel grid, or through the renderer as paths filled with the current gradient. Colours are mixed
 * by the scene's own level, so a painting can show another level than the wheel's.
 */
#include "controls/wheel/wheel_scene.h"

#include "numeric/rounding.h"

namespace {

constexpr float kSlateLuminance = 0.27f * 256;

TColor Mixed(TColor color, TColor pressed, float level) {
    return Opaque(ColorBlend(pressed, color, Round(level * kFullLevel)));
}

}  // namespace

float Brightness(TColor color) { return float(ColorLuminance(color)) / kSlateLuminance; }

// Members are initialised in the order of their declaration, so Metrics has to stay ahead of Thin
// and Thick, and RailColor ahead of Dark. The body leaves the renderer without a line, so a path
// gets an outline only after one is set.
TWheelScene::TWheelScene(const TBaseVectorWheel& wheel, TDIB& dib, float level)
    : Wheel(wheel),
      Metrics(wheel.Metrics()),
      DIB(dib),
      Renderer(dib.GetVectorRenderer()),
      Thin(Metrics.LineThinF()),
      Thick(Metrics.LineThickF()),
      Level(level),
      LooksDisabled(wheel.Options().Has(wwShowDisabled)),
      RailColor(Opaque(wheel.RailColor())),
      Dark(RailShade(RailColor)) {
    Renderer.NoLine();
    Renderer.SetLineCap(TLineCap::Round);
    Renderer.SetDrawMode(TLineJoin::Round);
}

TColor TWheelScene::LitPartColor(TColor color, TColor pressed) const {
    return Mixed(color, pressed, pressed == clNone || pressed == clDefault ? 0 : Level);
}

TColor TWheelScene::LitFillColor(TColor color, TColor pressed) const {
    return Mixed(color, pressed, Wheel.IsHeldAtPause() ? 0 : Level);
}

// The bitmap's ring and arc calls take red and blue swapped, unlike SetShade's gradient, which
// gets the colour as it is. An inner radius of 0 makes the ring a disc, as Dot uses it.
void TWheelScene::RingAt(TPointF center, float inner, float outer, TColor color, float opacity) const {
    const auto [x, y] = OnPixels(center);
    DIB.FillRingAA(x, y, inner, outer, SwapRedBlue(color), opacity);
}

void TWheelScene::Dot(TPointF center, float radius, TColor color, float opacity) const {
    RingAt(center, 0, radius, color, opacity);
}

void TWheelScene::SheenAt(TPointF center, float inner, float outer, TColor color, float opacity,
                          const TArcPattern& pattern) const {
    const auto [x, y] = OnPixels(center);
    DIB.FillArcAA(x, y, inner, outer, SwapRedBlue(color), opacity, pattern);
}

void TWheelScene::SetShade(const TShade& shade, TColor color, TPaintSlot slot) const {
    // Scaling by brightness gives light colours larger steps: a shade of 10 levels stays 10 on the
    // slate but becomes about 37 on white.
    const float scale = shade.ByBrightness ? Brightness(color) : 1;
    DIB.SetShadeGradient(color, shade.From * scale, shade.To * scale, shade.Curve.At(Level), shade.Flags, slot);
}

void TWheelScene::CloseAndFill() const {
    Renderer.ClosePath();
    Renderer.FillPath(TPathPaint::Fill);
}
