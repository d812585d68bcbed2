#pragma once

#include <gtest/gtest.h>

#include "controls/slider/vector_slider.h"
#include "support/anim_clock.h"
#include "support/controls/environment.h"
#include "support/controls/test_window.h"

inline constexpr TColor kRail = 0x7D776C;
inline constexpr TColor kFill = 0x30A8FF;
inline constexpr TColor kPressedFill = 0x80E0FF;

/// 0..100, with a ruler of 4 x 5 steps, at the size that it is given.
inline void DescribeSlider(TVectorSlider& slider, TTrackBarOrientation orientation) {
    slider.SetOrientation(orientation);
    slider.SetOptions({});
    slider.SetMax(100);
    slider.SetRulerSteps(4, 5);
    slider.SetRailColor(kRail);
    slider.SetFillColor(kFill);
    slider.SetFillPressedColor(kPressedFill);
    slider.SetFXWhen(FX_OnOver);
}

/// Paints it with `margin` pixels around, and without the clipping that a window would apply.
inline TSnapshot PaintUnclipped(TVectorSlider& slider, int margin = 0) {
    TSnapshot picture(slider.Width() + 2 * margin, slider.Height() + 2 * margin, TTestWindow::kBackground);
    picture.DIB().OffsetOrigin(margin, margin);
    slider.QuickCanvas().DIB = &picture.DIB();
    slider.Paint();
    slider.QuickCanvas().DIB = nullptr;
    picture.DIB().OffsetOrigin(-margin, -margin);
    return picture;
}

/// Its sliders are 40 x 121 with a handle of 21, so value v lies on row 110 - v, or on column 10 + v when horizontal.
class TSliderTest : public testing::Test {
protected:
    TVectorSlider& Add(TTrackBarOrientation orientation, auto describe) {
        const TRect bounds = orientation == trVertical ? TRect{20, 20, 60, 141} : TRect{70, 20, 191, 60};
        return *Window.Add<TVectorSlider>(bounds, [&](TVectorSlider& slider) {
            DescribeSlider(slider, orientation);
            slider.SetHandleSize(21);
            describe(slider);
        });
    }
    TVectorSlider& Add(TTrackBarOrientation orientation = trVertical) {
        return Add(orientation, [](TVectorSlider&) {});
    }

    void LightUp(TVectorSlider& slider) {
        slider.SetFXActive(true);
        Clock.RunUntilIdle();
    }

    TManualAnimClock Clock;
    TTestWindow Window{220, 300};
};
