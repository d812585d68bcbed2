// One repaint of a knob, as a multiple of copying the pixels of a whole editor.
#include "controls/knob/vector_wheel.h"
#include "repaints/repaints.h"

namespace {

// Size is both the width and the height, in pixels.
struct TCase {
    const char* Name;
    int Size;
    TKnobStyle Style;
};

// Style fields that a case leaves out keep the defaults of TKnobStyle, and the first case takes
// them all.
constexpr TCase kCases[] = {
    {"knob 60 x 60: gauge and soft cap", 60, {}},
    {"knob 60 x 60: ruler, lobes and soft cap",
     60,
     {.RailStyle = VWR_RulerIn,
      .GearStyle = VWG_Smooth,
      .GearTexture = VWGT_BrightGlossy,
      .PointerStyle = VWP_ShortLine,
      .GearShadowSize = -1,
      .CapShadowSize = -1}},
    {"knob 42 x 42: ruler, cog and bevelled cap",
     42,
     {.RailStyle = VWR_RulerOut,
      .GearStyle = VWG_Cog,
      .GearTexture = VWGT_Plain,
      .CapStyle = VWC_Bevelled,
      .PointerStyle = VWP_LongestLine}},
    {"knob 120 x 120: blocks, lobes and brushed cap",
     120,
     {.RailStyle = VWR_SolidRulerOut, .GearStyle = VWG_Smooth, .CapStyle = VWC_Chrome4}},
};

// Builds and configures one knob outside the timing, then paints that same knob again and again.
// Whatever it keeps from one paint to the next is therefore not paid for in the best time.
double RepaintSeconds(const TCase& knobCase, TDIB& dib) {
    const TOwned<TVectorWheel> knob = CreateOwned<TVectorWheel>();
    knob->SetBounds(0, 0, knobCase.Size, knobCase.Size);
    knob->SetColor(knob->CapColor());
    knob->SetStyle(knobCase.Style);
    knob->SetVectorOptions(vwPointerOnCap | vwFillRuler);
    knob->SetRulerSteps(4, 5);
    knob->SetMax(100);
    knob->SetValue(70);
    // The knob paints straight into the caller's bitmap, which it needs for as long as it paints.
    knob->QuickCanvas().DIB = &dib;
    return BestSeconds([&] { knob->Paint(); });
}

}  // namespace

// A knob of 60 x 60 covers 3,600 pixels and the copy 209,160, so a ratio of 1 means about 58 times
// the cost per pixel.
void ReportKnobRepaints(TDIB& target, double copySeconds) {
    ReportHeading("One repaint of a knob");
    for (const TCase& knobCase : kCases) {
        ReportRatio(knobCase.Name, RepaintSeconds(knobCase, target) / copySeconds, kCopyYardstick);
    }
}
