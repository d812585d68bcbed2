/*
 * Checks what memos and one-line edits show, and how they answer mouse, keys, wheel and touch
 * gestures. Controls go into the fixture's window, input is sent to them, and the result is read
 * back as selected text, as the point of a character, or as a snapshot of pixels. Time comes from
 * the fixture's clock, so a test that scrolls moves the clock on before it measures. Wherever two
 * snapshots are compared, they show one state reached by two ways of painting, or two states that
 * must look alike.
 */
#include "editing_test.h"
#include "platform/ui/clock.h"
#include "support/ui/leaks.h"

namespace {

using MemoView = TEditingTest;

// A single `\r` parts lines, so this makes four lines, the second of them empty.
const std::wstring kProse =
    L"Tonewarp shifts the pitch of whatever passes through it, and can leave the formants where they were.\r"
    L"\rGrains suit music; the other engine suits a single voice.\rFeedback makes each echo climb.";

// The last line gets no break, so text added behind it continues that same line. A count of 0
// gives an empty string.
std::wstring NumberedLines(int count) {
    std::wstring text;
    for (int line = 1; line <= count; ++line) text += L"line " + std::to_wstring(line) + (line < count ? L"\r" : L"");
    return text;
}

// One pixel right and four down from the character's corner, so that the hit falls on this
// character and not on its neighbour or the line above.
TPoint Inside(const TQuickCustomMemo& memo, int position) { return memo.PointOfCharIndex(position) + TPoint{1, 4}; }

TEST_F(MemoView, MouseSelectsCharactersWordsAndLines) {
    auto& memo = AddMemo({10, 10, 300, 200}, {}, L"one two three\rfour five");
    // From before character 1 to before character 6 selects the five characters 1 to 5, "ne tw".
    Window.Press(memo, Inside(memo, 1));
    Window.MoveTo(memo, Inside(memo, 6));
    Window.Release();
    EXPECT_TRUE(memo.Focused());
    EXPECT_EQ(memo.GetSelText(), L"ne tw");

    // Far right of the text the hit stops at the end of the line, before its break. Shift keeps
    // the anchor at 1.
    Window.Click(memo, {280, Inside(memo, 0).Y}, mbLeft, MK_SHIFT);
    EXPECT_EQ(memo.GetSelText(), L"ne two three");

    Window.DoublePress(memo, Inside(memo, 5));
    EXPECT_EQ(memo.GetSelText(), L"two ");
    // The button is still down after the double press, so the drag goes by whole words. The word
    // first pressed stays selected in both directions: back to 1 gives "one two ", on to 16 starts
    // at "two" again.
    Window.MoveTo(memo, Inside(memo, 1));
    EXPECT_EQ(memo.GetSelText(), L"one two ");
    Window.MoveTo(memo, Inside(memo, 16));
    EXPECT_EQ(memo.GetSelText(), L"two three\rfour ");
    Window.Release();

    // A line selected with Ctrl includes its break.
    Window.Click(memo, Inside(memo, 5), mbLeft, MK_CONTROL);
    EXPECT_EQ(memo.GetSelText(), L"one two three\r");

    // Position 16 lies in "four", outside the selection, so a press that placed the caret would
    // lose the selection.
    DropFocus(memo);
    Window.Click(memo, Inside(memo, 16));
    EXPECT_EQ(memo.GetSelText(), L"one two three\r") << "the first press only focuses";
}

TEST_F(MemoView, LongLineScrollsWithoutABarInEveryAlignment) {
    auto& edit = AddEdit(kProse);
    Focus(edit);
    for (const TAlignment alignment : {taLeftJustify, taCenter, taRightJustify}) {
        edit.SetAlignment(alignment);
        for (const WORD key : {VK_END, VK_HOME}) {
            TapKey(key);
            // Lets the scrolling that the key has started come to rest before the caret is
            // measured.
            Clock.Advance(2000);
            EXPECT_TRUE(edit.ClientRect().Contains(edit.PointOfCharIndex(edit.Caret()))) << int(alignment);
        }
        EXPECT_FALSE(edit.HScroller()->Visible());
    }
    edit.SetText(L"short");
    // The alignment is still the last one of the loop, to the right, so the end of the text
    // touches the right margin.
    EXPECT_EQ(edit.PointOfCharIndex(5).X, edit.Width() - edit.TextMargin().X);
}

TEST_F(MemoView, NewEditFieldIsOneLineWithoutBars) {
    // Added without `AddEdit`, to see the options that the control has by itself.
    auto& edit = *Window.Add<TQuickEdit>({10, 10, 70, 34});
    EXPECT_EQ(edit.Options(), qmSingleLine);
    EXPECT_EQ(edit.HScrollerSize() + edit.VScrollerSize(), 0);
    edit.SetText(L"longer than the field\r\nand in two lines");
    EXPECT_EQ(edit.Text(), L"longer than the field and in two lines");
    EXPECT_EQ(edit.Caret(), int(edit.Text().size()));
}

TEST_F(MemoView, SpacedLinesKeepTheirTextInTheMiddle) {
    for (const double spacing : {1.0, 1.8}) {
        auto& memo = AddMemo({10, 10, 200, 100}, {}, L"");
        memo.QuickFont().SetHeight(30);
        memo.QuickFont().YSpacing = spacing;
        memo.QuickFont().Changed();
        memo.SetText(L"HHH");
        const int top = memo.PointOfCharIndex(0).Y;
        const TRect ink = TSnapshot::Of(memo).InkBounds(kPaper);
        // The blank above the letters must equal the blank below. With a top of 2, a line height
        // of 54 and ink from 18 to 40, both are 16.
        EXPECT_NEAR(ink.Top - top, top + memo.LineHeight() - ink.Bottom, 2) << spacing;
        Free(&memo);
    }
}

TEST_F(MemoView, WrappedTextKeepsClearOfTheBar) {
    for (const TQuickMemoOption wrapping : {qmWordBreak, qmCharBreak}) {
        auto& memo = AddMemo({10, 10, 150, 80}, wrapping, kProse);
        ASSERT_TRUE(memo.VScroller()->Visible());
        EXPECT_EQ(memo.HScroller(), nullptr);
        int wordsBroken = 0;
        for (int at = 1; at < int(kProse.size()); ++at) {
            EXPECT_LT(memo.PointOfCharIndex(at).X, memo.VScroller()->Left());
            // Counts each character that starts a new row right after something other than a space
            // or a `\r`, which means that a word was cut.
            wordsBroken += memo.PointOfCharIndex(at).Y > memo.PointOfCharIndex(at - 1).Y && kProse[at - 1] > L' ';
        }
        EXPECT_EQ(wordsBroken > 0, wrapping == qmCharBreak);
    }
}

TEST_F(MemoView, DrawingOnlyWhatIsInViewChangesNoPixel) {
    const std::wstring text = NumberedLines(20) + kProse + L'\r' + kProse + NumberedLines(20);
    auto leaveAsItIs = [](TObject*, std::wstring&) {};
    for (const TQuickMemoOptions options :
         {TQuickMemoOptions(qmWordBreak), TQuickMemoOptions(qmCharBreak), qmWordBreak | qmFillWidth}) {
        auto& memo = AddMemo({10, 10, 200, 110}, options, text);
        memo.SetAccessMode(qmReadOnly);
        for (const int lines : {19, 21, 23, 26}) {
            // Three pixels more than whole lines, so that the top row is cut.
            memo.ScrollPos(trVertical, lines * memo.LineHeight() + 3, {});
            const TSnapshot part = TSnapshot::Of(memo);
            // The handler alters no text, so the picture with it must equal the one without. It is
            // taken off again below, for the next `part`.
            memo.OnGetDisplayText = Bind(leaveAsItIs);
            EXPECT_TRUE(TSnapshot::Of(memo).Difference(part).IsEmpty()) << options.Bits() << ' ' << lines;
            EXPECT_LT(part.InkBounds(kPaper).Left, 10);
            memo.OnGetDisplayText = {};
        }
        Free(&memo);
    }
}

TEST_F(MemoView, ScreenFollowsScrollingAndEditing) {
    auto& memo = AddMemo({10, 10, 200, 110}, qmVFadeOut, NumberedLines(40));
    memo.SetTextMargin({4, 6});
    Focus(memo);
    for (const WORD key : {VK_NEXT, VK_NEXT, VK_RETURN, VK_UP}) {
        TapKey(key, ssShift);
        Clock.Advance(2000);
        Window.PaintPending();
        // What the pending paints have left on the screen must equal a fresh picture of the same
        // state.
        EXPECT_TRUE(TSnapshot::OfScreen(memo).Difference(TSnapshot::Of(memo)).IsEmpty()) << key;
    }
}

TEST_F(MemoView, APaintBelowTheTextPaintsTheBackground) {
    auto& memo = AddMemo({10, 10, 310, 210}, {}, L"one");
    Window.Show();
    const HWND root = Window.Root().Handle();
    const RECT lowerHalf{10, 110, 310, 210};
    // Puts white over the lower half of the memo behind its back. As the area is then invalidated
    // without erasing, the memo itself has to paint the background there, where it has no text.
    FillRect(TWindowDC(root, DCX_CACHE), &lowerHalf, HBRUSH(GetStockObject(WHITE_BRUSH)));
    InvalidateRect(root, &lowerHalf, FALSE);
    Window.PaintPending();
    const TSnapshot screen = TSnapshot::OfScreen(memo);
    EXPECT_EQ(screen.At(150, 150), kPaper);
    EXPECT_TRUE(screen.Difference(TSnapshot::Of(memo)).IsEmpty());
}

TEST_F(MemoView, ZoomKeepsItsLineInPlaceWithinLimits) {
    auto& memo = AddMemo({10, 10, 300, 200}, {}, NumberedLines(80));
    memo.ScrollPos(trVertical, 300, {});
    // Remembers the line under the zoom's centre, whose place must not change by a pixel.
    const int position = memo.CharIndexAtPoint({5, 100}), y = memo.PointOfCharIndex(position).Y;
    memo.Zoom(6, {5, 100});
    EXPECT_EQ(memo.PointOfCharIndex(position).Y, y);

    const int height = Round(memo.QuickFont().Height());
    Window.Wheel(memo, {50, 50}, -3, MK_CONTROL);
    EXPECT_EQ(memo.QuickFont().Height(), height - 1);

    bool handled = false;
    memo.DoGesture({.GestureID = igiZoom, .Flags = gfBegin, .Distance = 100}, handled);
    // The distance counts against the 100 at the start of the gesture. Tenfold stops at the upper
    // limit of 32, a tenth at the lower limit of 8, and back at 100 the first height returns, so
    // steps don't add up.
    for (const auto& [distance, expected] : {std::pair{1000, 32}, {10, 8}, {100, height - 1}}) {
        memo.DoGesture({.GestureID = igiZoom, .Distance = distance}, handled);
        EXPECT_EQ(memo.QuickFont().Height(), expected);
    }
    // An amount based on `kZoomToHeight` names the height itself instead of a change.
    memo.Zoom(TQuickCustomMemo::kZoomToHeight + 20, {});
    EXPECT_EQ(memo.QuickFont().Height(), 20);
    memo.SetOptions(qmNoZoom);
    memo.Zoom(1, {});
    EXPECT_EQ(memo.QuickFont().Height(), 20);

    const int before = memo.VPos();
    memo.DoGesture({.GestureID = igiPan, .Location = {0, 100}, .Flags = gfBegin}, handled);
    // The finger moves up from 100 to 60, so the text follows and the position grows by 40.
    memo.DoGesture({.GestureID = igiPan, .Location = {0, 60}}, handled);
    Clock.Advance(2000);
    EXPECT_EQ(memo.VPos(), before + 40);
}

TEST_F(MemoView, CaretBlinksOnlyWhileItCanEdit) {
    std::uint32_t now = 0;
    auto tellTime = [&] { return now; };
    MillisecondClock.Replace(Bind(tellTime));
    auto& edit = AddEdit(L"");
    const auto caretInk = [&] { return TSnapshot::Of(edit).InkBounds(kPaper); };
    Focus(edit);
    EXPECT_EQ(caretInk(), (TRect{4, 1, 6, 23}));
    // The time must change before the step, as the caret reads it when the step wakes it.
    now = 500;
    Clock.Step();
    EXPECT_TRUE(caretInk().IsEmpty());
    TapKey(VK_HOME);
    EXPECT_FALSE(caretInk().IsEmpty());

    edit.SetAccessMode(qmReadOnly);
    Focus(edit);
    // Becoming idle shows that no blinking goes on in a read-only edit.
    EXPECT_TRUE(Clock.RunUntilIdle());
    EXPECT_TRUE(caretInk().IsEmpty());
    // Taken back while `now`, which the replacement reads by reference, still exists.
    MillisecondClock.Replace({});
}

TEST_F(MemoView, CaretShapeIsSharedAndFreedWhenTheLibraryStops) {
    // The second round shows that the shape is made anew after a stop.
    for (int round = 0; round < 2; ++round) {
        for (const wchar_t* text : {L"a", L"b"}) {
            auto& edit = AddEdit(text);
            Focus(edit);
            Free(&edit);
        }
        const int objects = CountGdiObjects();
        StopMemos();
        // Two edits had a caret, but just one object goes: they shared it.
        EXPECT_EQ(CountGdiObjects(), objects - 1);
    }
}

TEST_F(MemoView, PasswordsOfOneLengthLookAlike) {
    auto& edit = AddEdit(L"iiii", qmPassword);
    const TSnapshot narrow = TSnapshot::Of(edit);
    edit.SetText(L"WWWW");
    EXPECT_TRUE(TSnapshot::Of(edit).Difference(narrow).IsEmpty());
    // Without this, two blank pictures would pass as alike.
    EXPECT_FALSE(narrow.InkBounds(kPaper).IsEmpty());
}

TEST_F(MemoView, SelectionIsSolidInFocusAndFaintOutside) {
    auto& edit = AddEdit(L"Selected text");
    edit.SetStyle(psSoberFocus);
    // The controls from here on serve the picture saved at the end.
    AddMemo<TQuickEdit>({210, 10, 300, 34}, qmSingleLine | qmPassword, L"secret");
    AddMemo<TQuickEdit>({320, 10, 410, 34}, qmSingleLine | qmNumerical, L"-12.50").SetAlignment(taRightJustify);
    AddMemo({10, 50, 190, 150}, qmWordBreak, kProse).SelectAll();
    AddMemo({210, 50, 410, 150}, qmWordBreak | qmFillWidth | qmVFadeOut, kProse).SetAccessMode(qmViewOnly);
    AddMemo({10, 165, 410, 250}, {}, kProse + L'\r' + kProse).SetStyle(psSober);
    Window.ScaleTo(192);
    edit.SelectAll();
    const TPoint inSelection = edit.PointOfCharIndex(1) + TPoint{0, 1};
    EXPECT_EQ(edit.TextMargin(), (TPoint{8, 2}));
    const auto blueAt = [&](TPoint point) { return int(TSnapshot::Of(edit).At(point) >> 16); };
    // Out of focus, one third of the full blue is mixed with two thirds of the paper's. A paper
    // blue of 0xF0 would give (255 + 480) / 3 = 245.
    EXPECT_NEAR(blueAt(inSelection), (0xFF + 2 * (kPaper >> 16)) / 3, 2);
    Focus(edit);
    Clock.Advance(1000);
    EXPECT_EQ(TSnapshot::Of(edit).At(inSelection), 0xFF8000u) << "azure";
    Window.Render().Save(L"memos");
}

}  // namespace
