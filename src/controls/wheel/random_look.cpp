#include "controls/wheel/random_look.h"

#include <cmath>

#include "base/color_math.h"

namespace {

constexpr int kMostBigSteps = 8;
/// Each of the two ruler shapes comes up once in this many looks; the other looks have the plain ruler.
constexpr int kRulerShapeOdds = 6;

}  // namespace

TRandom& LookRandom() {
    static TRandom random(GetTickCount());
    return random;
}

float RandomBetween(double from, double to) { return float(std::lerp(from, to, LookRandom().Unit())); }

bool RandomToss() { return LookRandom().Below(2) != 0; }

int RandomBigSteps() { return 1 + LookRandom().Below(kMostBigSteps); }

TRulerShapes RandomRulerShapes() {
    switch (LookRandom().Below(kRulerShapeOdds)) {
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
