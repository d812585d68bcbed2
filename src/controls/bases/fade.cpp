#include "controls/bases/fade.h"

#include <cmath>

#include "base/animation/anim_client.h"
#include "controls/painting/invalidation.h"
#include "numeric/rounding.h"

namespace {

constexpr int kOpacityLoss = 156;
/// Less than this makes no difference to the opacity.
constexpr float kLeastChange = 1.0f / kOpacityLoss;
constexpr float kDimmingMs = 600;
constexpr float kRecoveryMs = 300;

constexpr float kInvisibleLevel = 1.0f / 2048;

}  // namespace

float FadedTowards(float level, bool on, float decay) {
    const float target = on ? 1 : 0;
    const float remaining = (level - target) * decay;
    return std::abs(remaining) <= kInvisibleLevel ? target : target + remaining;
}

void TDisabledFade::Start(bool on) {
    FValue = on ? std::abs(FValue) : -std::abs(FValue);
    FIsDimming = on;
    AddAnimCallback(FStep, true);
}

void TDisabledFade::JumpTo(bool on) {
    FValue = on ? 1 : 0;
    FIsDimming = on;
    FStep();
}

void TDisabledFade::Step() {
    const float target = FIsDimming ? 1 : 0;
    const float remaining = (FValue - target) * AnimDecayFactor(FIsDimming ? kDimmingMs : kRecoveryMs);
    const bool hasArrived = remaining >= -kLeastChange;
    FValue = hasArrived ? target : target + remaining;
    if (hasArrived) RemoveAnimCallback(FStep);
    SetControlOpacity(FControl, kFullLevel - Round(std::abs(FValue) * kOpacityLoss));
}
