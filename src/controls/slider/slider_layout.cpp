/*
 * Works out where the handle, the rail, the ruler's band and the outer bounds of a slider lie. The
 * steps in TSliderLayout::Of build on each other: the well's margin and the handle's offsets fix
 * the ends of the rail, the pan then shifts the rail sideways, and the outside rectangle is taken
 * from the result. PositionAt and FractionAt convert between values and pixel rows, and
 * FrameToScreen turns the frame's coordinates for a horizontal slider.
 */
#include "controls/slider/slider_layout.h"

#include <algorithm>
#include <cmath>

#include "controls/slider/handles.h"
#include "controls/slider/marks.h"
#include "controls/slider/vector_slider.h"

namespace {

constexpr double kWellMarginShare = 0.15;
/// What a fully panned rail leaves free of the breadth, in thick lines.
constexpr int kPanClearance = 6;

void PlaceHandle(TSliderLayout& layout, const TSliderLook& look, const TDispMetrics& metrics) {
    const int length = look.HandleSize;
    // Where the handle is not square, its breadth takes the parity of the frame's, so that its
    // sides fall on whole pixels when centred.
    const int breadth = IsSquareHandle(look.HandleStyle)
                            ? length
                            : WithParityOf(Round(length * double{look.HandleSizeAspect}), layout.Breadth);
    // With an odd thin line, a handle 31 long reaches from 15 above its position to 16 below,
    // which puts the position's own row in its middle.
    const int above = (length - (metrics.LineThin() & 1)) / 2;
    layout.HandleOffsets = TRectF::FromSize(-0.5f * breadth, -above, breadth, length);
    layout.ShadowExtent = Round(std::max(breadth, length) * double{look.ShadowSize});
}

void PlaceRail(TSliderLayout& layout, const TSliderLook& look) {
    const float left = 0.5f * (layout.Breadth - look.RailSize);
    // The handle must stay within the frame at both ends. With a length of 200, no margin and
    // offsets of -15 and 16, the rail runs from 15 to 185 and the travel starts at 184, where the
    // handle covers 169 to 200.
    layout.RailRect = {left, layout.WellMargin - layout.HandleOffsets.Top, left + look.RailSize,
                       layout.Length - layout.WellMargin - layout.HandleOffsets.Bottom + 1};
    layout.TravelStart = layout.RailRect.Bottom - 1;
    layout.TravelLength = layout.RailRect.Top - layout.TravelStart;
}

void PlaceRulerBand(TSliderLayout& layout, float pan, float shift) {
    layout.RulerLeft = 0;
    layout.RulerRight = layout.Breadth;
    if (pan < 0) {
        layout.RulerLeft = pan <= -1 ? layout.Breadth : Round(std::abs(shift));
    } else {
        // In a frame too narrow for the pan the shift turns negative, and the band must not grow
        // past the frame then.
        layout.RulerRight = pan >= 1 ? 0 : layout.Breadth - std::max(0, Round(shift));
    }
}

/// No further than leaves the handle inside the frame.
void ShiftRail(TSliderLayout& layout, float shift, int inset) {
    const float lowest = layout.WellMargin + layout.HandleOffsets.Right + inset;
    const float highest = layout.Breadth - layout.HandleOffsets.Right - inset;
    const float wanted = layout.RailCenter() - shift;
    // A handle broader than the frame puts `lowest` above `highest`, which `std::clamp` does not
    // allow.
    const float allowed = wanted < lowest ? lowest : std::min(wanted, highest);
    // The limits apply to the mirrored centre. In a frame 60 broad with a handle 18 broad and no
    // well, a shift of 25 asks for 5 and gets 9, so the rail moves right by 21.
    layout.RailRect = layout.RailRect.Moved(Round(layout.RailCenter() - allowed), 0);
}

void Pan(TSliderLayout& layout, const TVectorSlider& slider) {
    const TSliderLook& look = slider.Look();
    const int inset = look.RailStyle == VSR_Carved ? slider.Metrics().ScaleInt(kWellInset) : 0;
    const float room = layout.Breadth - layout.WellMargin - look.RailSize - 2 * look.RailOutline -
                       kPanClearance * slider.Metrics().LineThick() - 2 * inset;
    const float shift = std::clamp(look.RulerPan, -1.0f, 1.0f) * room / 2;
    PlaceRulerBand(layout, look.RulerPan, shift);
    // With `vwAltRulerPan` the rail stays centred, and the pan acts on the ruler's band alone.
    if (!slider.VectorOptions().Has(vwAltRulerPan)) ShiftRail(layout, shift, inset);
}

/// The shadow falls down the screen whichever way the slider lies.
int ShadowBottom(const TSliderLayout& layout) {
    const float lowestHandleEdge = layout.Horizontal ? layout.RailCenter() + layout.HandleOffsets.Right : layout.Length;
    return Ceil(lowestHandleEdge + layout.ShadowExtent);
}

TRect OutsideRectOf(const TSliderLayout& layout, const TVectorSlider& slider) {
    const int reach = slider.Pauses().empty() ? 0 : PauseMarkReach(slider.PauseStepStyle(), slider.Metrics());
    // Pause marks may stick out on the side that the rail is panned away from, and on both sides
    // at a pan of 0.
    const int before = slider.RulerPan() >= 0 ? -reach : 0;
    const int after = layout.Breadth + (slider.RulerPan() <= 0 ? reach : 0);
    TRect rect = layout.Horizontal ? TRect{0, before, layout.Length, after} : TRect{before, 0, after, layout.Length};
    rect.Bottom = std::max(rect.Bottom, ShadowBottom(layout));
    return rect;
}

}  // namespace

TSliderLayout TSliderLayout::Of(const TVectorSlider& slider) {
    TSliderLayout layout;
    layout.Horizontal = slider.Orientation() == trHorizontal;
    layout.Breadth = layout.Horizontal ? slider.Height() : slider.Width();
    layout.Length = layout.Horizontal ? slider.Width() : slider.Height();
    if (slider.RailStyle() == VSR_Carved) layout.WellMargin = Round(layout.Breadth * kWellMarginShare);

    PlaceHandle(layout, slider.Look(), slider.Metrics());
    PlaceRail(layout, slider.Look());
    Pan(layout, slider);
    layout.OutsideRect = OutsideRectOf(layout, slider);
    return layout;
}

float TSliderLayout::PositionAt(float fraction, bool snap) const {
    return snap ? Round(PositionAt(fraction)) : PositionAt(fraction);
}

double TSliderLayout::FractionAt(int position) const {
    // Without any travel this gives the minimum instead of dividing by zero.
    return TravelLength == 0 ? 0 : (position - double{TravelStart}) / TravelLength;
}

TPointF TSliderLayout::FrameToScreen(TPointF point) const {
    return Horizontal ? TPointF{Length - point.Y, point.X} : point;
}

TRectF TSliderLayout::FrameToScreen(const TRectF& rect) const {
    // Top and bottom change places because Y runs against the screen's X; otherwise left would
    // exceed right.
    return Horizontal ? TRectF{Length - rect.Bottom, rect.Left, Length - rect.Top, rect.Right} : rect;
}
