/*
 * Puts a vector wheel into a test window with a clock that is moved by hand, and paints it into
 * bitmaps whose pixels can be looked up. Picture gives the bitmap the knob's coordinates, so a
 * point from At goes into PixelAt unchanged, even when it lies outside the knob. Control colours
 * have red in the low byte and bitmap pixels have blue there; PixelAt converts, so that its result
 * compares directly with kFill and kBackground. The two styles at the end are complete looks for
 * tests that need more than a default knob.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "controls/knob/vector_wheel.h"
#include "support/anim_clock.h"
#include "support/controls/environment.h"
#include "support/controls/test_window.h"

/// A knob of 0..100 in a window of its own.
class TKnobRig {
public:
    static constexpr TColor kBackground = 0x6E665E;
    static constexpr TColor kFill = 0x30A8FF;
    static constexpr int kMargin = 20;

    explicit TKnobRig(const TKnobStyle& style = {}, TSize size = {60, 60}, int ppi = 96)
        : Knob(*Window.Add<TVectorWheel>(TRect::FromSize(kMargin, kMargin, size.Width, size.Height), [&](auto& it) {
              it.SetMax(100);
              it.SetColor(it.CapColor());
              it.SetStyle(style);
          })) {
        // `size` is meant at 96 ppi, since the finished knob is scaled along with its window.
        if (ppi != 96) Window.ScaleTo(ppi);
    }

    void Light(bool on) {
        Knob.SetFXActive(on);
        // Runs the fade to its end, so that pictures show the final colours and not a step in
        // between.
        Clock.RunUntilIdle();
    }

    /// Paints with nothing to clip it. The picture keeps the knob's coordinates, and has `margin` pixels around.
    TSnapshot Picture(int margin = kMargin) {
        // A knob of 60 with a margin of 20 gives 100 by 100 pixels, with coordinates from -20 to
        // 79 once the origin has moved.
        TSnapshot picture(Knob.Width() + 2 * margin, Knob.Height() + 2 * margin, kBackground);
        picture.DIB().OffsetOrigin(margin, margin);
        PaintOn(picture.DIB());
        return picture;
    }

    void PaintOn(TDIB& dib) {
        Knob.QuickCanvas().DIB = &dib;
        Knob.Paint();
        // The canvas only borrows the bitmap; left in place, the pointer would outlive it.
        Knob.QuickCanvas().DIB = nullptr;
    }

    /// The pixel at `degrees` counter-clockwise from the right.
    TPoint At(double degrees, double radius) const {
        // The width gives the centre for both axes, as a taller knob is drawn at the top. Rounding
        // down matters above and left of the knob: with a width of 60, At(90, 33.5) has y = -3.5,
        // which is row -4, where a plain cast would give -3.
        const double angle = degrees * std::numbers::pi / 180, center = Knob.Width() / 2.0;
        return {int(std::floor(center + radius * std::cos(angle))), int(std::floor(center - radius * std::sin(angle)))};
    }

    // Members are built in this order: the clock before the window, and the window before the knob
    // that is added to it.
    TManualAnimClock Clock;
    TTestWindow Window{160, 160, kBackground};
    TVectorWheel& Knob;
};

/// A pixel of `TKnobRig::Picture`, in the knob's coordinates.
inline TColor PixelAt(const TSnapshot& picture, TPoint point) {
    return SwapRedBlue(picture.DIB().GetPixel(point.X, point.Y)) & 0xFFFFFF;
}

inline constexpr TKnobStyle kLobedStyle{.PauseStepStyle = VWPS_Ruler,
                                        .RailStyle = VWR_RulerIn,
                                        .GearStyle = VWG_Smooth,
                                        .GearTexture = VWGT_BrightGlossy,
                                        .PointerStyle = VWP_ShortLine,
                                        .GearSize = 0.95f,
                                        .GearShadowSize = -1,
                                        .CapShadowSize = -1,
                                        .DentSize = 0.12f,
                                        .DentGap = 0.3f,
                                        .DentCount = 6};

inline constexpr TKnobStyle kCoggedStyle{.RailStyle = VWR_RulerOut,
                                         .GearStyle = VWG_Cog,
                                         .GearTexture = VWGT_Plain,
                                         .CapStyle = VWC_Bevelled,
                                         .PointerStyle = VWP_LongestLine,
                                         .CapSize = 0.85f,
                                         .PointerDentSize = 0.6f};
