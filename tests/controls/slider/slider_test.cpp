// Geometry and handling.
#include <set>

#include "controls/wheel/random_look.h"
#include "slider_fixture.h"

namespace {

using SliderLayout = TSliderTest;
using SliderMouse = TSliderTest;

TPoint CursorIn(const TControl& control) {
    POINT cursor{};
    GetCursorPos(&cursor);
    return control.ScreenToClient(AsPoint(cursor));
}

// These sliders are 121 long and 40 across with a handle of 21, which leaves a travel of 100. At
// value 0 the vertical handle covers 100 to 121 and its shadow of 4 reaches 125. The horizontal
// one is 12 across, from 14 to 26, and the shadow takes it to 30.
TEST_F(SliderLayout, HandleTravelsFromEndToEndAndItsShadowFallsDownwards) {
    TVectorSlider &vertical = Add(), &horizontal = Add(trHorizontal);
    // 21 x 0.6 is 13, made even like the slider; the shadow is 21 x 0.2.
    EXPECT_EQ(vertical.GetHandleBounds(), (TRect{14, 100, 26, 125}));
    EXPECT_EQ(horizontal.GetHandleBounds(), (TRect{0, 14, 21, 30}));
    EXPECT_EQ(vertical.GetRect_Outside(), (TRect{0, 0, 40, 125}));
    EXPECT_EQ(horizontal.GetRect_Outside(), (TRect{0, 0, 121, 40}));

    for (TVectorSlider* slider : {&vertical, &horizontal}) slider->SetValue(100);
    EXPECT_EQ(vertical.GetHandleBounds(), (TRect{14, 0, 26, 25}));
    EXPECT_EQ(horizontal.GetHandleBounds(), (TRect{100, 14, 121, 30}));

    vertical.SetHandleStyle(VSH_ChromeKnob);
    vertical.SetHandleSize(30);
    // A size of 30 is shown as 31, centred on 20: 4.5 + 15.5.
    EXPECT_EQ(vertical.ShownHandleRect(), (TRectF{4.5f, 0, 35.5f, 31}));
}

TEST_F(SliderLayout, PanMovesTheRailAndNarrowsTheRulerBand) {
    // A pan of 0.4 moves the rail's centre by 6 and takes the same 6 from the band. A full pan
    // leaves the band empty, and -3 gives the mirror image of 1, so larger pans count as full
    // ones. With vwAltRulerPan the rail stays at 20 while the band still narrows.
    const struct {
        float Pan;
        bool RulerOnly;
        float RailCenter;
        TSliderSpan Band;
    } cases[] = {
        {0, false, 20, {0, 40}}, {0.4f, false, 26, {0, 34}}, {-0.4f, false, 14, {6, 40}},
        {1, false, 34, {0, 0}},  {-3, false, 6, {40, 40}},   {0.4f, true, 20, {0, 34}},
    };
    for (const auto& it : cases) {
        const TSliderLayout layout = Add(trVertical, [&](TVectorSlider& slider) {
                                         slider.SetRulerPan(it.Pan);
                                         if (it.RulerOnly) slider.SetVectorOptions(vwAltRulerPan);
                                     }).Layout();
        EXPECT_EQ(layout.RailCenter(), it.RailCenter) << it.Pan;
        EXPECT_EQ((TSliderSpan{layout.RulerLeft, layout.RulerRight}), it.Band) << it.Pan;
    }
}

TEST_F(SliderLayout, PauseMarksWidenTheOutsideRectOnTheRulersSides) {
    TVectorSlider& both = Add();
    both.SetPauses({50});
    // The marks reach 4 pixels past both long sides here, but on the panned slider below they pass
    // the top alone, by 2.
    EXPECT_EQ(both.GetRect_Outside(), (TRect{-4, 0, 44, 125}));
    const TVectorSlider& panned = Add(trHorizontal, [](TVectorSlider& slider) {
        slider.SetPauseStepStyle(VSPS_Bar);
        slider.SetRulerPan(0.2f);
        slider.SetPauses({50});
    });
    EXPECT_EQ(panned.GetRect_Outside(), (TRect{0, -2, 121, 40}));
}

TEST_F(SliderLayout, FillStartsAtTheMinimumTheMiddleOrTheMaximum) {
    TVectorSlider& slider = Add();
    // The handle's centre lies at 110.5 for the minimum, and 0.3 of the travel of 100 takes it to
    // 80.5. Snapping widens the span outwards to whole pixels, hence 80 to 111. The other starting
    // points, 10.5 and 60.5, are treated the same way.
    EXPECT_EQ(slider.GetFillRange(0.3f), (TSliderSpan{80, 111}));
    slider.SetOptions(wwRight);
    EXPECT_EQ(slider.GetFillRange(0.3f), (TSliderSpan{10, 81}));
    slider.SetOptions(wwCentered);
    EXPECT_EQ(slider.GetFillRange(0.3f), (TSliderSpan{60, 81}));
    EXPECT_EQ(slider.GetFillRange(0.9f), (TSliderSpan{20, 61}));

    // Unsnapped, both ends lie where the fractions do.
    slider.SetVectorOptions({});
    EXPECT_EQ(slider.GetFillRange(0.25f), (TSliderSpan{60, 85}));
    slider.SetOptions({});
    EXPECT_EQ(slider.GetFillRange(0.25f), (TSliderSpan{85, 110}));
}

// The 32 steps of 6 use 192 of the 200, and the spare 8 come off equally at both ends: 10 becomes
// 14 and 240 becomes 236.
TEST_F(SliderLayout, AutoSizeMakesRulerStepsWholePixelsButNeverNone) {
    const auto boundsAfterLoading = [&](TTrackBarOrientation orientation, TRect bounds) {
        const auto orient = [&](TVectorSlider& slider) { slider.SetOrientation(orientation); };
        return Window.Add<TVectorSlider>(bounds, orient)->BoundsRect();
    };
    // A travel of 200 becomes 32 steps of 6.
    EXPECT_EQ(boundsAfterLoading(trVertical, {0, 10, 30, 240}), (TRect{0, 14, 30, 236}));
    EXPECT_EQ(boundsAfterLoading(trHorizontal, {10, 0, 240, 30}), (TRect{14, 0, 236, 30}));
    // A length of 45 leaves a travel of 15, less than a pixel for each of the 32 steps, so the
    // bounds stay as given.
    EXPECT_EQ(boundsAfterLoading(trVertical, {0, 0, 30, 45}), (TRect{0, 0, 30, 45}));
}

TEST_F(SliderLayout, ScalingKeepsOddSizesOdd) {
    const auto describe = [](TVectorSlider& slider) { slider.SetRailSize(3); };
    TVectorSlider &vertical = Add(trVertical, describe), &horizontal = Add(trHorizontal, describe);
    vertical.SetWidth(35);
    horizontal.SetHeight(35);
    Window.ScaleTo(192);
    // Doubling makes 35, 21 and 3 even, and they end up odd again as 71, 41 and 7, so that handle
    // and rail can share a centre pixel with the slider. The travel is 242 less the handle's 41,
    // and is negative in both orientations.
    for (const TVectorSlider* slider : {&vertical, &horizontal}) {
        EXPECT_EQ(slider->Layout().Breadth, 71);
        EXPECT_EQ(slider->Layout().TravelLength, -201);
        EXPECT_EQ(slider->HandleSize(), 41);
        EXPECT_EQ(slider->RailSize(), 7);
        EXPECT_EQ(slider->RailPressedSize(), 4);
    }
}

TEST_F(SliderLayout, RandomLooksVaryAndKeepTheHandleInProportion) {
    // A fixed seed gives the same sequence in each run, so a failure can be repeated and 150
    // rounds reliably bring up all ten styles. Style 0 must not turn up.
    LookRandom() = TRandom(9);
    for (const TTrackBarOrientation orientation : {trVertical, trHorizontal}) {
        TVectorSlider& slider = Add(orientation);
        std::set<int> handles;
        for (int round = 0; round < 150; ++round) {
            slider.RandomizeStyle();
            handles.insert(slider.HandleStyle());
            ASSERT_LT(slider.HandleSize(), 40);
            ASSERT_LT(slider.RailSize(), 10);
            const TRect ink = PaintUnclipped(slider).InkBounds(TTestWindow::kBackground);
            ASSERT_FALSE(ink.IsEmpty());
        }
        EXPECT_EQ(handles, (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
}

TEST_F(SliderMouse, ANewSliderLightsUpOnlyWhenAsked) {
    TVectorSlider& slider = *Window.Add<TVectorSlider>({20, 20, 60, 141}, [](TVectorSlider& it) { it.SetMax(100); });
    Window.MoveTo(slider, {20, 60});
    Window.Press(slider, {20, 60});
    Clock.RunUntilIdle();
    EXPECT_EQ(slider.FXLevel(), 0);
    Window.Release();

    LightUp(slider);
    EXPECT_EQ(slider.FXLevel(), 1);
}

TEST_F(SliderMouse, RightClickPutsTheHandleUnderTheMouseAndDragsOn) {
    TVectorSlider &vertical = Add(), &horizontal = Add(trHorizontal);
    // The value follows from where the handle's centre would be: row 80 lies 30 above 110, and
    // column 85 lies 75 past 10. Points beyond the outermost centres, such as row 2 or column 1,
    // give the end values.
    const struct {
        TVectorSlider& Slider;
        TPoint Point;
        int Value;
    } cases[] = {{vertical, {20, 80}, 30}, {vertical, {3, 2}, 100}, {horizontal, {85, 5}, 75}, {horizontal, {1, 5}, 0}};
    for (const auto& it : cases) {
        Window.Press(it.Slider, it.Point, mbRight);
        EXPECT_EQ(it.Slider.Value(), it.Value);
        EXPECT_TRUE(it.Slider.Pressed());
        Window.Release(mbRight);
    }
}

TEST_F(SliderMouse, ValuesStayInRangeWithoutTravelAndOverTheWidestRange) {
    TVectorSlider& slider = Add();
    int value = -1;
    // The width of this range does not fit an int, so a plain difference of its ends would
    // overflow.
    slider.SetMin(INT_MIN);
    slider.SetMax(INT_MAX);
    slider.ValueFromPoint(0, 0, value);
    EXPECT_EQ(value, INT_MAX);
    // Now the slider is as long as its handle. The travel is 0, nothing can be divided by it, and
    // the minimum is the answer.
    slider.SetHeight(21);
    slider.ValueFromPoint(0, 10, value);
    EXPECT_EQ(value, INT_MIN);
}

TEST_F(SliderMouse, CursorComesBackOnTheHandleUnlessForbidden) {
    TVectorSlider &vertical = Add(), &horizontal = Add(trHorizontal);
    const auto dragFrom = [&](TVectorSlider& slider, TPoint start) {
        Window.Press(slider, start);
        Window.MoveBy(15, -15);
        Window.Release();
        return CursorIn(slider);
    };
    // Moving 15 right and 15 up adds up to 30 steps. The cursor is put where the handle went, at
    // 110 - 30, but keeps its place across the slider. With wwNoMouseRelocation it returns to
    // where the press began.
    EXPECT_EQ(dragFrom(vertical, {12, 50}), (TPoint{12, 110 - 30}));
    EXPECT_EQ(dragFrom(horizontal, {90, 12}), (TPoint{10 + 30, 12}));
    vertical.SetOptions(wwNoMouseRelocation);
    EXPECT_EQ(dragFrom(vertical, {12, 20}), (TPoint{12, 20}));
}

TEST_F(SliderMouse, ZonesLieBesideTheHandleAndDeepenPastTheRail) {
    const auto describe = [](TVectorSlider& slider) {
        slider.SetOptions(wwSliderIncMode);
        slider.SetValue(50);
    };
    TVectorSlider &vertical = Add(trVertical, describe), &horizontal = Add(trHorizontal, describe);
    // At 50 the handle covers rows 50 to 71, and zone 0 reaches a few pixels past it on either
    // side. Values grow upwards in one slider and to the right in the other, so row 4 corresponds
    // to column 116.
    for (const auto& [row, zone] : {std::pair{4, 7}, {45, 1}, {46, 0}, {75, 0}, {76, -1}, {115, -5}}) {
        EXPECT_EQ(vertical.IncZoneAt(row), zone) << row;
        EXPECT_EQ(horizontal.IncZoneAt(120 - row), zone) << row;
    }
}

TEST_F(SliderMouse, PressBesideTheHandleStepsUntilItArrives) {
    TVectorSlider& slider = Add(trVertical, [](TVectorSlider& it) { it.SetOptions(wwSliderIncMode); });
    Window.MoveTo(slider, {20, 73});
    Window.Press(slider, {20, 73});
    EXPECT_EQ(slider.Value(), 2);
    for (int repeat = 0, interval = 30; repeat < 40; ++repeat) slider.RepeatStep(interval);
    // The steps end at 37 although more repeats follow, because the handle's centre, 110 - 37, has
    // then reached row 73 under the mouse.
    EXPECT_EQ(slider.Value(), 37);
    Window.Release();
}

TEST_F(SliderMouse, InvalidateHandleRepaintsOnlyItsWay) {
    TVectorSlider &vertical = Add(), &horizontal = Add(trHorizontal);
    Window.Show();
    const auto repaintedBy = [&](TVectorSlider& slider, int value) {
        // Painting what is still pending first makes sure that the rectangle read below stems from
        // the new value alone.
        Window.PaintPending();
        slider.SetValue(value);
        return Window.PendingRect().Moved(-slider.Left(), -slider.Top());
    };
    for (TVectorSlider* slider : {&vertical, &horizontal}) slider->SetOptions(wwInvalidateHandle);
    // The old handle with its shadow covers 100 to 125 and the new one 90 to 115, so 90 to 125 is
    // repainted.
    EXPECT_EQ(repaintedBy(vertical, 10), (TRect{14, 90, 26, 125}));
    EXPECT_EQ(repaintedBy(horizontal, 10), (TRect{0, 14, 31, 30}));

    vertical.SetOptions({});
    EXPECT_EQ(repaintedBy(vertical, 20), vertical.GetRect_Outside());
}

}  // namespace
