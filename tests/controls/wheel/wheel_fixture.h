/*
 * Provides the wheel and the window that the wheel tests share. TWheelTest puts a TBareWheel at
 * 500 of 0..1000 into a test window, counts its change and release events, and runs its animations
 * on a manual clock.
 */
#pragma once

#include <gtest/gtest.h>

#include "base/settings.h"
#include "controls/wheel/base_vector_wheel.h"
#include "support/anim_clock.h"
#include "support/controls/environment.h"
#include "support/controls/test_window.h"

/// A wheel without an image, whose answers the test chooses.
class TBareWheel : public TBaseVectorWheel {
public:
    using TBaseVectorWheel::TBaseVectorWheel;

    TPointActions PointActions;
    std::optional<int> RepeatGoal;

    void RandomizeStyle() override {}
    TPointActions ValueFromPoint(int x, int, int& value) override {
        value = x;
        return PointActions;
    }
    // Plants the repeat goal in the base class whenever the zone is asked for, which happens
    // during a press, so a test can choose where repeating stops.
    int IncZoneAt(int coordinate) override {
        const int zone = TBaseVectorWheel::IncZoneAt(coordinate);
        if (RepeatGoal) FDragStartValue = *RepeatGoal;
        return zone;
    }
};

/// A wheel of 48 x 48 pixels in a window, at 500 of 0..1000.
class TWheelTest : public testing::Test {
protected:
    static constexpr TPoint kCenter{24, 24};

    TWheelTest() {
        // Connected only after Knob has been set up by its initializer, so the first SetMax and
        // SetValue are not counted.
        Knob.OnChange = Bind<&TWheelTest::Changed>(this);
        Knob.OnRelease = Bind<&TWheelTest::Released>(this);
    }
    ~TWheelTest() override {
        // These settings live outside the fixture and would otherwise carry over into the next
        // test.
        SetFancyAnimations(2);
        SetSmoothingFactor(128);
    }

    TBareWheel& AddWheel(int left) {
        return *Window.Add<TBareWheel>(TRect::FromSize(left, 150, 48, 48), [](TBareWheel& wheel) {
            wheel.SetMax(1000);
            wheel.SetValue(500);
        });
    }

    /// Moves the mouse up by so many pixels, and answers the value.
    int MoveUp(int pixels, WPARAM keys = 0) {
        Window.MoveBy(0, -pixels, keys);
        return Knob.Value();
    }

    TManualAnimClock Clock;
    // Declared before Window, so the counters still exist if a wheel destroyed in a drag reports
    // its release.
    int Changes = 0;
    int Releases = 0;
    TTestWindow Window{200, 300};
    TBareWheel& Knob = AddWheel(20);

private:
    void Changed(TObject*) { ++Changes; }
    void Released(TObject*) { ++Releases; }
};
