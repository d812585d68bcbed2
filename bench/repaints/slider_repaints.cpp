// One repaint of a slider, as a multiple of copying the pixels of a whole editor.
#include "controls/slider/vector_slider.h"
#include "repaints/repaints.h"

namespace {

struct TCase {
    const char* Name;
    TSize Size;
    TVectorSliderHandleStyle Handle;
    TVectorSliderPointerStyle Pointer;
    int HandleSize;
    float HandleAspect;
};

// The values go by position, so they must stay in the order of the fields: size, handle, pointer,
// handle size and aspect.
constexpr TCase kCases[] = {
    {"slider 26 x 200: flat handle", {26, 200}, VSH_Flat, VSP_FullCarvedLine, 17, 1.4f},
    {"slider 35 x 104: mixer handle", {35, 104}, VSH_Mixer, VSP_ColorLine, 13, 1.85f},
    {"slider 36 x 200: classic handle", {36, 200}, VSH_Classic, VSP_CarvedLine, 31, 0.6f},
    {"slider 36 x 200: chrome knob", {36, 200}, VSH_ChromeKnob, VSP_ColorDots, 31, 1},
};

// Makes a fresh slider for each case, so no setting carries over to the next, and times nothing
// but Paint.
double RepaintSeconds(const TCase& sliderCase, TDIB& dib) {
    const TOwned<TVectorSlider> slider = CreateOwned<TVectorSlider>();
    slider->SetOptions({});
    // Adds the reflection to the vector options that the slider starts with, whereas the plain
    // options above are replaced by none.
    slider->SetVectorOptions(slider->VectorOptions() | vwReflection);
    slider->SetHandleStyle(sliderCase.Handle);
    slider->SetPointerStyle(sliderCase.Pointer);
    slider->SetHandleSize(sliderCase.HandleSize);
    slider->SetHandleSizeAspect(sliderCase.HandleAspect);
    slider->SetHandlePinch(0.1f);
    slider->SetRulerSteps(4, 6);
    slider->SetBounds(0, 0, sliderCase.Size.Width, sliderCase.Size.Height);
    // The maximum is raised before the value is set, so that 70 is within it.
    slider->SetMax(100);
    slider->SetValue(70);
    slider->QuickCanvas().DIB = &dib;
    return BestSeconds([&] { slider->Paint(); });
}

}  // namespace

// The sliders cover 3,640 to 7,200 pixels against the copy's 209,160, so a ratio of 1 means some
// 57 to 29 times the cost per pixel.
void ReportSliderRepaints(TDIB& target, double copySeconds) {
    ReportHeading("One repaint of a slider");
    for (const TCase& sliderCase : kCases) {
        ReportRatio(sliderCase.Name, RepaintSeconds(sliderCase, target) / copySeconds, kCopyYardstick);
    }
}
