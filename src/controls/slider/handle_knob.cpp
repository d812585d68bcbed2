#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "controls/slider/handles.h"
#include "controls/wheel/wheel_look.h"
#include "graphics/pixel_mode_scope.h"

namespace {

constexpr float kThinnestRim = 1.4f;
/// In thick lines.
constexpr float kRimWidth = 0.8f;
/// In 256ths: how much darker the edge is than the handle, and than the rail's shade.
constexpr int kEdgeDarkness = 80;
constexpr int kEdgeContrast = 60;

constexpr TPixelColor kSheenColor = 0xFFFFFFFF;
constexpr float kSheenOpacity = 0.25f;
constexpr float kPressedSheenOpacity = 0.3f;
constexpr float kGrooveDepth = 0.2f;

/// In design pixels.
constexpr int kOutlineSize = 2;

/// The ramps are in levels, whatever the handle's relief.
struct TKnobLook {
    TShadeRamp Rim;
    TShadeRamp Disc;
    bool HasSheen = false;
    /// What a full press does to the sheen.
    float SheenTurn = 0;
    float SheenBias = 0;
};

/// From `VSH_SoftBumpKnob` on.
constexpr std::array<TKnobLook, 3> kKnobLooks{{
    {{24, -28, 0.05f}, {60, -8}},
    {{20, -32}, {56, -12}, true, 0, -0.2f},
    {{20, -32}, {56, -12}, true, std::numbers::pi_v<float> / 2, 0},
}};

class TKnobHandle {
public:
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
            const TKnobLook& look = kKnobLooks[FScene.Look.HandleStyle - VSH_SoftBumpKnob];
            PaintShadow();
            PaintDisc(look);
            if (look.HasSheen) PaintSheen(look);
        }
        const TRectF inside = TRectF::FromSize(FCenter.X, FCenter.Y, 0, 0).Inflated(FRadius - FRim);
        const TSliderSpan full{inside.Left, inside.Right};
        return {hfKnob, inside, full.Trimmed(0.1f), full};
    }

private:
    void PaintShadow() const {
        AggRenderer& renderer = FScene.Renderer;
        const float across = FRadius - FScene.Thick;
        renderer.BeginPath();
        renderer.MoveTo(FCenter.X - across, FCenter.Y);
        renderer.ArcTo(across, FRadius + FScene.Params.ShadowExtent, 0, false, false, FCenter.X + across, FCenter.Y);
        renderer.ArcTo(across, FInnerRadius, 0, false, true, FCenter.X - across, FCenter.Y);
        renderer.SetFillColor(kDropShadowColor);
        FScene.FillPath();
    }

    void PaintDisc(const TKnobLook& look) const {
        const auto [x, y] = FCenter;
        const TColor edge = DarkenColor(FScene.Color, FScene.Shade, kEdgeDarkness, kEdgeContrast);
        FScene.DIB.FillRingAA(x - 0.5f, y - 0.5f, FInnerRadius, FRadius + 0.5f, SwapRedBlue(edge));

        FScene.DIB.SetShadeGradient(FScene.Color, look.Rim.From, look.Rim.To, look.Rim.Curve, {}, TPaintSlot::Line);
        FScene.Renderer.SetRadialGradient(x, y - FRadius, 2 * FRadius, TPaintSlot::Line);
        FScene.SetRamp(FScene.Color, look.Disc);
        FScene.LayRamp(y - FRadius, y);
        FScene.DIB.FillVectorDiscRim(x, y, FInnerRadius - FRim / 2, FRim);
        FScene.Renderer.NoLine();
    }

    void PaintSheen(const TKnobLook& look) const {
        const float press = FScene.Press;
        const TArcPattern pattern{.Flags = arcRings,
                                  .Angle = press * look.SheenTurn,
                                  .RingDepth = kGrooveDepth,
                                  .Bias = press * look.SheenBias};
        const TPixelModeScope adding(FScene.DIB, pmAdd);
        FScene.DIB.FillArcAA(FCenter.X - 0.5f, FCenter.Y - 0.5f, 0, FInnerRadius + FRim / 2 + 0.5f, kSheenColor,
                             std::lerp(kSheenOpacity, kPressedSheenOpacity, press), pattern);
    }

    void PaintOutline() const {
        const auto [left, top, right, bottom] = FScene.Rect;
        const int size = FScene.Metrics.ScaleInt(kOutlineSize);
        // Not rounded edge by edge: halves go to the even neighbour, which would stretch the square.
        const TRect square = TRect::FromSize(Round(left), Round(top), Round(right - left), Round(bottom - top));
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
