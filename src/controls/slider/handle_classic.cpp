#include <algorithm>
#include <array>
#include <cmath>

#include "controls/slider/handles.h"

namespace {

constexpr float kThinnestRim = 1.2f;
constexpr TShade kFrameRamp{0, -48, {-0.5f}};

enum class TGloss { Linear, Radial, Chrome };

/// The ramps of one half run from its outer edge towards the middle band.
struct THalfLook {
    TShade Rim;
    TShade Core;
    /// With `TGloss::Chrome` the core's ramp goes on, from where `Core` ends, to this level.
    float ChromeEnd = 0;
    float ChromeCurve = 0;
    /// Levels at the start of the core's ramp that even a black handle has.
    float Lift = 0;
};

struct TClassicLook {
    TGloss Gloss;
    /// The ramps end this share of the pinch before the middle band.
    float PinchShare;
    TShade Band;
    THalfLook Upper;
    THalfLook Lower;
};

/// From `VSH_Classic` on.
constexpr std::array<TClassicLook, 3> kClassicLooks{{
    {TGloss::Linear, 1.0f / 3, {56, -8}, {{48, 92}, {5, 80}}, {{22, -64}, {-5, -89}}},
    {TGloss::Radial,
     0.8f,
     {56, -8},
     {.Rim{60, 84, {1}}, .Core{0, 80, {0.5f}}, .Lift = 16},
     {{24, -64}, {24, -96, {0.5f}}}},
    {TGloss::Chrome,
     0,
     {60, 24},
     {{60, 80}, {-16, 88, {-0.1f}}, 8, 0.1f},
     {{96, -20, {-1}}, {64, -16, {0.2f}}, -96, -0.4f}},
}};

/// One layer of the upper or the lower half.
struct THalf {
    TSliderSpan Sides;
    /// The edge at the handle's end, the one at the middle band, and the direction from the first to the second.
    float Outer;
    float Inner;
    float Inwards;
    float Pinch;
    /// How far its corners reach along each axis.
    TPointF Corner;
    /// How far inside the sides the control points of the waist lie.
    float Tuck;

    THalf Inset(float by) const {
        const auto less = [&](float size) { return std::max(0.0f, size - by); };
        return {Sides.Inflated(-by),
                Outer + Inwards * by,
                Inner - Inwards * by,
                Inwards,
                less(Pinch),
                {less(Corner.X), less(Corner.Y)},
                0};
    }
};

class TClassicHandle {
public:
    explicit TClassicHandle(const THandleScene& scene);

    THandleFace Paint() const;

private:
    TPointF OuterCorner(float growth, float designPixels) const;
    void TraceRounded(const TRectF& rect, TPointF corner) const;
    void PaintShadow() const;
    TRectF PaintFrame() const;
    void PaintBand() const;
    TSliderSpan BandSides() const;
    THalf Half(float outer, float inner, float inwards, float tuck) const;
    void PaintHalf(const THalf& rim, const THalfLook& look, TSliderSpan rampEnds) const;
    void SetCoreRamp(const THalfLook& look) const;
    void FillHalf(const THalf& half) const;

    const THandleScene& FScene;
    const TClassicLook& FLook;
    float FRim;
    float FPinch;
    float FBorder;
    TPointF FCorner;
    /// As the press has left it.
    TRectF FRect;
    /// Around both halves, on the middle of their rims.
    TRectF FBody;
    /// The rows between the halves.
    TSliderSpan FWaist;
};

TClassicHandle::TClassicHandle(const THandleScene& scene)
    : FScene(scene), FLook(kClassicLooks[scene.Look.HandleStyle - VSH_Classic]), FRim(ClassicRimWidth(scene)) {
    const TSliderLook& look = scene.Look;
    const float width = scene.Rect.Width(), height = scene.Rect.Height();
    const bool yields = FLook.Gloss != TGloss::Chrome;
    const bool opens = look.PointerStyle == VSP_Opening || look.PointerStyle == VSP_Opening2;
    const float opening = opens ? scene.Level * scene.Thick : 0;

    FPinch = std::max(0.0f, Round(width * look.HandlePinch) - 0.5f);
    FBorder = Round(width * look.HandleBorder) - 0.1f + (yields ? scene.Squeeze(width) : 0);
    const float halfHeight = Round(height * look.HandleMiddle / 2) + (yields ? scene.Level : 0) - 2 * opening;
    FWaist = TSliderSpan{scene.Rect.Top, scene.Rect.Bottom}.Inflated(-halfHeight);
    FRect = scene.Rect.Inflated(0, opening - scene.Squeeze(height));
    FBody = FRect.Inflated(-FRim / 2 - scene.Thick).Inflated(-FBorder, 0);

    const float corner = std::min(width, height) * look.HandleCornerSize;
    FCorner = {std::min(corner * look.HandleCornerAspect, FBody.Width() / 2), corner};
}

THandleFace TClassicHandle::Paint() const {
    PaintShadow();
    const TRectF frame = PaintFrame();
    PaintBand();

    const THalf upper = Half(FBody.Top, FWaist.From, 1, FRim / 2), lower = Half(FBody.Bottom, FWaist.To, -1, FRim);
    PaintHalf(upper, FLook.Upper, {0, FRim / 2});
    PaintHalf(lower, FLook.Lower, {0.5f, 0.5f});

    const TSliderSpan band = BandSides();
    // A carved line runs on past the band by half the pinch at each side.
    const TSliderSpan line = band.Inflated(FPinch / 2);
    return {hfClassic, {band.From, FWaist.From, band.To, FWaist.To}, line, {frame.Left, frame.Right}};
}

/// The corners of what lies around the body.
TPointF TClassicHandle::OuterCorner(float growth, float designPixels) const {
    const float extra = FBorder + FScene.Metrics.ScaleF(designPixels);
    return {FCorner.X * growth + extra, FCorner.Y * growth + extra};
}

void TClassicHandle::TraceRounded(const TRectF& rect, TPointF corner) const {
    const TRectF inner = rect.Inflated(-std::min(corner.X, rect.Width() / 2), -std::min(corner.Y, rect.Height() / 2));
    AggRenderer& renderer = FScene.Renderer;
    renderer.BeginPath();
    renderer.MoveTo(rect.Left, inner.Top);
    renderer.QuadTo(rect.Left, rect.Top, inner.Left, rect.Top);
    renderer.LineTo(inner.Right, rect.Top);
    renderer.QuadTo(rect.Right, rect.Top, rect.Right, inner.Top);
    renderer.LineTo(rect.Right, inner.Bottom);
    renderer.QuadTo(rect.Right, rect.Bottom, inner.Right, rect.Bottom);
    renderer.LineTo(inner.Left, rect.Bottom);
    renderer.QuadTo(rect.Left, rect.Bottom, rect.Left, inner.Bottom);
}

void TClassicHandle::PaintShadow() const {
    TRectF shadow = FRect.Inflated(-FScene.Metrics.ScaleF(1.0f / 3), 0);
    shadow.Bottom += FScene.Params.ShadowExtent - 0.3f;
    TraceRounded(shadow, OuterCorner(1.25f, 2));
    FScene.Renderer.SetFillColor(kDropShadowColor);
    FScene.CloseAndFill();
}

TRectF TClassicHandle::PaintFrame() const {
    const TRectF frame = FRect.Inflated(-FScene.Thick).Inflated(-std::min(FBorder, 0.5f), FScene.Metrics.ScaleF(0.5f));
    TraceRounded(frame, OuterCorner(1.2f, 0.5f));
    FScene.SetReliefRamp(kFrameRamp);
    FScene.LayRamp(frame.Top, frame.Bottom);
    FScene.CloseAndFill();
    return frame;
}

/// It reaches under the halves, so that no seam shows.
void TClassicHandle::PaintBand() const {
    FScene.SetReliefRamp(FLook.Band);
    FScene.LayRamp(FWaist.From, FWaist.To);
    const TSliderSpan sides = BandSides();
    FScene.FillRect(TRectF{sides.From, FWaist.From, sides.To, FWaist.To}.Inflated(0, 1));
}

TSliderSpan TClassicHandle::BandSides() const {
    return TSliderSpan{FBody.Left, FBody.Right}.Inflated(FRim / 2 - FPinch);
}

THalf TClassicHandle::Half(float outer, float inner, float inwards, float tuck) const {
    const float grow = FRim / 2;
    return {TSliderSpan{FBody.Left, FBody.Right}.Inflated(grow),
            outer - inwards * grow,
            inner,
            inwards,
            FPinch + grow,
            FCorner + TPointF{grow, grow},
            tuck};
}

/// A straight ramp keeps `rampEnds` from the layer's outer edge and from the middle band.
void TClassicHandle::PaintHalf(const THalf& rim, const THalfLook& look, TSliderSpan rampEnds) const {
    const auto layStraight = [&](const THalf& layer) {
        FScene.LayRamp(layer.Outer + layer.Inwards * rampEnds.From,
                       rim.Inner - layer.Inwards * (rampEnds.To + FLook.PinchShare * layer.Pinch));
    };
    FScene.SetReliefRamp(look.Rim);
    layStraight(rim);
    FillHalf(rim);

    const THalf core = rim.Inset(FRim);
    if (core.Sides.Length() <= 0 || (core.Inner - core.Outer) * core.Inwards <= 0) return;
    SetCoreRamp(look);
    if (FLook.Gloss == TGloss::Radial) {
        const float radius = std::max(std::abs(core.Inner - core.Outer) - FLook.PinchShare * core.Pinch, 1.0f);
        FScene.Renderer.SetRadialGradient(core.Sides.Middle(), core.Outer, radius, 0, core.Sides.Length() / radius,
                                          TPaintSlot::Fill);
    } else {
        layStraight(core);
    }
    FillHalf(core);
}

void TClassicHandle::SetCoreRamp(const THalfLook& look) const {
    if (FLook.Gloss == TGloss::Chrome) {
        FScene.DIB.SetGradient3(FScene.Lightened(look.Core.From), FScene.Lightened(look.Core.To),
                                FScene.Lightened(look.ChromeEnd), kRampSize / 2, look.Core.Curve.AtRest,
                                look.ChromeCurve, {}, TPaintSlot::Fill);
        return;
    }
    TShade ramp = look.Core * FScene.Relief;
    ramp.From += look.Lift;
    FScene.SetShade(ramp, FScene.Color);
}

void TClassicHandle::FillHalf(const THalf& half) const {
    const auto [left, right] = half.Sides;
    const float shoulder = half.Outer + half.Inwards * half.Corner.Y;
    AggRenderer& renderer = FScene.Renderer;
    renderer.BeginPath();
    renderer.MoveTo(left, shoulder);
    renderer.QuadTo(left, half.Outer, left + half.Corner.X, half.Outer);
    renderer.LineTo(right - half.Corner.X, half.Outer);
    renderer.QuadTo(right, half.Outer, right, shoulder);
    renderer.QuadTo(right - half.Tuck, half.Inner, right - half.Pinch, half.Inner);
    renderer.LineTo(left + half.Pinch, half.Inner);
    renderer.QuadTo(left + half.Tuck, half.Inner, left, shoulder);
    FScene.CloseAndFill();
}

}  // namespace

float ClassicRimWidth(const THandleScene& scene) { return std::max(scene.Thin, kThinnestRim); }

THandleFace PaintClassicHandle(const THandleScene& scene) { return TClassicHandle(scene).Paint(); }
