#include "controls/slider/handles.h"

#include <array>

#include "base/color_math.h"

namespace {

constexpr float kWhiteRelief = 1.8f;
constexpr double kYieldShare = 0.05;

struct THandleKind {
    THandleFace (*Paint)(const THandleScene&);
    bool Square;
};

constexpr std::array<THandleKind, VSH_PointUp + 1> kHandles{{
    {nullptr, true},              // None
    {PaintClassicHandle, false},  // Classic
    {PaintClassicHandle, false},  // ClassicAlt
    {PaintClassicHandle, false},  // ClassicChromed
    {PaintFlatHandle, false},     // Mixer
    {PaintFlatHandle, false},     // Flat
    {PaintKnobHandle, true},      // SoftBumpKnob
    {PaintKnobHandle, true},      // ChromeKnob
    {PaintKnobHandle, true},      // ChromeKnob2
    {PaintKnobHandle, true},      // SimpleEqKnob
    {PaintFlatHandle, true},      // PointUp
}};

TColor HandleColorOf(const TSliderLook& look, float press) {
    if (look.HandlePressedColor == clNone) return Opaque(look.HandleColor);
    return Opaque(ColorBlend(look.HandlePressedColor, look.HandleColor, Round(press * 256)));
}

}  // namespace

THandleScene::THandleScene(const TSliderScene& scene)
    : TSliderScene(scene),
      Rect(Slider.ShownHandleRect()),
      Color(HandleColorOf(Look, Press)),
      Relief(kWhiteRelief * ColorLuminanceFixed(Color) / (1 << 24)) {}

TColor THandleScene::Lightened(float levels) const { return ColorAdd(Color, Round(levels * Relief)); }

float THandleScene::Squeeze(float size) const { return Press * Round(size * kYieldShare); }

bool IsSquareHandle(TVectorSliderHandleStyle style) { return kHandles[style].Square; }

void PaintHandle(const TSliderScene& scene) {
    const auto paintBody = kHandles[scene.Look.HandleStyle].Paint;
    const THandleScene handle(scene);
    if (paintBody && !handle.Rect.IsEmpty()) PaintPointer(handle, paintBody(handle));
}
