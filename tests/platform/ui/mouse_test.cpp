/*
 * Sends mouse input at screen points through the test support and checks which control gets it, in
 * what order and in whose coordinates. A press binds the mouse to a control until the release, so
 * many tests look at how that capture ends: by a drag, a theft, a freed control or an exception.
 * Others follow the hover, wheel, menu, cursor, gesture and hint from the control under the mouse
 * up to its parents. `At` turns a point of `Root` into the screen point that the input needs.
 */
#include "platform/ui/screen.h"
#include "probes.h"

using Mouse = THostedTest;

TEST_F(Mouse, AClickReachesTheTopmostChildThatTakesIt) {
    auto* bottom = Add<TShape>("bottom", {10, 10, 110, 110});
    Add<TShape>("top", {50, 50, 150, 150});
    // These three cover the others and lie above them, but a click passes through each for a
    // reason of its own: the hit test says no, it is hidden, or it is disabled.
    Add<TShape>("ghost", {0, 0, 200, 200})->IsSolid = false;
    Add<TShape>("hidden", {0, 0, 200, 200})->Hide();
    Add<TShape>("disabled", {0, 0, 200, 200})->SetEnabled(false);

    ClickAt(At(60, 70));
    // Coordinates are the control's own: 60,70 less its corner at 50,50. The click comes before
    // the release.
    EXPECT_EQ(TakeLog(), (TLog{"top down0 10,20", "top click", "top up0 10,20"}));
    ClickAt(At(180, 180));
    EXPECT_EQ(TakeLog(), (TLog{"root down0 180,180", "root click", "root up0 180,180"}));
    bottom->BringToFront();
    ClickAt(At(60, 70));
    EXPECT_EQ(TakeLog(), (TLog{"bottom down0 50,60", "bottom click", "bottom up0 50,60"}));
}

TEST_F(Mouse, OtherButtonsPressAndReleaseWithoutClicking) {
    Add<TShape>("a", {10, 10, 110, 110});
    for (const TMouseButton button : {mbRight, mbMiddle, mbX1, mbX2}) {
        ClickAt(At(15, 16), button);
        EXPECT_EQ(TakeLog(), (TLog{fmt::format("a down{} 5,6", int(button)), fmt::format("a up{} 5,6", int(button))}));
    }
}

TEST_F(Mouse, ADoubleClickIsTwoClicksForAControlThatWantsNone) {
    auto* shape = Add<TShape>("a", {0, 0, 50, 50});
    DoubleClickAt(At(5, 5));
    // The second press is reported as a double click before its own "down", and its release makes
    // no click. Without `csDoubleClicks` the same input gives two full clicks.
    EXPECT_EQ(TakeLog(), (TLog{"a down0 5,5", "a click", "a up0 5,5", "a double", "a down0 5,5", "a up0 5,5"}));
    shape->SetControlStyle(csDoubleClicks, false);
    DoubleClickAt(At(5, 5));
    EXPECT_EQ(TakeLog(), (TLog{"a down0 5,5", "a click", "a up0 5,5", "a down0 5,5", "a click", "a up0 5,5"}));
}

TEST_F(Mouse, ADragStaysWithItsControlAndEndsInNoClickOutside) {
    Add<TShape>("a", {10, 10, 50, 50});
    Add<TShape>("b", {100, 10, 150, 50});
    DragMouse(At(20, 20), At(120, 20));
    // The release goes to the pressed control, in its coordinates, even over `b`: 120 - 10 is 110.
    // Left of and above the control they are negative.
    EXPECT_EQ(TakeLog(), (TLog{"a down0 10,10", "a up0 110,10"}));
    DragMouse(At(20, 20), At(-10, -20));
    EXPECT_EQ(TakeLog(), (TLog{"a down0 10,10", "a up0 -20,-30"}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Mouse, ALostCaptureSendsOneRelease) {
    auto* shape = Add<TShape>("a", {0, 0, 50, 50});
    const auto pressAndLose = [&](TControl* dragging) {
        MoveMouse(At(5, 5));
        PressMouse();
        QuickCaptureControl = dragging;
        // Takes the capture away in the middle of the press. The control hears of it as a release
        // at -1,-1, and the real release that follows must not add a second one.
        SetCapture(Host.Handle());
        ReleaseMouse();
        // Gives up the host's capture, so that the next round starts without one.
        ReleaseCapture();
        return TakeLog();
    };
    EXPECT_EQ(pressAndLose(nullptr), (TLog{"a down0 5,5", "a up0 -1,-1"}));
    EXPECT_EQ(pressAndLose(shape), (TLog{"a down0 5,5", "a up1 -1,-1"}));
    EXPECT_EQ(QuickCaptureControl, nullptr);
}

TEST_F(Mouse, AControlMayBeFreedByItsOwnHandlers) {
    auto free = [](TObject* sender) { Free(static_cast<TControl*>(sender)); };
    Add<TShape>("shape", {0, 0, 50, 50})->OnClick = Bind(free);
    Add<TPane>("pane", {60, 0, 110, 50})->OnClick = Bind(free);
    ClickAt(At(5, 5));
    ClickAt(At(65, 5));
    // The click handler frees its sender, so no "up" follows. The pane has a window of its own,
    // which is destroyed while it is still handling the press.
    EXPECT_EQ(TakeLog(), (TLog{"shape down0 5,5", "shape click", "pane down0 5,5", "pane click"}));
    EXPECT_TRUE(Root->Controls().empty());

    auto* held = Add<TShape>("held", {0, 0, 50, 50});
    SetCaptureControl(held);
    QuickCaptureControl = held;
    // Freeing a control has to clear both references to it, and must not send it a release on the
    // way.
    Free(held);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(QuickCaptureControl, nullptr);
    EXPECT_EQ(TakeLog(), TLog{});
}

TEST_F(Mouse, EnterAndLeaveAlternateAcrossWindows) {
    Add<TShape>("shape", {0, 0, 50, 50})->LogsHover = true;
    Add<TPane>("pane", {60, 0, 110, 50})->LogsHover = true;
    // The second point is still inside the shape and adds nothing. The last one lies outside
    // `Root`, which is 400 by 300, so the shape is left with nothing new entered.
    for (const TPoint point : {At(5, 5), At(9, 9), At(70, 5), At(5, 5), At(500, 400)}) MoveMouse(point);
    // The system reports a pointer that left a window through the queue, so the last "out" may
    // need pumping.
    EXPECT_TRUE(PumpUntil([&] { return Log.size() >= 6; }));
    EXPECT_EQ(TakeLog(), (TLog{"shape over", "shape out", "pane over", "pane out", "shape over", "shape out"}));
}

// When a capture ends, the system moves the pointer once more where it is. Where a mouse is, that hovers what lies
// under it; the pointer that a finger left behind hovers nothing until the mouse moves it, and once it has, also a
// mouse brought back to that very spot hovers what lies there.
TEST_F(Mouse, APointerThatAFingerLeftBehindHoversNothing) {
    Add<TShape>("a", {0, 0, 50, 50})->LogsHover = true;
    Add<TShape>("b", {60, 0, 110, 50})->LogsHover = true;
    const struct {
        const char* Name;
        TShiftState Source;
        // What the log gains when the press is let go over `b`, and then when the pointer moves on
        // by one pixel.
        TLog AfterRelease, AfterMove;
    } kCases[] = {
        {"mouse", {}, {"a up0 70,5", "b over"}, {}},
        {"pen", ssPen, {"a up0 70,5", "b over"}, {}},
        {"finger", ssTouch, {"a up0 70,5"}, {"b over"}},
    };
    for (const auto& row : kCases) {
        MoveMouse(At(5, 5));
        PressMouse(mbLeft, row.Source);
        MoveMouse(At(70, 5));
        // Drops the events of the press and the drag, so that the next log starts at the release.
        TakeLog();
        ReleaseMouse(mbLeft, row.Source);
        EXPECT_EQ(TakeLog(), row.AfterRelease) << row.Name;
        MoveMouse(At(71, 5));
        EXPECT_EQ(TakeLog(), row.AfterMove) << row.Name;
        MoveMouse(At(200, 200));
        TakeLog();
        // The same spot as the release. A finger's mark on it must be gone by now, since the
        // pointer has really moved in between.
        MoveMouse(At(70, 5));
        EXPECT_EQ(TakeLog(), TLog{"b over"}) << row.Name << ", back where the press was let go";
        MoveMouse(At(200, 200));
        TakeLog();
    }
}

TEST_F(Mouse, TheWheelBubblesFromUnderTheMouseToTheHost) {
    auto* pane = Add<TPane>("pane", {100, 100, 200, 200});
    auto* shape = Add<TShape>("shape", {10, 10, 50, 50}, pane);
    std::vector<TObject*> offered;
    TObject* taker = pane;
    auto wheel = [&](TObject* sender, TShiftState, int delta, TPoint, bool& handled) {
        EXPECT_EQ(delta, -WHEEL_DELTA);
        offered.push_back(sender);
        handled = sender == taker;
    };
    shape->OnMouseWheel = pane->OnMouseWheel = Root->OnMouseWheel = Bind(wheel);
    // The focus is on `Root` but the mouse over the shape, so the wheel must go by the mouse.
    Root->SetFocus();
    MoveMouse(CenterOf(*shape));

    TurnWheel(-1);
    // The pane takes the turn, so neither `Root` nor the host sees it. With no taker it passes all
    // three and reaches the host once.
    EXPECT_EQ(std::exchange(offered, {}), (std::vector<TObject*>{shape, pane}));
    EXPECT_TRUE(Host.Received(WM_MOUSEWHEEL).empty());
    taker = nullptr;
    TurnWheel(-1);
    EXPECT_EQ(offered, (std::vector<TObject*>{shape, pane, Root.get()}));
    EXPECT_EQ(Host.Received(WM_MOUSEWHEEL).size(), 1u);
}

TEST_F(Mouse, ARightClickOpensTheNearestMenu) {
    auto* own = Create<TRecordingMenu>(Root.get());
    auto* general = Create<TRecordingMenu>(Root.get());
    auto* shape = Add<TShape>("shape", {0, 0, 50, 50});
    shape->SetPopupMenu(own);
    Root->SetPopupMenu(general);
    Add<TPane>("pane", {60, 0, 110, 50});

    ClickAt(At(5, 6), mbRight);
    ClickAt(At(70, 6), mbRight);
    EXPECT_EQ(own->Shown, std::vector{At(5, 6)});
    EXPECT_EQ(own->PopupComponent(), shape);
    EXPECT_EQ(general->Shown, std::vector{At(70, 6)});

    // The shape must forget the freed menu and fall back to the one of `Root`.
    Free(own);
    ClickAt(At(5, 6), mbRight);
    EXPECT_EQ(general->Shown.size(), 2u);
}

TEST_F(Mouse, TheCursorIsTheScreensOrElseTheControls) {
    auto* shape = Add<TShape>("shape", {0, 0, 50, 50});
    shape->SetCursor(crIBeam);
    MoveMouse(At(5, 5));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_IBEAM));
    shape->SetCursor(crCross);
    // A new cursor shows at once, with no mouse movement, if the mouse is over its control.
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_CROSS));
    Screen().SetCursor(crHourGlass);
    MoveMouse(At(80, 80));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
    Screen().SetCursor(crDefault);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(Mouse, AnExceptionInAHandlerGoesToTheApplication) {
    auto fail = [](TObject*) { throw std::runtime_error("broken"); };
    Add<TShape>("a", {0, 0, 50, 50})->OnClick = Bind(fail);
    ClickAt(At(5, 5));
    EXPECT_EQ(Exceptions.Take(), TLog{"broken"});
    // The exception cuts the press short, but the capture has to be released all the same.
    EXPECT_EQ(GetCapture(), nullptr);

    // With no handler left, the application shows the message in a box instead.
    Application().OnException = {};
    ClickAt(At(5, 5));
    const auto boxes = MessageBoxes.Take();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, L"broken");
}

TEST_F(Mouse, AGestureStaysWhereItBeganAndPassesToParentsThatWantIt) {
    auto* shape = Add<TShape>("shape", {10, 10, 50, 50});
    shape->Touch().InteractiveGestures = igZoom;
    Root->Touch().InteractiveGestures = igPan;
    std::vector<std::pair<TObject*, TPoint>> seen;
    auto gesture = [&](TObject* sender, const TGestureEventInfo& info, bool& handled) {
        seen.emplace_back(sender, info.Location);
        handled = true;
    };
    shape->OnGesture = Root->OnGesture = Bind(gesture);

    EXPECT_TRUE(Root->RouteGesture({igiZoom, At(15, 15), gfBegin}));
    // 90,90 is outside the shape, but the gesture began there, so the shape also gets its end, at
    // 80,80 in its own coordinates.
    EXPECT_TRUE(Root->RouteGesture({igiZoom, At(90, 90), gfEnd}));
    EXPECT_TRUE(Root->RouteGesture({igiPan, At(15, 15), gfBegin}));
    // The shape doesn't want a pan itself. With its options emptied it no longer passes one to its
    // parent either, so nobody handles it.
    shape->Touch().InteractiveGestureOptions = {};
    EXPECT_FALSE(Root->RouteGesture({igiPan, At(15, 15), gfBegin}));
    EXPECT_EQ(seen, (decltype(seen){{shape, {5, 5}}, {shape, {80, 80}}, {Root.get(), {15, 15}}}));
}

TEST_F(Mouse, TheHintIsTheNearestOneUnlessAHandlerShowsItsOwn) {
    Application().SetHint(L"");
    Root->SetHint(L"Root");
    auto* plain = Add<TShape>("plain", {0, 0, 50, 50});
    plain->SetEnabled(false);
    auto* cells = Add<TShape>("cells", {60, 0, 110, 50});
    cells->SetHint(L"Cells");
    auto showCell = [&](TObject*) { Application().DirectHint(cells, L"Cell 1"); };
    cells->OnHint = Bind(showCell);
    std::vector<std::wstring> shown;
    auto show = [&](TObject*) { shown.push_back(Application().Hint()); };
    Application().OnHint = Bind(show);
    const auto hover = [&](TControl* control) {
        MoveMouse(CenterOf(*control));
        // Repeated ticks over the same control must not announce the hint again: `shown` gets one
        // entry for each hover.
        for (int tick = 0; tick < 3; ++tick) Application().TrackHint();
        EXPECT_EQ(Application().MouseControl(), control);
    };

    hover(plain);
    hover(cells);
    hover(plain);
    // The handler refers to locals of this test and must not outlive them.
    Application().OnHint = {};
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"Root", L"Cell 1", L"Root"}));

    SetCaptureControl(cells);
    EXPECT_EQ(GetHint(cells), L"Cells");
}

/// Runs what a frame of the animation timer runs for hints, inside a posted message as the timer does.
TControl* HintAfterFrame() {
    constexpr UINT kFrameMessage = WM_APP;
    PostThreadMessageW(GetCurrentThreadId(), kFrameMessage, 0, 0);
    MSG msg;
    // A window of -1 selects messages posted to the thread itself, so the input of other windows
    // stays in the queue.
    PeekMessageW(&msg, HWND(-1), kFrameMessage, kFrameMessage, PM_REMOVE);
    // Cleared first, so that a null result means the call below didn't look at all.
    Application().SetMouseControl(nullptr);
    Application().TrackHintIfMoved();
    return Application().MouseControl();
}

TEST_F(Mouse, TheFramesHintLooksAgainOnlyWhenTheMouseOrWhatLiesBeneathItMoves) {
    auto* left = Add<TShape>("left", {0, 0, 50, 50});
    auto* right = Add<TShape>("right", {60, 0, 110, 50});
    right->SetEnabled(false);
    MoveMouse(At(25, 25));
    EXPECT_EQ(HintAfterFrame(), left);
    EXPECT_EQ(HintAfterFrame(), nullptr) << "nothing moved, so it need not look";

    MoveMouse(At(150, 25));
    EXPECT_EQ(HintAfterFrame(), Root.get());
    right->SetBounds(130, 0, 50, 50);
    // Bounds are given by size here: the control now spans 130 to 180 and lies under the mouse at
    // 150.
    EXPECT_EQ(HintAfterFrame(), right) << "a disabled control moved under the still mouse";
    right->Hide();
    EXPECT_EQ(HintAfterFrame(), Root.get());
    right->Show();
    EXPECT_EQ(HintAfterFrame(), right);
    left->SetBounds(130, 0, 50, 50);
    left->BringToFront();
    EXPECT_EQ(HintAfterFrame(), left);
    left->SetHint(L"Left");
    EXPECT_EQ(HintAfterFrame(), left) << "its hint changed";
    EXPECT_EQ(Application().Hint(), L"Left");

    RECT host;
    GetWindowRect(Host.Handle(), &host);
    SetWindowPos(Host.Handle(), nullptr, host.left + 80, host.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The host moved 80 to the right, so the still mouse is now at 70 in `Root`, left of both
    // shapes.
    EXPECT_EQ(HintAfterFrame(), Root.get()) << "the window moved under the still mouse";

    SetCaptureControl(Root.get());
    MoveMouse(At(135, 25));
    EXPECT_EQ(HintAfterFrame(), nullptr) << "nothing is looked at under capture";
    SetCaptureControl(nullptr);
    // The mouse moved to 135 during the capture; that movement isn't lost but looked at
    // afterwards.
    EXPECT_EQ(HintAfterFrame(), left) << "but it is once the capture ends";
}
