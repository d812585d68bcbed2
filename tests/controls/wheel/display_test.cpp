/*
 * Checks what a wheel shows over time, apart from the value it holds. The display position glides
 * towards a new value, and the light level rises and falls with presses, the mouse and demand.
 * Both move on a manual clock, so a test changes something, steps the clock or runs it until idle,
 * and then reads the position or level.
 */
#include <cmath>

#include "controls/wheel/wheel_fixture.h"

namespace {

class WheelDisplay : public TWheelTest {
protected:
    /// How often the light comes up within five seconds.
    int CountFlashes() {
        int flashes = 0;
        for (int frame = 0; frame < 5000 / Clock.Interval(); ++frame) {
            // The level is read on both sides of the step, so a flash counts once, when it rises
            // past 0.9, however long it stays lit.
            const bool wasLit = Knob.FXLevel() > 0.9f;
            Clock.Step();
            flashes += !wasLit && Knob.FXLevel() > 0.9f;
        }
        return flashes;
    }
};

TEST_F(WheelDisplay, ANewWheelKnowsItsRangeAndOnlyLargeOnesGlide) {
    const auto fresh = CreateOwned<TBareWheel>();
    fresh->SetValue(16384);
    EXPECT_EQ(fresh->DisplayPosition(), 0.25);

    EXPECT_TRUE(Knob.Options().Has(wwSmoothing));
    EXPECT_FALSE(Window.Add<TBareWheel>({}, [](auto& wheel) { wheel.SetMax(32); })->Options().Has(wwSmoothing));
}

TEST_F(WheelDisplay, GlidesOnlyWhenItCanBeSeenAndAnimated) {
    Knob.SetValue(0);
    EXPECT_EQ(Knob.DisplayPosition(), 0);

    Window.Show();
    Knob.SetValue(1000);
    EXPECT_EQ(Knob.DisplayPosition(), 0);
    Clock.StepLate(3 * Clock.Interval());
    // One late step must catch up on three frames: with a smoothing of 0.5 the way left would be
    // 0.5 cubed, and the position 0.875.
    EXPECT_NEAR(Knob.DisplayPosition(), 1 - std::pow(1 - AnimSmoothing(), 3), 1e-6);
    ASSERT_TRUE(Clock.RunUntilIdle());
    EXPECT_EQ(Knob.DisplayPosition(), 1);
    EXPECT_FALSE(Knob.IsAnimating());
    EXPECT_EQ(Changes, 0);

    // When no callbacks can come, a glide would never arrive, so the value must be shown at once.
    Clock.RefuseCallbacks = true;
    Knob.SetValue(250);
    EXPECT_EQ(Knob.DisplayPosition(), 0.25);
    Clock.RefuseCallbacks = false;
    SetSmoothingFactor(0);
    Knob.SetValue(500);
    EXPECT_EQ(Knob.DisplayPosition(), 0.5);

    Knob.SetDisplayPosition(0.3);
    Knob.StopSmoothing();
    EXPECT_EQ(Knob.DisplayPosition(), 0.3) << "with no glide to end, it stays where it is shown";

    SetSmoothingFactor(128);
    Knob.SetDesigning(true);
    Knob.SetValue(750);
    EXPECT_EQ(Knob.DisplayPosition(), 0.75) << "a knob in a designer jumps";
    EXPECT_FALSE(Knob.IsAnimating());
}

TEST_F(WheelDisplay, AnEndlessGlideTakesTheShortWayAndCanReportEachStep) {
    Knob.SetValue(950);
    Knob.SetOption(wwEndless | wwUpdateOnSmooth, true);
    Window.Show();
    Knob.SetValue(50);
    int frames = 0;
    for (; Knob.IsAnimating() && frames < 100; ++frames) {
        Clock.Step();
        // The short way from 950 to 50 leads over the end of the range, so the position keeps
        // clear of the middle. An endless wheel divides by 1001, as 0 and 1000 are separate places
        // on the circle.
        EXPECT_GT(std::abs(Knob.DisplayPosition() - 0.5), 0.44);
    }
    EXPECT_DOUBLE_EQ(Knob.DisplayPosition(), 50 / 1001.0);
    EXPECT_EQ(Changes, frames);
}

TEST_F(WheelDisplay, APressLightsItUpFasterThanItFades) {
    Knob.SetPressed(true);
    Clock.StepLate(300 - Clock.Interval());
    // After 300 a hundredth is missing from full light, while 450 after the release a tenth of it
    // is still left.
    EXPECT_NEAR(Knob.FXLevel(), 0.99, 1e-4);
    ASSERT_TRUE(Clock.RunUntilIdle());

    Knob.SetPressed(false);
    Clock.StepLate(450 - Clock.Interval());
    EXPECT_NEAR(Knob.FXLevel(), 0.1, 1e-4);
    ASSERT_TRUE(Clock.RunUntilIdle());
    EXPECT_EQ(Knob.FXLevel(), 0);

    SetFancyAnimations(0);
    Knob.SetPressed(true);
    EXPECT_EQ(Knob.FXLevel(), 1);
    Knob.SetPressed(false);
    Knob.SetLooksActive(false);
    Knob.SetPressed(true);
    EXPECT_EQ(Knob.FXLevel(), 0);
}

TEST_F(WheelDisplay, ABlinkingLightStaysOnWhilePressed) {
    Knob.SetFXBlink(FX_BlinkOnPress);
    Knob.SetPressed(true);
    ASSERT_TRUE(Clock.RunUntilIdle());
    EXPECT_EQ(Knob.FXLevel(), 1);
    Knob.SetPressed(false);
    ASSERT_TRUE(Clock.RunUntilIdle());
    EXPECT_EQ(Knob.FXLevel(), 0);
}

TEST_F(WheelDisplay, AHoverLightStaysOnWhileADragLeavesTheWheel) {
    Knob.SetFXWhen(FX_OnOver);
    // The -1 marks a light that does not settle, and cannot be mistaken for a level.
    const auto settledLevel = [&] { return Clock.RunUntilIdle() ? Knob.FXLevel() : -1; };
    Window.MoveTo(Knob, kCenter);
    EXPECT_EQ(settledLevel(), 1);
    Window.Press(Knob, kCenter);
    MoveUp(60);
    EXPECT_EQ(settledLevel(), 1);
    // The mouse is now 60 above the centre and off the wheel, so the held button alone kept the
    // light on.
    Window.Release();
    EXPECT_EQ(settledLevel(), 0);
}

TEST_F(WheelDisplay, TheMouseLightsItOnlyWhenNoOtherWindowHoldsIt) {
    Knob.SetFXWhen(FX_OnOver);
    TTestWindow other{50, 50};
    const struct {
        HWND Capture;
        float Level;
    } cases[] = {{nullptr, 1}, {Window.Root().Handle(), 1}, {other.Form().Handle(), 0}};
    for (const auto& [capture, level] : cases) {
        SetCapture(capture);
        Knob.Perform(CM_MOUSEENTER);
        ASSERT_TRUE(Clock.RunUntilIdle());
        EXPECT_EQ(Knob.FXLevel(), level) << &capture - &cases[0].Capture;
        // Capture and light are put back so that the next case starts dark.
        ReleaseCapture();
        Knob.Perform(CM_MOUSELEAVE);
        ASSERT_TRUE(Clock.RunUntilIdle());
        EXPECT_EQ(Knob.FXLevel(), 0);
    }
}

TEST_F(WheelDisplay, BlinksOnceOnDemandAndKeepsPulsingUnderTheMouse) {
    Knob.SetFXWhen(FX_OnDemand);
    Knob.SetFXBlink(FX_BlinkOnPress);
    Knob.SetFXActive(true);
    EXPECT_EQ(CountFlashes(), 1);
    EXPECT_TRUE(Clock.IsIdle());

    Knob.SetFXWhen(FX_OnOver);
    Knob.SetFXBlink(FX_BlinkOnOver);
    Knob.Perform(CM_MOUSEENTER);
    // Under the mouse the light keeps pulsing, and the clock can run idle again once the press
    // below has turned it into a steady light.
    EXPECT_GE(CountFlashes(), 4);
    Knob.SetPressed(true);
    EXPECT_TRUE(Clock.RunUntilIdle());
    EXPECT_EQ(Knob.FXLevel(), 1);
}

}  // namespace
