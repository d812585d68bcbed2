// Maps the positions 0..1 of a display axis to values, such as frequencies, and back.
#pragma once

#include "abi/flags.h"

enum TAxisFlag : int {
    afStartsAtLow = 0x01,  ///< Position 0 is Low. Otherwise it is 0, and a linear stretch leads up to Low at the knee.
    afLinear = 0x10        ///< No exponential part; SetupAxisScale sets it for a curve of about 0.
};
FLAG_SET(TAxisFlags, TAxisFlag);

struct TAxisScale {
    double Low = 0;
    double High = 1;  ///< The value at position 1.
    double Knee = 0;  ///< The position where the exponential part starts.
    TAxisFlags Flags = afLinear;

    // Over the exponential part, position = Knee + ln(1 + (value - Low) * Slope) / ExponentScale.
    double Slope = 1;
    double ExponentScale = 0;
};

/// `curve` runs from 0 (linear) to 1 (about logarithmic).
void SetupAxisScale(TAxisScale& scale, double low, double high, double curve, TAxisFlags flags = {});

double AxisPositionToValue(const TAxisScale& scale, double position);

/// Replaces each of `count` values by the position of value * valueFactor, times positionFactor. Both work blocks hold
/// `count` floats. Values outside the axis give positions outside it, down to minus infinity with afStartsAtLow.
void AxisValuesToPositions(const TAxisScale& scale, float* values, float* work, float* secondWork, int count,
                           double valueFactor, double positionFactor);
