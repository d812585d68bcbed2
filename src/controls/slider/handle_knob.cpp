/*
 * Draws a round handle as a shadow, a dark edge, a shaded disc with a rim and, for some styles, a
 * sheen; one style gets just a square outline. The constructor derives the radii, from the outside
 * inwards, and the painting steps share them so that their rings meet. Paint works from the bottom
 * layer up, then returns the square inside the rim for the pointer.
 */
#include <algorithm>
#include <array>

#include "controls/slider/handles.h"
#include "graphics/pixel_mode_scope.h"

namespace {

// In pixels. It takes over from kRimWidth when a thick line is below 1.75.
constexpr float kThinnestRim = 1.4f;
/// In thick lines.
constexpr float kRimWidth = 0.8f;
/// In 256ths: how much darker the edge is than the handle, and than the rail's shade.
constexpr int kEdgeDarkness = 80;
constexpr int kEdgeContrast = 60;

constexpr TByLevel kSheenOpacity{0.25f, 0.05f};
constexpr float kGrooveDepth = 0.2f;

/// In design pixels.
constexpr int kOutlineSize = 2;

/// The ramps are in levels, whatever the handle's relief.
struct TKnobLook {
    TShade Rim;
    TShade Disc;
    bool HasSheen = false;
    TByLevel SheenAngle{};
    TByLevel SheenBias{};
};

/// From `VSH_SoftBumpKnob` on.
constexpr std::array<TKnobLook, 3> kKnobLooks{{
    {{24, -28, {0.05f}}, {60, -8}},
    {{20, -32}, {56, -12}, true, {}, {0, -0.2f}},
    {{20, -32}, {56, -12}, true, {0, kHalfTurn / 2}},
}};

class TKnobHandle {
public:
    // The members are initialised in the order of their declaration, and FInnerRadius needs the
    // two before it. A radius of 18 and a thick line of 2 give a rim of 1.6 whose middle is at
    // 15.2: it covers 14.4 to 16, and the last 2 pixels are left for the dark edge.
    explicit TKnobHandle(const THandleScene& scene)
        : FScene(scene),
          FCenter(scene.Rect.Center()),
          FRadius(scene.Rect.Width() / 2 - scene.Squeeze(scene.Rect.Width()) +
                  (scene.Layout.Horizontal ? scene.Half - 0.5f : 0)),
          FRim(std::max(kRimWidth * scene.Thick, kThinnestRim)),
          FInnerRadius(FRadius - FRim / 2 - scene.Thick) {}

    THandleFace Paint() const {
        if (FScene.Look.HandleStyle == VSH_SimpleEqKnob) {
            PaintOutline();
        } else {
            // SimpleEqKnob has to be dealt with before this, as it follows the last style in the
            // table and would index past its end.
            const TKnobLook& look = kKnobLooks[FScene.Look.HandleStyle - VSH_SoftBumpKnob];
            PaintShadow();
            PaintDisc(look);
            if (look.HasSheen) PaintSheen(look);
        }
        const TRectF inside = TRectF::FromSize(FCenter.X, FCenter.Y, 0, 0).Inflated(FRadius - FRim);
        const TSliderSpan full{inside.Left, inside.Right};
        // The carved line leaves a tenth of the width free at each end; the full one touches the
        // rim's square.
        return {hfKnob, inside, full.Trimmed(0.1f), full};
    }

private:
    void PaintShadow() const {
        AggRenderer& renderer = FScene.Renderer;
        const float across = FRadius - FScene.Thick;
        renderer.BeginPath();
        renderer.MoveTo(FCenter.X - across, FCenter.Y);
        renderer.ArcTo(across, FRadius + FScene.Params.ShadowExtent, 0, false, false, FCenter.X + across, FCenter.Y);
        // Returns through the lower half as well, so the shadow is a crescent. This inner arc runs
        // at the middle of the rim, where the disc painted next hides it.
        renderer.ArcTo(across, FInnerRadius, 0, false, true, FCenter.X - across, FCenter.Y);
        renderer.SetFillColor(kDropShadowColor);
        FScene.CloseAndFill();
    }

    void PaintDisc(const TKnobLook& look) const {
        const auto [x, y] = FCenter;
        const TColor edge = DarkenColor(FScene.Color, FScene.Dark, kEdgeDarkness, kEdgeContrast);
        // Starts under the middle of the rim, so no gap can show between the two.
        FScene.RingAt(FCenter, FInnerRadius, FRadius + kFringe, edge);

        FScene.SetShade(look.Rim, FScene.Color, TPaintSlot::Line);
        // Centred on the knob's top and as wide as its diameter, so the rim's shade runs from top
        // to bottom.
        FScene.Renderer.SetRadialGradient(x, y - FRadius, 2 * FRadius, TPaintSlot::Line);
        FScene.SetShade(look.Disc, FScene.Color);
        FScene.LayRamp(y - FRadius, y);
        FScene.DIB.FillVectorDiscRim(x, y, FInnerRadius - FRim / 2, FRim);
        FScene.Renderer.NoLine();
    }

    void PaintSheen(const TKnobLook& look) const {
        const float level = FScene.Level;
        const TArcPattern pattern{.Flags = arcRings,
                                  .Angle = look.SheenAngle.At(level),
                                  .RingDepth = kGrooveDepth,
                                  .Bias = look.SheenBias.At(level)};
        const TPixelModeScope adding(FScene.DIB, pmAdd);
        // Ends at the rim's outer side, so the dark edge gets no light.
        FScene.SheenAt(FCenter, 0, FInnerRadius + FRim / 2 + kFringe, kOpaqueWhite, kSheenOpacity.At(level), pattern);
    }

    void PaintOutline() const {
        // Taken from the scene's rectangle and plain colour, so a press neither shrinks nor lights
        // the outline.
        const auto [left, top, right, bottom] = FScene.Rect;
        const int size = FScene.Metrics.ScaleInt(kOutlineSize);
        // Not rounded edge by edge: halves go to the even neighbour, which would stretch the square.
        const TRect square = TRect::FromSize(Round(left), Round(top), Round(right - left), Round(bottom - top));
        // The bitmap wants red and blue the other way round from the scene's colours.
        FScene.DIB.FrameRoundRectAlpha(square, size, size, SwapRedBlue(Opaque(FScene.Look.HandleColor)));
    }

    const THandleScene& FScene;
    TPointF FCenter;
    float FRadius;
    float FRim;
    /// To the middle of the rim.
    float FInnerRadius;
};

}  // namespace

THandleFace PaintKnobHandle(const THandleScene& scene) { return TKnobHandle(scene).Paint(); }
