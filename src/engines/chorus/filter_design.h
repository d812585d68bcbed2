// Coefficients for the chorus's filters: the second-order types of the Audio EQ Cookbook, and two of first order.
#pragma once

/// What the filters and the gate assume until they are told a rate, in Hz.
constexpr float kDefaultSampleRate = 44100;

/// y = B0 x + B1 x1 + B2 x2 + C1 y1 + C2 y2
struct BiquadCoefficients {
    float B0, B1, B2, C1, C2;
};

enum class BiquadType {
    LowPass,
    HighPass,
    Peaking,
    LowShelf,
    HighShelf,
    BandPassConstantSkirt,
    BandPassUnityPeak,
    Notch,
    AllPass,
    FirstOrderLowPass,
    FirstOrderHighPass,
};

/// The costly half of a design: what follows from its frequency and Q.
struct BiquadShape {
    /// A frequency above 0.49 of the rate is taken as that, because the filter would be unstable from half on.
    BiquadShape(double frequency, double rate, double q);

    double Sine, Cosine, Alpha;
};

/// `gain` is the square root of the amplitude factor of a peak or shelf. An unknown type gives silence.
BiquadCoefficients designBiquad(BiquadType type, const BiquadShape& shape, double gain = 1);

inline BiquadCoefficients designBiquad(BiquadType type, double frequency, double rate, double q = 1, double gain = 1) {
    return designBiquad(type, BiquadShape(frequency, rate, q), gain);
}

/// For `value += (target - value) * coefficient` each sample: covers `fraction` of a step in `seconds`.
double smoothingCoefficient(double seconds, double fraction, double rate);
