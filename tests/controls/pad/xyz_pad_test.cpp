/*
 * Drives a pad that moves several sliders at once, with simulated mouse and touch input, and reads
 * the outcome from the sliders and from pictures. X grows to the right, Y grows upwards, and an
 * optional Z stands for depth. During a drag the pad changes how its sliders respond to movement,
 * so tests record that handling before a press and compare it afterwards. Fades advance with a
 * clock moved by the test, which makes pictures repeatable. Many checks subtract two pictures, so
 * that they depend on what changed and not on exact shades.
 */
#include "controls/pad/xyz_pad.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "controls/endless_drag.h"
#include "controls/painting/invalidation.h"
#include "controls/slider/vector_slider.h"
#include "support/anim_clock.h"
#include "support/controls/environment.h"
#include "support/controls/test_window.h"
#include "support/fake_touch.h"
#include "support/pictures.h"

namespace {

constexpr TColor kFace = 0x3B3731;

int RedOf(TColor color) { return color & 0xFF; }

/// A pad whose cursor travels 100 pixels, over sliders of 0..800 that stand at 400.
struct TPadRig {
    TPadRig() {
        // Z is left unlinked here, as a pad with depth behaves differently; tests that want it
        // call SetZSelector themselves.
        Pad.SetColor(kFace);
        Pad.SetXSelector(&X);
        Pad.SetYSelector(&Y);
    }

    TVectorSlider& AddSlider(int left, int slowMotionDiv) {
        return *Window.Add<TVectorSlider>(TRect::FromSize(left, 20, 26, 200), [=](TVectorSlider& slider) {
            slider.SetMax(800);
            slider.SetValue(400);
            // Differs from the starting value of 400, so that a reset can be seen.
            slider.SetDefaultValue(100);
            slider.SetSlowMotionDiv(slowMotionDiv);
        });
    }

    TPoint Values() const { return {X.Value(), Y.Value()}; }

    TManualAnimClock Clock;
    TTestWindow Window{300, 260};
    TQuickXYZ& Pad = *Window.Add<TQuickXYZ>(TRect::FromSize(40, 100, 101, 101));
    // Each slider has a divisor of its own, so handing one slider's setting back to another would
    // be noticed.
    TVectorSlider& X = AddSlider(180, 7);
    TVectorSlider& Y = AddSlider(220, 9);
    TVectorSlider& Z = AddSlider(260, 11);
};

class XYPad : public testing::Test, public TPadRig {};

// Gathers what a drag may alter on a wheel. Handlers cannot be compared, so only the presence of
// OnMouseUp is recorded.
auto HandlingOf(const TCustomWheel& wheel) {
    return std::tuple(wheel.MoveSpeed(), wheel.SlowMotionDiv(), wheel.Options().Bits(), wheel.LinkedWheel(),
                      bool(wheel.OnMouseUp), wheel.Pressed());
}

}  // namespace

TEST(PaintBox, ReservesItsBorderAtEveryScale) {
    TTestWindow window(100, 100);
    auto* box = window.Add<TQuickPaintBox>({10, 10, 40, 30}, [](auto& it) { it.SetBorderStyle(bsDouble); });
    // Fills far beyond the box, so the ink shows exactly where the painting is cut off: 2 pixels
    // outside the bounds of 10 to 40 and 10 to 30, the width of the double border.
    const auto fill = [&](TObject*) { box->CanvasDIB()->FillRectAlpha({-50, -50, 150, 150}, 0xFFFFFFFF); };
    box->OnPaint = Bind(fill);
    EXPECT_EQ(window.Render().InkBounds(TTestWindow::kBackground), (TRect{8, 8, 42, 32}));
    EXPECT_EQ(box->GetRect_Opacity(), box->GetRect_Outside());

    window.ScaleTo(384);
    // The border has to scale too, or the last check would pass with the old 2 pixels.
    EXPECT_GT(box->BorderWidth(), 2);
    EXPECT_EQ(window.Render().InkBounds(TTestWindow::kBackground), box->BoundsRect().Inflated(box->BorderWidth()));
}

TEST_F(XYPad, DepthNarrowsTheReachAndShrinksTheCursor) {
    EXPECT_EQ(Pad.ValueToPoint(0, 1, 0).Position, (TPointF{0, 0}));
    Pad.SetZSelector(&Z);
    const TPadPoint furthest = Pad.ValueToPoint(1, 0, 0), nearest = Pad.ValueToPoint(1, 0, 1);
    // At the far end the cursor travels two thirds of the 50 pixels from the middle to the edge,
    // and its size shrinks in the same ratio: 1.3 * 2 / 3 = 0.8667.
    EXPECT_NEAR(furthest.Position.Y, 50 + 100 / 3.0, 1e-3);
    EXPECT_NEAR(furthest.ZScale, 0.8667, 1e-3);
    // Half the depth gives 37.5 of the 50 pixels. An even course from two thirds to the whole
    // would give 41.7, so the reach opens faster towards the near end.
    EXPECT_NEAR(Pad.ValueToPoint(1, 0, 0.5f).Position.X, 87.5, 1e-3);
    EXPECT_NEAR(nearest.Position.X, 100, 1e-3);
    EXPECT_NEAR(nearest.ZScale, 1.3, 1e-3);
}

TEST_F(XYPad, ADragMovesBothWheelsWhicheverWayTheyLie) {
    for (const TTrackBarOrientation orientation : {trVertical, trHorizontal}) {
        for (TVectorSlider* slider : {&X, &Y}) {
            slider->SetOrientation(orientation);
            slider->SetValue(400);
        }
        Window.Press(Pad, {20, 80});
        // A press away from the cursor must not make it jump; only the movement that follows
        // counts.
        EXPECT_EQ(Values(), (TPoint{400, 400}));
        Window.MoveBy(40, -20);
        Window.Release();
        // The range takes two pads, so a pixel is about four values.
        EXPECT_NEAR(X.Value(), 400 + 160, 4);
        EXPECT_NEAR(Y.Value(), 400 + 80, 4);
    }
}

TEST_F(XYPad, EveryButtonLeavesTheWheelsAsItFoundThem) {
    Pad.SetZSelector(&Z);
    const auto handling = [&] { return std::tuple(HandlingOf(X), HandlingOf(Y), HandlingOf(Z)); };
    const auto before = handling();
    // Both modes are needed because the depth buttons drag at full speed only in the absolute one,
    // while the left button is slowed and the right one is fast in either.
    for (const bool absolute : {false, true}) {
        Pad.SetOptions(TQuickXYZOptions().With(qxyzAbsolute, absolute));
        for (const TMouseButton button : {mbLeft, mbRight, mbMiddle, mbX1, mbX2}) {
            SCOPED_TRACE(testing::Message() << "button " << int(button) << ", absolute " << absolute);
            Window.Press(Pad, {50, 50}, button);
            EXPECT_TRUE(Pad.IsDragging());
            // The right button, or a depth button that stands for it, drags at full speed.
            const bool movesDepth = button != mbLeft && button != mbRight;
            const bool fullSpeed = movesDepth ? absolute : button == mbRight;
            // A divisor of 1 is full speed. The sliders' own 7 and 9 are replaced only for the
            // time of the press.
            EXPECT_EQ(X.SlowMotionDiv() == 1 && Y.SlowMotionDiv() == 1, fullSpeed);
            Window.Release(button);
            // The drag, the endless mouse movement and the capture each have to end separately.
            EXPECT_FALSE(Pad.IsDragging() || IsEndlessDragging() || GetCaptureControl());
            EXPECT_EQ(handling(), before);
        }
    }
}

TEST_F(XYPad, JumpsAndResets) {
    Window.Click(Pad, {25, 10}, mbRight);
    // 25 of 100 pixels across is 200 of 800; row 10 is 90 pixels above the bottom, which is 720.
    EXPECT_EQ(Values(), (TPoint{200, 720}));
    Pad.SetOptions(qxyzAbsolute | qxyzNoRightClick);
    Window.Click(Pad, {100, 100});
    EXPECT_EQ(Values(), (TPoint{800, 0}));
    Window.Press(Pad, {25, 10}, mbRight);
    EXPECT_FALSE(Pad.IsDragging());
    Window.Release(mbRight);
    // Without a wheel for the depth, a middle click takes both sliders to their default of 100.
    Window.Click(Pad, {25, 10}, mbMiddle);
    EXPECT_EQ(Values(), (TPoint{100, 100}));
}

TEST_F(XYPad, DepthButtonsAndTheMouseWheelChooseTheirWheels) {
    Window.Wheel(Pad, {50, 50}, 1);
    EXPECT_GT(Y.Value(), 400);
    Pad.SetZSelector(&Z);
    // The middle button moves the depth alone, and the side buttons move it together with Y or X.
    for (const auto& [button, linked] :
         {std::pair<TMouseButton, TVectorSlider*>{mbMiddle, nullptr}, {mbX1, &Y}, {mbX2, &X}}) {
        for (TVectorSlider* slider : {&X, &Y, &Z}) slider->SetValue(400);
        Window.Press(Pad, {50, 50}, button);
        // Right and up both raise a value, so a slider that stays at 400 was not connected.
        Window.MoveBy(10, -10);
        Window.Release(button);
        for (TVectorSlider* slider : {&X, &Y, &Z}) EXPECT_EQ(slider->Value() > 400, slider == &Z || slider == linked);
    }
}

TEST_F(XYPad, TheMouseComesBackOnTheCursor) {
    Window.Press(Pad, {10, 90});
    Window.MoveBy(20, 0);
    Clock.Step();
    Window.PaintPending();
    Window.Release();
    POINT cursor;
    GetCursorPos(&cursor);
    // The cursor starts in the middle, at 50. The whole range takes two pads of mouse movement, so
    // 20 pixels carry it 10, and the mouse appears there and not where the press was.
    EXPECT_EQ(Pad.ScreenToClient(AsPoint(cursor)), (TPoint{60, 50}));
}

TEST_F(XYPad, EndsADragThatCannotGoOn) {
    const auto before = HandlingOf(Y);
    // Makes Y refuse the press, so the pad cannot hold both wheels and has to give up the drag.
    Y.IgnoreNextPress();
    Window.Press(Pad, {50, 50});
    EXPECT_FALSE(Pad.IsDragging());
    Window.Release();

    Window.Press(Pad, {50, 50});
    // From here on the references X and Pad lead to freed controls, so only Y may still be used.
    // The release has to restore it without the pad that started the drag.
    Free(&X);
    Free(&Pad);
    Window.Release();
    EXPECT_EQ(HandlingOf(Y), before);
}

TEST_F(XYPad, ThePressFadesAndTheCrossHairReturns) {
    Pad.SetOptions(qxyzCrossHair);
    const TSnapshot resting = TSnapshot::Of(Pad);
    // This point is above the cursor, on the upright line of the cross-hair. The line is bright at
    // rest and gives way to the dark face, with a red of 0x31, during the press.
    EXPECT_GT(RedOf(resting.At(50, 5)), 0xF0);

    Window.Press(Pad, {50, 50});
    Clock.Advance(300);
    const TSnapshot pressed = TSnapshot::Of(Pad);
    EXPECT_LT(RedOf(pressed.At(50, 5)), 0x40);
    EXPECT_GT(RedOf(pressed.At(50, 50)), 0xF0);
    Window.Release();
    EXPECT_TRUE(Clock.RunUntilIdle());
    // No difference at all: a remnant of the fade would show here.
    EXPECT_TRUE(TSnapshot::Of(Pad).Difference(resting).IsEmpty());
}

TEST_F(XYPad, PressedArcsSwellTowardsTheEdgeThatTheCursorNears) {
    // The cursor is at (82.5, 82.5), a third of the way from the middle to the lower right corner.
    constexpr int kCursor = 82;
    Pad.SetCursorStyle(QXYZCS_Brisko);
    // 660 of 800 is 82.5 pixels across, and 140 is 82.5 down, since Y counts from the bottom.
    X.SetValue(660);
    Y.SetValue(140);
    // Without a wheel for X the pad shows no cursor, which gives a background to compare with.
    Pad.SetXSelector(nullptr);
    const TSnapshot bare = TSnapshot::Of(Pad);
    Pad.SetXSelector(&X);
    Window.Press(Pad, {20, 20});
    Clock.Advance(400);
    const TSnapshot pressed = TSnapshot::Of(Pad);
    Window.Release();

    // The quarters of the pad beyond the cursor, towards the corner and towards the middle.
    int outwards = 0, inwards = 0;
    for (int y = 0; y < Pad.Height(); ++y) {
        for (int x = 0; x < Pad.Width(); ++x) {
            if (pressed.At(x, y) == bare.At(x, y)) continue;
            // The outer quarter is only 18 pixels wide and high, against 82 for the inner one, so
            // a higher count there cannot come from its size.
            outwards += x > kCursor && y > kCursor;
            inwards += x < kCursor && y < kCursor;
        }
    }
    EXPECT_GT(outwards, 2 * inwards);
}

TEST_F(XYPad, PaintingLeavesTheBitmapsModesAsItFoundThem) {
    constexpr TRect kClip{10, 10, 90, 90};
    Pad.SetZSelector(&Z);
    Pad.SetOptions(qxyzCrossHair);
    for (const bool pressed : {false, true}) {
        if (pressed) Window.Press(Pad, {20, 20});
        Clock.Advance(100);
        TSnapshot picture(Pad.Width(), Pad.Height());
        TDIB& dib = picture.DIB();
        // Unusual modes, so that a painter that simply sets the normal ones at the end is caught.
        dib.SetPixelMode(pmAdd);
        dib.SetClipRect(kClip);
        Pad.QuickCanvas().DIB = &dib;
        Pad.Paint();
        // The bitmap ends with this round, and the canvas must not keep a pointer to it.
        Pad.QuickCanvas().DIB = nullptr;
        EXPECT_EQ(dib.PixelMode(), pmAdd);
        EXPECT_EQ(dib.GetClipRect(), kClip);
    }
    Window.Release();
}

TEST(XYPadBackground, IsPaintedAnewWhenWhatItShowsChanges) {
    const struct {
        const char* What;
        std::function<void(TPadRig&)> Change;
    } kChanges[] = {
        {"colour", [](TPadRig& rig) { rig.Pad.SetColor(0x6A5F52); }},
        {"size", [](TPadRig& rig) { rig.Pad.SetBoundsRect(TRect::FromSize(40, 100, 121, 81)); }},
        {"style", [](TPadRig& rig) { rig.Pad.SetBackStyle(QXYZBS_Lines); }},
        {"scale", [](TPadRig& rig) { rig.Window.ScaleTo(192); }},
    };
    for (const auto& [what, change] : kChanges) {
        SCOPED_TRACE(what);
        // Changed before its first painting, this pad cannot show anything old. The second one is
        // painted, changed and painted again, and has to look the same. The first rig is gone
        // before the second is built, so their clocks never exist together.
        const TSnapshot fresh = [&] {
            TPadRig rig;
            change(rig);
            return TSnapshot::Of(rig.Pad);
        }();
        TPadRig rig;
        const TSnapshot before = TSnapshot::Of(rig.Pad);
        change(rig);
        const TSnapshot after = TSnapshot::Of(rig.Pad);
        ASSERT_EQ(after.Bounds(), fresh.Bounds());
        EXPECT_TRUE(after.Difference(fresh).IsEmpty());
        // A new size or scale gives pictures of different bounds; only equal bounds can be
        // compared to show that the change had an effect.
        if (after.Bounds() == before.Bounds()) {
            EXPECT_FALSE(after.Difference(before).IsEmpty());
        }
    }
}

TEST(XYPadBackground, TheLinesAcrossLieOverTheLinesDown) {
    TPadRig rig;
    rig.Pad.SetBackStyle(QXYZBS_Lines);
    rig.Pad.SetBoundsRect(TRect::FromSize(40, 100, 100, 100));
    const TSnapshot picture = TSnapshot::Of(rig.Pad);
    // The brightest column of the quarter line down, and the brightest row of the middle line across.
    const auto brightest = [](auto at) {
        int best = 0;
        // Only a strictly brighter place replaces the best, so the first of several equal ones
        // wins.
        for (int place = 1; place < 100; ++place) best = RedOf(at(place)) > RedOf(at(best)) ? place : best;
        return best;
    };
    // Columns from 40 on are given as black, which keeps the middle line at about 50 out of the
    // search.
    const int quarter = brightest([&](int x) { return x < 40 ? picture.At(x, 10) : 0; });
    const int middle = brightest([&](int y) { return picture.At(10, y); });
    // The two lines must differ in colour, or the check at their crossing would prove nothing.
    EXPECT_NE(picture.At(quarter, 10), picture.At(10, middle));
    EXPECT_EQ(picture.At(quarter, middle), picture.At(10, middle));
}

TEST(XYPadBackground, CoversWhatIsBeneathUnlessThePadIsTranslucent) {
    constexpr TColor kBeneath = 0x2020D0;
    TPadRig rig;
    auto* beneath = rig.Window.Add<TQuickPaintBox>(rig.Pad.BoundsRect());
    int beneathPaints = 0;
    const auto fill = [&](TObject*) {
        beneath->CanvasDIB()->FillRectAlpha(ControlSizeRect(*beneath), SwapRedBlue(Opaque(kBeneath)));
        ++beneathPaints;
    };
    beneath->OnPaint = Bind(fill);
    // It was added after the pad and would otherwise lie on top of it.
    beneath->SendToBack();
    rig.Pad.SetTransparent(true);
    rig.Window.Show();
    const auto onScreen = [&] {
        // Starts from 0 on each call, so that paintings from showing the window are not counted.
        beneathPaints = 0;
        rig.Pad.Invalidate();
        rig.Window.PaintPending();
        // This point lies off the centre, where the cursor stands, and so shows the background
        // alone.
        return TSnapshot::OfScreen(rig.Window.Root()).At(rig.Pad.BoundsRect().TopLeft() + TPoint{30, 20});
    };
    EXPECT_EQ(onScreen(), kFace);
    // An opaque pad hides the box entirely, so the box must not be painted at all, even though the
    // pad is marked transparent.
    EXPECT_EQ(beneathPaints, 0);

    SetControlOpacity(rig.Pad, kFullLevel / 2);
    const TColor blend = onScreen();
    for (const int shift : {0, 8, 16}) {
        // Compares each channel with the mean of both colours: for red, 0x31 and 0xD0 are 49 and
        // 208, which gives 128.
        EXPECT_NEAR(blend >> shift & 0xFF, ((kFace >> shift & 0xFF) + (kBeneath >> shift & 0xFF)) / 2, 2) << shift;
    }

    SetControlOpacity(rig.Pad, kFullLevel);
    rig.Pad.SetBackStyle(QXYZBS_None);
    EXPECT_EQ(onScreen(), kBeneath);
}

TEST(XYPadColors, ThemeColoursArePaintedAsTheThemeHasThem) {
    // The grid is shaded from the face colour, and the pressed cursor is blended from both of its colours.
    constexpr int kFaceIndex = COLOR_BTNFACE, kCursorIndex = COLOR_HIGHLIGHT, kPressedIndex = COLOR_ACTIVECAPTION;
    // Gives the resting picture first and the pressed one second; the loop at the end names them
    // by that order.
    const auto pictures = [](TColor face, TColor cursor, TColor pressed) {
        TPadRig rig;
        rig.Pad.SetColor(face);
        rig.Pad.SetCursorColor(cursor);
        rig.Pad.SetCursorPressedColor(pressed);
        rig.Pad.SetOptions(qxyzCrossHair);
        std::vector<TSnapshot> shown;
        shown.push_back(TSnapshot::Of(rig.Pad));
        rig.Window.Press(rig.Pad, {20, 20});
        rig.Clock.Advance(100);
        shown.push_back(TSnapshot::Of(rig.Pad));
        rig.Window.Release();
        return shown;
    };
    const std::vector<TSnapshot> plain =
        pictures(GetSysColor(kFaceIndex), GetSysColor(kCursorIndex), GetSysColor(kPressedIndex));
    // A system colour is an index and not a colour. Shading or blending it before it is looked up
    // would give other pixels than the looked-up values above.
    const std::vector<TSnapshot> themed =
        pictures(SystemColor(kFaceIndex), SystemColor(kCursorIndex), SystemColor(kPressedIndex));
    for (std::size_t state = 0; state < plain.size(); ++state) {
        EXPECT_TRUE(themed[state].Difference(plain[state]).IsEmpty()) << (state ? "pressed" : "resting");
    }
}

TEST_F(XYPad, TheCursorFollowsAFingerAndAPinchSetsTheDepth) {
    TFakeTouch touch;
    Pad.SetControlStyle(csTouch, true);
    Window.Show();
    const auto before = HandlingOf(X);
    touch.Send(Window.Root(), {{1, TOUCHEVENTF_DOWN, {60, 160}}});
    touch.Send(Window.Root(), {{1, TOUCHEVENTF_MOVE, {70, 140}}});
    touch.Send(Window.Root(), {{1, TOUCHEVENTF_UP, {70, 140}}});
    // A finger moves the cursor pixel for pixel, so one pixel is 8 of 800: 10 to the right adds 80
    // and 20 upwards adds 160.
    EXPECT_EQ(Values(), (TPoint{480, 560}));
    EXPECT_EQ(HandlingOf(X), before);

    Pad.SetZSelector(&Z);
    // The depth starts at its end, leaving the whole range for the pinch.
    Z.SetValue(0);
    touch.Send(Window.Root(), {{1, TOUCHEVENTF_DOWN, {60, 160}}});
    touch.Send(Window.Root(), {{1, TOUCHEVENTF_MOVE, {60, 160}}, {2, TOUCHEVENTF_DOWN, {80, 160}}});
    // An eighth of the diagonal.
    touch.Send(Window.Root(), {{1, TOUCHEVENTF_MOVE, {60, 160}}, {2, TOUCHEVENTF_MOVE, {97.85f, 160}}});
    touch.Send(Window.Root(), {{1, TOUCHEVENTF_UP, {60, 160}}, {2, TOUCHEVENTF_UP, {97.85f, 160}}});
    // The fingers move from 20 to 37.85 pixels apart. That eighth of the diagonal gives half of
    // the depth's range.
    EXPECT_NEAR(Z.Value(), 400, 1);
}

TEST(XYPadSheet, EveryStyleStaysInsideAndChangesWhenPressed) {
    constexpr const char* kNames[] = {"Default", "Brisko", "Cutwell", "Tamber", "XYZ"};
    constexpr int kMargin = 4;
    for (const int ppi : {96, 192}) {
        TPadRig rig;
        TQuickXYZ& pad = rig.Pad;
        rig.Window.ScaleTo(ppi);
        TContactSheet sheet(5, {pad.Width() + 2 * kMargin, pad.Height() + 2 * kMargin});
        const auto add = [&](const std::string& label) {
            TSnapshot picture = TSnapshot::Of(pad, kMargin);
            // The snapshot has a margin of 4 around the pad, and ink must not reach into it.
            EXPECT_TRUE(picture.Bounds().Inflated(-kMargin).Contains(picture.InkBounds(TTestWindow::kBackground)));
            sheet.Add(label, picture.DIB());
            return picture;
        };

        // 0 stands for the pad at rest with both sliders at 400; the other two are pressed, with
        // the cursor in the middle and then off it.
        for (const int value : {0, 400, 660}) {
            rig.X.SetValue(value ? value : 400);
            rig.Y.SetValue(value ? value : 400);
            if (value) rig.Window.Press(pad, {20, 20});
            rig.Clock.Advance(400);
            for (int style = 0; style <= QXYZCS_XYZ; ++style) {
                pad.SetCursorStyle(TQuickXYZCursorStyle(style));
                const TSnapshot picture = add(kNames[style] + std::string(value ? " pressed" : ""));
                pad.SetXSelector(nullptr);
                // Taking the X wheel away removes the cursor, so the difference is the cursor's
                // own extent. The wheel goes back before the next style and before the release.
                const TRect cursor = picture.Difference(TSnapshot::Of(pad, kMargin));
                pad.SetXSelector(&rig.X);
                // A limit of 13 pixels, or 26 at double scale, separates the small resting cursor
                // from the arcs of a press.
                EXPECT_EQ(cursor.Width() > 13 * ppi / 96, value != 0) << kNames[style];
            }
            if (value) rig.Window.Release();
            // Lets the fade end, so that no trace of the press gets into the pictures that follow.
            rig.Clock.RunUntilIdle();
        }

        pad.SetOptions(qxyzCrossHair);
        add("cross-hair");
        pad.SetOptions({});
        pad.SetBackStyle(QXYZBS_Lines);
        add("lines");
        pad.SetBackStyle(QXYZBS_None);
        add("no background");
        // Linked only at the end, because depth would change the size and reach of the cursor in
        // the pictures before.
        pad.SetZSelector(&rig.Z);
        pad.SetBackStyle(QXYZBS_Default);
        for (const int depth : {0, 800}) {
            rig.Z.SetValue(depth);
            add(depth ? "nearest" : "furthest");
        }
        sheet.Save("xy_pad_" + std::to_string(ppi));
    }
}
