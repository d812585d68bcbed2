// What the layers of one paint share: the slider's state as numbers and colours, and the ways of filling a shape.
#pragma once

#include <initializer_list>
#include <optional>

#include "controls/slider/vector_slider.h"
#include "controls/wheel/wheel_scene.h"

/// The fill as it was drawn, in the layout's frame.
struct TSliderFill {
    TRectF Rect;
    float Cap = 0;
};

/// Between layers the renderer has no line, the normal blend mode and the control's own coordinates.
struct TSliderScene : TWheelScene {
    /// Raises the slider's `OnAdjustParams`.
    TSliderScene(TVectorSlider& slider, TDIB& dib);

    TVectorSlider& Slider;
    const TSliderLook& Look;
    const TSliderLayout& Layout;

    /// What everything along the rail moves back by, so that a thin line of even width still covers whole pixels.
    float Half;
    /// In the frame, and as broad as the press has made it.
    TRectF Rail;
    TSliderSpan RulerBand;
    /// For ticks and pause marks that are not lit.
    TColor MarkColor;
    TParams_VectorSlider Params;
    std::optional<TSliderFill> Fill;

    /// The middle of a thin line at that position.
    float LineCenter(float position) const { return position + 0.5f - Half; }

    /// Sets the colours of the next gradient fill.
    void SetRamp(TColor first, TColor last, float curve = 0) const;
    /// Lays them out down the screen, or up it.
    void LayRamp(float fromY, float toY) const { Renderer.SetLinearGradient(0, fromY, 0, toY, TPaintSlot::Fill); }

    /// Begins a path with straight lines through the points.
    void TraceLines(std::initializer_list<TPointF> points) const;
    /// In the current paint. An inverted rectangle is nothing.
    void FillRect(const TRectF& rect) const;
    void FillRect(const TRectF& rect, TColor color) const;
    /// With the ramp running from its top to its bottom.
    void FillRampRect(const TRectF& rect) const;
};
