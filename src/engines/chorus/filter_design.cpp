/*
 * Works out filter coefficients in double precision and narrows them to float as the last step. A
 * BiquadShape holds the trigonometry of a frequency and Q, designBiquad() puts it into the formula
 * for the wanted type, and normalised() brings the result into the form that the filters run. The
 * smoothing coefficient at the end stands apart from these.
 */
#include "engines/chorus/filter_design.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kHighestShareOfRate = 0.49;

// Divides by a0 so that the output needs no factor of its own. The feedback terms change sign
// because BiquadCoefficients adds them, where the usual notation subtracts them.
BiquadCoefficients normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    const double scale = 1 / a0;
    return {float(b0 * scale), float(b1 * scale), float(b2 * scale), float(-a1 * scale), float(-a2 * scale)};
}

/// `side` is 1 for a low shelf and -1 for a high one, which is its mirror image in frequency.
BiquadCoefficients shelf(const BiquadShape& shape, double gain, double side) {
    // At a gain of 1, `less` is 0 and `top` equals `bottom`, so numerator and denominator match
    // and the shelf passes its input unchanged.
    const double cosine = side * shape.Cosine, slope = 2 * std::sqrt(gain) * shape.Alpha;
    const double more = gain + 1, less = gain - 1, top = more - less * cosine, bottom = more + less * cosine;
    return normalised(gain * (top + slope), 2 * side * gain * (less - more * cosine), gain * (top - slope),
                      bottom + slope, -2 * side * (less + more * cosine), bottom - slope);
}

}  // namespace

BiquadShape::BiquadShape(double frequency, double rate, double q) {
    // At a rate of 44100 the limit is 21609 Hz.
    const double angle = 2 * std::numbers::pi * std::min(frequency / rate, kHighestShareOfRate);
    Sine = std::sin(angle);
    Cosine = std::cos(angle);
    Alpha = Sine / (2 * q);
}

BiquadCoefficients designBiquad(BiquadType type, const BiquadShape& shape, double gain) {
    const auto [sine, cosine, alpha] = shape;
    const auto overResonance = [&](double b0, double b1, double b2) {
        return normalised(b0, b1, b2, 1 + shape.Alpha, -2 * shape.Cosine, 1 - shape.Alpha);
    };
    // Both halves of the fraction are multiplied by 1 + cosine, which avoids a division. The zeros
    // for b2 and a2 leave a first-order filter.
    const auto overFirstOrder = [&](double b0, double b1) {
        return normalised(b0, b1, 0, shape.Sine + 1 + shape.Cosine, shape.Sine - 1 - shape.Cosine, 0);
    };
    switch (type) {
        using enum BiquadType;
        case LowPass: return overResonance((1 - cosine) / 2, 1 - cosine, (1 - cosine) / 2);
        case HighPass: return overResonance((1 + cosine) / 2, -(1 + cosine), (1 + cosine) / 2);
        case Peaking:
            // At the centre the response is (alpha * gain) / (alpha / gain), the gain squared: a
            // gain of 2 lifts the peak fourfold.
            return normalised(1 + alpha * gain, -2 * cosine, 1 - alpha * gain, 1 + alpha / gain, -2 * cosine,
                              1 - alpha / gain);
        case LowShelf: return shelf(shape, gain, 1);
        case HighShelf: return shelf(shape, gain, -1);
        // Since sine / 2 is q times alpha, the peak of this band-pass is q, while the next one
        // peaks at 1.
        case BandPassConstantSkirt: return overResonance(sine / 2, 0, -sine / 2);
        case BandPassUnityPeak: return overResonance(alpha, 0, -alpha);
        case Notch: return overResonance(1, -2 * cosine, 1);
        case AllPass: return overResonance(1 - alpha, -2 * cosine, 1 + alpha);
        // The bilinear transform's tangent of half the angle is sine / (1 + cosine).
        case FirstOrderLowPass: return overFirstOrder(sine, sine);
        case FirstOrderHighPass: return overFirstOrder(1 + cosine, -(1 + cosine));
    }
    return {};
}

double smoothingCoefficient(double seconds, double fraction, double rate) {
    // After seconds * rate steps, 1 - fraction of the distance must be left, hence the root.
    // Covering 0.9 in 0.05 s at 44100 Hz takes 2205 steps and gives about 0.00104. Zero seconds
    // would divide by zero, so it yields 1, a jump straight to the target.
    return seconds == 0 ? 1 : 1 - std::pow(1 - fraction, 1 / (seconds * rate));
}
