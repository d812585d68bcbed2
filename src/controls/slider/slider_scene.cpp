#include "controls/slider/slider_scene.h"

#include "controls/wheel/wheel_look.h"

namespace {

constexpr int kDisabledFillShade = -96;

TColor FillColorOf(const TVectorSlider& slider) {
    const int shade = slider.Options().Has(wwShowDisabled) ? kDisabledFillShade : 0;
    return LitFillColor(slider, ColorAdd(slider.FillColor(), shade), slider.FillPressedColor());
}

}  // namespace

TSliderScene::TSliderScene(TVectorSlider& slider, TDIB& dib)
    : Slider(slider),
      Look(slider.Look()),
      Layout(slider.Layout()),
      Metrics(slider.Metrics()),
      DIB(dib),
      Renderer(dib.GetVectorRenderer()),
      Thin(Metrics.LineThinF()),
      Thick(Metrics.LineThickF()),
      Half(Metrics.LineThin() % 2 == 0 ? 0.5f : 0),
      Press(slider.FXLevel()),
      Rail(Layout.RailRect.Moved(0, -Half).Inflated(Press * (Look.RailPressedSize - Look.RailSize) / 2, 0)),
      RulerBand{Layout.RulerLeft, Layout.RulerRight},
      RailColor(Opaque(slider.RailColor())),
      Shade(RailShade(RailColor)),
      MarkColor(Shade) {
    const TSliderSpan fill = slider.GetFillRange(float(slider.DisplayPosition()));
    Params = {FillColorOf(slider), fill.From, fill.To, Layout.ShadowExtent};
    slider.OnAdjustParams.Fire(&slider, Params);
    Params.FillFrom -= Half;
    Params.FillTo -= Half;

    Renderer.NoLine();
}

void TSliderScene::SetRamp(TColor first, TColor last, float curve) const {
    DIB.SetGradient(first, last, curve, {}, TPaintSlot::Fill);
}

void TSliderScene::SetRamp(TColor color, TShadeRamp ramp) const {
    DIB.SetShadeGradient(color, ramp.From, ramp.To, ramp.Curve, {}, TPaintSlot::Fill);
}

void TSliderScene::TraceLines(std::initializer_list<TPointF> points) const {
    Renderer.BeginPath();
    Renderer.MoveTo(*points.begin());
    for (auto point = points.begin() + 1; point != points.end(); ++point) Renderer.LineTo(*point);
}

void TSliderScene::FillPath() const {
    Renderer.ClosePath();
    Renderer.FillPath(TPathPaint::Fill);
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
