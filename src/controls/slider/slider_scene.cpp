/*
 * Prepares what the layers of one paint share and gives them ways to trace paths and fill
 * rectangles. The constructor fixes the rail, the colours and the filled stretch, and lets the
 * slider's handler adjust the fill before a layer sees it.
 */
#include "controls/slider/slider_scene.h"

namespace {

constexpr int kDisabledFillShade = -96;

}  // namespace

TSliderScene::TSliderScene(TVectorSlider& slider, TDIB& dib)
    : TWheelScene(slider, dib, slider.FXLevel()),
      Slider(slider),
      Look(slider.Look()),
      Layout(slider.Layout()),
      Half(Metrics.LineThin() % 2 == 0 ? 0.5f : 0),
      Rail(Layout.RailRect.Moved(0, -Half).Inflated(Level * (Look.RailPressedSize - Look.RailSize) / 2, 0)),
      RulerBand{Layout.RulerLeft, Layout.RulerRight},
      MarkColor(Dark) {
    const TColor color = ColorAdd(Look.FillColor, LooksDisabled ? kDisabledFillShade : 0);
    const TSliderSpan fill = slider.GetFillRange(float(slider.DisplayPosition()));
    Params = {LitFillColor(color, Look.FillPressedColor), fill.From, fill.To, Layout.ShadowExtent};
    slider.OnAdjustParams.Fire(&slider, Params);
    // Taken off after the handler, which thus sees the layout's own positions. The rail has moved
    // by the same amount.
    Params.FillFrom -= Half;
    Params.FillTo -= Half;
}

void TSliderScene::SetRamp(TColor first, TColor last, float curve) const {
    DIB.SetGradient(first, last, curve, {}, TPaintSlot::Fill);
}

void TSliderScene::TraceLines(std::initializer_list<TPointF> points) const {
    Renderer.BeginPath();
    Renderer.MoveTo(*points.begin());
    for (auto point = points.begin() + 1; point != points.end(); ++point) Renderer.LineTo(*point);
}

void TSliderScene::FillRect(const TRectF& rect) const {
    if (!rect.IsEmpty()) Renderer.DrawRectangle(rect);
}

void TSliderScene::FillRect(const TRectF& rect, TColor color) const {
    Renderer.SetFillColor(color);
    FillRect(rect);
}

void TSliderScene::FillRampRect(const TRectF& rect) const {
    LayRamp(rect.Top, rect.Bottom);
    FillRect(rect);
}
