#include <utility>

#include "base/animation/anim_client.h"
#include "base/settings.h"
#include "controls/button/custom_button.h"

namespace {

constexpr int kFlashAnimationLevel = 2;
constexpr float kArrowFlashMs = 650;
constexpr float kPressFlashMs = 450;
constexpr float kFaintestFlash = 1.0f / 4096;

/// Answers whether any of it is left.
bool FadeFlash(float& flash, float timeMs) {
    if (flash > 0) flash *= AnimDecayFactor(timeMs);
    if (flash <= kFaintestFlash) flash = 0;
    return flash > 0;
}

}  // namespace

void TCustomQuickBtn::SetFXType(TFXType type) {
    if (std::exchange(FFXType, type) == type) return;
    UpdateGlyphIndices();
    if (FDown) {
        FFXPos = kFXFull;
        FFXRising = true;
    }
    if (ShowsHighVisibility(false)) StartFX(true);
    Invalidate();
}

void TCustomQuickBtn::SetHighVisibility(THighVisibilityMode mode) {
    TCustomSelector::SetHighVisibility(mode);
    if (ShowsHighVisibility(false)) StartFX(true);
}

void TCustomQuickBtn::DownChanged() {
    if (FDown && FOptions.Has(tbDownArrow)) StartArrowFlash();
    Invalidate();
    const bool followsPress = FFXWhen == FX_OnPress || ShowsHighVisibility(true);
    if (FFXType == FX_None || !followsPress) return;
    // Even the shortest click shows the whole release.
    if (!FDown) FFXPos = kFXFull;
    StartFX(FDown);
}

void TCustomQuickBtn::SetDownInstant(bool down) {
    if (FFXPos > 0 && FFXPos < kFXFull) return SetDown(down);
    const TFXType type = std::exchange(FFXType, FX_None);
    SetDown(down);
    FFXType = type;
    FFXPos = down ? kFXFull : 0;
    FFXRising = down;
    Invalidate();
}

void TCustomQuickBtn::StartFX(bool target, bool pulse) {
    if (FFXType == FX_None || (FFXPulse && target != FFXRising)) return;
    FFXPulse = pulse;
    FFXRising = target || (!pulse && ShowsHighVisibility(FDown));
    if (CanAnimate() && AddAnimCallback(Bind<&TCustomQuickBtn::FXTick>(this), true)) return;

    if (std::exchange(FFXPulse, false)) FFXRising = !FFXRising;
    FFXPos = FFXRising ? kFXFull : 0;
    Invalidate();
}

bool TCustomQuickBtn::CanAnimate() const {
    if (IsLoading() || !Parent() || !Parent()->HandleAllocated() || FancyAnimationLevel() < 1) return false;
    return FOptions.Has(tbHiddenAnim) || !IsControlHidden(*this);
}

void TCustomQuickBtn::FinishFX() {
    FFXPos = FFXRising ? kFXFull : 0;
    FXTick();
}

void TCustomQuickBtn::StartArrowFlash() {
    if (FancyAnimationLevel() < kFlashAnimationLevel) return;
    if (AddAnimCallback(Bind<&TCustomQuickBtn::FXTick>(this), false)) FArrowFlash = 1;
}

void TCustomQuickBtn::FXTick() {
    const bool moves = StepFX();
    const bool arrowFlashes = FadeFlash(FArrowFlash, kArrowFlashMs);
    const bool faceFlashes = FadeFlash(FPressFlash, kPressFlashMs);
    Invalidate();
    if (!moves && !arrowFlashes && !faceFlashes) RemoveAnimCallback(Bind<&TCustomQuickBtn::FXTick>(this));
}

/// Answers whether it has further to go.
bool TCustomQuickBtn::StepFX() {
    const std::int64_t distance = std::int64_t{FFXRising ? FFXAttack : -FFXRelease} * AnimElapsedMs();
    FFXPos = int(std::clamp<std::int64_t>(FFXPos + distance, 0, kFXFull));
    if (FFXPos != (FFXRising ? kFXFull : 0)) return true;
    if (!FXTurnsAround()) return false;
    FFXRising = !FFXRising;
    FFXPulse = false;
    return true;
}

bool TCustomQuickBtn::FXTurnsAround() const {
    return FFXPulse || (FFXBlink == FX_BlinkOnPress && FDown) || (FFXBlink == FX_BlinkOnOver && FHover);
}
