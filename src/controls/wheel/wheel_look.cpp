/*
 * Picks the fill colour of a wheel for its current light, and draws random colours and ruler
 * shapes from one shared generator, seeded from the tick count on first use.
 */
#include "controls/wheel/wheel_look.h"

#include <cmath>

#include "numeric/rounding.h"

TColor LitFillColor(const TCustomWheel& wheel, TColor color, TColor pressedColor) {
    const bool isHeld = wheel.IsAtPause() && !wheel.IgnoresPauses();
    return Opaque(isHeld ? color : ColorBlend(pressedColor, color, Round(wheel.FXLevel() * 256)));
}

TRandom& LookRandom() {
    static TRandom random(GetTickCount());
    return random;
}

float RandomBetween(double from, double to) { return float(std::lerp(from, to, LookRandom().Unit())); }

TRulerShapes RandomRulerShapes() {
    switch (LookRandom().Below(6)) {
        case 0: return rsGrowing;
        case 1: return rsShortInMiddle;
        default: return {};
    }
}

TColor RandomFillColor() {
    // Drawn in a statement of its own because the order in which arguments are evaluated is
    // unspecified; a seeded generator thus gives the same colour everywhere.
    const float hue = RandomBetween(0, 1);
    return HLSToColor(hue, RandomBetween(0.5, 0.8), 0.9f);
}
