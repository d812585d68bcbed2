#include <algorithm>
#include <cmath>

#include "controls/slider/vector_slider.h"
#include "controls/wheel/random_look.h"

namespace {

constexpr int kRulerSteps = 32;

}  // namespace

void TVectorSlider::RandomizeStyle() {
    CalcLayout();
    FLook.PauseStepStyle = RandomStyle(VSPS_InRuler, VSPS_HorseShoe);
    FLook.RulerStyle = RandomStyle(VSRU_Transparent, VSRU_InterFill);
    FLook.RailStyle = RandomStyle(VSR_Line, VSR_GaugeDarkCenterAlt);
    FLook.RailSize = LookRandom().Below(FLayout.Breadth / 4);
    FLook.RailPressedSize = std::max(0, FLook.RailSize + LookRandom().Below(3) - 1);
    FLook.RulerPan = RandomToss() ? RandomBetween(-1, 1) : 0;
    SetVectorOptions(VectorOptions().With(vwFillRail, RandomToss()));
    RandomizeHandle();

    const int bigSteps = RandomBigSteps();
    const bool isShaded = FLook.RulerStyle == VSRU_InterFillIn || FLook.RulerStyle == VSRU_InterFill;
    BuildRulerTable(bigSteps, isShaded ? 1 : kRulerSteps / bigSteps, RandomRulerShapes());

    const TFillColors fill = RandomFillColors();
    SetFillColor(fill.AtRest);
    SetFillPressedColor(fill.Pressed);
    CalcLayout();
}

void TVectorSlider::RandomizeHandle() {
    FLook.HandleStyle = RandomStyle(VSH_Classic, VSH_PointUp);
    FLook.PointerStyle = RandomStyle(VSP_None, VSP_ColorDots);
    FLook.HandlePinch = RandomBetween(0, 0.2);
    FLook.HandleMiddle = RandomBetween(0.6, 1);
    FLook.HandleCornerSize = RandomBetween(0, 0.25);
    FLook.HandleCornerAspect = std::exp2(RandomBetween(-2, 2));
    FLook.HandleBorder = RandomBetween(0, 0.1);
    if (FLook.HandleStyle == VSH_SimpleEqKnob) FLook.ShadowSize = 0;

    const int breadth = FLayout.Breadth;
    const int clientBreadth = FLayout.Horizontal ? ClientHeight() : ClientWidth();
    if (FLook.HandleStyle == VSH_Flat) {
        FLook.HandleSizeAspect = RandomBetween(1, 2);
        SetHandleSize(std::max(Round(clientBreadth * RandomBetween(0.25, 0.5)), breadth / 2));
    } else {
        FLook.HandleSizeAspect = RandomBetween(1.0 / 3, 1);
        const int shortest = Round(breadth / (FLook.HandleSizeAspect * 2.5));
        SetHandleSize(
            std::min(Round(breadth * 0.9), std::max(Round(clientBreadth * RandomBetween(0.25, 0.75)), shortest)));
    }
}
