#include "velvet_swirl/lfo_speed.h"

#include <algorithm>
#include <cmath>

#include "numeric/rounding.h"
#include "velvet_swirl/parameters.h"

namespace {

constexpr int kOctaves = 7;
constexpr int kMostSixteenths = 1 << kOctaves;
constexpr int kTicksPerSixteenth = 48;
constexpr int kMostTicks = kMostSixteenths * kTicksPerSixteenth;
/// Stretches the curve's 0..127 over the ticks above the first.
constexpr double kTicksPerCurveUnit = (kMostTicks - 1.0) / (kMostSixteenths - 1);
/// Keeps a position that was rounded to the slider's values from falling short of its tick.
constexpr double kRoundingAllowance = 0.1;

}  // namespace

int LFOSpeedToStep(float position) {
    return Floor((std::exp2((1.0 - position) * kOctaves) - 1) * kTicksPerCurveUnit + 1 + kRoundingAllowance);
}

float StepToLFOSpeed(int ticks) { return float(1 - std::log2((ticks - 1) / kTicksPerCurveUnit + 1) / kOctaves); }

int SpeedAfterWheelNotch(int value, bool faster) {
    const TChorusParamInfo& speed = kChorusParams[cpSpeed];
    const double range = speed.Max - speed.Min;
    const int sixteenths = LFOSpeedToStep(float((value - speed.Min) / range)) / kTicksPerSixteenth;
    const int ticks = std::clamp((sixteenths + (faster ? -1 : 1)) * kTicksPerSixteenth, 1, kMostTicks);
    return speed.Min + Round(StepToLFOSpeed(ticks) * range);
}
