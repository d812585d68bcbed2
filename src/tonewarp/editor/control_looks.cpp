/*
 * Dresses controls that the editor has already made, so that those of one kind look alike. The
 * functions keep no state and set properties on what they are given. The two Style functions cover
 * the general look of sliders and knobs, while the two Make functions fit a control to one use.
 */
#include "tonewarp/editor/control_looks.h"

#include "base/display_metrics.h"
#include "tonewarp/parameters.h"

namespace {

constexpr TKnobStyle kKnobStyle{.PauseStepStyle = VWPS_Ruler,
                                .RailStyle = VWR_RulerIn,
                                .GearStyle = VWG_Smooth,
                                .GearTexture = VWGT_BrightGlossy,
                                .PointerStyle = VWP_ShortLine,
                                .GearSize = 0.95f,
                                .CapSize = 1,
                                .GearShadowSize = -1,
                                .CapShadowSize = -1,
                                .DentSize = 0.12f,
                                .DentGap = 0.3f,
                                .DentCount = 6};

}  // namespace

// The spacing is converted to screen pixels here, whereas the height goes in as a design size.
void SetTextLook(TQuickGraphicControl& control, const TTextLook& look) {
    TQuickFont& font = control.QuickFont();
    font.SetName(L"OpenSans-CondLight");
    // Scaling a control scales no more of its font than the height.
    font.XSpacing = MainMetrics().ScaleF(look.Spacing);
    font.SetHeight(look.Height);
    font.SetWeight(look.Weight);
    font.SetColor(look.Color);
}

// Appends to what the list already holds, with a copy of each line.
void AddLines(TStringList& list, std::span<const std::wstring_view> lines) {
    for (const std::wstring_view line : lines) list.Add(std::wstring(line));
}

void StyleSlider(TVectorSlider& slider) {
    slider.SetOptions(wwSmoothing);
    slider.SetVectorOptions(vwReflection | vwSnapRuler | vwSnapHandle | vwFillRail);
    slider.SetSlowMotionDiv(36);
    slider.SetHotSideX(1);
    slider.SetHotSideY(4);
    slider.SetFXWhen(FX_OnOver);

    // The fill colour is missing here because the form sets it from the accent of the effect type,
    // and again at each change of type.
    slider.SetRailColor(0x7D776C);
    slider.SetRailRingColor(clNone);
    slider.SetRailSize(4);
    slider.SetRailPressedSize(4);
    slider.SetRailOutline(1);
    slider.SetRulerStyle(VSRU_RulerIn);

    slider.SetHandleStyle(VSH_Flat);
    slider.SetPointerStyle(VSP_FullCarvedLine);
    slider.SetHandleColor(0x3A3730);
    slider.SetHandlePressedColor(0x4A4740);
    slider.SetHandleSize(17);
    slider.SetHandleSizeAspect(1.4f);
    slider.SetHandlePinch(0.1f);
    slider.SetHandleMiddle(0.7f);
    slider.SetHandleBorder(0.05f);
    slider.SetHandleCornerSize(0.1f);
    slider.SetHandleCornerAspect(1);
    slider.SetShadowSize(0.2f);
}

void StyleKnob(TVectorWheel& knob) {
    knob.SetOptions(wwSmoothing);
    knob.SetVectorOptions(vwPointerOnCap | vwFillRuler | vwAutoRailColor);
    knob.SetSlowMotionDiv(4);
    knob.SetHotSideX(4);
    knob.SetHotSideY(4);
    // This assigns the whole set, so a gesture that is not named is off.
    knob.Touch().InteractiveGestures = igZoom | igRotate | igTwoFingerTap;

    knob.SetStyle(kKnobStyle);
    knob.SetRulerSteps(4, 5);
    knob.SetRailRingColor(0x5B574F);
    // Gear and cap share the colour 4D483F; the gear's value has its top byte filled as well.
    knob.SetGearColor(0xFF4D483F);
    knob.SetCapColor(0x4D483F);
}

// The slider's range must be set before this, since the pauses are worked out from it once. They
// count up from the minimum, so they fall on whole semitones if the minimum does. With 100 cents
// to a semitone, a range from -1200 to 1200 would give 25 pauses, both ends included.
void MakeSemitoneSlider(TVectorSlider& slider) {
    slider.SetOption(wwCentered, true);
    slider.SetRulerSteps(4, 6);
    std::vector<int> pauses;
    for (int cents = slider.Min(); cents <= slider.Max(); cents += kCentsPerSemitone) pauses.push_back(cents);
    slider.SetPauses(std::move(pauses));
}

// The number of hints decides the number of cells, so each row needs a hint.
void MakeCellColumn(TPaintBoxSelector& selector, std::span<const std::wstring_view> hints) {
    selector.SetOptions(seCanSlide);
    selector.SetNumCols(1);
    selector.SetNumRows(int(hints.size()));
    selector.SetTransparent(true);
    selector.SetNoFlicker(true);
    AddLines(selector.Hints(), hints);
}
