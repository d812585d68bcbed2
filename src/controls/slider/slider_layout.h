// Where the parts of a slider lie.
//
// All of it is worked out in a frame in which the slider stands upright: X runs across the rail and Y along it, with
// the minimum at the bottom. A horizontal slider is that frame turned clockwise, so its minimum is at the left.
#pragma once

#include "abi/geometry.h"

class TVectorSlider;

/// How far ticks and handle keep from the sides of a carved rail's well, in design pixels.
inline constexpr int kWellInset = 3;

/// A stretch along one axis, in pixels.
struct TSliderSpan {
    float From = 0;
    float To = 0;

    float Length() const { return To - From; }
    float Middle() const { return (From + To) / 2; }
    [[nodiscard]] TSliderSpan Inflated(float by) const { return {From - by, To + by}; }
    /// Less this share of its length at each end.
    [[nodiscard]] TSliderSpan Trimmed(float share) const { return Inflated(-share * Length()); }
    bool operator==(const TSliderSpan&) const = default;
};

/// A position is a pixel row of the frame; a fraction is 0 at the minimum and 1 at the maximum.
struct TSliderLayout {
    static TSliderLayout Of(const TVectorSlider& slider);

    bool Horizontal = false;
    /// The frame's size: across the rail, and along it.
    int Breadth = 0;
    int Length = 0;
    /// The margin of a carved rail's well, which is also the radius of its corners; else 0.
    int WellMargin = 0;

    /// The rail's sides, and the ends of the handle's travel.
    TRectF RailRect;
    /// The band across the frame in which ruler ticks may lie.
    float RulerLeft = 0;
    float RulerRight = 0;
    /// The handle around its position on the rail's centre line.
    TRectF HandleOffsets;
    float TravelStart = 0;
    /// Negative, unless the handle has no room to move.
    float TravelLength = 0;
    float ShadowExtent = 0;
    /// In the control's coordinates: its bounds, the shadow and the pause marks.
    TRect OutsideRect;

    float RailCenter() const { return (RailRect.Left + RailRect.Right) / 2; }
    float PositionAt(float fraction) const { return TravelStart + fraction * TravelLength; }
    /// The same, on a whole pixel with `snap`.
    float PositionAt(float fraction, bool snap) const;
    /// Outside 0..1 beyond the ends of the travel.
    double FractionAt(int position) const;

    TPointF FrameToScreen(TPointF point) const;
    TRectF FrameToScreen(const TRectF& rect) const;
    /// From a pixel column of a horizontal slider to its position, and back.
    int Mirrored(int pixel) const { return Length - 1 - pixel; }
};
