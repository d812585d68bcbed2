/*
 * Looks up the handle's style in a table to find its body painter and shape, and prepares the
 * scene that bodies and pointers share. PaintHandle builds that scene, has the body drawn and
 * passes the face it returns to the pointer.
 */
#include "controls/slider/handles.h"

#include <array>

namespace {

constexpr float kWhiteRelief = 1.8f;
constexpr double kYieldShare = 0.05;

struct THandleKind {
    THandleFace (*Paint)(const THandleScene&);
    bool Square;
};

// Indexed by style without a check, so the rows must keep the order of the enum.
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

}  // namespace

THandleScene::THandleScene(const TSliderScene& scene)
    : TSliderScene(scene),
      Rect(Slider.ShownHandleRect()),
      Color(LitPartColor(Look.HandleColor, Look.HandlePressedColor)),
      Relief(kWhiteRelief * ColorLuminanceFixed(Color) / (1 << 24)) {}

TColor THandleScene::Lightened(float levels) const { return ColorAdd(Color, Round(levels * Relief)); }

// Rounded before the level applies: a size of 40 yields 2 pixels at level 1 and 1 at 0.5, while
// one below 10 yields none.
float THandleScene::Squeeze(float size) const { return Level * Round(size * kYieldShare); }

bool IsSquareHandle(TVectorSliderHandleStyle style) { return kHandles[style].Square; }

void PaintHandle(const TSliderScene& scene) {
    const auto paintBody = kHandles[scene.Look.HandleStyle].Paint;
    const THandleScene handle(scene);
    // The body is painted while the argument is evaluated, hence beneath the pointer.
    if (paintBody && !handle.Rect.IsEmpty()) PaintPointer(handle, paintBody(handle));
}
