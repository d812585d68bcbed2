// A slider's handle: a body from one of three families, and a pointer on top. It is drawn upright in the control's
// coordinates, lit from above, whichever way the slider lies.
#pragma once

#include "controls/slider/slider_scene.h"

/// Whether it is as broad as it is long, whatever `HandleSizeAspect` says.
bool IsSquareHandle(TVectorSliderHandleStyle style);

void PaintHandle(const TSliderScene& scene);

// Between the painters of bodies and pointers

struct THandleScene : TSliderScene {
    explicit THandleScene(const TSliderScene& scene);

    /// Before a press changes it.
    TRectF Rect;
    TColor Color;
    /// How strongly it is shaded: 0 for black, nearly 1.8 for white.
    float Relief;

    /// The handle's colour, shaded by `ramp` times the relief.
    void SetReliefRamp(TShade ramp) const { SetShade(ramp * Relief, Color); }
    TColor Lightened(float levels) const;
    /// How many pixels a side of that size has given way under the press.
    float Squeeze(float size) const;
    /// 0 at 96 PPI and 2 at 192: room that only dense screens have.
    float Slack() const { return Round(Metrics.Scale() - 0.5); }
};

enum THandleFamily { hfClassic, hfFlat, hfKnob };

/// The places that a body offers its pointer.
struct THandleFace {
    THandleFamily Family = hfClassic;
    /// A classic handle's middle band, a flat one's face, or the square around the inside of a knob.
    TRectF Middle;
    /// Across: what a carved line spans, and what a full one does.
    TSliderSpan Line;
    TSliderSpan Full;
};

/// Two rounded halves around a middle band.
THandleFace PaintClassicHandle(const THandleScene& scene);
/// A face among bevels, or an arrow.
THandleFace PaintFlatHandle(const THandleScene& scene);
THandleFace PaintKnobHandle(const THandleScene& scene);

/// The width of the bright edge around the halves of a classic handle.
float ClassicRimWidth(const THandleScene& scene);

void PaintPointer(const THandleScene& scene, const THandleFace& face);
