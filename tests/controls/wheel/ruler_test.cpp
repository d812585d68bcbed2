/*
 * Checks how a wheel lays out its ruler ticks, how it turns them into pauses for its value, and
 * how its rail colour follows the parent.
 */
#include "controls/wheel/wheel_fixture.h"

namespace {

using WheelRuler = TWheelTest;

TEST_F(WheelRuler, HasBigAndSmallTicks) {
    const struct {
        int Big, Small;
        // Two big steps need three big ticks, and three small steps within each put two small
        // ticks between them. Without big steps, four small ones give five ticks.
        std::string Ticks;
    } cases[] = {{2, 3, "|..|..|"}, {3, 0, "||||"}, {0, 4, "....."}, {0, 0, ""}};
    for (const auto& [big, small, expected] : cases) {
        Knob.SetRulerSteps(big, small);
        std::string ticks;
        for (const TRulerTick& tick : Knob.Ruler()) ticks += tick.IsBig() ? '|' : '.';
        EXPECT_EQ(ticks, expected);
    }

    Knob.BuildRulerTable(1, 2, rsGrowing);
    EXPECT_FLOAT_EQ(Knob.Ruler()[0].Height, -0.1f);
    EXPECT_FLOAT_EQ(Knob.Ruler()[1].Height, 0.55f);
    Knob.BuildRulerTable(1, 2, rsShortInMiddle);
    EXPECT_FLOAT_EQ(Knob.Ruler()[0].Height, -1);
    EXPECT_FLOAT_EQ(Knob.Ruler()[1].Height, 0.1f);
}

TEST_F(WheelRuler, ItsTicksBecomePausesOnWholeValues) {
    Knob.SetMax(99);
    Knob.SetOptions(wwRulerPauses | wwEndless);
    Knob.SetRulerBigSteps(8);
    // The 100 values make steps of 12.5, and halves go to the even number: 12.5 to 12, 37.5 to 38.
    // The tick at 100 falls on 0 and gives no pause of its own.
    EXPECT_EQ(Knob.Pauses(), (std::vector{0, 12, 25, 38, 50, 62, 75, 88}));
    EXPECT_FLOAT_EQ(Knob.Ruler()[4].Position, 0.12f);

    Knob.SetMin(-20);
    Knob.SetMax(20);
    Knob.SetOptions(wwRulerPauses_Small);
    Knob.SetRulerSteps(2, 2);
    // Without wrapping, the ticks at both ends, -20 and 20, are left out.
    EXPECT_EQ(Knob.Pauses(), (std::vector{-10, 0, 10}));
}

TEST_F(WheelRuler, TheRailCanFollowTheParentsColour) {
    Knob.SetRailColor(0x123456);
    Knob.SetVectorOptions(vwAutoRailColor);
    EXPECT_EQ(Knob.RailColor(), 0x123456u);
    Window.Root().SetColor(0x808080);
    EXPECT_EQ(Knob.RailColor() & 0xFFFFFF, 0x7C7C7Cu);
}

}  // namespace
