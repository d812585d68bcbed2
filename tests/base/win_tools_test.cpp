#include "base/win_tools.h"

#include <gtest/gtest.h>

#include "base/busy_cursor.h"
#include "base/settings.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "platform/ui/utility_window.h"

namespace {

struct TMouseRecorder : TControl {
    using TControl::TControl;
    void Paint() override {}
    void WndProc(TMessage& message) override {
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
    EXPECT_EQ(from->Last, std::tuple(WM_RBUTTONUP, 0xA, 5, 6));
    EXPECT_EQ(to->Last, std::tuple(WM_RBUTTONDOWN, 0xA, -25, 4));
    TransferMouseButton(from, nullptr, mbX2, ssShift, -1, 0);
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
    DropPendingMouseMove(window.Handle());
    ProcessPaintMessages(10);
    EXPECT_EQ(handled, std::vector<UINT>{CM_RELEASE});

    MSG msg;
    std::vector<UINT> left;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) left.push_back(msg.message);
    EXPECT_EQ(left, (std::vector<UINT>{WM_USER, WM_MOUSEMOVE, WM_QUIT}));
}

TEST(BusyCursor, NestsAndSurvivesAnEndTooMany) {
    const HCURSOR cross = LoadCursorW(nullptr, IDC_CROSS), busy = LoadCursorW(nullptr, IDC_WAIT);
    Screen().SetExternalCursor(kBusyCursor, busy);
    SetCursor(cross);
    EndBusyCursor();
    BeginBusyCursor();
    { const TBusyCursorScope inner; }
    EXPECT_EQ(GetCursor(), busy);
    EndBusyCursor();
    EXPECT_EQ(GetCursor(), cross);
}

TEST(BusyCursor, GivesWayToTheWaitAnimationAtTheHighestLevel) {
    static std::string calls;
    SetWaitAnimationHooks({[] { calls += '('; }, [] { calls += ')'; }});
    SetFancyAnimations(3);
    SetCursor(LoadCursorW(nullptr, IDC_CROSS));
    {
        const TBusyCursorScope outer, inner;
        EXPECT_EQ(GetCursor(), Screen().Cursors(crArrow));
    }
    SetFancyAnimations(2);
    SetWaitAnimationHooks({});
    EXPECT_EQ(calls, "()");
}

}  // namespace
