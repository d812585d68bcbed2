// The three animations of a vector form: the lit edge, the change of activation, and the glow along the border.
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/animation/anim_client.h"
#include "base/settings.h"
#include "controls/painting/regions.h"
#include "forms/window/caption.h"
#include "forms/window/vector_form.h"

namespace {

/// The milliseconds in which a fade covers 99 % of its way.
struct TFadeTimes {
    float Up;
    float Down;
};

constexpr TFadeTimes kHoverTimes{200, 300};
constexpr TFadeTimes kActivationTimes{300, 600};
constexpr float kSweepMs = 900;
constexpr float kCloseEnough = 1.0f / 4096;
constexpr int kHoverFadeLevel = 2;

float Faded(float value, bool up, TFadeTimes times) {
    const float target = up ? 1 : 0;
    const float remaining = (value - target) * AnimDecayFactor(up ? times.Up : times.Down);
    return std::abs(remaining) <= kCloseEnough ? target : target + remaining;
}

}  // namespace

void TVectorForm::FadeHover(bool on) {
    FHoverTarget = on && FancyAnimationLevel() >= kHoverFadeLevel;
    StartFades();
}

void TVectorForm::FadeActive(bool active) {
    FActiveTarget = active;
    if (Options().Has(wpNoFocusAnim)) SetActiveFade(active);
    StartFades();
}

void TVectorForm::StartBorderAnim(int leastLevel) {
    if (FancyAnimationLevel() < leastLevel || FBorderAnim < 1 || NCBorder().Top < 1) return;
    FBorderAnim = 0;
    StartFades();
}

bool TVectorForm::FadesHaveArrived() const {
    return FHoverFade == float(FHoverTarget) && FActiveFade == float(FActiveTarget) && FBorderAnim == 1;
}

void TVectorForm::StartFades() {
    if (FadesHaveArrived() || IsDestroying()) return;
    if (!AddAnimCallback(Bind<&TVectorForm::FadeTick>(this), false)) FinishFades();
}

void TVectorForm::FinishFades() {
    RemoveAnimCallback(Bind<&TVectorForm::FadeTick>(this));
    FHoverFade = FHoverTarget;
    FBorderAnim = 1;
    InvalidateBorder();
    SetActiveFade(FActiveTarget);
}

void TVectorForm::ResetFades() {
    FHoverTarget = FActiveTarget = false;
    FinishFades();
}

void TVectorForm::FadeTick() {
    FHoverFade = Faded(FHoverFade, FHoverTarget, kHoverTimes);
    FBorderAnim = std::min(FBorderAnim + float(AnimElapsedMs()) / kSweepMs, 1.0f);
    InvalidateBorder();
    SetActiveFade(Faded(FActiveFade, FActiveTarget, kActivationTimes));
    if (FadesHaveArrived()) RemoveAnimCallback(Bind<&TVectorForm::FadeTick>(this));
}

void TVectorForm::SetActiveFade(float fade) {
    if (std::exchange(FActiveFade, fade) == fade || IsDestroying()) return;
    Invalidate();
    UpdateFocusFX();
}

void TVectorForm::UpdateFocusFX() {
    if (CaptionControl()) CaptionControl()->FadeTo(FActiveFade);
    NotifyControls(CM_PARENTCOLORCHANGED, true, GetBackgroundFill().Color);
    OnFocusFX.Fire(this);
}

void TVectorForm::InvalidateBorder() {
    if (!HandleAllocated()) return;
    const TRect whole = ControlSizeRect(*this);
    const TRect inner = NCBorder().Inside(whole).Intersect(whole.Inflated(-OutlineWidth()));
    const TRegionHandle border = MakeRegion(whole);
    SubtractRect(border.get(), inner);
    RedrawWindow(Handle(), nullptr, border.get(), RDW_INVALIDATE | RDW_NOCHILDREN);
}
