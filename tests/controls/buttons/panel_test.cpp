/*
 * Checks how a scrolling panel shares its 200 × 100 pixels among content, bars, caption and
 * padding, and how its children move with the bars. The tests set a content size with `SetHMax`
 * and `SetVMax`, and the panel derives the bars and their ranges from it. A bar takes 17 pixels,
 * which can in turn call for the other bar. Where a movement is animated, a test runs `Clock`
 * until idle before it reads the final position.
 */
#include "controls/button/quick_button.h"
#include "controls/painting/paint_list.h"
#include "controls/panel/vector_panel.h"
#include "fixture.h"

namespace {

constexpr TColor kPanelColor = 0x606060;

class Panel : public TControlTest {
protected:
    /// 200 × 100.
    TVectorPanel& Add(TQuickScrollBoxOptions options = sbScrollChildren) {
        return *Window.Add<TVectorPanel>({20, 20, 220, 120}, [&](auto& it) {
            it.SetColor(kPanelColor);
            it.SetScrollerColor(kPanelColor);
            it.SetScrollOptions(options);
        });
    }

    TQuickBtn& AddChild(TVectorPanel& panel, const TRect& bounds) {
        return *Window.Add<TQuickBtn>(
            bounds, [](auto& it) { it.SetStyle(FS_Vut3D); }, &panel);
    }
};

TEST_F(Panel, ABarComesWhenTheContentOrTheOtherBarCallsForIt) {
    // A range is the content less what the bars leave visible. At 300 × 90 the horizontal bar
    // leaves 83 of the height, too little for 90; the vertical bar then leaves 183 of the width,
    // so the ranges are 300 - 183 = 117 and 90 - 83 = 7. At 300 × 83 the chain stops after one
    // bar.
    const struct {
        TSize Content;
        TSize Range;
    } kCases[] = {
        {{200, 100}, {0, 0}},
        {{300, 83}, {100, 0}},
        {{300, 90}, {117, 7}},
        {{190, 150}, {7, 67}},
    };
    TVectorPanel& panel = Add();
    for (const auto& [content, range] : kCases) {
        panel.SetHMax(content.Width);
        panel.SetVMax(content.Height);
        EXPECT_EQ((TSize{panel.HScroller()->Max(), panel.VScroller()->Max()}), range);
        EXPECT_EQ(panel.HScroller()->Visible(), range.Width > 0);
        EXPECT_EQ(panel.VScroller()->Visible(), range.Height > 0);
    }
    EXPECT_EQ(panel.VScroller()->BoundsRect(), (TRect{183, 0, 200, 83}));
    panel.SetScrollOptions(sbReversedPosition);
    EXPECT_EQ(panel.VScroller()->BoundsRect(), (TRect{0, 17, 17, 100}));

    panel.SetVScrollerSize(56);
    EXPECT_GT(panel.VScroller()->Max(), 0);
    EXPECT_FALSE(panel.VScroller()->Visible()) << "83 pixels are too short for a bar 56 thick";
}

TEST_F(Panel, ChildrenFollowTheBarAlsoWhenItShrinksOrGoes) {
    TVectorPanel& panel = Add();
    const TQuickBtn& child = AddChild(panel, {10, 10, 50, 30});
    panel.SetVMax(400);
    // Beyond the end on purpose: the position is held at 400 - 100 = 300. Shrinking the content
    // below pulls it to 50 at once, without a frame of the clock.
    panel.SetVPos(1000);
    EXPECT_TRUE(Clock.RunUntilIdle());
    EXPECT_EQ(child.Top(), 10 - 300);
    panel.SetVMax(150);
    EXPECT_EQ(child.Top(), 10 - 50);
    panel.SetVMax(TVectorPanel::kNoScroller);
    EXPECT_EQ(child.Top(), 10);
    EXPECT_EQ(panel.VScroller(), nullptr);
}

TEST_F(Panel, ScrollingLeavesOnTheScreenWhatAFreshPaintWould) {
    for (const TColor gradient : {clNone, TColor{0x202020}}) {
        TVectorPanel& panel = Add(sbScrollChildren | sbAutoVMax);
        panel.SetGradColor(gradient);
        panel.SetCaption(L"Title");
        AddChild(panel, {10, 30, 195, 60});
        AddChild(panel, {10, 200, 50, 230});
        EXPECT_EQ(panel.VMax(), 230);
        Window.Show();
        // Paints everything before the scroll; a paint still pending would cover up whatever the
        // scroll leaves wrong.
        Window.PaintPending();
        panel.ScrollPos(trVertical, 23, {});
        Window.PaintPending();
        EXPECT_EQ(TSnapshot::OfScreen(Window.Root()).Difference(Window.Render()), TRect{});
        Free(&panel);
    }
}

TEST_F(Panel, AutomaticPaddingKeepsAnAlignedChildOffTheBandAndTheBar) {
    TVectorPanel& panel = Add(sbScrollChildren | sbAutoPadding);
    panel.SetCaptionHeight(20);
    panel.SetVMax(300);
    TQuickBtn& child = AddChild(panel, {0, 0, 10, 10});
    child.SetAlign(alClient);
    EXPECT_EQ(child.BoundsRect(), (TRect{0, 21, 183, 100}));
    panel.SetVMax(TVectorPanel::kNoScroller);
    EXPECT_EQ(child.BoundsRect(), (TRect{0, 21, 183, 100})) << "the padding is kept when the bar goes";
}

TEST_F(Panel, APageIsWhatABarLeavesInsideItsOwnFrame) {
    TVectorPanel& panel = Add(sbPages);
    panel.SetHMax(450);
    panel.SetVMax(300);
    for (const TTrackBarOrientation axis : {trHorizontal, trVertical}) {
        TNumBar& bar = *panel.Scroller(axis);
        SetPaintRoot(bar, true);
        bar.SetBorderStyle(bsBlack);
    }
    Window.Show();
    panel.SetWidth(panel.Width() + 1);
    for (const TTrackBarOrientation axis : {trHorizontal, trVertical}) {
        const TNumBar& bar = *panel.Scroller(axis);
        const TRect content = bar.GetContentRect();
        const int page = axis == trVertical ? content.Height() : content.Width();
        // Without a frame that takes some room, the comparisons below would prove nothing.
        ASSERT_LT(page, axis == trVertical ? bar.Height() : bar.Width()) << int(axis);
        EXPECT_EQ(bar.LineSize(), page) << int(axis);
        EXPECT_EQ(bar.PageSize(), page) << int(axis);
    }
}

TEST_F(Panel, ScrollsIntoViewNoFurtherThanNeeded) {
    TVectorPanel& panel = Add();
    panel.SetVMax(1000);
    // Each case starts where the one before ended, in a view 100 high. 150 + 20 - 100 = 70 brings
    // the lower edge just into view, 30 lies above 70 and so becomes the top, and a piece taller
    // than the view shows its start.
    for (const auto& [top, height, position] : {std::tuple{40, 20, 0}, {150, 20, 70}, {30, 20, 30}, {500, 300, 500}}) {
        panel.ScrollInView(TRect::FromSize(0, top, 10, height));
        EXPECT_EQ(panel.VScroller()->Position(), position);
    }
}

TEST_F(Panel, TheMiddleButtonPansOnlyWhatCanScroll) {
    TVectorPanel& panel = Add(sbPan);
    Window.Press(panel, {50, 50}, mbMiddle);
    EXPECT_FALSE(panel.IsPanning());
    Window.Release(mbMiddle);

    panel.SetVMax(400);
    Window.Press(panel, {50, 50}, mbMiddle);
    EXPECT_EQ(panel.Cursor(), crSizeNS);
    // Dragging the content up by 30 scrolls down by 30; the 5 sideways have no bar to move.
    Window.MoveBy(5, -30);
    Window.Release(mbMiddle);
    Clock.RunUntilIdle();
    EXPECT_EQ(panel.VPos(), 30);
    EXPECT_EQ(panel.Cursor(), crDefault);

    Window.Wheel(panel, {50, 50}, -1);
    EXPECT_GT(panel.VScroller()->Position(), 30);
}

TEST_F(Panel, CollapsesToItsCaptionAndComesBackAsItWas) {
    TVectorPanel& panel = Add(sbCollapsible);
    panel.SetCaptionHeight(20);
    const TQuickBtn& child = AddChild(panel, {10, 30, 50, 50});
    for (const int animations : {2, 1}) {
        SetFancyAnimations(animations);
        Window.Click(panel, {100, 10});
        EXPECT_FALSE(panel.Collapsed());
        Window.Click(panel, {195, 10});
        // Only at level 2 is the collapse still under way right after the click.
        EXPECT_EQ(panel.Height() > 20, animations == 2);
        Clock.RunUntilIdle();
        EXPECT_EQ(panel.Height(), 20);

        Window.Click(panel, {100, 10});
        Clock.RunUntilIdle();
        EXPECT_EQ(std::pair(panel.Height(), child.Top()), std::pair(100, 30));
    }

    panel.SetCollapsed(true);
    Window.ScaleTo(192);
    // 192 is twice the usual 96. The height kept for later must grow as well, from 100 to 200.
    EXPECT_EQ(panel.Height(), 40);
    panel.SetCollapsed(false);
    EXPECT_EQ(std::pair(panel.Height(), child.Top()), std::pair(200, 60));
}

TEST_F(Panel, BorderAndFocusRingLieOutsideItsBounds) {
    TVectorPanel& panel = Add();
    EXPECT_EQ(Window.Render().InkBounds(TTestWindow::kBackground), panel.BoundsRect());
    panel.SetStyle(psSoberFocus);
    EXPECT_EQ(Window.Render().InkBounds(TTestWindow::kBackground), panel.BoundsRect().Inflated(1));
    Window.Show();
    panel.SetFocus();
    Clock.RunUntilIdle();
    EXPECT_EQ(Window.Render().InkBounds(TTestWindow::kBackground), panel.BoundsRect().Inflated(3));
}

}  // namespace
