// A bitmap's vector renderer: keeping it in step with pixels, clip and origin, and the gradients built for it.
#include <algorithm>
#include <numbers>
#include <utility>

#include "base/renderer_binding.h"
#include "graphics/dib.h"
#include "graphics/kernels/gradient_ramp.h"
#include "graphics/null_renderer.h"

namespace {

using TRamp = std::span<TRampEntry>;

TRamp RampOf(AggRenderer& renderer, TPaintSlot slot) { return {renderer.GradientRamp(slot), kRampSize}; }

/// The ramp's lanes follow the colour's bytes in their order, as `FromPixel` reads those of a pixel: nothing is
/// swapped.
TFloatColor InRampUnits(TColor color) { return TFloatColor::FromPixel(color) * kRampUnit; }

void FillBetween(TRamp ramp, TColor first, TColor last, float curve, TRampFlags flags) {
    BuildGradientRamp(ramp, InRampUnits(first), InRampUnits(last) - InRampUnits(first), curve, flags);
}

void FillShades(TRamp ramp, TColor color, float light, float dark, float curve, TRampFlags flags) {
    BuildGradientRamp(ramp, InRampUnits(color) + TFloatColor::Grey(light * kRampUnit),
                      TFloatColor::Grey((dark - light) * kRampUnit), curve, flags);
}

}  // namespace

AggRenderer& TDIB::GetVectorRenderer() {
    FImage->Flush();
    if (!FRenderer) CreateVectorRenderer();
    return FRenderer ? *FRenderer : NullRenderer();
}

void TDIB::CreateVectorRenderer() {
    FRenderer = AggCreateInstance ? AggCreateInstance() : nullptr;
    if (!FRenderer) return;
    const double density = MainMetrics().TruePPI() * 2.0 / 3;
    if (density > kDesignPPI) FRenderer->SetResolutionScale(2 * kDesignPPI / density);
    AttachRendererBits();
    SyncVectorClip();
    SyncVectorOrigin();
}

void TDIB::FreeVectorRenderer() {
    if (FRenderer) std::exchange(FRenderer, nullptr)->Release();
}

void TDIB::AttachRendererBits() {
    if (FRenderer) FRenderer->AttachBuffer(FBitCount == 32 ? Buffer() : nullptr, FWidth, FHeight, int(FPitch));
}

void TDIB::SyncVectorClip() {
    const TRect box = FClipRect.Moved(FOrigin);
    if (FRenderer) FRenderer->SetClipBox(box.Left, box.Top, box.Right, box.Bottom);
}

void TDIB::SyncVectorOrigin() {
    if (!FRenderer) return;
    FRenderer->ResetTransform();
    FRenderer->Translate(FOrigin.X, FOrigin.Y);
}

void TDIB::VectorScaleAt(float x, float y, float scaleX, float scaleY, float dx, float dy) {
    const TPointF pivot = TPointF{x, y} + ToPointF(FOrigin);
    AggRenderer& renderer = GetVectorRenderer();
    renderer.Translate(-pivot.X, -pivot.Y);
    renderer.Scale(scaleX, scaleY);
    renderer.Translate(pivot.X + dx, pivot.Y + dy);
}

void TDIB::VectorRotateAt(float x, float y, float angle, float dx, float dy) {
    const TPointF pivot = TPointF{x, y} + ToPointF(FOrigin);
    AggRenderer& renderer = GetVectorRenderer();
    renderer.Translate(-pivot.X, -pivot.Y);
    renderer.Rotate(angle);
    renderer.Translate(pivot.X + dx, pivot.Y + dy);
}

void TDIB::SetGradient(TColor first, TColor last, float curve, TRampFlags flags, TPaintSlot slot) {
    FillBetween(RampOf(GetVectorRenderer(), slot), first, last, curve, flags);
}

void TDIB::SetGradient3(TColor first, TColor middle, TColor last, int split, float curve1, float curve2,
                        TRampFlags flags, TPaintSlot slot) {
    const TRamp ramp = RampOf(GetVectorRenderer(), slot);
    split = std::clamp(split, 0, kRampSize);
    FillBetween(ramp.first(split), first, middle, curve1, flags);
    FillBetween(ramp.subspan(split), middle, last, curve2, flags);
}

void TDIB::SetShadeGradient(TColor color, float light, float dark, float curve, TRampFlags flags, TPaintSlot slot) {
    FillShades(RampOf(GetVectorRenderer(), slot), color, light, dark, curve, flags);
}

void TDIB::SetShadeGradientFrom(TColor color, float light, float dark, int split, float curve, TPaintSlot slot) {
    const TRamp ramp = RampOf(GetVectorRenderer(), slot);
    split = std::clamp(split, 0, kRampSize - 1);
    FillShades(ramp.subspan(split), color, light, dark, curve, rfExponential);
    std::ranges::fill(ramp.first(split), ramp[split]);
}

void TDIB::FillVectorDiscRim(double x, double y, double radius, double width) {
    // The rim reaches half a pixel's diagonal under the disc, or the background would show through the seam.
    const double outer = radius + width, inner = radius - std::numbers::sqrt2 / 2;
    AggRenderer& renderer = GetVectorRenderer();
    renderer.BeginPath();
    renderer.Ellipse(x, y, outer, outer, TPathDirection::Clockwise);
    renderer.Ellipse(x, y, inner, inner, TPathDirection::CounterClockwise);
    renderer.FillPath(TPathPaint::FillAsLine);
    renderer.BeginPath();
    renderer.Ellipse(x, y, radius, radius, TPathDirection::Clockwise);
    renderer.FillPath(TPathPaint::Fill);
}
