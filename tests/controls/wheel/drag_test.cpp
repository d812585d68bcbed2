/*
 * Drives a wheel with simulated mouse, pen, touch and gesture input and checks the value it
 * arrives at, the state of the cursor, and how often OnChange and OnRelease fire. The tests share
 * the fixture's window, its Knob at 500 of 0..1000 and its two counters: a press starts a drag,
 * MoveUp moves the mouse and answers the new value, and a release ends the drag. A plain left drag
 * is worth two values per pixel at the default speed, and many expected numbers follow from that.
 * Tests that free the wheel do so last, because Knob is a reference.
 */
#include <functional>

#include "controls/endless_drag.h"
#include "controls/wheel/wheel_fixture.h"
#include "platform/ui/menu.h"
#include "support/controls/cursor.h"
#include "support/fake_touch.h"

namespace {

// Lets a right press meet a popup menu without one opening in the middle of the test.
struct TSilentMenu : TPopupMenu {
    using TPopupMenu::TPopupMenu;
    void Popup(int, int) override {}
};

using WheelDrag = TWheelTest;

TEST_F(WheelDrag, TenPixelsUpAreTwentyValuesOrFiveWhenFine) {
    const struct {
        TMouseButton Button;
        WPARAM Keys;
        int Gain;
    } cases[] = {{mbLeft, 0, 20}, {mbLeft, MK_CONTROL, 5}, {mbRight, 0, 5}};
    for (const auto& [button, keys, gain] : cases) {
        Knob.SetValue(500);
        // Cleared after the value is reset, so that only what the drag reports is counted.
        Changes = Releases = 0;
        Window.Press(Knob, kCenter, button, keys);
        EXPECT_TRUE(Knob.Pressed());
        EXPECT_EQ(MoveUp(10, keys), 500 + gain);
        EXPECT_EQ(Knob.DisplayPosition(), Knob.ValueToPosition()) << "under the mouse it does not glide";
        Window.Release(button);
        EXPECT_FALSE(Knob.Pressed());
        EXPECT_EQ(Changes, 1);
        EXPECT_EQ(Releases, 1);
    }
}

TEST_F(WheelDrag, ATweakedWheelGlidesUnderTheMouseToo) {
    Knob.SetOption(wwIncMode, true);
    for (const bool tweaked : {false, true}) {
        Knob.SetOption(wwTweakSmoothing, tweaked);
        // The second case does not move: y = 5 lies in a step zone, where the press alone changes
        // the value.
        for (const auto& [at, pixels] : {std::pair{kCenter, 10}, {TPoint{24, 5}, 0}}) {
            const int before = Knob.Value();
            Window.Press(Knob, at);
            MoveUp(pixels);
            EXPECT_GT(Knob.Value(), before);
            EXPECT_EQ(Knob.IsAnimating(), tweaked) << at.Y;
            Window.Release();
            // The glide has to finish here, or IsAnimating would still see it in the next round.
            ASSERT_TRUE(Clock.RunUntilIdle());
        }
    }
}

TEST_F(WheelDrag, APressThatChangesNothingIsReleasedOnlyOnRequest) {
    Window.Click(Knob, kCenter);
    EXPECT_EQ(Releases, 0);
    Knob.SetOption(wwNeedRelease, true);
    Window.Click(Knob, kCenter);
    EXPECT_EQ(Releases, 1);
}

TEST_F(WheelDrag, APauseHoldsForTwentyPixelsButLetsADragStartAtOnce) {
    Knob.SetPauses({400, 510});
    Window.Press(Knob, kCenter);
    // Five pixels lead from 500 to the pause at 510, the next twenty are absorbed there, and the
    // one after them goes on to 512.
    EXPECT_EQ(MoveUp(5), 510);
    EXPECT_EQ(MoveUp(20), 510);
    EXPECT_EQ(MoveUp(1), 512);
    Window.Release();

    // A drag that begins on a pause is not held by it: the first pixel already gives 512 or 508.
    for (const int direction : {1, -1}) {
        Knob.SetValue(510);
        Window.Press(Knob, kCenter);
        EXPECT_EQ(MoveUp(direction), 510 + 2 * direction);
        Window.Release();
    }

    Knob.SetValue(500);
    // With Shift the pause is passed over: ten pixels give the full 20 values although 510 lies on
    // the way.
    Window.Press(Knob, kCenter, mbLeft, MK_SHIFT);
    EXPECT_EQ(MoveUp(10), 520);
}

TEST_F(WheelDrag, OvershootIsTravelledBackUnlessTheRangeIsEndless) {
    Knob.SetValue(990);
    Window.Press(Knob, kCenter);
    // Fifteen pixels ask for 1020, ten pixels too far. Those ten must be travelled back before the
    // value leaves 1000, so the eleventh pixel down is the first to count and gives 998.
    EXPECT_EQ(MoveUp(15), 1000);
    EXPECT_EQ(MoveUp(-10), 1000);
    EXPECT_EQ(MoveUp(-1), 998);
    Window.Release();

    Knob.SetOption(wwEndless, true);
    // With 0..999 a full turn has 1000 values. The next drag starts at 998: one pixel reaches
    // 1000, which wraps to 0, and the pause there absorbs the other twenty.
    Knob.SetMax(999);
    Knob.SetPauses({0, 500});
    Window.Press(Knob, kCenter);
    EXPECT_EQ(MoveUp(21), 0);
    EXPECT_EQ(MoveUp(5), 10);
    // From 10, five pixels lead back to 0, twenty are held by the pause, and the last five reach
    // -10, which wraps to 990.
    EXPECT_EQ(MoveUp(-30), 990);
}

TEST_F(WheelDrag, GoesOnPastTheEdgeOfTheScreen) {
    // The drag ends at 6500, so the maximum must lie above that, or clamping would hide how far
    // the drag really went.
    Knob.SetMax(100000);
    Window.Press(Knob, kCenter);
    for (int move = 0; move < 100; ++move) MoveUp(30);
    EXPECT_EQ(Knob.Value(), 500 + 2 * 3000);
}

TEST_F(WheelDrag, HoweverItEndsTheCursorComesBack) {
    // Runs one drag up to the given ending. The start is noted before the first move, because that
    // is where the hidden cursor has to reappear.
    const auto checkEnding = [&](TMouseButton button, auto end) {
        Window.Press(Knob, kCenter, button);
        const TPoint start = CursorPosition();
        MoveUp(40);
        EXPECT_FALSE(CursorShows());
        // Cleared right before the ending, so the one release expected below must come from it.
        Releases = 0;
        end();
        EXPECT_TRUE(CursorShows());
        EXPECT_EQ(CursorPosition(), start);
        EXPECT_EQ(Releases, 1);
        // Some endings leave the capture with the form and the button still down. Both are undone
        // here, after the checks, so that the next call starts from rest.
        ReleaseCapture();
        Window.Release(button);
    };
    checkEnding(mbLeft, [&] { Window.Release(); });
    checkEnding(mbLeft, [&] { SetCapture(Window.Form().Handle()); });
    checkEnding(mbRight, [&] { SetCapture(Window.Form().Handle()); });
    // Has to be the last ending, since the wheel is gone afterwards. Destroying it in a drag still
    // reports the release and leaves no animation on the clock.
    checkEnding(mbLeft, [&] { Free(&Knob); });
    EXPECT_TRUE(Clock.IsIdle());
}

TEST_F(WheelDrag, EndsWhenItsPlaceIsTakenAway) {
    const std::pair<const char*, std::function<void()>> removals[] = {
        {"the window is closed", [&] { Window.Form().Hide(), Window.Form().DestroyHandle(); }},
        {"it leaves its parent", [&] { Knob.SetParent(nullptr); }},
    };
    for (const TMouseButton button : {mbLeft, mbRight}) {
        for (const auto& [name, remove] : removals) {
            SCOPED_TRACE(name);
            Window.Press(Knob, kCenter, button);
            MoveUp(10);
            Releases = 0;
            remove();
            EXPECT_TRUE(CursorShows());
            EXPECT_FALSE(Knob.Pressed() || Knob.InGesture());
            EXPECT_EQ(Releases, 1);
            // The second removal took the parent away, and the next round needs the wheel back in
            // the window.
            Knob.SetParent(&Window.Root());
            Window.Release(button);
        }
    }
}

TEST_F(WheelDrag, DoesNotBeginWhenItsHandlerHasEndedThePress) {
    // The handler runs within the press, so on its return the capture, or the wheel itself, may be
    // gone. Freeing comes second because no later round can use the wheel.
    const std::function<void()> handlers[] = {[] { ReleaseCapture(); }, [&] { Free(&Knob); }};
    for (const auto& handler : handlers) {
        auto mouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { handler(); };
        Knob.OnMouseDown = Bind(mouseDown);
        Window.Press(Knob, kCenter);
        EXPECT_FALSE(IsEndlessDragging());
        Window.Release();
    }
}

TEST_F(WheelDrag, APressDuringAnotherEndlessDragIsUndone) {
    Window.MoveTo(Knob, kCenter);
    // The other drag belongs to the root control, so the wheel cannot start its own. Its presses
    // must then leave neither a pressed state nor a mouse capture behind.
    ASSERT_TRUE(BeginEndlessDrag(Window.Root(), CursorPosition(), {}));
    for (const TMouseButton button : {mbLeft, mbRight, mbX2}) {
        Window.Press(Knob, kCenter, button);
        EXPECT_FALSE(Knob.Pressed() || Knob.InGesture());
        EXPECT_EQ(GetCapture(), nullptr);
        Window.Release(button);
    }
    EXPECT_EQ(Knob.Value(), 500);
    EXPECT_TRUE(EndEndlessDrag()) << "the other drag is left alone";
}

TEST_F(WheelDrag, TheLinkedWheelTakesTheOtherAxis) {
    TBareWheel& linked = AddWheel(100);
    Knob.SetLinkedWheel(&linked);
    // The mouse moves 3 pixels right and 10 up, worth 6 and 20 values. A vertical wheel takes the
    // 20 and hands the 6 to the linked one, a horizontal wheel does the opposite, and flipping
    // swaps the axes back. With the reversed link both wheels gain 20.
    const struct {
        TTrackBarOrientation Orientation;
        TWheelOptions Options;
        int Own, Linked;
    } cases[] = {{trVertical, {}, 520, 506},
                 {trHorizontal, {}, 506, 520},
                 {trHorizontal, wwFlipOrientation, 520, 506},
                 {trVertical, wwReversedLink, 520, 520}};
    for (const auto& row : cases) {
        Knob.SetOrientation(row.Orientation);
        Knob.SetOptions(row.Options);
        Knob.SetValue(500);
        linked.SetValue(500);
        Window.Press(Knob, kCenter);
        Window.MoveBy(3, -10);
        Window.Release();
        EXPECT_EQ(Knob.Value(), row.Own);
        EXPECT_EQ(linked.Value(), row.Linked);
    }
    // A wheel that is freed must also vanish from the one it is linked to, which would otherwise
    // keep a dangling pointer.
    Free(&linked);
    EXPECT_EQ(Knob.LinkedWheel(), nullptr);
}

TEST_F(WheelDrag, ScalesWithTheDisplay) {
    Knob.SetHotSideX(4);
    Knob.SetHotSideY(3);
    Window.ScaleTo(192);
    // At twice the size the wheel measures 96 pixels and the hot sides 8 and 6, so the right edge
    // is 96 + 8 = 104 and the bottom 96 + 6 = 102.
    EXPECT_EQ(Knob.HotRect(), (TRect{-8, -6, 104, 102}));
    Knob.SetMoveSpeedForLength(100, 0.5f);
    // The press lies left of the wheel itself but inside the hot rectangle. Fifty pixels then add
    // 250, five values per pixel.
    Window.Press(Knob, {-6, 10});
    EXPECT_EQ(MoveUp(50), 750);
}

TEST_F(WheelDrag, ARightClickJumpsAndThenEndsOrDragsOnAtFullSpeed) {
    Knob.PointActions = paSetValue;
    Window.Press(Knob, {30, 24}, mbRight);
    // The jump takes the x of the press, 30, as the value. It ends the press at once, so the move
    // adds nothing and the release is counted before the button goes up.
    EXPECT_EQ(MoveUp(10), 30);
    EXPECT_EQ(Releases, 1);
    Window.Release(mbRight);

    Knob.PointActions = paSetValue | paDragOn;
    Window.Press(Knob, {40, 24}, mbRight);
    // After the jump to 40 the drag adds two values per pixel, not the half that a right drag
    // usually gives.
    EXPECT_EQ(MoveUp(10), 60);
    Window.Release(mbRight);

    Knob.SetPopupMenu(Create<TSilentMenu>(&Knob));
    // With a popup menu the right button no longer acts on the value: a jump would have set it to
    // 10.
    Knob.MouseDown(mbRight, ssRight, 10, 10);
    EXPECT_EQ(Knob.Value(), 60);
    EXPECT_FALSE(Knob.InGesture());
}

TEST_F(WheelDrag, OnlyTheRightCtrlKeyMakesALeftClickJump) {
    Knob.PointActions = paSetValue;
    for (const auto& [key, expected] : {std::pair{VK_LCONTROL, 500}, {VK_RCONTROL, 30}}) {
        // The click carries MK_CONTROL both times, which does not tell the two keys apart. Only
        // the keyboard state does, so it is set for the click and cleared again afterwards.
        BYTE keys[256] = {};
        keys[key] = 0x80;
        SetKeyboardState(keys);
        Window.Click(Knob, {30, 24}, mbLeft, MK_CONTROL);
        keys[key] = 0;
        SetKeyboardState(keys);
        EXPECT_EQ(Knob.Value(), expected);
    }
}

TEST_F(WheelDrag, SomePressesResetAndOneCanBeSwallowed) {
    Window.Click(Knob, kCenter, mbMiddle);
    EXPECT_EQ(Knob.Value(), 500);
    EXPECT_FALSE(Knob.InGesture() || IsEndlessDragging()) << "without a default, the middle button only ends its press";
    EXPECT_EQ(Releases, 0);

    Knob.SetDefaultValue(123);
    // Three ways to reset: the middle button, a left press with Alt, and a double tap. Each one
    // also reports a release, hence the three counted below.
    for (const auto& [button, shift] :
         {std::pair<TMouseButton, TShiftState>{mbMiddle, {}}, {mbLeft, ssAlt}, {mbLeft, ssDouble | ssTouch}}) {
        Knob.SetValue(500);
        Knob.MouseDown(button, shift, 24, 24);
        EXPECT_EQ(Knob.Value(), 123);
        EXPECT_FALSE(Knob.InGesture());
    }
    EXPECT_EQ(Releases, 3);

    Knob.SetValue(500);
    Knob.IgnoreNextPress();
    // The request swallows one press and no more: the first click leaves 500, the second resets to
    // 123.
    for (const int expected : {500, 123}) {
        Window.Click(Knob, kCenter, mbMiddle);
        EXPECT_EQ(Knob.Value(), expected);
    }

    Window.Press(Knob, kCenter);
    Knob.IgnoreNextPress();
    Window.Release();
    EXPECT_FALSE(Knob.InGesture() || IsEndlessDragging()) << "a drag that runs is not mistaken for the marker";
}

TEST_F(WheelDrag, APenIsFasterButSlowsAsItStrays) {
    const auto dragWithPen = [&](int sideways) {
        Knob.SetValue(500);
        Window.MoveTo(Knob, kCenter);
        Knob.MouseDown(mbLeft, ssLeft | ssPen, kCenter.X, kCenter.Y);
        SetCursorPos(CursorPosition().X + sideways, CursorPosition().Y - 10);
        // The coordinates passed are 0, 0 throughout, so the result depends on the cursor position
        // set just before.
        Knob.MouseMove(ssLeft | ssPen, 0, 0);
        Knob.MouseUp(mbLeft, ssPen, 0, 0);
        return Knob.Value() - 500;
    };
    // Ten pixels up give 60, three times what the mouse gives. A hundred pixels further sideways
    // halve that, and a fixed speed brings it back to the mouse's 20.
    EXPECT_EQ(dragWithPen(12), 60);
    EXPECT_EQ(dragWithPen(112), 30);
    Knob.SetOption(wwFixedMoveSpeed, true);
    EXPECT_EQ(dragWithPen(0), 20);
}

TEST_F(WheelDrag, FollowsAFinger) {
    TFakeTouch touch;
    Knob.SetControlStyle(csTouch, true);
    Window.Show();
    // The wheel's corner is at 20, 150 in the window, so this touches it at 20, 20.
    touch.Send(Window.Root(), {{1, TOUCHEVENTF_DOWN, {40, 170}}});
    EXPECT_TRUE(Knob.Pressed());
    touch.Send(Window.Root(), {{1, TOUCHEVENTF_MOVE, {40, 160}}});
    EXPECT_EQ(Knob.Value(), 540);
    EXPECT_TRUE(Knob.IsAnimating());
    // The first ten pixels gave 40 values. These ten give only 20, because the finger has strayed
    // 212 pixels to the side.
    touch.Send(Window.Root(), {{1, TOUCHEVENTF_MOVE, {252, 150}}});
    EXPECT_EQ(Knob.Value(), 560);
    touch.Send(Window.Root(), {{1, TOUCHEVENTF_UP, {252, 150}}});
    EXPECT_FALSE(Knob.Pressed() || Knob.InGesture());
    EXPECT_EQ(Releases, 1);

    Knob.SetDefaultValue(123);
    BYTE keys[256] = {};
    // The touch events sent here name no modifier keys, so Alt is put into the keyboard state
    // instead.
    keys[VK_MENU] = 0x80;
    SetKeyboardState(keys);
    touch.Send(Window.Root(), {{2, TOUCHEVENTF_DOWN, {40, 170}}});
    keys[VK_MENU] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(Knob.Value(), 123);
    EXPECT_FALSE(Knob.Pressed() || Knob.InGesture()) << "a touch with Alt only resets";
    touch.Send(Window.Root(), {{2, TOUCHEVENTF_UP, {40, 170}}});

    Knob.MouseDown(mbLeft, ssLeft | ssTouch, 24, 24);
    EXPECT_FALSE(Knob.Pressed()) << "the system's copy of the touch is ignored";
}

TEST_F(WheelDrag, FollowsGestures) {
    const auto send = [&](TGestureEventInfo info, TInteractiveGestureFlags flags) {
        bool handled = false;
        info.Flags = flags;
        Knob.DoGesture(info, handled);
        return handled;
    };
    const struct {
        TGestureEventInfo From, To;
        // Ten pixels up count as in a mouse drag, a zoom adds the growth in distance, 130 - 100 =
        // 30, and a falling angle lowers the value.
        int Value;
    } cases[] = {
        {{.GestureID = igiPan, .Location = {5, 30}}, {.GestureID = igiPan, .Location = {5, 20}}, 520},
        {{.GestureID = igiZoom, .Distance = 100}, {.GestureID = igiZoom, .Distance = 130}, 530},
        {{.GestureID = igiRotate, .Angle = 2}, {.GestureID = igiRotate, .Angle = 0.5}, 436},
    };
    for (const auto& [from, to, value] : cases) {
        Knob.SetValue(500);
        EXPECT_TRUE(send(from, gfBegin));
        send(to, {});
        EXPECT_TRUE(Knob.Pressed());
        // The end repeats the last position, so it must add nothing to the value.
        send(to, gfEnd);
        EXPECT_EQ(Knob.Value(), value);
        EXPECT_FALSE(Knob.Pressed() || IsEndlessDragging());
    }

    Knob.SetDefaultValue(7);
    EXPECT_FALSE(send({.GestureID = igiPressAndTap}, gfBegin));
    send({.GestureID = igiTwoFingerTap}, gfBegin);
    EXPECT_EQ(Knob.Value(), 7);
}

}  // namespace
