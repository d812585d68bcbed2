/*
 * Gives the slider a random look, from its styles and sizes to its ruler and colours. The layout
 * is renewed at the start, because the sizes of rail and handle are drawn in proportion to its
 * breadth. The handle's style is chosen before its size, as flat handles take other proportions.
 */
#include <algorithm>
#include <cmath>

#include "controls/slider/vector_slider.h"
#include "controls/wheel/random_look.h"

namespace {

constexpr int kRulerSteps = 32;

}  // namespace

// The draws come in a fixed order, so that one seed always gives one look.
void TVectorSlider::RandomizeStyle() {
    CalcLayout();
    FLook.PauseStepStyle = RandomStyle(VSPS_InRuler, VSPS_HorseShoe);
    FLook.RulerStyle = RandomStyle(VSRU_Transparent, VSRU_InterFill);
    FLook.RailStyle = RandomStyle(VSR_Line, VSR_GaugeDarkCenterAlt);
    SetHandleStyle(RandomStyle(VSH_Classic, VSH_PointUp));
    SetPointerStyle(RandomStyle(VSP_None, VSP_ColorDots));
    FLook.HandlePinch = RandomBetween(0, 0.2);
    FLook.HandleMiddle = RandomBetween(0.6, 1);
    FLook.HandleCornerSize = RandomBetween(0, 0.25);
    FLook.HandleCornerAspect = std::exp2(RandomBetween(-2, 2));
    FLook.HandleBorder = RandomBetween(0, 0.1);
    FLook.RailSize = LookRandom().Below(FLayout.Breadth / 4);
    // A rail of size 0 could otherwise get a negative size when pressed.
    FLook.RailPressedSize = std::max(0, FLook.RailSize + LookRandom().Below(3) - 1);
    RandomizeHandleSize();

    const bool isPanned = RandomToss();
    // Drawn even when it goes unused, so that the later draws do not depend on the toss.
    const float pan = RandomBetween(-1, 1);
    FLook.RulerPan = isPanned ? pan : 0;
    SetVectorOptions(VectorOptions().With(vwFillRail, RandomToss()));

    const int bigSteps = RandomBigSteps();
    const TRulerShapes shapes = RandomRulerShapes();
    const bool isShaded = FLook.RulerStyle == VSRU_InterFillIn || FLook.RulerStyle == VSRU_InterFill;
    // With 5 big steps, a ruler without shading gets 32 / 5 = 6 here, by whole division.
    BuildRulerTable(bigSteps, isShaded ? 1 : kRulerSteps / bigSteps, shapes);

    const TFillColors fill = RandomFillColors();
    SetFillColor(fill.AtRest);
    SetFillPressedColor(fill.Pressed);
    if (FLook.HandleStyle == VSH_SimpleEqKnob) FLook.ShadowSize = 0;
    // Several fields above were written straight into the look, which does not renew the layout.
    CalcLayout();
}

// Measured across the slider, whichever way it lies, so that a lying one gets no handle of half its length.
void TVectorSlider::RandomizeHandleSize() {
    const int breadth = FLayout.Breadth;
    const int clientBreadth = FLayout.Horizontal ? ClientHeight() : ClientWidth();
    if (FLook.HandleStyle == VSH_Flat) {
        SetHandleSize(std::max(Round(clientBreadth * RandomBetween(0.25, 0.5)), breadth / 2));
        FLook.HandleSizeAspect = RandomBetween(1, 2);
    } else {
        FLook.HandleSizeAspect = RandomBetween(1.0 / 3, 1);
        // Makes the handle at least 2/5 as broad as the slider: at a breadth of 50 and an aspect
        // of 0.5, it is 40 long and 20 broad. The limit of 0.9 wins over this, so at an aspect of
        // 1/3 the 60 is cut to 45.
        const int shortest = Round(breadth / (FLook.HandleSizeAspect * 2.5));
        SetHandleSize(
            std::min(Round(breadth * 0.9), std::max(Round(clientBreadth * RandomBetween(0.25, 0.75)), shortest)));
    }
}
