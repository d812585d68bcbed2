/*
 * Drives scroll bars by mouse, touch, keys, wheel and code and checks the position, knob size and
 * events that result. The fixture replaces the millisecond clock with a counter that a test moves
 * by hand; glides run on the fixture's frame clock instead, and arrow repeats on the shared timer.
 * A smooth change has two stages: the position takes its new value first, and the displayed
 * position follows frame by frame. `Changes` and `Releases` count the events raised while a change
 * goes on and when it ends.
 */
#include <set>
#include <utility>
#include <vector>

#include "base/quick_timer.h"
#include "base/shared_timer.h"
#include "controls/endless_drag.h"
#include "controls/scroller/num_bar.h"
#include "fixture.h"
#include "platform/ui/clock.h"
#include "support/ui/real_input.h"

namespace {

class Scroller : public TControlTest {
protected:
    // The clock is shared and now calls into this object, so the destructor must put it back
    // before the object is gone.
    Scroller() { MillisecondClock.Replace(Bind<&Scroller::ReadClock>(this)); }
    ~Scroller() override { MillisecondClock.Replace({}); }

    /// Over 0..100. Without arrows its knob is 22 long and travels two pixels a unit.
    template <class T = TQuickScroller>
    T& Add(TNumBarOptions options = nbHideArrows | nbSlideKnob) {
        // 222 - 22 leaves 200 pixels of travel for 100 units.
        return *Window.Add<T>(TRect::FromSize(10, 10, 222, 17), [&](T& it) {
            it.SetOptions(options);
            it.OnChange = Bind(Changes);
            it.OnRelease = Bind(Releases);
        });
    }

    static void PressKey(TQuickScroller& bar, WORD key) { bar.KeyDown(key, {}); }
    std::uint32_t ReadClock() const { return NowMs; }

    std::uint32_t NowMs = 1000;
    TEventCounter Changes, Releases;
};

TEST_F(Scroller, TheKnobFollowsTheMouseFromWhereItWasGrabbed) {
    TQuickScroller& bar = Add();
    Window.Press(bar, {4, 8});
    EXPECT_EQ(bar.Position(), 0);
    Window.MoveBy(60, 30);
    EXPECT_EQ(bar.Position(), 30);
    EXPECT_TRUE(bar.Knob().Down());
    Window.Release();
    EXPECT_FALSE(bar.Knob().Down());
    EXPECT_EQ(Releases.Count, 1);

    // Half the knob is taken off first: (171 - 11) / 2 = 80.
    Window.Click(bar, {171, 8});
    EXPECT_EQ(bar.Position(), 80) << "a press on the track centres the knob there";
}

TEST_F(Scroller, OnlyAFingerOnTheTrackLightsTheKnob) {
    TQuickScroller& bar = Add();
    const struct {
        const char* Name;
        TControl* Pressed;
        TShiftState Shift;
        bool Lit;
    } kCases[] = {
        {"finger on the track", &bar, ssTouch, true},
        {"mouse on the track", &bar, {}, false},
        {"finger on the knob", &bar.Knob(), ssTouch, false},
        {"mouse on the knob", &bar.Knob(), {}, false},
    };
    for (const auto& row : kCases) {
        row.Pressed->MouseDown(mbLeft, row.Shift, row.Pressed == &bar ? 150 : 4, 8);
        EXPECT_EQ(bar.Knob().Hover(), row.Lit) << row.Name;
        // The release is marked as touch even in the mouse rows, so that no row leaves the knob
        // lit for the next.
        bar.MouseUp(mbLeft, row.Shift | ssTouch, 150, 8);
        ASSERT_FALSE(bar.Knob().Hover());
    }
}

TEST_F(Scroller, AFingerPutsTheKnobOutWhenLiftedWhereverItsPressWent) {
    // A press beside the knob goes to an arrow, and so does its release, unless the capture was taken away from the
    // arrow first. Once the capture ends, the system moves the pointer over the bar once more, which a mouse lights.
    const struct {
        const char* Name;
        TNumBarOptions Options;
        TShiftState Source;
        bool CaptureTaken;
        bool Lit;
    } kCases[] = {
        {"finger on an arrow", nbIncrementalScroll, ssTouch, false, false},
        {"finger on an arrow, after the capture was taken", nbIncrementalScroll, ssTouch, true, false},
        {"finger dragging the knob, which ends under it", {}, ssTouch, false, false},
        {"mouse on an arrow, still over the bar", nbIncrementalScroll, {}, false, true},
        {"mouse on an arrow, after the capture was taken", nbIncrementalScroll, {}, true, true},
    };
    Window.Show();
    for (const auto& row : kCases) {
        TQuickScroller& bar = Add(nbSlideKnob | row.Options);
        MoveMouse(bar.ClientToScreen({150, 8}));
        PressMouse(mbLeft, row.Source);
        // Makes sure that the press went where the row says; otherwise an unlit knob could have
        // another cause.
        ASSERT_EQ(bar.Arrow(1)->Down(), row.Options.Has(nbIncrementalScroll)) << row.Name;
        if (row.CaptureTaken) ReleaseCapture();
        ReleaseMouse(mbLeft, row.Source);
        EXPECT_EQ(bar.Knob().Hover(), row.Lit) << row.Name;
        Free(&bar);
    }
}

TEST_F(Scroller, ATrackPressCentresTheKnobOrDragsItFromWhereItIs) {
    // With the knob at 50, a centring press gives (150 - 11) / 2 = 69.5, and 20 pixels add 10. A
    // press that keeps the knob adds the same 10 to 50. Dragged as content, the bar runs the other
    // way at one unit a pixel: 50 - 20 = 30. The endless bar would come to (215 - 11) / 2 = 102
    // and is held at 100 instead of starting again from 0.
    const struct {
        const char* Name;
        TNumBarOptions Options;
        WPARAM Keys;
        int PressX;
        double AfterPress, AfterMove;
    } kCases[] = {
        {"centred", nbHideArrows, 0, 150, 69.5, 79.5},
        {"kept", nbHideArrows | nbSlideKnobOnly, 0, 150, 50, 60},
        {"centred with Ctrl", nbHideArrows | nbSlideKnobOnly, MK_CONTROL, 150, 69.5, 79.5},
        {"content-dragged", nbHideArrows | nbReversed, 0, 150, 50, 30},
        {"endless, which does not wrap while dragged", nbHideArrows | nbEndless, 0, 215, 100, 100},
    };
    for (const auto& row : kCases) {
        TQuickScroller& bar = Add(row.Options);
        bar.SetPosition(50);
        Window.Press(bar, {row.PressX, 8}, mbLeft, row.Keys);
        EXPECT_EQ(bar.Position(), row.AfterPress) << row.Name;
        Window.MoveBy(20, 0, row.Keys);
        EXPECT_EQ(bar.Position(), row.AfterMove) << row.Name;
        Window.Release(mbLeft, row.Keys);
        Free(&bar);
    }
}

TEST_F(Scroller, AKnobThatFillsTheTrackStaysAtTheStart) {
    TQuickScroller& bar = Add();
    auto fill = [](TObject*, int& width) { width = 1000; };
    bar.OnSetKnobWidth = Bind(fill);
    // A knob of 1000 leaves no travel, so pixels cannot be turned into units; the position must
    // then rest at the minimum, 5.
    bar.SetRange(5, 50);
    Window.Press(bar, {100, 8});
    Window.MoveBy(40, 0);
    Window.Release();
    EXPECT_EQ(bar.Position(), 5);
}

TEST_F(Scroller, TheKnobIsAsLongAsTheRangeAndItsOptionsMakeIt) {
    // The track is 220 long inside its border: the knob may take 222 with its own.
    const struct {
        const char* Name;
        TNumBarOptions Options;
        double Max;
        // 0..4 counts as five units, so a unit's share is 220 / 5 = 44; 0..100 would give about 2,
        // which is raised to 22. At a pixel a unit the knob must leave 100 of the 222 free, hence
        // 122. A length of -1 stands for one that depends on the font and is measured in the loop.
        int Length;
    } kCases[] = {
        {"a unit's share", {}, 4, 44},
        {"no shorter than 22", {}, 100, 22},
        {"a pixel a unit", nb1To1KnobWidth, 100, 122},
        {"fitting its grip lines", nbSnapKnobWidth, 4, 43},
        {"wide enough for the number", nbShowNumber, 100'000'000, -1},
    };
    for (const auto& row : kCases) {
        TQuickScroller& bar = Add(nbHideArrows | row.Options);
        bar.SetMax(row.Max);
        const int length = row.Length >= 0 ? row.Length : bar.QuickFont().TextExtent(L"100000000").Width + 16;
        EXPECT_EQ(bar.Knob().Width(), length) << row.Name;
        Free(&bar);
    }

    TQuickScroller& bar = Add();
    auto lengthen = [](TObject*, int& width) { width += 8; };
    bar.OnSetKnobWidth = Bind(lengthen);
    bar.SetMax(4);
    EXPECT_EQ(bar.Knob().Width(), 52) << "the event has the last word";
    bar.SetWidth(32);
    // 32 * 2 / 3 = 21 undercuts the usual minimum of 22, and the event's 8 come on top.
    EXPECT_EQ(bar.Knob().Width(), 21 + 8) << "at most two thirds of a short track, and the event's share";
}

TEST_F(Scroller, AnEmptyRangeDisablesItAndHidesItsButtons) {
    TQuickScroller& bar = Add(nbSlideKnob);
    bar.SetMax(0);
    EXPECT_FALSE(bar.Enabled() || bar.Knob().Visible() || bar.Arrow(0)->Visible());
    bar.SetMax(1);
    EXPECT_TRUE(bar.Enabled() && bar.Knob().Visible() && bar.Arrow(0)->Visible());
}

TEST_F(Scroller, ArrowsStepAtOnceThenAfter240MsThenEvery30) {
    TQuickScroller& bar = Add(nbSlideKnob);
    std::vector<int> stepTimes;
    double shown = bar.Position();
    const auto noteStep = [&](int ms) {
        // `exchange` stores the new position and returns the old one, so a step is noted in the
        // millisecond in which it shows.
        if (std::exchange(shown, bar.Position()) != bar.Position()) stepTimes.push_back(ms);
    };
    Window.Press(*bar.Arrow(1), {5, 5});
    noteStep(0);
    // The timer ticks each time its interval has passed, as the system's would.
    for (int ms = 1, lastTick = 0; ms <= 300; ++ms) {
        NowMs += 1;
        if (ms - lastTick == SharedTimer()->Interval()) {
            lastTick = ms;
            SharedTimer()->OnTimer(SharedTimer());
        }
        noteStep(ms);
    }
    EXPECT_EQ(stepTimes, (std::vector{0, 240, 270, 300}));
    EXPECT_EQ(bar.Position(), 4);
    Window.Release();
    EXPECT_FALSE(SharedTimer()->Enabled());
    EXPECT_EQ(Releases.Count, 1);
}

TEST_F(Scroller, OtherPressesAreHandedToAnArrow) {
    TQuickScroller& bar = Add(nbSlideKnob);
    // Neither the second extra button nor Shift with the left one slides the knob; at 150 both are
    // beyond the knob and work the forward arrow.
    for (const auto& [button, keys] : {std::pair{mbX2, 0}, {mbLeft, MK_SHIFT}}) {
        bar.SetPosition(10);
        Window.Press(bar, {150, 8}, button, keys);
        Window.MoveBy(3, 0, keys);
        EXPECT_TRUE(bar.Arrow(1)->Down());
        Window.Release(button, keys);
        EXPECT_EQ(bar.Position(), 11);
        EXPECT_FALSE(bar.Arrow(1)->Down() || SharedTimer()->Enabled() || GetCapture());
    }
}

TEST_F(Scroller, ItsButtonsFollowAChangeOfStyle) {
    TQuickScroller& bar = Add(nbSlideKnob);
    bar.SetBtnStyle(FS_Sober);
    const TColor plain = bar.Color();
    const struct {
        TQuickScrollerStyle Style;
        TBtnCornerStyle OuterCorner;
        TQuickBorderStyle Border;
        bool Shaded;
    } kCases[] = {
        {ssArrowEnds, BC_Arrow_Out_H, bsMiterSingle, true}, {ssRoundedEnds, BC_Rounded_Full_H, bsMiterSingle, true},
        {ssSimpleOpaque, BC_Square, bsRoomSingle, true},    {ssSimple, BC_Square, bsMiterSingle, true},
        {ssDefault, BC_Square, bsRoomSingle, false},        {ssSoberOpaque, BC_Square, bsRoomSingle, true},
    };
    // One bar goes through all the styles, so what one style sets must be reset by the next:
    // `ssDefault` has to drop the shade that `ssSimple` brought.
    for (const auto& row : kCases) {
        bar.SetStyle(row.Style);
        for (const TQuickBtn* button :
             std::initializer_list<const TQuickBtn*>{&bar.Knob(), bar.Arrow(0), bar.Arrow(1)}) {
            EXPECT_EQ(button->Color() != plain, row.Shaded) << "style " << row.Style;
            EXPECT_EQ(button->BorderStyle(), row.Border) << "style " << row.Style;
        }
        // Corner 0 is the top left and corner 2 the bottom right, so these lie at the outer ends
        // of the bar.
        EXPECT_EQ(bar.Arrow(0)->Corners()[0], row.OuterCorner) << "style " << row.Style;
        EXPECT_EQ(bar.Arrow(1)->Corners()[2], row.OuterCorner) << "style " << row.Style;
    }
}

TEST_F(Scroller, ItsArrowsGrowWithTheScaleAndOnlyArrowsFillTheBar) {
    TQuickScroller& bar = Add(nbSlideKnob);
    TQuickScroller& halves = Add(nbArrowsOnly);
    Window.ScaleTo(192);
    const int line = bar.Metrics().LineThick();
    // With a line of 2, for example, this is 21 * 2 + 2 = 44.
    EXPECT_EQ(bar.ArrowsWidth(), (23 - line) * 2 + line) << "the arrow grows, and the line it shares is the new one";
    EXPECT_EQ(bar.Arrow(1)->BoundsRect().Right, bar.Width());
    EXPECT_EQ(halves.Width(), 2 * halves.ArrowsWidth() - line);
    EXPECT_EQ(halves.Arrow(0)->BoundsRect().Right - line, halves.Arrow(1)->Left()) << "the halves share a line";
    EXPECT_FALSE(halves.Knob().Visible());
}

/// Notes which parts it was asked to paint.
struct TPartLog {
    std::set<int> Parts;

    void operator()(TObject*, TCanvas&, const TRect&, int part, int) { Parts.insert(part); }
};

TEST_F(Scroller, ItsPaintEventPaintsThePartsThatItsOptionsName) {
    const struct {
        TTrackBarOrientation Orientation;
        TSize Size;
        TNumBarOptions Options;
        std::set<int> Parts;
    } kCases[] = {
        {trHorizontal, {180, 17}, nbSlideKnob, {spKnob, spLeftArrow, spRightArrow}},
        {trVertical, {17, 180}, nbSlideKnob | nbPaint_Background, {spKnob, spTrack, spUpArrow, spDownArrow}},
    };
    for (const auto& row : kCases) {
        // The handler writes into `log`, so the bar is freed at the end of the round, before `log`
        // goes.
        TPartLog log;
        TQuickScroller& bar =
            *Window.Add<TQuickScroller>(TRect::FromSize(10, 10, row.Size.Width, row.Size.Height), [&](auto& it) {
                it.SetOrientation(row.Orientation);
                it.SetOptions(row.Options);
                it.OnPaintKnob = Bind(log);
            });
        Window.Render();
        EXPECT_EQ(log.Parts, row.Parts) << "orientation " << row.Orientation;
        Free(&bar);
    }
}

TEST_F(Scroller, KeysStepAndAnEndlessBarWraps) {
    // `VK_UP` does nothing on a horizontal bar, `VK_INSERT` goes to the middle, and a step past
    // the end stays there unless the bar is endless.
    const struct {
        TNumBarOptions Options;
        double From;
        WORD Key;
        double To;
    } kCases[] = {
        {{}, 20, VK_LEFT, 19},         {{}, 20, VK_NEXT, 30},        {{}, 20, VK_END, 100},
        {{}, 20, VK_INSERT, 50},       {{}, 20, VK_UP, 20},          {{}, 100, VK_RIGHT, 100},
        {nbEndless, 100, VK_RIGHT, 0}, {nbEndless, 0, VK_LEFT, 100}, {nbReversed, 20, VK_RIGHT, 19},
    };
    for (const auto& row : kCases) {
        TQuickScroller& bar = Add(row.Options);
        bar.SetPosition(row.From);
        PressKey(bar, row.Key);
        EXPECT_EQ(bar.Position(), row.To) << "key " << row.Key << " from " << row.From;
    }
}

TEST_F(Scroller, TheWheelTurnsLinesInALongRangeAndSingleStepsInAShortOne) {
    UINT lines = 0;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    // With one line a notch, the two ways of turning could not be told apart.
    ASSERT_GT(lines, 1u);
    const struct {
        double LineSize;
        int Notches;
        double Moved;
    } kCases[] = {{1, -1, double(lines)}, {1, 2, -2.0 * lines}, {0.5, -1, 0.5 * lines}, {10, -2, 10}, {10, 1, -10}};
    for (const auto& row : kCases) {
        TQuickScroller& bar = Add();
        bar.SetLineSize(row.LineSize);
        bar.SetPosition(50);
        Releases.Count = 0;
        Window.Wheel(bar, {100, 8}, row.Notches);
        EXPECT_EQ(bar.Position() - 50, row.Moved) << "line " << row.LineSize << ", notches " << row.Notches;
        EXPECT_EQ(Releases.Count, 1);
        Free(&bar);
    }
}

TEST_F(Scroller, LosingTheFocusEndsAChangeMadeByAKey) {
    TQuickScroller& bar = Add();
    // The change stays open after the key, so its release is still owed.
    PressKey(bar, VK_RIGHT);
    EXPECT_EQ(std::pair(bar.Position(), Releases.Count), std::pair(1.0, 0));
    bar.Perform(WM_KILLFOCUS);
    EXPECT_EQ(Releases.Count, 1);
    bar.Perform(WM_KILLFOCUS);
    EXPECT_EQ(Releases.Count, 1) << "without a key change there is nothing to end";
}

TEST_F(Scroller, ASelectionIsDraggedByItsEdgesAndMadeWithCtrl) {
    TQuickScroller& bar = Add(nbHideArrows | nbSlideKnob | nbCanSelect);
    bar.SetRange(0, 220, 10);
    // The ends are put in order, 48..52, and the 4 units between them are widened about their
    // middle to the least length of 10: 45..55.
    bar.SetSelection(52, 48, false);
    EXPECT_EQ(std::pair(bar.Position(), bar.SelLength()), std::pair(45.0, 10.0));

    const auto drag = [&](int from, int by, WPARAM keys = 0) {
        Window.Press(bar, {from, 8}, mbLeft, keys);
        Window.MoveBy(by, 0, keys);
        Window.Release();
        return std::pair(bar.Position(), bar.Position() + bar.SelLength());
    };
    // A pixel is a unit here and the border takes one, so 151 means 150. Each drag works on the
    // last result: 149 is near the right edge and moves it, 130 lies inside and moves the whole,
    // and 72 takes the left edge, which stops at 140 - 10 = 130 to keep the least length.
    EXPECT_EQ(drag(151, -50, MK_CONTROL), std::pair(100.0, 150.0));
    EXPECT_EQ(drag(149, 20), std::pair(100.0, 170.0));
    EXPECT_EQ(drag(130, -30), std::pair(70.0, 140.0));
    EXPECT_EQ(drag(72, 100), std::pair(130.0, 140.0));
}

TEST_F(Scroller, AnEndlessDragZoomsOrDrivesTheLinkedBar) {
    TQuickScroller& linked = Add();
    TQuickScroller& bar = Add(nbHideArrows | nbCanSelect);
    bar.SetSelection(45, 55, false);
    bar.SetMoveSpeed(0.125f);
    Window.Press(bar, {100, 8}, mbMiddle);
    Window.MoveBy(0, 8);
    // The vertical way zooms about the middle: 45..55 becomes 40..60, still round 50.
    EXPECT_EQ(std::pair(bar.Position(), bar.SelLength()), std::pair(40.0, 20.0));
    Window.Release(mbMiddle);

    bar.SetLinkedScroller(&linked);
    Window.Press(bar, {100, 8}, mbMiddle);
    Window.MoveBy(16, 7);
    // Sideways, 16 * 0.125 = 2 units are added to 40; the vertical way now moves the linked bar
    // and no longer zooms.
    EXPECT_EQ(std::pair(bar.Position(), linked.Position()), std::pair(42.0, 7.0));
    ReleaseCapture();
    EXPECT_FALSE(IsEndlessDragging());
}

TEST_F(Scroller, AGlideNotifiesEachFrameUntilItArrives) {
    TNumBar& bar = Add<TNumBar>();
    bar.SetSmoothingTime(350);
    bar.SetPositionEx(80, true, sfSmooth);
    EXPECT_EQ(std::tuple(bar.Position(), bar.GetDisplayPosition(), Changes.Count), std::tuple(80, 0, 0));
    Clock.Step(3);
    EXPECT_TRUE(bar.GetDisplayPosition() > 0 && bar.GetDisplayPosition() < 80);
    EXPECT_EQ(Changes.Count, 3);
    EXPECT_TRUE(Clock.RunUntilIdle(30));
    EXPECT_EQ(bar.GetDisplayPosition(), 80);
}

TEST_F(Scroller, ASelectionsLengthGlidesOnlyWithANegativeTime) {
    for (const int time : {350, -350}) {
        TQuickScroller& bar = Add(nbHideArrows | nbCanSelect);
        bar.SetSelection(10, 20, false);
        bar.SetSmoothingTime(time);
        // The length goes from 10 to 50 while the start stays at 10, so that only the length can
        // glide.
        bar.SetSelection(10, 60, true, sfSmooth);
        Clock.Step(2);
        const double shown = bar.GetDisplaySelLength();
        if (time > 0) {
            EXPECT_EQ(shown, 50) << "a new length shows at once";
        } else {
            EXPECT_TRUE(shown > 10 && shown < 50) << shown;
        }
        EXPECT_TRUE(Clock.RunUntilIdle(60)) << "it stops within 2^-20 of the length";
        EXPECT_EQ(bar.GetDisplaySelLength(), 50) << time;
        Free(&bar);
    }
}

TEST_F(Scroller, AFlickRunsOnUnlessTheHandHadStopped) {
    TQuickScroller& bar = Add();
    bar.SetMax(1000);
    bar.SetInertiaTime(1000);
    const auto runOn = [&](int restMs) {
        for (const double position : {10, 20, 30}) {
            NowMs += 25;
            bar.SetPositionEx(position, true, sfSample);
        }
        NowMs += restMs;
        bar.DoRelease();
        EXPECT_TRUE(Clock.RunUntilIdle());
        return bar.Position() - 30;
    };
    // A speed that decays to 1 % in a time T covers speed * T / ln 100, and ln 100 is about 4.6.
    // That makes 87 units here, well within the range of 1000.
    EXPECT_NEAR(runOn(0), 0.4 * 1000 / 4.6, 5) << "0.4 units a millisecond, falling to 1 % in a second";
    EXPECT_LT(runOn(200), 1);
}

TEST_F(Scroller, AnElasticBarShowsLittleOfAnOvershootAndSpringsBack) {
    TQuickScroller& bar = Add(nbHideArrows | nbElastic | nbAutoElastic);
    bar.SetMin(10);
    bar.SetMax(50);
    // The limits that were set become `MoveMin` and `MoveMax`; the range itself is widened by 300
    // on each side to make room for the overshoot.
    EXPECT_EQ(std::tuple(bar.Min(), bar.MoveMin(), bar.MoveMax(), bar.Max()), std::tuple(-290, 10, 50, 350));
    bar.SetPositionEx(125, true);
    EXPECT_NEAR(bar.GetDisplayPosition(), 50 + 29.45, 0.01);
    bar.DoRelease();
    EXPECT_EQ(bar.Position(), 50);
}

TEST_F(Scroller, PagesAreCentredAndSnappedTo) {
    TQuickScroller& bar = Add(nbPages);
    bar.SetMax(30);
    // 0..30 in steps of 10 makes four pages of 17 pixels; the arrows share what is left, (222 -
    // 68) / 2 = 77 each.
    EXPECT_EQ(bar.ArrowsWidth(), (222 - 4 * 17) / 2);
    bar.SetPositionEx(17, true, sfRelease);
    EXPECT_EQ(bar.Position(), 20);
    Window.Wheel(bar, {100, 8}, -6);
    EXPECT_EQ(bar.Position(), 20) << "a line is less than half a page";

    bar.SetPageSize(0);
    bar.SetPositionEx(17, true, sfRelease);
    EXPECT_EQ(bar.Position(), 17);
}

TEST_F(Scroller, ItsPositionCanBeKeptInWholeUnits) {
    TQuickScroller& bar = Add();
    bar.SetIntPosition(40);
    EXPECT_EQ(std::tuple(bar.Position(), Changes.Count), std::tuple(40.0, 0));
    // A half goes down here: 12.5 reads as 12, and only a little more gives 13.
    bar.SetPosition(12.5);
    EXPECT_EQ(bar.GetIntPosition(), 12);
    bar.SetPosition(12.51);
    EXPECT_EQ(bar.GetIntPosition(), 13);
}

TEST_F(Scroller, ANumberBarRoundsAndNeverSelects) {
    TNumBar& bar = Add<TNumBar>(nbCanSelect | nbShowNumber);
    // The bar has added `nbInteger` by itself and dropped `nbCanSelect`, so the selection length
    // set below stays 0.
    EXPECT_EQ(bar.Options() & (nbInteger | nbCanSelect), nbInteger);
    bar.SetSelLength(5);
    bar.SetPosition(2.5);
    EXPECT_EQ(std::tuple(bar.Position(), bar.SelLength(), bar.Text()), std::tuple(2, 0, L"2"));
}

}  // namespace
