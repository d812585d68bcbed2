#include "controls/wheel/random_look.h"

#include <cmath>

#include "base/color_math.h"

TRandom& LookRandom() {
    static TRandom random(GetTickCount());
    return random;
}

float RandomBetween(double from, double to) { return float(std::lerp(from, to, LookRandom().Unit())); }

bool RandomToss() { return LookRandom().Below(2) != 0; }

int RandomBigSteps() { return 1 + LookRandom().Below(8); }

TRulerShapes RandomRulerShapes() {
    switch (LookRandom().Below(6)) {
        case 0: return rsGrowing;
        case 1: return rsShortInMiddle;
        default: return {};
    }
}

TFillColors RandomFillColors() {
    constexpr int kPressedLift = 64;
    const float hue = RandomBetween(0, 1);
    const TColor color = HLSToColor(hue, RandomBetween(0.5, 0.8), 0.9f);
    return {color, ColorAdd(color, kPressedLift)};
}
