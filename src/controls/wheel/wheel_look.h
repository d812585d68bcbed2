// What the looks of the knob and the slider have in common. UI thread only.
#pragma once

#include <algorithm>

#include "base/color_math.h"
#include "controls/wheel/base_vector_wheel.h"
#include "numeric/random.h"

inline constexpr TColor kDropShadowColor = 0x48000000;

/// For unlit marks and outlines. Opaque.
inline TColor RailShade(TColor railColor) { return ShadeByLuminance(Opaque(railColor), -80); }

/// `color`, turning into `pressedColor` as the wheel lights up, except while it is held at a pause. Opaque.
TColor LitFillColor(const TCustomWheel& wheel, TColor color, TColor pressedColor);

/// Where random looks come from; a test may seed it.
TRandom& LookRandom();
float RandomBetween(double from, double to);
/// Drawn from all styles up to `highest`; a draw below `lowest` gives `lowest`.
template <class TStyle>
TStyle RandomStyle(TStyle lowest, TStyle highest) {
    return std::max(lowest, TStyle(LookRandom().Below(highest + 1)));
}
/// Mostly none.
TRulerShapes RandomRulerShapes();
/// Bright, and of any hue.
TColor RandomFillColor();
/// What a random look adds to its fill colour for the pressed one.
inline constexpr int kPressedFillLift = 64;
