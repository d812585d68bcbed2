/*
 * Builds the buttons that the tests work on: `Add` puts one into the fixture's window and hands
 * back a reference, and `GiveStrip` supplies a glyph whose cells tell by their colour which state
 * was drawn.
 */
#pragma once

#include <functional>
#include <utility>

#include "controls/button/quick_button.h"
#include "fixture.h"

inline constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00;

/// Buttons of 80 × 24 in the style `FS_Sober`, whose clicks are counted.
class Button : public TControlTest {
protected:
    template <class T = TQuickBtn>
    T& Add(std::function<void(T&)> describe = [](T&) {}) {
        return *Window.Add<T>({20, 20, 100, 44}, [&](T& it) {
            // Set before `describe` runs, so that a test's own style or handler replaces these
            // defaults.
            it.SetStyle(FS_Sober);
            it.OnClick = Bind(Clicks);
            describe(it);
        });
    }

    /// Three cells of 10 × 8: red, blue and green.
    static void GiveStrip(TQuickBtn& button) {
        TDIBmp strip = TDIBmp::CreateSize(30, 8, 32, true);
        for (int left = 0; const TColor color : {kRed, kBlue, kGreen}) {
            strip.FillRectAlpha(TRect::FromSize(std::exchange(left, left + 10), 0, 10, 8), OpaquePixel(color));
        }
        button.SetStyle(FS_Bitmap);
        button.SetGlyph(&strip);
        button.SetNumGlyphs(3);
    }

    TEventCounter Clicks;
};
