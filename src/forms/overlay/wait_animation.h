// A ring of dots that turns above the cursor while the UI thread is busy. UI thread only.
#pragma once

#include <cstdint>

#include "platform/core/startup.h"

class TDIB;

/// These nest. While another library of the process shows its ring, this one shows none. A ring that is still turning
/// when the last plug-in instance goes ends with the application object's other components.
void StartWaitAnimation();
void StopWaitAnimation();

/// Offers the ring to the busy cursor. It is no part of `kFormsStartup`: a product that wants it lists it as its own.
void OfferWaitAnimation();
void WithdrawWaitAnimation();
inline constexpr TStartupStep kWaitAnimationStartup{OfferWaitAnimation, WithdrawWaitAnimation};

/// One frame, `elapsedMs` after the first, all over a square bitmap. `clockMs` chooses the hue. Any thread.
void PaintWaitRing(TDIB& dib, float dotRadius, int elapsedMs, std::uint32_t clockMs);
