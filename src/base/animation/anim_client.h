// This library's access to the shared animation timer, which drives every fade and smoothed display. UI thread only.
// Tests step it by hand with TManualAnimClock (support/anim_clock.h).
#pragma once

#include "abi/anim_timer.h"

/// Takes the frame interval from the display; stopping releases the timer.
void StartAnimation();
void StopAnimation();

/// Null until AcquireAnimTimer or AddAnimCallback has run, and always without GlyphVault.
ISharedAnimTimer* AnimTimer();
ISharedAnimTimer* AcquireAnimTimer();
void ReleaseAnimTimer();

/// Puts another timer in the place of the shared one and answers the one that was there. Neither is released.
ISharedAnimTimer* ExchangeAnimTimer(ISharedAnimTimer* timer);

/// Has the callback run once a frame until it is removed; answers whether it will. With callNow it also runs at once,
/// unless it was registered already. Without a timer it never runs.
bool AddAnimCallback(TAnimCallback callback, bool callNow);
bool RemoveAnimCallback(TAnimCallback callback);
/// An object that may have callbacks calls this when it is destroyed, with the pointer that it bound them to.
bool RemoveAnimCallbacksOf(const void* object);

/// Tells the timer, if there is one, that a form has become visible.
void NotifyAnimFormShown();

/// Milliseconds a frame.
int AnimInterval();
void SetAnimInterval(int ms);

/// The share of its remaining distance that a smoothed display covers in a frame, by the "Smoothing factor" setting.
float AnimSmoothing();

/// Time since the previous frame, for use in callbacks.
int AnimElapsedFrames();
int AnimElapsedMs();

/// The share of its remaining distance that an animation has left after this frame, when it covers 99 % in timeMs.
float AnimDecayFactor(float timeMs);
