/*
 * Runs the thread's message queue for the tests, and lets a script act while some other loop is
 * running it. The script hangs on a window timer, which any loop that dispatches messages will
 * serve.
 */
#include "support/ui/pump.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

constexpr ULONGLONG kPatienceMilliseconds = 30'000;
constexpr DWORD kPollMilliseconds = 5;
/// Ends the pumping of a queue that an animation never lets run dry.
constexpr int kMostMessagesAtOnce = 2000;
constexpr UINT_PTR kScriptTimer = 1;

bool InScriptStep = false;

}  // namespace

void PumpMessages() {
    if (InScriptStep) return;
    MSG msg;
    for (int count = 0; count < kMostMessagesAtOnce && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++count) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& condition) {
    const ULONGLONG start = GetTickCount64();
    for (PumpMessages(); !condition(); PumpMessages()) {
        if (GetTickCount64() - start > kPatienceMilliseconds) return false;
        // Wakes early for new input, and after 5 ms anyway, so a condition that changes without a
        // message is noticed too.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMilliseconds, QS_ALLINPUT);
    }
    return true;
}

// Timer messages are only made when the queue holds nothing else.
TScript::TScript(std::deque<std::function<void()>> steps)
    : FSteps(std::move(steps)), FWindow(Bind<&TScript::RunNextStep>(this)) {
    SetTimer(FWindow.Handle(), kScriptTimer, USER_TIMER_MINIMUM, nullptr);
}

TScript::~TScript() { EXPECT_EQ(FSteps.size(), 0u) << "steps of the script never ran"; }

bool TScript::RunNextStep(TMessage& message) {
    if (message.Msg != WM_TIMER || FSteps.empty()) return false;
    // The step leaves the list before it runs: if it enters a loop of its own, the timer goes on
    // there with the next step. For the same reason the flag is put back, not cleared.
    const auto step = std::move(FSteps.front());
    FSteps.pop_front();
    const bool wasInStep = std::exchange(InScriptStep, true);
    EXPECT_NO_THROW(step());
    InScriptStep = wasInStep;
    return true;
}
