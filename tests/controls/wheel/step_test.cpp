/*
 * Checks the ways a wheel's value moves in steps rather than by dragging: the mouse wheel, step
 * zones at its edges and the extra mouse buttons. Zones and buttons step once at the press and
 * then repeat from the shared timer. The tests fire that timer by hand through Tick and read its
 * interval, so nothing waits for real time.
 */
#include "base/quick_timer.h"
#include "base/shared_timer.h"
#include "controls/cursors/cursor_ids.h"
#include "controls/wheel/wheel_fixture.h"

namespace {

class WheelSteps : public TWheelTest {
protected:
    int Turn(int notches, TShiftState shift = {}) {
        Knob.DoMouseWheel(shift, notches * WHEEL_DELTA, {});
        return Knob.Value();
    }

    /// 0 when the shared timer does not run.
    static int PendingInterval() { return SharedTimer() && SharedTimer()->Enabled() ? SharedTimer()->Interval() : 0; }
    // Needs a shared timer that exists, so it belongs after a press or move that has started one.
    int Tick() {
        SharedTimer()->OnTimer.Fire(SharedTimer());
        return Knob.Value();
    }
};

TEST_F(WheelSteps, TheMouseWheelStepsByTheModifiersAndStopsAtPauses) {
    Window.Wheel(Knob, kCenter, 1);
    EXPECT_EQ(Knob.Value(), 516);
    // One notch is worth 16 values, 8 with Ctrl and Shift, and 32 with Shift alone.
    EXPECT_EQ(Turn(-1, ssCtrl | ssShift), 508);
    EXPECT_EQ(Turn(1, ssShift), 540);
    Knob.SetPauses({530, 535});
    // A full notch would lead from 540 to 524, but the first pause on the way, 535, stops it.
    EXPECT_EQ(Turn(-1), 535);
    EXPECT_TRUE(Knob.IsAtPause());
    Knob.SetOrientation(trHorizontal);
    // On a horizontal wheel the same turn lowers the value, here to the next pause.
    EXPECT_EQ(Turn(1), 530);
    EXPECT_EQ(Releases, 5);

    Window.Press(Knob, kCenter);
    EXPECT_EQ(Turn(1), 530) << "not during a drag";
}

TEST_F(WheelSteps, AltStepsFromPauseToPause) {
    const struct {
        std::vector<int> Pauses;
        bool Endless;
        int Direction, Expected;
    } cases[] = {
        {{100, 200, 700, 800}, false, 1, 700},
        {{100, 200, 700, 800}, false, -1, 200},
        {{100, 500}, false, 1, 1000},
        {{100, 500}, true, 1, 100},
        {{500, 800}, true, -1, 800},
        {{}, true, 1, 1000},
        {{}, true, -1, 0},
    };
    for (const auto& row : cases) {
        Knob.SetPauses(row.Pauses);
        Knob.SetOption(wwEndless, row.Endless);
        Knob.SetValue(500);
        EXPECT_EQ(Turn(row.Direction, ssAlt), row.Expected) << &row - cases;
    }
}

TEST_F(WheelSteps, EndlessValuesWrapWhateverTheRange) {
    Knob.SetOption(wwEndless, true);
    Knob.IncValue(-501);
    // 0..1000 holds 1001 values, so -1 wraps to 1000.
    EXPECT_EQ(Knob.Value(), 1000);
    Knob.SetMin(std::numeric_limits<int>::min());
    Knob.SetMax(std::numeric_limits<int>::max());
    // The range now holds 2^32 values and the sum, 1000 + 2^31 - 1, does not fit an int. Less one
    // full turn it is the minimum plus 999.
    Knob.IncValue(Knob.Max());
    EXPECT_EQ(Knob.Value(), Knob.Min() + 999);

    Knob.SetMin(10);
    Knob.SetMax(9);
    Window.Press(Knob, kCenter);
    EXPECT_EQ(MoveUp(-10), Knob.Max()) << "a range that is upside down cannot wrap";
}

TEST_F(WheelSteps, TheDefaultCanBeAPause) {
    Knob.SetDefaultValue(300);
    EXPECT_TRUE(Knob.Pauses().empty());
    Knob.SetOption(wwPause, true);
    EXPECT_EQ(Knob.Pauses(), std::vector{300});
}

TEST_F(WheelSteps, ZonesStartAtTheEdgesAndShowTheirCursor) {
    Knob.SetCursor(crCross);
    EXPECT_EQ(Knob.IncZoneAt(0), 0);
    Knob.SetOption(wwIncMode, true);
    const struct {
        int Y, Zone;
        TCursor Cursor;
    } cases[] = {{0, 6, crStepUp}, {5, 1, crStepUp}, {6, 0, crCross}, {42, -1, crStepDown}, {24, 0, crCross}};
    for (const auto& [y, zone, cursor] : cases) {
        Window.MoveTo(Knob, {24, y});
        EXPECT_EQ(Knob.IncZone(), zone);
        EXPECT_EQ(Knob.Cursor(), cursor);
    }

    Knob.Perform(CM_MOUSELEAVE);
    EXPECT_EQ(Knob.IncZone(), 0);

    Window.Press(Knob, {24, 5});
    // While pressed, each outer zone takes 16 of the 48 pixels, so 15 still counts and 16 does
    // not.
    EXPECT_EQ(Knob.IncZoneAt(15), 1) << "a press goes on in the whole third";
    EXPECT_EQ(Knob.IncZoneAt(16), 0);
    EXPECT_EQ(Knob.IncZoneAt(32), -1);
}

TEST_F(WheelSteps, AHorizontalWheelShowsSidewaysArrows) {
    Knob.SetOrientation(trHorizontal);
    Knob.SetOption(wwIncMode, true);
    Window.MoveTo(Knob, {24, 0});
    EXPECT_EQ(Knob.IncZone(), 0) << "its zones are along the axis it does not drag on";
    Knob.SetOption(wwFlipOrientation, true);
    for (const auto& [y, cursor] : {std::pair<int, TCursor>{0, crStepRight}, {47, crStepLeft}, {24, crDefault}}) {
        Window.MoveTo(Knob, {24, y});
        EXPECT_EQ(Knob.Cursor(), cursor) << y;
    }
}

TEST_F(WheelSteps, APressInAZoneRepeatsFasterTheFurtherOutItGoes) {
    Knob.SetOption(wwIncMode, true);
    Window.Press(Knob, {24, 5});
    EXPECT_EQ(Knob.Value(), 502);
    EXPECT_EQ(PendingInterval(), 30);

    MoveUp(32);
    EXPECT_EQ(Tick(), 504);
    EXPECT_EQ(PendingInterval(), 15);
    MoveUp(64);
    // The wait halved over the first 32 pixels. At 96 it would be about 30 / 8, or 4 ms, so the
    // wheel waits 8 and steps by 4 instead of 2.
    EXPECT_EQ(Tick(), 508) << "double steps, instead of one every 4 ms";
    EXPECT_EQ(PendingInterval(), 8);

    Window.Release();
    EXPECT_EQ(PendingInterval(), 0);
    EXPECT_EQ(Releases, 1);
}

TEST_F(WheelSteps, RepeatingStopsAtItsGoal) {
    Knob.SetOption(wwIncMode, true);
    // The press steps to 502. The next step of 2 would pass the goal, so it is cut to 503, and
    // further ticks change nothing.
    Knob.RepeatGoal = 503;
    Window.Press(Knob, {24, 5});
    EXPECT_EQ(Tick(), 503);
    EXPECT_EQ(Tick(), 503);
}

TEST_F(WheelSteps, TheExtraButtonsRepeatSlowlyInASmallRange) {
    Knob.SetMin(480);
    Knob.SetMax(512);
    Window.Press(Knob, kCenter, mbX1);
    // The first wait is longer than the later ones, so a short click does not repeat. Shift halves
    // it to 120.
    EXPECT_EQ(PendingInterval(), 240);
    EXPECT_EQ(Tick(), 496);
    EXPECT_EQ(PendingInterval(), 60);
    Window.Release(mbX1);

    Window.Press(Knob, kCenter, mbX2, MK_SHIFT);
    EXPECT_EQ(Knob.Value(), 498);
    EXPECT_EQ(PendingInterval(), 120);
    // Destroying the wheel with the button held must stop the timer, which would otherwise call
    // into a freed object.
    Free(&Knob);
    EXPECT_EQ(PendingInterval(), 0);
}

TEST_F(WheelSteps, ADragThatRestsIsReleasedOnRequest) {
    Knob.SetOption(wwDelayedChange, true);
    Window.Press(Knob, kCenter);
    MoveUp(5);
    // Resting for one interval reports the release with the button still down. The next move
    // starts the wait again, and letting go cancels it.
    ASSERT_EQ(PendingInterval(), 60);
    Tick();
    EXPECT_EQ(Releases, 1);
    EXPECT_EQ(PendingInterval(), 0);
    MoveUp(5);
    Window.Release();
    EXPECT_EQ(PendingInterval(), 0);
}

}  // namespace
