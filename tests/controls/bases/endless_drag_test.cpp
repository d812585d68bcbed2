/*
 * Stands in for mouse moves by placing the real cursor and calling the tracker by hand after each
 * placement. Expected positions after a wrap are worked out from the bounds of the monitor under
 * the start point.
 */
#include "controls/endless_drag.h"

#include <gtest/gtest.h>

#include "controls/bases/patches.h"
#include "platform/ui/screen.h"
#include "support/controls/cursor.h"

namespace {

class EndlessDrag : public testing::Test {
protected:
    // The drag's state is global, so a test that stops at a failed ASSERT must not leave it to the
    // next one.
    ~EndlessDrag() override { EndEndlessDrag(); }

    bool Begin(TShiftState shift) {
        SetCursorPos(kStart.X, kStart.Y);
        return BeginEndlessDrag(Window.Root(), kStart, shift);
    }
    static void DragTo(TPoint point) {
        SetCursorPos(point.X, point.Y);
        TrackEndlessDrag();
    }

    static constexpr TPoint kStart{100, 100};
    TTestWindow Window{50, 50};
    const TRect Monitor = Screen().MonitorFromPoint(kStart).BoundsRect;
};

TEST_F(EndlessDrag, TheMouseWrapsAtTheEdgesAndComesBack) {
    ASSERT_TRUE(Begin(ssLeft));
    EXPECT_FALSE(CursorShows());
    EXPECT_FALSE(BeginEndlessDrag(Window.Root(), {5, 5}, ssTouch));

    DragTo({20, 110});
    EXPECT_EQ(EndlessDragDelta, (TPoint{80, -10}));
    // The jump is the monitor's width less 64. Downwards it is the height less 64, so Bottom - 10
    // becomes 54 on a monitor whose top is 0.
    EXPECT_EQ(CursorPosition(), (TPoint{20 + Monitor.Width() - 64, 110}));
    DragTo({CursorPosition().X - 5, Monitor.Bottom - 10});
    EXPECT_EQ(EndlessDragDelta.X, 5) << "the jump is no movement";
    EXPECT_EQ(CursorPosition().Y, 54);

    EXPECT_TRUE(EndEndlessDrag());
    EXPECT_EQ(CursorPosition(), kStart);
    EXPECT_TRUE(CursorShows());
    EXPECT_FALSE(EndEndlessDrag());

    ASSERT_TRUE(Begin(ssLeft));
    EndlessDragStart = {300, 200};
    EndEndlessDrag();
    EXPECT_EQ(CursorPosition(), (TPoint{300, 200})) << "where the control asked for it";
}

TEST_F(EndlessDrag, AFingerCountsThreefoldAndIsLeftWhereItIs) {
    ASSERT_TRUE(Begin(ssTouch));
    DragTo({20, 110});
    EXPECT_EQ(EndlessDragDelta, (TPoint{240, -30}));
    EndEndlessDrag();
    EXPECT_EQ(CursorPosition(), (TPoint{20, 110}));
}

}  // namespace
