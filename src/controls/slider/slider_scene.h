// What the layers of one paint share: the slider's state as numbers and colours, and the ways of filling a shape.
#pragma once

#include <initializer_list>
#include <optional>

#include "controls/slider/vector_slider.h"
#include "graphics/dib.h"

/// A run from a colour lightened by `From` levels to the same lightened by `To`; negative levels darken.
struct TShadeRamp {
    float From = 0;
    float To = 0;
    float Curve = 0;

    constexpr TShadeRamp operator*(float factor) const { return {From * factor, To * factor, Curve}; }
};

/// The fill as it was drawn, in the layout's frame.
struct TSliderFill {
    TRectF Rect;
    float Cap = 0;
};

/// Between layers the renderer has no line, the normal blend mode and the control's own coordinates.
struct TSliderScene {
    /// Raises the slider's `OnAdjustParams`.
    TSliderScene(TVectorSlider& slider, TDIB& dib);

    TVectorSlider& Slider;
    const TSliderLook& Look;
    const TSliderLayout& Layout;
    const TDispMetrics& Metrics;
    TDIB& DIB;
    AggRenderer& Renderer;

    /// Line widths.
    float Thin;
    float Thick;
    /// What everything along the rail moves back by, so that a thin line of even width still covers whole pixels.
    float Half;
    /// How far it is lit, 0..1.
    float Press;
    /// In the frame, and as broad as the press has made it.
    TRectF Rail;
    TSliderSpan RulerBand;
    TColor RailColor;
    TColor Shade;
    /// For ticks and pause marks that are not lit.
    TColor MarkColor;
    TParams_VectorSlider Params;
    std::optional<TSliderFill> Fill;

    bool Has(TVectorWheelOption option) const { return Slider.VectorOptions().Has(option); }
    /// The middle of a thin line at that position.
    float LineCenter(float position) const { return position + 0.5f - Half; }

    /// These set the colours of the next gradient fill.
    void SetRamp(TColor first, TColor last, float curve = 0) const;
    void SetRamp(TColor color, TShadeRamp ramp) const;
    /// This lays them out down the screen, or up it.
    void LayRamp(float fromY, float toY) const { Renderer.SetLinearGradient(0, fromY, 0, toY, TPaintSlot::Fill); }

    /// Begins a path with straight lines through the points.
    void TraceLines(std::initializer_list<TPointF> points) const;
    /// Closes the path and fills it in the current paint.
    void FillPath() const;
    /// In the current paint. An inverted rectangle is nothing.
    void FillRect(const TRectF& rect) const;
    void FillRect(const TRectF& rect, TColor color) const;
    /// With the ramp running from its top to its bottom.
    void FillRampRect(const TRectF& rect) const;
};
