/*
 * Draws the ruler's ticks beside the rail and, in the shaded styles, a faint area between
 * neighbouring ticks. PaintRuler sets up a TRulerSide for each side on which the band reaches past
 * the gap at the rail; that object works out its foot, full tip and lit positions once and uses
 * them for its ticks. Places are computed in the upright frame and turned to the screen just
 * before drawing. The band and the mark colour come from the scene, where the rail's painter may
 * have changed them.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "controls/slider/marks.h"

namespace {

constexpr int kShadingAlpha = 0x38;

struct TRulerLook {
    bool Inwards = false;
    /// Of a small tick, against a big one.
    float SmallLength = 1;
    int SmallOpacity = kFullLevel;
    bool Shaded = false;
};

// The ruler style is the index, so the rows must keep the order of the enumerators.
constexpr std::array<TRulerLook, VSRU_InterFill + 1> kRulers{{
    {},                                                      // None
    {.SmallOpacity = 96},                                    // Transparent
    {.Inwards = true, .SmallLength = 0.5f},                  // RulerIn
    {.SmallLength = 2.0f / 3},                               // RulerOut
    {.Inwards = true, .SmallLength = 0.5f, .Shaded = true},  // InterFillIn
    {.SmallLength = 2.0f / 3, .Shaded = true},               // InterFill
}};

/// The positions whose ticks take the fill colour, both ends included.
std::optional<TSliderSpan> LitPositions(const TSliderScene& scene) {
    const TVectorSlider& slider = scene.Slider;
    const float fraction = slider.FractionOf(slider.Value());
    if (scene.Has(vwFillRuler)) return slider.GetFillRange(fraction);
    if (scene.Look.PauseStepStyle != VSPS_InRuler || !slider.IsHeldAtPause()) return {};
    // A stretch of a single point lights a tick only if its unsnapped position comes out exactly
    // the same.
    return TSliderSpan{scene.Layout.PositionAt(fraction), scene.Layout.PositionAt(fraction)};
}

/// The ticks on one side of the rail.
class TRulerSide {
public:
    TRulerSide(const TSliderScene& scene, float nearRail, float bandEnd)
        : FScene(scene),
          FLook(kRulers[scene.Look.RulerStyle]),
          FFoot(FLook.Inwards ? bandEnd : nearRail),
          FFullTip(FLook.Inwards ? nearRail : bandEnd),
          FLit(LitPositions(scene)) {}

    void Paint() const {
        const std::vector<TRulerTick>& ticks = FScene.Slider.Ruler();
        if (FLook.Shaded) {
            // The later of two neighbours is taken as the upper one, so the ticks must run upwards
            // from the minimum. The shading goes first, and the ticks are drawn over it.
            for (size_t index = 1; index < ticks.size(); ++index) ShadeBetween(ticks[index], ticks[index - 1]);
        }
        for (const TRulerTick& tick : ticks) PaintTick(tick);
    }

private:
    float Tip(const TRulerTick& tick, float length) const {
        // The difference is signed, so one sum serves both sides and both directions: from a foot
        // at 40 to a full tip at 24, half a length ends at 32.
        return FFoot + std::abs(tick.Height) * length * (FFullTip - FFoot);
    }

    TSliderSpan Rows(const TRulerTick& tick) const {
        // If the thin line is 2 and `Half` therefore 0.5, a tick at row 10 is centred on 10 and
        // covers 9 to 11.
        const float y = FScene.LineCenter(FScene.Layout.PositionAt(tick.Position, FScene.Has(vwSnapRuler)));
        return TSliderSpan{y, y}.Inflated(FScene.Thin / 2);
    }

    bool IsLit(const TRulerTick& tick) const {
        const float position = FScene.Layout.PositionAt(tick.Position);
        return FLit && position >= FLit->From && position <= FLit->To;
    }

    void PaintTick(const TRulerTick& tick) const {
        // The foot may lie on either side of the tip. The braces make `minmax` return values; its
        // two-argument form would return references, one of them to a temporary.
        const auto [left, right] = std::minmax({FFoot, Tip(tick, tick.IsBig() ? 1 : FLook.SmallLength)});
        const TSliderSpan rows = Rows(tick);
        FScene.DIB.FillRectF(FScene.Layout.FrameToScreen(TRectF{left, rows.From, right, rows.To}),
                             SwapRedBlue(IsLit(tick) ? FScene.Params.FillColor : FScene.MarkColor),
                             tick.IsBig() ? kFullLevel : FLook.SmallOpacity);
    }

    void ShadeBetween(const TRulerTick& upper, const TRulerTick& lower) const {
        const float gap = FScene.Thick;
        const float top = Rows(upper).To + gap, bottom = Rows(lower).From - gap;
        // Ticks too close for both gaps get no shading, which also keeps the divisor below
        // positive.
        if (bottom <= top) return;

        // The open side follows the slope from tip to tip, of which the gaps take their share.
        const float upperTip = Tip(upper, FLook.SmallLength), lowerTip = Tip(lower, FLook.SmallLength);
        // With a gap of 1, 17 rows left between the gaps and tips 10 apart, this is 1.5 * 10 / 20
        // = 0.75.
        const float slide = 1.5f * gap * (lowerTip - upperTip) / (bottom - top + 3 * gap);
        const auto at = [&](float x, float y) { return FScene.Layout.FrameToScreen(TPointF{x, y}); };
        FScene.TraceLines({at(FFoot, top), at(upperTip + slide, top), at(lowerTip - slide, bottom), at(FFoot, bottom)});
        FScene.Renderer.SetFillColor(WithAlpha(FScene.MarkColor, kShadingAlpha));
        FScene.CloseAndFill();
    }

    const TSliderScene& FScene;
    // Must stay declared ahead of the foot and the tip, whose initialisers read it.
    const TRulerLook& FLook;
    /// Where every tick starts, and where one of full length ends.
    float FFoot;
    float FFullTip;
    std::optional<TSliderSpan> FLit;
};

}  // namespace

void PaintRuler(const TSliderScene& scene) {
    if (scene.Look.RulerStyle == VSRU_None) return;
    const TRectF clearing = scene.Rail.Inflated(scene.Look.RulerGap * scene.Thick, 0);
    if (scene.RulerBand.From < clearing.Left) TRulerSide(scene, clearing.Left, scene.RulerBand.From).Paint();
    if (scene.RulerBand.To > clearing.Right) TRulerSide(scene, clearing.Right, scene.RulerBand.To).Paint();
}
