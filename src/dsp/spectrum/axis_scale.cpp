#include "dsp/spectrum/axis_scale.h"

#include <cmath>

#include "base/vector_primitives.h"
#include "dsp/audio_constants.h"

namespace {

constexpr double kSmallestWarp = 0x1p-20;

double LinearOrigin(const TAxisScale& scale) { return scale.Flags.Has(afStartsAtLow) ? scale.Low : 0; }

void ScaleAndShift(float* values, int count, double factor, double offset) {
    ippsMulC_32f_I(static_cast<float>(factor), values, count);
    ippsAddC_32f_I(static_cast<float>(offset), values, count);
}

}  // namespace

void SetupAxisScale(TAxisScale& scale, double low, double high, double curve, TAxisFlags flags) {
    const double warp = curve * curve * curve;
    if (warp <= kSmallestWarp) flags |= afLinear;
    scale = {.Low = low, .High = high, .Flags = flags, .Slope = 1 / (high - low)};
    if (flags.Has(afLinear)) return;

    // Between where Low would lie on a linear axis and on a logarithmic one that starts an octave below it.
    if (!flags.Has(afStartsAtLow)) scale.Knee = std::lerp(low / high, kLn2 / std::log(2 * high / low), warp);
    const double growth = warp * high / low;
    scale.Slope *= growth;
    scale.ExponentScale = std::log1p(growth) / (1 - scale.Knee);
}

double AxisPositionToValue(const TAxisScale& scale, double position) {
    if (scale.Flags.Has(afLinear)) return std::lerp(LinearOrigin(scale), scale.High, position);
    if (!scale.Flags.Has(afStartsAtLow) && position < scale.Knee) return position * scale.Low / scale.Knee;
    return scale.Low + std::expm1((position - scale.Knee) * scale.ExponentScale) / scale.Slope;
}

void AxisValuesToPositions(const TAxisScale& scale, float* values, float* work, float* secondWork, int count,
                           double valueFactor, double positionFactor) {
    if (scale.Flags.Has(afLinear)) {
        const double origin = LinearOrigin(scale);
        const double positionsPerUnit = positionFactor / (scale.High - origin);
        ScaleAndShift(values, count, valueFactor * positionsPerUnit, -origin * positionsPerUnit);
        return;
    }

    const bool hasKnee = !scale.Flags.Has(afStartsAtLow);
    float* const belowLow = secondWork;
    ScaleAndShift(values, count, valueFactor, -scale.Low);
    if (hasKnee) ippsThreshold_GT_32f(values, belowLow, count, 0);

    ScaleAndShift(values, count, scale.Slope, 1);
    ippsThreshold_LT_32f_I(values, count, hasKnee ? 1 : 0);
    ippsLn_32f_A11(values, work, count);
    ippsMulC_32f(work, static_cast<float>(positionFactor / scale.ExponentScale), values, count);

    if (hasKnee) {
        ippsAddC_32f_I(static_cast<float>(scale.Knee * positionFactor), values, count);
        ippsAddProductC_32f(belowLow, static_cast<float>(scale.Knee / scale.Low * positionFactor), values, count);
    }
}
