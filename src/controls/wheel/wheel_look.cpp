#include "controls/wheel/wheel_look.h"

#include "numeric/rounding.h"

TColor LitFillColor(const TCustomWheel& wheel, TColor color, TColor pressedColor) {
    const bool isHeld = wheel.IsAtPause() && !wheel.IgnoresPauses();
    return Opaque(isHeld ? color : ColorBlend(pressedColor, color, Round(wheel.FXLevel() * 256)));
}

TRandom& LookRandom() {
    static TRandom random(GetTickCount());
    return random;
}

TRulerShapes RandomRulerShapes() {
    switch (LookRandom().Below(6)) {
        case 0: return rsGrowing;
        case 1: return rsShortInMiddle;
        default: return {};
    }
}

TColor RandomFillColor() {
    const double hue = LookRandom().Unit();
    const double lightness = 0.5 + 0.3 * LookRandom().Unit();
    return HLSToColor(float(hue), float(lightness), 0.9f);
}
