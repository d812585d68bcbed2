/*
 * Checks what clicks, hovering, dragging, the wheel, touch and gestures do to an open menu.
 * Positions are looked up by caption inside RunMenu's steps, as they exist only while the menu is
 * open. Clicks are judged by the captions in Log once the menu has closed, and the rest by whether
 * the menu is still open in a later step.
 */
#include "graphics/image_strip.h"
#include "menu_fixture.h"
#include "support/controls/test_window.h"

namespace {

using MenuMouse = TMenuTest;

constexpr TPoint kOutside{800, 600};

TEST_F(MenuMouse, AClickRunsItsItemAfterTheMenuHasClosed) {
    Add({L"A", L"off", L"B"});
    Item(L"off").SetEnabled(false);
    auto closed = [&](TObject*) { Log += L"closed;"; };
    Menu->OnCloseMenu = Bind(closed);
    RunMenu({[&] { ClickAt(At(L"off")); }, [&] { ClickAt(At(L"B")); }});
    // The order is the point: an item's handler may rely on the menu being gone. The click on the
    // disabled item neither closed the menu nor got logged.
    EXPECT_EQ(Log, L"closed;B;");
    EXPECT_EQ(GetActiveWindow(), Host.Handle());
    EXPECT_TRUE(Application().Components().empty());
}

TEST_F(MenuMouse, RestingOpensAndClosesSubmenusAfterADelay) {
    Add({L"More", L"Plain"});
    Add({L"x"}, &Item(L"More"));
    ULONGLONG moved = 0;
    const auto moveTo = [&](const wchar_t* caption) {
        // Taken before the move, so the measured time can only be longer than the real delay.
        moved = GetTickCount64();
        MoveMouse(At(caption));
    };
    // Only the least delay is checked, less the clock's grain: load can but lengthen it.
    RunMenu({[&] { moveTo(L"More"); },
             [&] {
                 AwaitLevels(2);
                 EXPECT_GE(GetTickCount64() - moved, 270u);
                 EXPECT_EQ(RectOf(L"x").Top, RectOf(L"More").Top);
             },
             [&] { moveTo(L"Plain"); },
             [&] {
                 AwaitLevels(1);
                 EXPECT_GE(GetTickCount64() - moved, 420u);
             }});
}

TEST_F(MenuMouse, TheReleaseOfTheOpeningPressChoosesOnlyAfterAMove) {
    Add({L"A", L"B", L"C"});
    for (const wchar_t* caption : {L"A", L"C"}) {
        MoveMouse(kPoint);
        // Pressed before the menu opens, so the menu starts with the button already held.
        PressMouse(mbRight);
        // Going to A is too short a move to count, so that release is ignored. C lies further down
        // and is chosen.
        RunMenu({[&] { MoveMouse({kPoint.X + 8, At(caption).Y}); }, [&] { ReleaseMouse(mbRight); }});
    }
    EXPECT_EQ(Log, L"C;");
}

TEST_F(MenuMouse, AnOutsideClickClosesItAndReachesTheWindowBelow) {
    Add({L"A"});
    const auto clickOutside = [&] {
        RunMenu({[&] { ClickAt(kOutside); }, [&] { EXPECT_FALSE(IsPopupActive()); }});
        return Host.Received(WM_LBUTTONDOWN);
    };
    const auto presses = clickOutside();
    ASSERT_EQ(presses.size(), 1u);
    // The press arrives in the host's client coordinates, which begin at (100, 100) on the screen.
    EXPECT_EQ(presses[0].Pos(), (TPoint{700, 500}));
    Menu->SetOptions(poEatClicks);
    EXPECT_EQ(clickOutside().size(), 1u);
}

TEST_F(MenuMouse, AClickOnItsOpenerOnlyClosesIt) {
    Add({L"A"});
    TTestWindow window(50, 50);
    window.Show();
    auto pressed = [&](TObject*, TMouseButton, TShiftState, int, int) { Log += L"pressed;"; };
    window.Root().OnMouseDown = Bind(pressed);
    // A press on the opener would otherwise reach it too, and an opener such as a button would pop
    // the menu up again.
    Menu->SetPopupComponent(&window.Root());
    RunMenu(
        {[&] { ClickAt(CenterOf(window.Root())); }, [&] { EXPECT_FALSE(ClosePopupOnGesture() || IsPopupActive()); }});
    EXPECT_EQ(Log, L"");
    // With this option the press closes the menu and is passed on to the opener as well.
    Menu->SetOptions(poClickAnyOutside);
    RunMenu({[&] { ClickAt(CenterOf(window.Root())); }});
    EXPECT_EQ(Log, L"pressed;");
}

TEST_F(MenuMouse, TheRightButtonTogglesWithoutClosing) {
    Add({L"A"});
    Item(L"A").SetAutoCheck(true);
    const struct {
        TQuickMenuItemFlags Flags;
        TMouseButton Button;
        bool StaysOpen;
    } cases[] = {
        {{}, mbRight, true},
        {qmfCloseOnAutoCheck, mbRight, false},
        {qmfCloseOnAutoCheck | qmfNoClose, mbRight, true},
        {qmfNoClose, mbLeft, false},
    };
    // qmfNoClose outweighs qmfCloseOnAutoCheck for the right button, but alone it does not keep
    // the menu open after a left click. The item starts unchecked in each row, so a checked one
    // proves the toggle.
    for (const auto& row : cases) {
        Item(L"A").Flags = row.Flags;
        Item(L"A").SetChecked(false);
        RunMenu({[&] { ClickAt(At(L"A"), row.Button); }, [&] { EXPECT_EQ(IsPopupActive(), row.StaysOpen); }});
        EXPECT_TRUE(Item(L"A").Checked());
    }
}

TEST_F(MenuMouse, ADoubleClickChoosesTheDefaultOfASubmenu) {
    Add({L"More"});
    Add({L"x", L"y"}, &Item(L"More"));
    Item(L"y").SetDefault(true);
    RunMenu({[&] { DoubleClickAt(At(L"More")); }});
    EXPECT_EQ(Log, L"y;");
}

TEST_F(MenuMouse, TheWheelMovesOneItemAMessageAndTakesTheCursorAlong) {
    AddNumbered(5);
    // Three notches in one message still move by one item, from Item 1 to Item 2. The cursor
    // follows, so hovering does not pull the highlight back.
    RunMenu({[&] { MoveMouse(At(L"Item 1")); }, [&] { TurnWheel(-3); },
             [&] {
                 POINT cursor{};
                 GetCursorPos(&cursor);
                 EXPECT_EQ(Hot(), L"Item 2");
                 EXPECT_EQ(AsPoint(cursor), At(L"Item 2"));
             }});
}

TEST_F(MenuMouse, DraggingAnItemChoosesItWithItsPicture) {
    Add({L"Drag me"});
    // qmfNoClick rules out an ordinary click, so the logged choice must come from the drag.
    Item(L"Drag me").Flags = qmfDraggable | qmfNoClick;
    TRect rect;
    RunMenu({[&] {
                 rect = RectOf(L"Drag me");
                 MoveMouse(rect.TopLeft() + TPoint{5, 5});
                 PressMouse();
             },
             [&] {
                 // Eight pixels from the press is not yet a drag, as the next step confirms. The
                 // ninth pixel starts it.
                 MoveMouse(rect.TopLeft() + TPoint{13, 5});
             },
             [&] {
                 EXPECT_TRUE(IsPopupActive());
                 MoveMouse(rect.TopLeft() + TPoint{14, 5});
             },
             [&] { ReleaseMouse(); }});
    EXPECT_EQ(Log, L"Drag me;");
    ASSERT_TRUE(Menu->Dragging());
    EXPECT_EQ(Menu->DragImage()->Width(), rect.Width());
    // The picture shows the row highlighted, as it looked under the mouse.
    EXPECT_EQ(Menu->DragImage()->GetPixel(rect.Width() - 1, 0), OpaquePixel(DefaultMenuLook().HighlightColor));
    // One more each way than the (14, 5) at which the drag began.
    EXPECT_EQ(Menu->DragOffset(), (TPoint{15, 6}));
    EXPECT_FALSE(Menu->DragWindow()->Visible());

    // Popping the menu up again ends the drag and frees what belonged to it.
    RunMenu({});
    EXPECT_FALSE(Menu->Dragging());
    EXPECT_TRUE(Application().Components().empty());
}

TEST_F(MenuMouse, AFingerOrAPenTogglesWithoutClosing) {
    Add({L"A"});
    Item(L"A").SetAutoCheck(true);
    for (const TShiftState source : {ssTouch, ssPen}) {
        Item(L"A").SetChecked(false);
        // The mouse is put on A first, because the posted release carries 0 as its position.
        RunMenu({[&] { MoveMouse(At(L"A")); },
                 [&] { PostMessageW(Level(0).Handle(), WM_LBUTTONUP, SourceToKeys(source), 0); },
                 [&] { EXPECT_TRUE(IsPopupActive() && Item(L"A").Checked()); }});
    }
}

TEST_F(MenuMouse, AGestureOnAnotherFormClosesOnlyAMenuThatAsksForIt) {
    Add({L"A"});
    const auto form = CreateOwned<TCustomWPForm>();
    const auto isOpenAfterGestureOn = [](TWinControl& window) {
        GESTURENOTIFYSTRUCT gesture{};
        window.Perform(WM_GESTURENOTIFY, 0, LPARAM(&gesture));
        return IsPopupActive();
    };
    RunMenu({[&] {
        EXPECT_TRUE(isOpenAfterGestureOn(*form));
        Menu->SetOptions(poClickAnyOutside);
        EXPECT_TRUE(isOpenAfterGestureOn(Level(0)));
        // Comes last, as it closes the menu that the checks above need open.
        EXPECT_FALSE(isOpenAfterGestureOn(*form));
    }});
}

TEST_F(MenuMouse, APressOnAWindowsFrameClosesItEvenInsideAnotherLoop) {
    Add({L"A"});
    const auto form = CreateOwned<TCustomWPForm>();
    form->SetBounds(kOutside.X, kOutside.Y, 60, 60);
    // Gives the form a frame 8 wide, so the point (2, 2) used below lies on it and not in the
    // client area.
    form->SetWindowBorder({8, 8, 8, 8});
    form->ShowNoActivate();
    RunMenu({[&] {
        ClickAt(form->BoundsRect().TopLeft() + TPoint{2, 2}, mbMiddle);
        // Here the application's loop gets the press instead of the menu's, so closing must not
        // depend on the menu's own loop.
        Application().ProcessMessages();
        EXPECT_FALSE(IsPopupActive());
    }});
}

}  // namespace
