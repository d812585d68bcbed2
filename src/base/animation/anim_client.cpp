/*
 * Holds the one pointer to the shared animation timer together with the frame interval, and routes
 * callbacks, interval changes and time queries through them. The timer is fetched on demand by
 * AcquireAnimTimer or AddAnimCallback. While there is none, the elapsed-time queries answer with
 * one nominal frame, so the decay arithmetic still works.
 */
#include "base/animation/anim_client.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "base/font/glyph_vault_library.h"
#include "base/frame_interval.h"
#include "base/settings.h"

namespace {

constexpr double kMsPerSmoothingStep = 1.07421875;
constexpr double kSettled = 0.01;  // what is left of the distance when an animation's time is up

ISharedAnimTimer* animTimer = nullptr;
int animInterval = kDefaultAnimInterval;

// Exponential decay, so the result does not depend on how the time is cut into frames: with timeMs
// 200, one step of 100 ms leaves 0.1, and two leave 0.01. A time of zero or less leaves nothing,
// which finishes the animation at once and avoids the division.
double Remaining(double elapsedMs, double timeMs) { return timeMs > 0 ? std::pow(kSettled, elapsedMs / timeMs) : 0; }

void PassOnInterval() { SetAnimInterval(animInterval); }

}  // namespace

void StartAnimation() {
    SetAnimInterval(std::abs(GetAnimFrameInterval(0)));
    AddSettingsListener(TSettingsEvent::SmoothingFactor, PassOnInterval);
}

void StopAnimation() {
    RemoveSettingsListener(TSettingsEvent::SmoothingFactor, PassOnInterval);
    ReleaseAnimTimer();
}

ISharedAnimTimer* AnimTimer() { return animTimer; }

ISharedAnimTimer* AcquireAnimTimer() {
    if (!animTimer && GlyphVault().AcquireSharedAnimTimer) animTimer = GlyphVault().AcquireSharedAnimTimer();
    return animTimer;
}

void ReleaseAnimTimer() {
    // The pointer is emptied before Release runs, so code reached from there already finds no
    // timer.
    if (ISharedAnimTimer* timer = ExchangeAnimTimer(nullptr)) timer->Release();
}

ISharedAnimTimer* ExchangeAnimTimer(ISharedAnimTimer* timer) { return std::exchange(animTimer, timer); }

bool AddAnimCallback(TAnimCallback callback, bool callNow) {
    if (!AcquireAnimTimer()) return false;
    const TAnimAddResult result = animTimer->AddCallback(callback);
    if (callNow && result != TAnimAddResult::AlreadyRunning) callback.Fire();
    return result != TAnimAddResult::Refused;
}

bool RemoveAnimCallback(TAnimCallback callback) { return animTimer && animTimer->RemoveCallback(callback); }

bool RemoveAnimCallbacksOf(const void* object) { return animTimer && animTimer->RemoveCallbacksOf(object); }

void NotifyAnimFormShown() {
    if (animTimer) animTimer->FormShown();
}

int AnimInterval() { return animInterval; }

void SetAnimInterval(int ms) {
    animInterval = ms;
    if (animTimer) animTimer->SetInterval(ms);
}

float AnimSmoothing() {
    // Uses the nominal interval, not the measured time. A smoothing factor of 0 gives 1, so the
    // display jumps straight to its target.
    return static_cast<float>(1 - Remaining(animInterval, SmoothingFactor() * kMsPerSmoothingStep));
}

int AnimElapsedFrames() { return animTimer ? animTimer->ElapsedFrames() : 1; }

int AnimElapsedMs() { return animTimer ? animTimer->ElapsedMs() : animInterval; }

float AnimDecayFactor(float timeMs) { return static_cast<float>(Remaining(AnimElapsedMs(), timeMs)); }
