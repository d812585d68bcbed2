// What a wheel shows: the gliding position, the light of a press or hover, and the cursor.
#include <algorithm>
#include <cmath>

#include "base/animation/anim_client.h"
#include "base/settings.h"
#include "controls/cursors/cursor_ids.h"
#include "controls/wheel/custom_wheel.h"

namespace {

/// A glide ends this near to its goal.
constexpr double kGlideTolerance = 0.0005;

// FadeFX picks this time while `FFXActive` is set and the next one otherwise, so the light takes
// three times as long to go as to come.
constexpr float kFXRiseMs = 300;
constexpr float kFXFallMs = 900;
/// A blinking light turns back this near to either end.
constexpr float kBlinkMargin = 1.0f / 64;

}  // namespace

void TCustomWheel::HandleMessage(TMessage& message) {
    switch (message.Msg) {
        case CM_MOUSEENTER: MouseEntered(); break;
        case CM_MOUSELEAVE: MouseLeft(); break;
        // This also takes in the zone cursors that UpdateCursor sets, which is why that method
        // puts the field back afterwards.
        case CM_CURSORCHANGED: FOwnCursor = Cursor(); break;
    }
    TCustomSelector::HandleMessage(message);
}

// The shown position

void TCustomWheel::SetDisplayPosition(double position) {
    // Stored before the event fires, so that a handler reads the new position. With
    // `wwUpdateOnSmooth`, handlers run on each step of a glide.
    FDisplayPosition = position;
    if (FOptions.Has(wwUpdateOnSmooth)) OnChange.Fire(this);
    InvalidateValue();
}

// If no animation callback can be had, the position jumps, so it reaches the value either way.
void TCustomWheel::UpdateDisplay() {
    if (FDisplayPosition == ValueToPosition()) return;
    const bool glides = FOptions.Has(wwSmoothing) && !FSmoothingHeld && SmoothingFactor() > 0 && !IsDesigning() &&
                        !IsControlHidden(*this);
    if (glides && AddAnimCallback(Bind<&TCustomWheel::Glide>(this), false)) {
        FAnimating = true;
    } else {
        SetDisplayPosition(ValueToPosition());
    }
}

// Without a running glide this does nothing; otherwise it lands exactly on the value, whatever
// distance was left.
void TCustomWheel::StopSmoothing() {
    if (!RemoveAnimCallback(Bind<&TCustomWheel::Glide>(this))) return;
    FAnimating = false;
    SetDisplayPosition(ValueToPosition());
}

// Takes one step for each frame that has passed, so a late call catches up. The goal is read anew
// in each step, since a change handler may have moved it.
void TCustomWheel::Glide() {
    const bool endless = FOptions.Has(wwEndless);
    for (int frames = AnimElapsedFrames(); frames > 0; --frames) {
        double distance = ValueToPosition() - FDisplayPosition;
        // From 0.9 to 0.1 the distance is -0.8; taking away its rounded value, -1, leaves 0.2,
        // forwards through the seam.
        if (endless) distance -= Round(distance);  // the shorter way around
        if (std::abs(distance) < kGlideTolerance) return StopSmoothing();

        const double position = FDisplayPosition + distance * AnimSmoothing();
        // An endless wheel wraps here: 1.05 becomes 0.05, and -0.05 becomes 0.95.
        SetDisplayPosition(endless ? position - std::floor(position) : std::clamp(position, 0.0, 1.0));
    }
}

// The light

void TCustomWheel::SetPressed(bool pressed) {
    if (pressed == FPressed) return;
    FPressed = pressed;
    if (FFXWhen == FX_OnPress || (FFXWhen == FX_OnOver && FFXBlink != FX_NoBlink)) SetFXActive(pressed);
    OnPressedChange.Fire(this);
}

void TCustomWheel::MouseEntered() {
    FMouseOver = Enabled();
    const HWND capture = GetCapture();
    // While a window other than the parent's holds the capture, the light stays as it is, but
    // `FMouseOver` is already set.
    if (!capture || (Parent() && capture == Parent()->WindowHandle())) SetHoverFX(FMouseOver);
}

void TCustomWheel::MouseLeft() {
    FMouseOver = false;
    if (FFXWhen == FX_OnOver) Invalidate();
    // A press keeps the light on after the pointer has left; EndPress puts it out.
    SetHoverFX(FPressed);
    FZone = 0;
}

void TCustomWheel::SetHoverFX(bool on) {
    if (FFXWhen == FX_OnOver) SetFXActive(on);
}

void TCustomWheel::SetFXActive(bool on) {
    // `wwShowDisabled` bars only lighting up, so a light that is already on can still go out.
    if (on == FFXActive || (on && FOptions.Has(wwShowDisabled))) return;
    FFXActive = on;
    if (FancyAnimationLevel() < 1) FFXLevel = on;
    if (AddAnimCallback(Bind<&TCustomWheel::FadeFX>(this), true)) return;
    FFXLevel = on;
    InvalidateValue();
}

void TCustomWheel::FadeFX() {
    FFXLevel = FadedTowards(FFXLevel, FFXActive, AnimDecayFactor(FFXActive ? kFXRiseMs : kFXFallMs));
    // Asked before the test for the end: a blink reverses and keeps its callback, where a plain
    // fade would finish.
    if (FXTurnsBack()) {
        FFXActive = !FFXActive;
    } else if (FFXLevel == float(FFXActive)) {
        RemoveAnimCallback(Bind<&TCustomWheel::FadeFX>(this));
    }
    InvalidateValue();
}

bool TCustomWheel::FXTurnsBack() const {
    // A press holds the light at the top, and brings it up again if it was just falling.
    const bool heldByPress = FPressed && FFXWhen != FX_OnDemand;
    if (FFXActive) return FFXLevel >= 1 - kBlinkMargin && FFXBlink != FX_NoBlink && !heldByPress;
    const bool pulses = FFXBlink == FX_BlinkOnOver && FMouseOver;
    return FFXLevel <= kBlinkMargin && !FOptions.Has(wwShowDisabled) && (pulses || heldByPress);
}

// The cursor

void TCustomWheel::UpdateCursor() {
    const bool horizontal = FOrientation == trHorizontal;
    const TCursor up = horizontal ? crStepRight : crStepUp;
    const TCursor down = horizontal ? crStepLeft : crStepDown;
    const TCursor own = FOwnCursor;
    SetCursor(FZone > 0 ? up : FZone < 0 ? down : own);
    FOwnCursor = own;
}
