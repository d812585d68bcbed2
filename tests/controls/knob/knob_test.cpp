/*
 * Checks how a vector wheel maps points to values and how values, options and styles show in its
 * picture. The first tests question the control directly about values, hits, zones, sizes and
 * colours. The painting tests render it and look at single pixels, at the bounds of the ink, or at
 * the number of coloured stretches along a circle. Values run clockwise from the lower left over
 * the top to the lower right, while the probes' angles count counter-clockwise from the right, so
 * 180 degrees is an early value and 0 degrees a late one. Each test builds its own rig, and
 * nothing carries over.
 */
#include "base/color_math.h"
#include "knob_fixture.h"

namespace {

constexpr TColor kFill = TKnobRig::kFill;
constexpr TColor kBackground = TKnobRig::kBackground;

// Looks at red and blue only, which kFill has at 0xFF and 0x30, so that slightly shaded or
// smoothed pixels still count. The background's red of 0x5E is too low.
bool IsOrange(TColor color) { return (color & 0xFF) > 0xB0 && color >> 16 < 0x60; }

/// How many separate stretches of a circle around the knob's centre hold pixels of that kind.
int StretchesAround(TKnobRig& rig, double radius, auto isOfKind) {
    const TSnapshot picture = rig.Picture();
    const auto holds = [&](int degrees) { return isOfKind(PixelAt(picture, rig.At(degrees, radius))); };
    int stretches = 0;
    // Counts the degrees where a stretch begins. Degree 0 is compared with -1, which is the same
    // place as 359, so a stretch across the right side counts once. A circle without a break gives
    // 0, whether it is wholly of that kind or not at all.
    for (int degrees = 0; degrees < 360; ++degrees) stretches += holds(degrees) && !holds(degrees - 1);
    return stretches;
}

TEST(Knob, APointGivesTheValueAtItsAngle) {
    // An odd size has a middle pixel, (30, 30), so that points can lie exactly above or beside it.
    TKnobRig rig({}, {61, 61});
    // The figures fit a gap of a seventh of the circle, centred at the bottom. The left is 90
    // degrees from the bottom; less half the gap, 25.7, that is 64.3 of a sweep of 308.6, or 21.
    // (25, 60) is inside the gap and gives the end value, while (15, 60), 26.6 degrees from the
    // bottom, is just past it and gives 0.
    const struct {
        TPoint Point;
        int Value;
    } cases[] = {{{30, 0}, 50}, {{30, 60}, 100}, {{25, 60}, 100}, {{0, 30}, 21}, {{60, 30}, 79}, {{15, 60}, 0}};
    for (const auto& [point, expected] : cases) {
        // Not a value of the knob, so a call that leaves it unwritten is noticed.
        int value = -1;
        EXPECT_EQ(rig.Knob.ValueFromPoint(point.X, point.Y, value), TPointActions(paSetValue));
        EXPECT_EQ(value, expected) << point.X << ", " << point.Y;
    }
}

TEST(Knob, ARightClickJumpsUnlessThatIsForbidden) {
    TKnobRig rig({}, {61, 61});
    rig.Window.Click(rig.Knob, {30, 5}, mbRight);
    EXPECT_EQ(rig.Knob.Value(), 50);
    EXPECT_FALSE(rig.Knob.InGesture());
    rig.Knob.SetOption(wwNoRightClick, true);
    // This point stands for 79, so a jump would show.
    rig.Window.Click(rig.Knob, {55, 30}, mbRight);
    EXPECT_EQ(rig.Knob.Value(), 50);
}

TEST(Knob, ThePreciseHitTestLeavesOutTheCorners) {
    TKnobRig rig;
    const auto hits = [&](int x, int y) { return rig.Knob.Perform(CM_HITTEST, 0, MAKELPARAM(x, y)) == HTCLIENT; };
    EXPECT_TRUE(hits(0, 0));
    rig.Knob.SetPreciseHitTest(true);
    // For 60 pixels the circle has a radius of 30.5 around (29.5, 29.5). (7, 7) is 31.8 away from
    // there and (8, 8) is 30.4.
    EXPECT_FALSE(hits(7, 7));
    EXPECT_TRUE(hits(8, 8));
    // Moves the limit outwards by 4 along each axis: (4, 4) now answers as (8, 8) did, and on the
    // right the area goes beyond the knob's own 60 pixels.
    rig.Knob.SetHotSideX(4);
    rig.Knob.SetHotSideY(4);
    EXPECT_TRUE(hits(4, 4));
    EXPECT_FALSE(hits(3, 3));
    EXPECT_TRUE(hits(64, 30));
    EXPECT_FALSE(hits(65, 30));
}

TEST(Knob, AWideKnobIsHitAroundAPointAsFarDownAsItIsIn) {
    TKnobRig rig({}, {90, 60});
    rig.Knob.SetPreciseHitTest(true);
    const auto hits = [&](int x, int y) { return rig.Knob.Perform(CM_HITTEST, 0, MAKELPARAM(x, y)) == HTCLIENT; };
    // The circle of radius 29.5 + 1 around (44.5, 44.5), while the knob is drawn around (45, 30).
    EXPECT_FALSE(hits(44, 13));
    // This is 29.5 from the centre of the circle, while (44, 13) above is 31.5 away and misses,
    // though it is well within the drawn knob.
    EXPECT_TRUE(hits(44, 15));
    EXPECT_TRUE(hits(44, 59));
}

TEST(Knob, OnlyTheEdgesStartAnIncrementButTheThirdsKeepItGoing) {
    TKnobRig rig({}, {60, 90});
    EXPECT_EQ(rig.Knob.IncZoneAt(0), 0);
    rig.Knob.SetOption(wwIncMode, true);
    // The knob takes the upper 60 of the 90 pixels, so its thirds begin at 0, 20 and 40. The
    // amount falls from 7 at the edge to 1 at the inner end of a third, and the lower third counts
    // downwards.
    const struct {
        int Y, Idle, Pressed;
    } cases[] = {{0, 7, 7}, {19, 0, 1}, {20, 0, 0}, {39, 0, 0}, {40, 0, -1}, {59, -7, -7}};
    for (const auto& it : cases) EXPECT_EQ(rig.Knob.IncZoneAt(it.Y), it.Idle) << it.Y;
    // Brings the knob into the state that the third column describes, without a real press.
    rig.Knob.IgnoreNextPress();
    for (const auto& it : cases) EXPECT_EQ(rig.Knob.IncZoneAt(it.Y), it.Pressed) << it.Y;
}

TEST(Knob, ScalingKeepsAnOddSizeOdd) {
    TKnobRig rig({}, {41, 41}, 192);
    // Twice 41 is 82; one more pixel keeps a middle pixel for the centre.
    EXPECT_EQ(rig.Knob.Width(), 83);
    EXPECT_EQ(rig.Knob.Height(), 83);
}

TEST(Knob, TheRimFollowsTheRailOrTheParent) {
    TKnobRig rig;
    rig.Knob.SetRailColor(0x808080);
    EXPECT_EQ(rig.Knob.GearOutColor(), 0xFF585858);
    EXPECT_NEAR(ColorLuminance(rig.Knob.GearShadeColor()), 126, 1);

    // From here the rail no longer matters: white leaves the rim as it was, and only the darker
    // parent changes it.
    rig.Knob.SetVectorOptions(vwAutoGearOutColor);
    rig.Knob.SetRailColor(0xFFFFFF);
    EXPECT_EQ(rig.Knob.GearOutColor(), 0xFF585858);
    rig.Window.Root().SetColor(0x202020);
    EXPECT_LT(ColorLuminance(rig.Knob.GearOutColor()), 0x20);
}

TEST(KnobPainting, TheGaugeFillsFromWhereTheOptionsSay) {
    // With a gap of 1/7 the probes at 180, 60 and 0 degrees stand for about 21, 60 and 79. So 70
    // fills the first two from the start, only the second from the centre, and only the third from
    // the right end.
    const struct {
        TWheelOptions Options;
        double Gap;
        int Value;
        bool Left, UpperRight, Right;
    } cases[] = {
        {{}, 1.0 / 7, 70, true, true, false},
        {wwCentered, 1.0 / 7, 70, false, true, false},
        {wwRight, 1.0 / 7, 70, false, false, true},
        {{}, 1.0 / 7, 0, false, false, false},
        {{}, 0, 100, true, true, true},
        {wwEndless, 0, 25, true, false, false},
    };
    for (const auto& it : cases) {
        for (const TVectorWheelRailStyle rail : {VWR_Gauge, VWR_FlatGauge}) {
            TKnobRig rig({.RailStyle = rail, .GearSize = 0.6f});
            rig.Knob.SetOptions(it.Options);
            rig.Knob.SetAngleGap(it.Gap);
            rig.Knob.SetValue(it.Value);
            const TSnapshot picture = rig.Picture();
            SCOPED_TRACE(&it - cases);
            EXPECT_EQ(PixelAt(picture, rig.At(180, 25)) == kFill, it.Left);
            EXPECT_EQ(PixelAt(picture, rig.At(60, 25)) == kFill, it.UpperRight);
            EXPECT_EQ(PixelAt(picture, rig.At(0, 25)) == kFill, it.Right);
            // The bottom lies in the gap, and shows the bare background exactly when there is one.
            EXPECT_EQ(PixelAt(picture, rig.At(270, 27)) == kBackground, it.Gap > 0);
        }
    }
}

TEST(KnobPainting, ATallKnobIsDrawnAtTheTop) {
    TKnobRig rig({.RailStyle = VWR_Line, .StartAngle = 0, .EndAngle = 0}, {40, 90});
    // The circle takes its size from the width of 40, and the 50 rows beneath stay empty.
    EXPECT_EQ(TSnapshot::Of(rig.Knob).InkBounds(kBackground), (TRect{0, 0, 40, 40}));
}

TEST(KnobPainting, TheRulerLightsUpToTheValue) {
    // Four parts of five steps make 20 intervals and 21 ticks, one for every 5. From the start, 50
    // lights ticks 0 to 10; from the centre, 25 lights 5 to 10; from the right, 75 lights 15 to
    // 20.
    const struct {
        TWheelOptions Options;
        int Value, LitTicks;
    } cases[] = {{{}, 0, 1},          {{}, 50, 11},     {{}, 100, 21},
                 {wwCentered, 25, 6}, {wwRight, 75, 6}, {wwShowDisabled, 50, 0}};
    TKnobRig rig({.RailStyle = VWR_RulerIn, .PointerStyle = VWP_None, .GearSize = 0.6f}, {120, 120});
    rig.Knob.SetVectorOptions(vwFillRuler);
    rig.Knob.SetRulerSteps(4, 5);
    for (const auto& it : cases) {
        rig.Knob.SetOptions(it.Options);
        rig.Knob.SetValue(it.Value);
        EXPECT_EQ(StretchesAround(rig, 54, IsOrange), it.LitTicks) << it.Value;
    }

    // Around a full circle the last tick would cover the first, which is lit.
    rig.Knob.SetOptions({});
    rig.Knob.SetAngleGap(0);
    rig.Knob.SetValue(0);
    EXPECT_EQ(StretchesAround(rig, 54, IsOrange), 1);
}

TEST(KnobPainting, PauseMarksShowTheCurrentOneAndHideWhileIgnored) {
    TKnobRig rig;
    const TRect plain = rig.Knob.GetRect_Outside();
    rig.Knob.SetPauses({21, 50});
    rig.Knob.SetValue(50);
    EXPECT_EQ(plain.Top, 0);
    // The marks need 5 pixels on each side, beyond the knob's own rectangle.
    EXPECT_EQ(rig.Knob.GetRect_Outside(), (TRect{-5, -5, 65, 65}));
    // The mark for 50 is at the top, in row -4, and is lit because the knob stands on it; the one
    // for 21, on the left, stays dark.
    EXPECT_TRUE(IsOrange(PixelAt(rig.Picture(), rig.At(90, 33.5))));
    EXPECT_LT(ColorLuminance(PixelAt(rig.Picture(), rig.At(180, 33.5))), 0x40);

    // With Shift held, the drag ignores the pauses, and the marks go away until the release.
    rig.Window.Press(rig.Knob, {30, 30}, mbLeft, MK_SHIFT);
    EXPECT_EQ(PixelAt(rig.Picture(), rig.At(90, 33.5)), kBackground);
    rig.Window.Release();
}

TEST(KnobPainting, AnEndlessKnobsPauseMarkIsWhereItsPointerStops) {
    TKnobRig rig;
    rig.Knob.SetAngleGap(0);
    rig.Knob.SetOptions(wwEndless);
    // Going round, 4 would be 0 again, so 0 to 3 are four places on the circle and 2 is opposite
    // the start, at the top. Counted as two thirds of the way it would be at 30 degrees.
    rig.Knob.SetMax(3);
    rig.Knob.SetPauses({2});
    rig.Knob.SetValue(2);
    EXPECT_TRUE(IsOrange(PixelAt(rig.Picture(), rig.At(90, 33.5))));
}

TEST(KnobPainting, LightingUpBlendsInThePressedColoursExceptAtAPause) {
    TKnobRig rig({.CapStyle = VWC_Flat, .GearSize = 0.6f});
    rig.Knob.SetValue(50);
    rig.Knob.SetFillPressedColor(0xFF0000);
    rig.Light(true);
    EXPECT_EQ(PixelAt(rig.Picture(), rig.At(180, 25)), 0xFF0000u);
    // No pressed colour has been set for the cap yet, so it keeps its own although the knob is
    // lit.
    EXPECT_EQ(PixelAt(rig.Picture(), {30, 30}), rig.Knob.CapColor());

    rig.Knob.SetCapPressedColor(0x00FF00);
    rig.Knob.SetPauses({50});
    // Standing on a pause, the fill returns to its resting colour while the cap still takes the
    // pressed one.
    EXPECT_EQ(PixelAt(rig.Picture(), rig.At(180, 25)), kFill);
    EXPECT_EQ(PixelAt(rig.Picture(), {30, 30}), 0x00FF00u);
}

TEST(KnobPainting, HandlersRecolourTheFillAddAGhostAndTurnThePointer) {
    auto recolor = [](TObject*, TParams_VectorWheel& params) { params.FillColor = 0xFF00FF00; };
    auto ghost = [](TObject*, TColor& color, float& from, float& to, float& pointer) {
        color = 0xFFFFFF;
        from = -1;
        to = 4;
        // Turns the pointer to the right, where the last probe looks; the value of 40 would have
        // it left of the top.
        pointer = 0;
    };
    TKnobRig rig({.RailStyle = VWR_FlatGauge, .PointerStyle = VWP_LongLine, .GearSize = 0.6f}, {61, 61});
    // Over black the ghost's strength can be read off directly: white shows as 0x20, an eighth.
    rig.Knob.SetRailColor(0);
    rig.Knob.SetValue(40);
    rig.Knob.OnAdjustParams = Bind(recolor);
    rig.Knob.OnGhostVectorCircle = Bind(ghost);
    const TSnapshot picture = rig.Picture();
    EXPECT_EQ(PixelAt(picture, rig.At(180, 25)), 0x00FF00u);
    EXPECT_NEAR(ColorLuminance(PixelAt(picture, rig.At(45, 25))), 0x20, 1);
    EXPECT_EQ(PixelAt(picture, rig.At(0, 8)), 0x00FF00u);
}

TEST(KnobPainting, GearsHaveTheirTeethAndCogsOnlyWhenLit) {
    // The teeth are counted as stretches along a circle near the rim, at a radius chosen for each
    // gear. A cog or dented gear gives 0 at rest, since that circle has no breaks until the knob
    // is lit.
    const struct {
        TVectorWheelGearStyle Gear;
        double Radius;
        int AtRest, Lit;
    } cases[] = {{VWG_Smooth, 52, 7, 7}, {VWG_Cog, 57, 0, 7}, {VWG_Dented, 55, 0, 7}};
    for (const auto& it : cases) {
        TKnobRig rig({.RailStyle = VWR_None,
                      .GearStyle = it.Gear,
                      .GearTexture = VWGT_Plain,
                      .PointerStyle = VWP_None,
                      .GearSize = 1,
                      .CapSize = 0.5f,
                      .GearShadowSize = -1,
                      .DentSize = 0.25f},
                     {120, 120});
        rig.Knob.SetGearColor(kFill);
        EXPECT_EQ(StretchesAround(rig, it.Radius, IsOrange), it.AtRest) << int(it.Gear);
        rig.Light(true);
        EXPECT_EQ(StretchesAround(rig, it.Radius, IsOrange), it.Lit) << int(it.Gear);
    }
}

TEST(KnobPainting, ARaisedCapGrowsIntoRoomThatWasMeasured) {
    TKnobRig rig({.RailStyle = VWR_None, .GearSize = 1, .CapSize = 0.8f});
    rig.Knob.SetVectorOptions(vwRaiseCap);
    rig.Knob.SetBounds(20, 20, 50, 50);
    // At rest the cap is 0.8 of 50, which is 40 pixels wide. Lit, it fills the whole width of 50,
    // and the ink ends 4 pixels below the knob.
    EXPECT_EQ(TSnapshot::Of(rig.Knob, 10).InkBounds(kBackground).Width(), 40);
    rig.Light(true);
    const TRect ink = TSnapshot::Of(rig.Knob, 10).InkBounds(kBackground).Moved(-10, -10);
    EXPECT_EQ(ink, (TRect{0, 0, 50, 54}));
}

TEST(KnobPainting, APressShortensTheShadowOfTheGear) {
    TKnobRig rig({.RailStyle = VWR_None,
                  .GearStyle = VWG_Smooth,
                  .GearTexture = VWGT_Plain,
                  .PointerStyle = VWP_None,
                  .GearSize = 1,
                  .GearShadowSize = 0.5f,
                  .CapShadowSize = -1,
                  .DentSize = 0});
    // Taking off the margin of 20 gives the lower end of the ink in the knob's coordinates.
    const auto shadowEnd = [&] { return TSnapshot::Of(rig.Knob, 20).InkBounds(kBackground).Bottom - 20; };
    // It hangs from the top of a body 60 pixels high, and is stretched by a quarter at rest and by a fifth pressed.
    EXPECT_NEAR(shadowEnd(), 75, 1);
    rig.Knob.SetPressed(true);
    EXPECT_NEAR(shadowEnd(), 72, 1);
}

TEST(KnobPainting, SomePointersNeedTheCap) {
    for (const TVectorWheelPointerStyle pointer : {VWP_LongestLine, VWP_BevelledLine}) {
        TKnobRig with({.GearStyle = VWG_Smooth, .PointerStyle = pointer});
        TKnobRig without({.GearStyle = VWG_Smooth, .PointerStyle = VWP_None});
        const auto differ = [&] { return !TSnapshot::Of(with.Knob).Difference(TSnapshot::Of(without.Knob)).IsEmpty(); };
        EXPECT_FALSE(differ()) << int(pointer);
        // Both knobs get the option, so the pointer remains their only difference.
        with.Knob.SetVectorOptions(vwPointerOnCap);
        without.Knob.SetVectorOptions(vwPointerOnCap);
        EXPECT_TRUE(differ()) << int(pointer);
    }
}

TEST(KnobPainting, StylesThatDoNotExistDrawNothing) {
    TKnobRig rig({TVectorWheelPauseStepStyle(99), TVectorWheelRailStyle(99), TVectorWheelGearStyle(99),
                  TVectorWheelGearTexture(99), TVectorWheelCapStyle(99), TVectorWheelPointerStyle(99)});
    rig.Knob.SetPauses({50});
    // The margin also catches marks that would be drawn outside the knob, such as one for the
    // pause.
    EXPECT_TRUE(TSnapshot::Of(rig.Knob, 10).InkBounds(kBackground).IsEmpty());
}

}  // namespace
