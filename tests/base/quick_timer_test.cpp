/*
 * Drives timers by reading their tick messages from this thread's queue, so a handler runs only
 * when a test dispatches a message. A timer without overflow keeps at most one tick waiting and
 * counts the ones it missed; a parasite ticks along with another timer or an animation clock. The
 * messages of all timers share one queue, so a test that looks for a certain tick must allow for
 * others.
 */
#include "base/quick_timer.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "base/newer_windows.h"
#include "base/shared_timer.h"
#include "support/anim_clock.h"

namespace {

bool TakeTick(MSG& msg) { return PeekMessageW(&msg, nullptr, kTimerTickMessage, kTimerTickMessage, PM_REMOVE); }

/// Waits until a tick is in the queue, and leaves it there.
bool TickArrives() {
    MSG msg;
    // Gives up after 30000 waits of a millisecond, which leaves a busy machine ample time without
    // hanging the run.
    for (int tries = 0; tries < 30000; ++tries, Sleep(1)) {
        if (PeekMessageW(&msg, nullptr, kTimerTickMessage, kTimerTickMessage, PM_NOREMOVE)) return true;
    }
    return false;
}

bool HandleNextTick() {
    MSG msg;
    if (!TickArrives() || !TakeTick(msg)) return false;
    DispatchMessageW(&msg);
    return true;
}

// Interval and overflow rule are set before the timer is enabled, so the first tick already
// follows them.
TOwned<TQuickTimer> RunningTimer(bool noOverflow, TNotifyEvent onTimer = {}) {
    auto timer = CreateOwned<TQuickTimer>();
    timer->OnTimer = onTimer;
    timer->SetInterval(10);
    timer->SetNoOverflow(noOverflow);
    timer->SetEnabled(true);
    return timer;
}

TEST(QuickTimer, SlowHandlerHearsOfMissedTicksAndNoneQueueUp) {
    // A handler of 35 ms on a 10 ms beat: three ticks fall due during each one, and a busy machine may add one.
    std::vector<int> missed;
    int queued = 0;
    auto slow = [&](TObject* sender) {
        missed.push_back(static_cast<TQuickTimer*>(sender)->MissedTicks());
        Sleep(35);
        // Takes out whatever was posted while the handler slept; with overflow prevented there
        // should be nothing.
        for (MSG msg; TakeTick(msg);) ++queued;
    };
    const auto timer = RunningTimer(true, Bind(slow));
    for (int ticks = 0; ticks < 8; ++ticks) ASSERT_TRUE(HandleNextTick());
    // Nothing precedes the first tick, so it has missed none. Later ones report what fell due
    // during the 35 ms before them.
    EXPECT_EQ(missed.front(), 0);
    for (const int count : std::span(missed).subspan(1)) EXPECT_TRUE(count >= 2 && count <= 4) << count;
    EXPECT_EQ(queued, 0);
    // Outside a handler the count reads zero.
    EXPECT_EQ(timer->MissedTicks(), 0);
}

TEST(QuickTimer, PlainTimerTicksWithoutWaitingForItsHandler) {
    const auto timer = RunningTimer(false);
    MSG msg;
    // The ticks are taken but not dispatched, so the handler side never reports back, and still
    // the next tick comes.
    for (int ticks = 0; ticks < 3; ++ticks) ASSERT_TRUE(TickArrives() && TakeTick(msg));
}

TEST(QuickTimer, StoppingTakesBackItsOwnTickOnly) {
    const auto stopped = RunningTimer(true);
    ASSERT_TRUE(TickArrives());
    const auto other = RunningTimer(true);
    // Lets both timers pass several beats, yet each can have only one tick waiting, as none is
    // handled.
    Sleep(30);
    stopped->SetEnabled(false);
    MSG msg;
    ASSERT_TRUE(TickArrives() && TakeTick(msg));
    // The message carries the address of its timer, which tells whose tick remained.
    EXPECT_EQ(msg.wParam, reinterpret_cast<WPARAM>(other.get()));
    EXPECT_FALSE(TakeTick(msg));
}

TEST(QuickTimer, HandlerMayRestartAndFreeItsTimer) {
    TOwned<TQuickTimer> timer;
    // The first call finds 10 and restarts the timer at 5; the second finds 5 and frees the timer
    // from within its own handler.
    auto handler = [&](TObject*) { timer->Interval() == 10 ? timer->SetInterval(5) : timer.reset(); };
    timer = RunningTimer(true, Bind(handler));
    ASSERT_TRUE(HandleNextTick() && HandleNextTick());
    EXPECT_EQ(timer, nullptr);
}

TEST(QuickTimer, VideoModeAsksTheCompositorAtEveryTick) {
    // Static, because the replacement function cannot capture.
    static std::atomic<int> asked;
    const auto real = NewerWindows().DwmGetCompositionTimingInfo;
    NewerWindows().DwmGetCompositionTimingInfo = [](HWND, DWM_TIMING_INFO* timing) {
        timing->rateRefresh = {60, 1};
        // The period is 1/60 s for a counter running at 10 MHz.
        timing->qpcRefreshPeriod = 166'667;
        return ++asked, S_OK;
    };
    const auto timer = CreateOwned<TQuickTimer>();
    timer->SetMode(QT_Video);
    timer->SetInterval(16);
    timer->SetEnabled(true);
    for (int ticks = 0; ticks < 4; ++ticks) EXPECT_TRUE(HandleNextTick());
    timer->SetEnabled(false);
    // The function table is shared by the process, so the real entry goes back after the timer has
    // stopped.
    NewerWindows().DwmGetCompositionTimingInfo = real;
    // One question when the timer starts and one for each of the four ticks, at the least.
    EXPECT_GE(asked, 1 + 4);
}

TEST(QuickTimer, ResolutionStaysWithinWhatTheDeviceCan) {
    const auto timer = CreateOwned<TQuickTimer>();
    // 0 is raised to the finest resolution the device offers, while -1 is passed through
    // unchanged.
    timer->SetResolution(0);
    EXPECT_EQ(timer->ActualResolution(), 1);
    timer->SetResolution(-1);
    EXPECT_EQ(timer->ActualResolution(), -1);
}

TEST(QuickTimerParasite, FollowsTheAnimationTimerOneTickAtATime) {
    TManualAnimClock clock;
    auto parasite = CreateOwned<TQuickTimerParasite>();
    // Messages for this window go to the parasite, which calls OnTimer from there.
    const TUtilityWindow window(Bind<&TQuickTimerParasite::HandleMessage>(parasite.get()));
    std::vector<int> missed;
    auto note = [&](TObject*) { missed.push_back(parasite->MissedTicks()); };
    parasite->OnTimer = Bind(note);
    parasite->SetTickWindow(window.Handle());
    parasite->Attach(&clock);
    EXPECT_EQ(parasite->Interval(), 16);
    for (const int frames : {3, 1, 1}) {
        clock.Step(frames);
        for (MSG msg; TakeTick(msg);) DispatchMessageW(&msg);
    }
    // In the first step one tick is posted and the two further frames find it still waiting. They
    // are reported as missed by the next tick, and the last has none.
    EXPECT_EQ(missed, (std::vector{0, 2, 0}));
    // Destroying the parasite must also detach it from the clock.
    parasite.reset();
    EXPECT_EQ(clock.TickMethodCount(), 0);
}

TEST(QuickTimerParasite, TicksWithAQuickTimerUntilRemoved) {
    const auto parasite = CreateOwned<TQuickTimerParasite>();
    const TUtilityWindow window(Bind<&TQuickTimerParasite::HandleMessage>(parasite.get()));
    int ticks = 0;
    auto count = [&](TObject*) { ++ticks; };
    parasite->OnTimer = Bind(count);
    parasite->SetTickWindow(window.Handle());
    const auto timer = RunningTimer(true);
    timer->AddParasite(parasite.get());
    // The loop handles ticks of the timer and of the parasite alike, so it may take more than two
    // rounds to count two.
    for (int tries = 0; tries < 200 && ticks < 2; ++tries) ASSERT_TRUE(HandleNextTick());
    EXPECT_EQ(ticks, 2);

    timer->RemoveParasite(parasite.get());
    for (int tries = 0; tries < 6; ++tries) ASSERT_TRUE(HandleNextTick());
    EXPECT_LE(ticks, 3) << "one may have been waiting";
}

TEST(SharedTimer, BelongsToWhoeverStartedItLast) {
    std::string calls;
    auto first = [&](TObject*) { calls += '1'; };
    auto second = [&](TObject*) { calls += '2'; };
    StartSharedTimer(5, Bind(first));
    // Takes the timer over, so the first handler can neither be called nor stop it any more.
    StartSharedTimer(5, Bind(second));
    EXPECT_FALSE(StopSharedTimer(Bind(first)));
    // The owner can also be named by the address of its handler's object.
    EXPECT_FALSE(StopSharedTimerOf(&first));
    EXPECT_TRUE(HandleNextTick());
    EXPECT_TRUE(StopSharedTimerOf(&second));
    EXPECT_EQ(calls, "2");
    EXPECT_FALSE(SharedTimer()->Enabled());
}

}  // namespace
