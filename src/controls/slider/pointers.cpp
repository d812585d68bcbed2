#include <algorithm>
#include <array>

#include "controls/slider/handles.h"
#include "graphics/pixel_mode_scope.h"

namespace {

/// Changes nothing under the overlay blend.
constexpr TColor kNeutralGrey = 0xFF808080;

/// The alphas of the black that shades a cut into the handle, at its top and its bottom.
struct TCutShade {
    int Top;
    int Bottom;
};

constexpr TCutShade kClassicBandShade{0xE0, 0x78};
constexpr TCutShade kKnobBandShade{0xA0, 0x30};
constexpr TCutShade kOpeningShade{0xA0, 0x80};

/// How the pointers that all families have differ between them.
struct TFamilyLook {
    TCutShade Groove;
    TShade OverlayGroove;
    /// The length of a side dot, as a share of the middle's width.
    float SideDot;
};

/// By `THandleFamily`.
constexpr std::array<TFamilyLook, 3> kFamilyLooks{{
    {{0xB0, 0x40}, {-96, 48}, 0.1f},
    {{0xB0, 0x30}, {-128, 48}, 0.1f},
    {{0xB0, 0x40}, {-96, 48}, 0.15f},
}};

/// What a band leaves free at each side, as a share of the middle's width; likewise a grid.
constexpr float kBandMargin = 0.12f;
constexpr float kGridMargin = 0.1f;

struct TPointerScene : THandleScene {
    TPointerScene(const THandleScene& scene, const THandleFace& face)
        : THandleScene(scene),
          Face(face),
          Family(kFamilyLooks[face.Family]),
          Middle{face.Middle.Left, face.Middle.Right},
          Row(Rect.Top + Round(Rect.Height() - Thin) / 2),
          Column(Rect.Left + Round(Rect.Width() - Thin) / 2) {}

    const THandleFace& Face;
    const TFamilyLook& Family;
    TSliderSpan Middle;
    /// Where a thin line through the handle's middle begins.
    float Row;
    float Column;

    float RowCenter() const { return Row + Thin / 2; }
    /// The pointer's row over `span`, and more above and below it.
    TRectF Strip(TSliderSpan span, float above = 0, float below = 0) const {
        return {span.From, Row - above, span.To, Row + Thin + below};
    }
    /// Its column down the middle, and more beyond the ends of that and to both sides.
    TRectF Post(float longer, float wider = 0) const {
        return TRectF{Column, Face.Middle.Top, Column + Thin, Face.Middle.Bottom}.Inflated(wider, longer);
    }
    void SetCutRamp(TCutShade shade) const {
        SetRamp(WithAlpha(kOpaqueBlack, shade.Top), WithAlpha(kOpaqueBlack, shade.Bottom));
    }
};

using TScene = const TPointerScene&;

// Grooves

/// Two thin lines high, in the current ramp.
void FillGroove(TScene scene, TSliderSpan span) {
    const float middle = scene.Row + Round(scene.Thin + 0.5) / 2;
    const TRectF groove{span.From, middle - scene.Thin, span.To, middle + scene.Thin};
    scene.LayRamp(groove.Top + 0.5f, groove.Bottom - 0.5f);
    scene.FillRect(groove);
}

void Carve(TScene scene, TSliderSpan span) {
    scene.SetCutRamp(scene.Family.Groove);
    FillGroove(scene, span);
}

void Carved(TScene scene) { Carve(scene, scene.Face.Line); }

void FullCarved(TScene scene) { Carve(scene, scene.Face.Full); }

void OverlayCarved(TScene scene) {
    scene.SetShade(scene.Family.OverlayGroove * scene.Relief, kNeutralGrey);
    scene.Blended(TBlendMode::Overlay, [&] { FillGroove(scene, scene.Face.Line); });
}

void SideDots(TScene scene) {
    const TSliderSpan between = scene.Middle.Trimmed(scene.Family.SideDot);
    Carve(scene, {scene.Middle.From, between.From});
    FillGroove(scene, {between.To, scene.Middle.To});
}

// Bands and openings

void FillClassicBand(TScene scene, TSliderSpan span) {
    const float extra = std::min(scene.Slack(), float(Round(0.1 * scene.Face.Middle.Height())));
    scene.SetCutRamp(kClassicBandShade);
    scene.FillRampRect(scene.Strip(span, extra, extra));
}

void Band(TScene scene) { FillClassicBand(scene, scene.Middle.Trimmed(kBandMargin)); }

void FullBand(TScene scene) { FillClassicBand(scene, scene.Face.Full); }

void KnobBand(TScene scene) {
    scene.SetCutRamp(kKnobBandShade);
    scene.FillRampRect(scene.Strip(scene.Middle.Trimmed(kBandMargin), scene.Thin, scene.Thin));
}

/// Light from inside the handle: a round glow of `radius` about the middle of `slit`, kept within the slit's sides.
void Glow(TScene scene, const TRectF& slit, float radius, TBlendMode mode) {
    const TColor color = scene.Params.FillColor;
    const auto [x, y] = slit.Center();
    scene.SetRamp(WithAlpha(color, Round(255 * scene.Level)), WithAlpha(color, 0));
    scene.Renderer.SetRadialGradient(x, y, radius, TPaintSlot::Fill);
    const TRectF lit = TRectF{slit.Left, y - radius, slit.Right, y + radius}.Intersect(scene.Rect);
    scene.Blended(mode, [&] { scene.FillRect(lit); });
}

void PaintOpening(TScene scene, bool hasHalo) {
    constexpr float kGlowShare = 0.7f, kHaloFactor = 6;
    const float widening =
        std::max(0.1f * (scene.Face.Middle.Height() + ClassicRimWidth(scene)) - scene.Thin, scene.Thin);
    const float halfHeight = 0.75f * scene.Thin + scene.Level * widening;
    const TRectF slit = scene.Strip(scene.Face.Full).Inflated(0, halfHeight - scene.Thin / 2);
    scene.SetCutRamp(kOpeningShade);
    scene.FillRampRect(slit);

    if (scene.Level <= 0) return;
    if (hasHalo) Glow(scene, slit, kHaloFactor * kGlowShare * halfHeight, TBlendMode::HardLight);
    Glow(scene, slit, kGlowShare * halfHeight, TBlendMode::Screen);
}

void Opening(TScene scene) { PaintOpening(scene, false); }

void HaloOpening(TScene scene) { PaintOpening(scene, true); }

// Grips

void ShadeRect(TScene scene, const TRectF& rect, TDIBPixelMode mode, float levels) {
    const TPixelModeScope scope(scene.DIB, mode);
    scene.DIB.FillRectF(rect, ColorAdd(0, Round(levels * scene.Relief)));
}

void Grid(TScene scene) {
    constexpr float kGrooveLevels = 48, kRidgeLevels = 16;
    // The band's height at rest, so that no line comes or goes with a press.
    const float room = scene.Face.Middle.Height() + ClassicRimWidth(scene) + 2 * scene.Level + 0.25f;
    const int count = Round(room / (4 * scene.Thin));
    for (int index = 0; index < count; ++index) {
        const TRectF line =
            scene.Strip(scene.Middle.Trimmed(kGridMargin)).Moved(0, (2 * index + 1 - count) * scene.Thin);
        ShadeRect(scene, line, pmSubtract, kGrooveLevels);
        ShadeRect(scene, {line.Left, line.Bottom, line.Right, line.Bottom + 1}, pmAdd, kRidgeLevels);
    }
}

void Holes(TScene scene) {
    constexpr TShade kHoleRamp{-48, 80, {0.4f}};
    const float spacing = 0.28f * scene.Middle.Length(), radius = 0.35f * spacing;
    scene.SetReliefRamp(kHoleRamp);
    for (const float offset : {-spacing, 0.0f, spacing}) {
        const float x = scene.Middle.Middle() + offset;
        scene.Renderer.SetRadialGradient(x, scene.RowCenter(), radius, TPaintSlot::Fill);
        scene.Renderer.DrawEllipse(x, scene.RowCenter(), radius, radius);
    }
}

// In the fill's colour

void ColorLine(TScene scene) { scene.FillRect(scene.Strip(scene.Middle), scene.Params.FillColor); }

void SunkenLine(TScene scene) {
    constexpr TColor kUpperWall = 0xFF303030, kLowerWall = 0xFF606060;
    scene.SetRamp(kUpperWall, kLowerWall);
    scene.Blended(TBlendMode::HardLight,
                  [&] { scene.FillRampRect(scene.Strip(scene.Middle, scene.Thin, scene.Thin / 2)); });
    ColorLine(scene);
}

/// Runs on, fainter, over the bevels.
void InlaidLine(TScene scene) {
    constexpr int kFaint = 0x80;
    const TRectF line = scene.Strip(scene.Face.Full);
    scene.FillRect({line.Left, line.Top - 1, line.Right, line.Top}, WithAlpha(kOpaqueBlack, kFaint));
    scene.FillRect(line, WithAlpha(scene.Params.FillColor, kFaint));
    ColorLine(scene);
}

void ColorDots(TScene scene) {
    const TSliderSpan centers = scene.Middle.Trimmed(scene.Family.SideDot);
    for (const float x : {centers.From, centers.To}) {
        scene.Dot({x, scene.RowCenter()}, 1.5f * scene.Thin + kFringe, scene.Params.FillColor);
    }
}

// Upright, for horizontal sliders

void CarvedPost(TScene scene) {
    constexpr int kShade = -48;
    scene.FillRect(scene.Post(2 * scene.Thin, 0.1f * scene.Thin), ColorAdd(scene.Color, kShade));
}

void FlatPost(TScene scene) {
    if (scene.Look.HandleStyle == VSH_PointUp)
        scene.FillRect(scene.Post(2 * scene.Slack(), scene.Thin / 2), kOpaqueBlack);
    if (scene.Look.HandleStyle == VSH_Mixer) scene.FillRect(scene.Post(-scene.Slack()), scene.Params.FillColor);
}

void KnobPost(TScene scene) { scene.FillRect(scene.Post(-0.2f * scene.Face.Middle.Height()), scene.Params.FillColor); }

using TPointerPainter = void (*)(TScene);

/// Null where a handle has no such pointer. The classic ones are the same whichever way the slider lies.
struct TPointerRow {
    TPointerPainter Classic = nullptr;
    TPointerPainter Flat = nullptr;
    TPointerPainter Knob = nullptr;
    TPointerPainter HorizontalFlat = nullptr;
    TPointerPainter HorizontalKnob = nullptr;

    TPointerPainter For(THandleFamily family, bool horizontal) const {
        if (family == hfFlat) return horizontal ? HorizontalFlat : Flat;
        if (family == hfKnob) return horizontal ? HorizontalKnob : Knob;
        return Classic;
    }
};

constexpr std::array<TPointerRow, VSP_ColorDots + 1> kPointers{{
    {},                                                       // None
    {Carved, Carved, Carved},                                 // CarvedLine
    {FullCarved, InlaidLine, FullCarved, CarvedPost},         // FullCarvedLine
    {OverlayCarved, OverlayCarved, OverlayCarved},            // CarvedLine2
    {Band, nullptr, KnobBand},                                // Band
    {FullBand, nullptr, KnobBand},                            // FullBand
    {Opening},                                                // Opening
    {HaloOpening},                                            // Opening2
    {SideDots, SideDots, SideDots},                           // SideDots
    {Grid},                                                   // Grid
    {Holes},                                                  // Holes
    {SunkenLine, ColorLine, SunkenLine, FlatPost, KnobPost},  // ColorLine
    {nullptr, nullptr, ColorDots},                            // ColorDots
}};

}  // namespace

void PaintPointer(const THandleScene& scene, const THandleFace& face) {
    const TPointerPainter paint = kPointers[scene.Look.PointerStyle].For(face.Family, scene.Layout.Horizontal);
    if (paint) paint(TPointerScene(scene, face));
}
