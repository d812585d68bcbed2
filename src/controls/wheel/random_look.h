// What random looks and colours are drawn from. UI thread only.
#pragma once

#include <algorithm>

#include "controls/wheel/base_vector_wheel.h"
#include "numeric/random.h"

/// Where random looks come from; a test may seed it.
TRandom& LookRandom();
float RandomBetween(double from, double to);
bool RandomToss();
/// Drawn from all styles up to `highest`; a draw below `lowest` gives `lowest`.
template <class TStyle>
TStyle RandomStyle(TStyle lowest, TStyle highest) {
    return std::max(lowest, TStyle(LookRandom().Below(highest + 1)));
}
/// 1..8.
int RandomBigSteps();
/// Mostly none.
TRulerShapes RandomRulerShapes();

struct TFillColors {
    TColor AtRest, Pressed;
};
/// Bright, of any hue, and brighter still when pressed.
TFillColors RandomFillColors();
