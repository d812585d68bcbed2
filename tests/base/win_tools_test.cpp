/*
 * Runs the window, message, number and cursor helpers against real windows, the thread's message
 * queue and the real cursor. TMouseRecorder keeps the last mouse message it was sent, for the
 * tests that move a press or repeat a mouse move. Much of what is tested is shared by the whole
 * program, so the tests that change the locale, the message box or the animation hooks set them
 * back at the end.
 */
#include "base/win_tools.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

#include "base/busy_cursor.h"
#include "base/settings.h"
#include "platform/core/text.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box.h"
#include "platform/ui/screen.h"
#include "platform/ui/utility_window.h"

namespace {

struct TMouseRecorder : TControl {
    using TControl::TControl;
    void Paint() override {}
    void WndProc(TMessage& message) override {
        // Nothing is passed on to TControl, so the messages have no effect beyond this record.
        if (IsMouseMessage(message.Msg)) Last = {message.Msg, message.WParam, message.Pos().X, message.Pos().Y};
    }
    std::tuple<UINT, WPARAM, int, int> Last;
};

TEST(WinTools, PressMovesToAnotherControlAtTheSamePlace) {
    const auto form = CreateOwned<TCustomForm>();
    auto *from = Create<TMouseRecorder>(form.get()), *to = Create<TMouseRecorder>(form.get());
    from->SetParent(form.get());
    to->SetParent(form.get());
    to->SetBounds(30, 2, 10, 10);
    EXPECT_EQ(FindParentForm(to), form.get());

    TransferMouseButton(from, to, mbRight, ssCtrl, 5, 6);
    // 0xA is MK_RBUTTON (2) with MK_CONTROL (8).
    EXPECT_EQ(from->Last, std::tuple(WM_RBUTTONUP, 0xA, 5, 6));
    // The same spot seen from the other control: 5 - 30 = -25 and 6 - 2 = 4.
    EXPECT_EQ(to->Last, std::tuple(WM_RBUTTONDOWN, 0xA, -25, 4));
    TransferMouseButton(from, nullptr, mbX2, ssShift, -1, 0);
    // The high word 2 names the second X button and 4 is MK_SHIFT. Without a target only the
    // release is sent.
    EXPECT_EQ(from->Last, std::tuple(WM_XBUTTONUP, 0x20004, -1, 0));
}

TEST(WinTools, QueueHelpersTakeOnlyTheirOwnAndLeaveAQuit) {
    std::vector<UINT> handled;
    auto note = [&](TMessage& message) { return handled.push_back(message.Msg), false; };
    const TUtilityWindow window(Bind(note));
    for (const UINT msg : std::vector<UINT>{WM_MOUSEMOVE, WM_USER, CM_RELEASE, WM_MOUSEMOVE}) {
        PostMessageW(window.Handle(), msg, 0, 0);
    }
    PostQuitMessage(7);
    // Takes the move at the head of the queue; the one behind WM_USER stays.
    DropPendingMouseMove(window.Handle());
    ProcessPaintMessages(10);
    EXPECT_EQ(handled, std::vector<UINT>{CM_RELEASE});

    MSG msg;
    // Collecting what is left also empties the queue, so that the WM_QUIT does not reach a later
    // test.
    std::vector<UINT> left;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) left.push_back(msg.message);
    EXPECT_EQ(left, (std::vector<UINT>{WM_USER, WM_MOUSEMOVE, WM_QUIT}));
}

TEST(WinTools, CursorHelpersWorkWhereTheCursorIs) {
    const auto form = CreateOwned<TCustomForm>();
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    form->SetBounds(40, 30, 100, 60);
    auto* control = Create<TMouseRecorder>(form.get());
    control->SetParent(form.get());
    control->SetBounds(30, 2, 40, 40);
    form->Show();

    SetCursorPos(75, 40);
    SendMouseMoveAtCursor(control);
    // The control's corner is at 40 + 30 = 70 and 30 + 2 = 32 on the screen, which puts the cursor
    // at 5, 8 in it.
    EXPECT_EQ(control->Last, std::tuple(WM_MOUSEMOVE, 0, 5, 8));
    EXPECT_TRUE(ResetCursorPos());
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(std::pair(cursor.x, cursor.y), std::pair(75L, 40L));
}

TEST(WinTools, RedrawIsSwitchedOnlyOnAShownControl) {
    const auto form = CreateOwned<TCustomForm>();
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    DisableRedraw(form.get());
    EnableRedraw(form.get(), RDW_INVALIDATE);
    // Neither call may create the window handle of a form that has not been shown.
    EXPECT_FALSE(form->HandleAllocated());

    form->Show();
    DisableRedraw(form.get());
    // Windows keeps a window that may not draw as if hidden.
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
    EnableRedraw(form.get(), RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
}

TEST(WinTools, DebugMessageShowsOnlyWhenAsked) {
    std::vector<TMessageBoxRequest> shown;
    auto answer = [&](const TMessageBoxRequest& request) { return shown.push_back(request), IDOK; };
    RunMessageBox.Replace(Bind(answer));
    DebugMessage(L"quiet", false);
    DebugMessage(L"loud", true);
    RunMessageBox.Replace({});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(std::tuple(shown[0].Text, shown[0].Caption, shown[0].Flags),
              std::tuple(L"loud", L"Debug", UINT{MB_ICONINFORMATION}));
}

TEST(WinTools, NumbersKeepAPointWhateverTheLocale) {
    ASSERT_NE(setlocale(LC_ALL, "German"), nullptr);
    char local[16];
    snprintf(local, sizeof local, "%.1f", 0.5);
    // Shows that the C library really writes a comma now; without that the checks below would
    // prove nothing.
    EXPECT_STREQ(local, "0,5") << "the locale that the numbers are to ignore";
    EXPECT_EQ(FormatFixed(1234.5, 2), L"1234.50");
    EXPECT_EQ(ParseFloat(L"0.25"), 0.25);
    EXPECT_EQ(ParseFloat(L"0,25"), std::nullopt);
    // The number must take up the whole text: reading "1.234" and stopping at the comma is not
    // enough.
    EXPECT_EQ(ParseFloat(L"1.234,5"), std::nullopt);
    setlocale(LC_ALL, "C");
}

TEST(BusyCursor, NestsAndSurvivesAnEndTooMany) {
    const HCURSOR cross = LoadCursorW(nullptr, IDC_CROSS), busy = LoadCursorW(nullptr, IDC_WAIT);
    Screen().SetExternalCursor(kBusyCursor, busy);
    SetCursor(cross);
    // Has no begin to match. If it drove the count below zero, the next begin would not show the
    // busy cursor.
    EndBusyCursor();
    BeginBusyCursor();
    { const TBusyCursorScope inner; }
    // The inner scope has ended, but the outer begin still holds the cursor.
    EXPECT_EQ(GetCursor(), busy);
    EndBusyCursor();
    EXPECT_EQ(GetCursor(), cross);
}

TEST(BusyCursor, GivesWayToTheWaitAnimationAtTheHighestLevel) {
    // Static, so that the hooks can write to it without a capture.
    static std::string calls;
    SetWaitAnimationHooks({[] { calls += '('; }, [] { calls += ')'; }});
    SetFancyAnimations(3);
    SetCursor(LoadCursorW(nullptr, IDC_CROSS));
    {
        // Two nested scopes start and stop the animation once, and the cursor is the arrow instead
        // of the busy one.
        const TBusyCursorScope outer, inner;
        EXPECT_EQ(GetCursor(), Screen().Cursors(crArrow));
    }
    SetFancyAnimations(2);
    SetWaitAnimationHooks({});
    EXPECT_EQ(calls, "()");
}

}  // namespace
