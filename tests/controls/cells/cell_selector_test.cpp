/*
 * Drives a grid of selectable cells with simulated mouse, wheel and setter calls, and checks its
 * value, hit tests, hints, fades and repainted area. Grid puts a fresh selector at the same corner
 * of the fixture's window and ties its two events to counters. Several tests compare those
 * counters with the number of actions that should have had an effect. The fades are driven through
 * the manual clock.
 */
#include "controls/cells/cell_selector.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/settings.h"
#include "platform/ui/application.h"
#include "platform/ui/menu.h"
#include "support/anim_clock.h"
#include "support/controls/environment.h"
#include "support/controls/test_window.h"

namespace {

class CellSelector : public testing::Test {
protected:
    // The animation level is a global setting, so it is put back here even when a test stops
    // halfway.
    ~CellSelector() override { SetFancyAnimations(2); }

    /// 100 x 60 pixels at the window's corner.
    TPaintBoxSelector& Grid(int columns, int rows, TSelectorOptions options = {}) {
        return *Window.Add<TPaintBoxSelector>({0, 0, 100, 60}, [&](TPaintBoxSelector& grid) {
            grid.SetOptions(options);
            grid.SetNumCols(columns);
            grid.SetNumRows(rows);
            // Bound after the set-up, so changes made while sizing the grid are not counted.
            grid.OnChange = Bind<&CellSelector::Changed>(this);
            grid.OnRelease = Bind<&CellSelector::Released>(this);
        });
    }
    void Changed(TObject*) { ++Changes; }
    void Released(TObject*) { ++Releases; }

    // Declared before Window and therefore destroyed after it, so the clock outlives a grid that
    // is still fading.
    TManualAnimClock Clock;
    int Changes = 0;
    int Releases = 0;
    TTestWindow Window{160, 100};
};

TEST_F(CellSelector, LaysOutAndFindsItsCells) {
    // Three columns in 100 pixels get 100 / 3 = 33 each: cell 1 spans 33 to 66, and pixel 99 lies
    // beside the cells. Without a cache such points go to the nearest cell, so {-40, 500} gives
    // column 0 of row 1, cell 3. With seAltOrder the count runs down the columns, and {40, 10} is
    // 1 * 2 + 0 = 2. With seMustFit the cells share the whole width; cell 1 ends at 67, so x = 66
    // is still column 1, and 3 + 1 = 4.
    const struct {
        TSelectorOptions Options;
        TRect SecondCell;
        TPoint Point;
        std::optional<int> CellThere;
    } cases[] = {
        {{}, {33, 0, 66, 30}, {99, 59}, 5},
        {{}, {33, 0, 66, 30}, {-40, 500}, 3},
        {seAltOrder, {0, 30, 33, 60}, {40, 10}, 2},
        {seMustFit, {33, 0, 67, 30}, {66, 30}, 4},
        {seMustFit | seCacheCellRect, {33, 0, 67, 30}, {500, -5}, 2},
        {seCacheCellRect, {33, 0, 66, 30}, {99, 10}, std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        const TPaintBoxSelector& grid = Grid(3, 2, row.Options);
        EXPECT_EQ(grid.Max(), 5);
        EXPECT_EQ(grid.GetCellRect(1), row.SecondCell);
        EXPECT_EQ(grid.CellAt(row.Point.X, row.Point.Y), row.CellThere);
    }

    TPaintBoxSelector& grid = Grid(2, 2, seCacheCellRect);
    grid.SetWidth(40);
    EXPECT_EQ(grid.GetCellRect(3), (TRect{20, 30, 40, 60}));
    // Zero columns count as one, which leaves 1 * 2 cells, 0 and 1.
    grid.SetNumCols(0);
    EXPECT_EQ(grid.Max(), 1);

    TPaintBoxSelector& fixed = Grid(3, 2, seNoAutoMax);
    fixed.SetMax(7);
    fixed.SetNumCols(4);
    EXPECT_EQ(fixed.Max(), 7);
}

TEST_F(CellSelector, ItsOptionsAloneBuildNoCache) {
    TPaintBoxSelector& grid = Grid(3, 2);
    // Grid sets its options before the columns and rows, and that sizing builds the cache. Here
    // the options come last, so UpdateGrid has to do it.
    grid.SetOptions(seCacheCellRect);
    EXPECT_EQ(grid.CellAt(99, 10), 2) << "without a cache, a point beside the cells counts as the nearest";
    grid.UpdateGrid();
    EXPECT_EQ(grid.CellAt(99, 10), std::nullopt);
}

TEST_F(CellSelector, AClickSelectsAndOnlySomeDragsSlide) {
    TPaintBoxSelector& grid = Grid(4, 1);
    // Cells are 25 wide: x = 30 is in cell 1 and 30 + 50 = 80 in cell 3, so the result tells
    // whether the drag slid. The last move crosses cell 0 after the release and must change
    // nothing.
    const auto dragRight = [&](TMouseButton button) {
        Window.Press(grid, {30, 10}, button);
        EXPECT_EQ(grid.Value(), 1);
        Window.MoveBy(50, 0);
        Window.Release(button);
        Window.MoveTo(grid, {5, 5});
        EXPECT_EQ(GetCapture(), nullptr);
        return grid.Value();
    };
    EXPECT_EQ(dragRight(mbLeft), 1);
    EXPECT_EQ(dragRight(mbRight), 3);
    grid.SetOptions(seCanSlide);
    EXPECT_EQ(dragRight(mbLeft), 3);
    // The changes are 0 to 1, 1 to 3, 3 to 1 and 1 to 3; the second press finds cell 1 already
    // chosen and adds none.
    EXPECT_EQ(Changes, 4);
}

TEST_F(CellSelector, TwoValuesToggleUnlessTheySlide) {
    TPaintBoxSelector& grid = Grid(2, 1);
    // The point lies in cell 0 both times, so reaching 1 shows that the click swaps the values
    // instead of picking the cell under it.
    for (const int expected : {1, 0}) {
        Window.Click(grid, {5, 5});
        EXPECT_EQ(grid.Value(), expected);
    }
    grid.SetOptions(seCanSlide);
    Window.Click(grid, {5, 5});
    EXPECT_EQ(grid.Value(), 0);
}

TEST_F(CellSelector, TheMiddleButtonOrAltResetsOrElseClicks) {
    TPaintBoxSelector& grid = Grid(4, 1);
    Window.Click(grid, {90, 5}, mbMiddle);
    EXPECT_EQ(grid.Value(), 3);
    grid.MouseDown(mbLeft, ssLeft | ssAlt, 30, 5);
    grid.MouseUp(mbLeft, ssAlt, 30, 5);
    EXPECT_EQ(grid.Value(), 1);

    grid.SetDefaultValue(0);
    Window.Click(grid, {90, 5}, mbMiddle);
    EXPECT_EQ(grid.Value(), 0);
    grid.SetValue(2);
    grid.MouseDown(mbLeft, ssLeft | ssAlt, 90, 5);
    EXPECT_EQ(grid.Value(), 0);
    // Both releases end ordinary clicks; the two resets add none.
    EXPECT_EQ(Releases, 2);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(CellSelector, ARightPressOpensItsMenuInstead) {
    struct TSilentMenu : TPopupMenu {
        using TPopupMenu::TPopupMenu;
        void Popup(int, int) override {}
    };
    TPaintBoxSelector& grid = Grid(4, 1);
    grid.SetPopupMenu(Create<TSilentMenu>(&grid));
    grid.MouseDown(mbRight, ssRight, 90, 5);
    EXPECT_EQ(grid.Value(), 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(CellSelector, TheWheelStepsClampsAndWraps) {
    TPaintBoxSelector& grid = Grid(3, 3);
    Window.Wheel(grid, {5, 5}, -1, MK_SHIFT);
    EXPECT_EQ(grid.Value(), 2);
    for (int turn = 0; turn < 3; ++turn) Window.Wheel(grid, {5, 5}, 1);
    EXPECT_EQ(grid.Value(), 0);
    grid.SetOptions(seEndless);
    Window.Wheel(grid, {5, 5}, 1);
    EXPECT_EQ(grid.Value(), 8);
    // The third upward turn is held at 0: it changes nothing but still counts as a release, hence
    // four changes to five releases.
    EXPECT_EQ(Changes, 4);
    EXPECT_EQ(Releases, 5);

    grid.SetMax(-1);
    grid.SetValue(5);
    EXPECT_EQ(grid.Value(), -1) << "a range that is upside down cannot wrap";
}

TEST_F(CellSelector, HoveringShowsTheCellsHint) {
    TPaintBoxSelector& grid = Grid(3, 1);
    // Each line belongs to one cell, and the part after the bar is the long hint. Cell 2 has no
    // line.
    grid.Hints().SetText(L"Off\nshort|Post shift");
    grid.SetHint(L"Delay");
    Window.MoveTo(grid, {5, 5});
    EXPECT_EQ(Application().Hint(), L"Delay: Off");
    Window.MoveTo(grid, {50, 5});
    EXPECT_EQ(Application().Hint(), L"Post shift");
    Window.MoveTo(grid, {90, 5});
    EXPECT_EQ(grid.Value(), 0);
}

TEST_F(CellSelector, TheHighlightRisesFasterThanItFalls) {
    TPaintBoxSelector& grid = Grid(3, 1, seAnimate);
    grid.SetValue(1);
    EXPECT_EQ(grid.CellLevel(1), 1) << "hidden, it jumps";

    Window.Show();
    grid.SetValue(2);
    Clock.StepLate(150 - Clock.Interval());
    EXPECT_NEAR(grid.CellLevel(2), 0.99, 1e-4);
    // When the rising cell has 1 - 0.99 = 0.01 left to go, the falling one is still at the cube
    // root of that, about 0.215.
    EXPECT_NEAR(grid.CellLevel(1), std::cbrt(0.01), 1e-4);
    ASSERT_TRUE(Clock.RunUntilIdle());
    EXPECT_EQ(grid.CellLevel(1), 0);

    SetFancyAnimations(0);
    grid.SetValue(0);
    EXPECT_EQ(grid.CellLevel(0), 1);
    EXPECT_EQ(grid.CellLevel(2), 0);

    SetFancyAnimations(2);
    grid.SetValue(1);
    EXPECT_FALSE(Clock.IsIdle());
    Free(&grid);
    EXPECT_TRUE(Clock.IsIdle()) << "a freed grid leaves no fade behind";
}

TEST_F(CellSelector, PaintsTheSelectedCellLastAndRepaintsOnlyWhatChanged) {
    TPaintBoxSelector& grid = Grid(4, 1);
    std::vector<int> order;
    auto paint = [&](TObject*) { order.push_back(-1); };
    // Adds 100 to a fully lit cell's number, so 101 below is cell 1 at level 1; -1 marks the paint
    // event of the whole grid.
    auto paintCell = [&](TObject*, int cell, float level, const TRect&) { order.push_back(cell + int(100 * level)); };
    grid.OnPaint = Bind(paint);
    grid.OnPaintCell = Bind(paintCell);
    grid.SetValue(1);
    Window.Render();
    EXPECT_EQ(order, (std::vector{-1, 0, 2, 3, 101}));

    Window.Show();
    grid.SetValue(2);
    // Only the old cell 1 and the new cell 2, each 25 wide, are due for repainting: 25 to 75.
    EXPECT_EQ(Window.PendingRect(), (TRect{25, 0, 75, 60}));
    grid.SetOptions(seMultiImage);
    grid.SetValue(1);
    EXPECT_EQ(Window.PendingRect(), grid.BoundsRect());
    // The handlers are locals of this test while Window lives on in the fixture, so the grid has
    // to go before they do.
    Free(&grid);
}

}  // namespace
