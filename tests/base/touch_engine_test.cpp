/*
 * Feeds the shared touch engine made-up finger messages and checks which control each finger
 * reaches, what the control is told and what remains afterwards. Send turns a list of fingers into
 * one message for the form; the engine then calls DoTouch on the pads, which write what they see
 * to Log. The tests read these logs, the engine's remaining points and the number of handles
 * closed.
 */
#include "base/touch_engine.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/form.h"
#include "support/fake_touch.h"

namespace {

/// Logs each dispatch as "[id what ...]".
struct TPad : TControl {
    using TControl::TControl;
    void Paint() override {}
    void DoTouch(int count) override {
        Log += '[';
        for (int index = 0; index < count; ++index) {
            TTouchPoint& point = TouchEngine().GetGroupPoint(index);
            point.MarkOrigin();
            Last = point;
            const char* what = point.IsDown()            ? "down"
                               : point.IsUp()            ? "up"
                               : point.Flags.Has(tpMove) ? "move"
                                                         : "hover";
            Log += fmt::format("{}{}{} {}", index ? " " : "", point.Id, point.IsFirstOnControl() ? "*" : "", what);
        }
        Log += ']';
        // Runs a copy, because the callback may clear Then or free this pad with its form; the
        // running function would otherwise be destroyed under itself. Nothing after this call
        // touches the pad.
        if (const auto then = Then) then();
    }

    std::string Log;
    TTouchPoint Last;
    std::function<void()> Then;
};

class Touch : public testing::Test {
protected:
    Touch() {
        Form->SetBorderStyle(TFormBorderStyle::bsNone);
        Form->SetBounds(40, 30, 300, 100);
        Form->Show();
    }

    TPad* AddPad(int left, bool takesTouch = true) {
        auto* pad = Create<TPad>(Form.get());
        pad->SetBounds(left, 0, 100, 100);
        pad->SetControlStyle(csTouch, takesTouch);
        pad->SetParent(Form.get());
        return pad;
    }

    void Send(const std::vector<TFakeTouch::TFinger>& fingers) {
        TouchEngine().HandleTouchMessage(Form.get(), Screen.Message(*Form, fingers));
    }

    static int PointCount() { return TouchEngine().Points().Count(); }

    TFakeTouch Screen;
    // Comes before the pads, since members are initialised in this order and AddPad already needs
    // the form.
    TOwned<TCustomForm> Form = CreateOwned<TCustomForm>();
    TPad* Left = AddPad(0);
    TPad* Right = AddPad(100);
    TPad* Deaf = AddPad(200, false);
};

TEST_F(Touch, FingerStaysWithItsControlAndKeepsItsFractions) {
    Send({{1, tpDown, {123.45f, 10}}});
    EXPECT_NEAR(Right->Last.X, 23.45, 0.001);
    // A move to the same place is not reported: four messages give three log entries.
    Send({{1, tpMove, {123.45f, 10}}});
    // x 50 lies over Left, yet Right keeps the finger: 50 - 123.45 = -73.45.
    Send({{1, tpMove, {50, 12.5f}}});
    float dx = 0, dy = 0;
    EXPECT_TRUE(Right->Last.GetDelta(dx, dy));
    EXPECT_NEAR(dx, -73.45, 0.001);
    EXPECT_NEAR(dy, 2.5, 0.001);
    Send({{1, tpUp, {50, 12.5f}}});
    EXPECT_EQ(Right->Log, "[1* down][1* move][1* up]");
    EXPECT_EQ(Left->Log, "");
    EXPECT_EQ(PointCount(), 0);
    EXPECT_EQ(Screen.HandlesClosed, 4);
}

TEST_F(Touch, FingersAreGroupedByControl) {
    Send({{1, tpDown, {10, 10}}, {2, tpDown, {110, 10}}, {3, tpDown, {20, 10}}});
    // Finger 1 rests, but is listed because finger 3 changes in the same group. Right's only
    // finger rests too, so Right hears nothing.
    Send({{1, tpMove, {10, 10}}, {2, tpMove, {110, 10}}, {3, tpUp, {20, 10}}});
    EXPECT_EQ(Left->Log, "[1* down 3 down][1* move 3 up]");
    EXPECT_EQ(Right->Log, "[2* down]");
    EXPECT_EQ(TouchEngine().IndexOfControl(Right), 0);
}

TEST_F(Touch, TapWithinOneMessageArrivesInTwoSteps) {
    Send({{1, tpDown, {10, 10}}, {1, tpUp, {10, 10}}});
    EXPECT_EQ(Left->Log, "[1* down][1* up]");
}

TEST_F(Touch, HoverStrayAndUnwantedInputsLeaveNoPoint) {
    // Finger 2 moves without having come down, and finger 3 lands on the pad without csTouch.
    Send({{1, tpInRange, {10, 10}}, {2, tpMove, {110, 10}}, {3, tpDown, {210, 10}}});
    EXPECT_EQ(Left->Log + Right->Log + Deaf->Log, "[1 hover]");
    float dx = 0, dy = 0;
    EXPECT_FALSE(Left->Last.GetDelta(dx, dy));
    EXPECT_EQ(PointCount(), 0);
}

TEST_F(Touch, ControlMayBeFreedUnderAFinger) {
    // The second finger outlasts the first, and came down while the first was only hovering.
    Send({{1, tpInRange, {10, 10}}, {2, tpDown, {20, 10}}, {3, tpDown, {30, 10}}});
    Send({{3, tpUp, {30, 10}}});
    Free(Left);
    EXPECT_EQ(TouchEngine().Points()[0]->Control, nullptr);
    // Finger 2 has not lifted, but its point lost its control and goes with the next message.
    Send({{2, tpMove, {25, 10}}});
    EXPECT_EQ(PointCount(), 0);
}

TEST_F(Touch, WindowMayBeFreedInMidDispatch) {
    Right->Then = [this] { Form.reset(); };
    Send({{1, tpDown, {10, 10}}, {2, tpDown, {110, 10}}, {2, tpUp, {110, 10}}});
    EXPECT_EQ(PointCount(), 0);
}

TEST_F(Touch, TouchInsideAControlsMessageLoopRepeatsNoTap) {
    Send({{1, tpDown, {10, 10}}, {2, tpDown, {110, 10}}});
    Right->Then = [this] {
        Right->Then = nullptr;
        // Arrives while the outer message is still being dispatched. Both lifts must be logged
        // once, and only finger 3 stays down.
        Send({{3, tpDown, {20, 10}}});
    };
    Send({{1, tpUp, {10, 10}}, {2, tpUp, {110, 10}}});
    EXPECT_EQ(Right->Log, "[2* down][2* up]");
    EXPECT_EQ(Left->Log, "[1* down][1* up][3* down]");
    EXPECT_EQ(PointCount(), 1);
}

TEST_F(Touch, ErrorInAControlEndsThere) {
    // Thrown after the log entry is written; it must not leave Send, and the handle is still
    // closed.
    Left->Then = [] { throw std::runtime_error("broken"); };
    Send({{1, tpDown, {10, 10}}});
    Send({{1, tpUp, {10, 10}}});
    EXPECT_EQ(Left->Log, "[1* down][1* up]");
    EXPECT_EQ(PointCount(), 0);
    EXPECT_EQ(Screen.HandlesClosed, 2);
}

}  // namespace
