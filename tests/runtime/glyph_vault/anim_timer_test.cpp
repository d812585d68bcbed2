/*
 * Checks the animation timer's callback list on its own, then the shared timer that the library
 * hands out. Frame callbacks arrive through the message queue, so their tests pump messages on the
 * calling thread, while tick methods arrive on another thread and need only a wait. The fixture
 * takes one timer reference for each test and gives it back at the end; the last test does the
 * same by hand on a copy of the library.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "abi/anim_callback_list.h"
#include "vault.h"

namespace {

// Gives up after 60 seconds. The answer is a fresh call of `done`, so a condition met by the very
// last message still counts.
bool PumpUntil(auto&& done) {
    const ULONGLONG deadline = GetTickCount64() + 60'000;
    while (!done() && GetTickCount64() < deadline) {
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        } else {
            Sleep(1);
        }
    }
    return done();
}

// Message-only windows of other processes can have the same class, so the search goes on from each
// hit until one belongs to this process.
bool HasWindow() {
    HWND window = nullptr;
    DWORD process = 0;
    while ((window = FindWindowExW(HWND_MESSAGE, window, L"GlyphVaultAnimTimer", nullptr))) {
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId()) return true;
    }
    return false;
}

TEST(AnimCallbackList, MayChangeWhileItRuns) {
    TAnimCallbackList list;
    std::string ran;
    auto removed = [&] { ran += 'r'; };
    auto added = [&] { ran += 'a'; };
    auto last = [&] { ran += 'z'; };
    // Declared ahead of `first`, which captures it by reference, and filled in once `first` exists
    // to be bound.
    TAnimCallback self;
    auto first = [&] {
        ran += '1';
        list.Remove(self);
        list.RemoveAllOf(&removed);
        list.Add(Bind(added));
    };
    self = Bind(first);
    for (const TAnimCallback callback : {self, Bind(removed), Bind(last)}) list.Add(callback);
    EXPECT_EQ(list.Add(Bind(last)), TAnimAddResult::AlreadyRunning);
    EXPECT_EQ(list.Add({}), TAnimAddResult::Refused);

    // The first run appends "1", drops `self` and `removed` before the latter's turn, and goes on
    // to `last` for "z"; the callback added meanwhile waits. The second run finds `last` and
    // `added`, which append "za".
    list.RunAll();
    EXPECT_EQ(ran, "1z");
    list.RunAll();
    EXPECT_EQ(ran, "1zza");
}

class AnimTimer : public testing::Test {
protected:
    ~AnimTimer() override { Timer->Release(); }

    ISharedAnimTimer* Timer = VAULT(AcquireSharedAnimTimer)();
};

TEST_F(AnimTimer, RunsCallbacksOnTheirThreadAndSleepsWithoutThem) {
    EXPECT_EQ(Timer->Interval(), 16);
    EXPECT_FALSE(HasWindow());
    // The second round shows that the window comes back after the last callback's removal has
    // destroyed it.
    for (int round = 0; round < 2; ++round) {
        int frames = 0;
        TAnimCallback self;
        auto frame = [&, thread = GetCurrentThreadId()] {
            EXPECT_EQ(GetCurrentThreadId(), thread);
            if (++frames == 3) Timer->RemoveCallback(self);
        };
        ASSERT_EQ(Timer->AddCallback(self = Bind(frame)), TAnimAddResult::Added);
        EXPECT_TRUE(HasWindow());
        ASSERT_TRUE(PumpUntil([&] { return frames == 3; }));
        EXPECT_FALSE(HasWindow());
        // The callback has removed itself in its third frame, so nothing is left to remove.
        EXPECT_FALSE(Timer->RemoveCallbacksOf(&frame));
    }
}

TEST_F(AnimTimer, ABusyThreadGetsOneLongFrame) {
    int ms = 0, frames = 0;
    auto frame = [&] {
        ms = Timer->ElapsedMs();
        frames = Timer->ElapsedFrames();
    };
    Timer->AddCallback(Bind(frame));
    Sleep(170);
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));
    EXPECT_GE(ms, 160);
    // The frame count is the elapsed time in 16 ms steps, rounded to the nearest: 170 ms is 10.6
    // steps and gives 11.
    EXPECT_NEAR(frames, ms / 16.0, 0.5);
    EXPECT_EQ(std::pair(Timer->ElapsedFrames(), Timer->ElapsedMs()), std::pair(1, 16)) << "between frames";
}

TEST_F(AnimTimer, GoesOnPastCallbacksThatThrowOrRunAMessageLoop) {
    int others = 0, modalCalls = 0, throws = 0;
    auto thrower = [&] {
        ++throws;
        throw std::runtime_error("no");
    };
    auto modal = [&] {
        // Only the first call pumps, from inside its own frame. `other` must keep running during
        // that nested loop, or the wait would last until the deadline.
        if (++modalCalls == 1) PumpUntil([&] { return others >= 3; });
    };
    auto other = [&] { ++others; };
    for (const TAnimCallback callback : {Bind(thrower), Bind(modal), Bind(other)}) Timer->AddCallback(callback);
    ASSERT_TRUE(PumpUntil([&] { return modalCalls > 0; }));
    EXPECT_GE(others, 3);
    EXPECT_EQ(modalCalls, 1);
    // Frames went on while `modal` was pumping, so a count of one means that the throwing callback
    // was not called again.
    EXPECT_EQ(throws, 1);
}

TEST_F(AnimTimer, TickMethodsNeedNoMessageLoopAndOutliveAnotherLibrarysRelease) {
    std::atomic<int> ticks = 0;
    // Counts only calls that come on a thread other than the test's, hence the atomic.
    auto tick = [&, thread = GetCurrentThreadId()] { ticks += GetCurrentThreadId() != thread; };
    ISharedAnimTimer* otherLibrarys = VAULT(AcquireSharedAnimTimer)();
    EXPECT_EQ(otherLibrarys, Timer);
    Timer->AddTickMethod(Bind(tick));
    otherLibrarys->Release();
    for (int wait = 0; ticks < 3 && wait < 6000; ++wait) Sleep(10);
    EXPECT_GE(ticks, 3);

    Timer->RemoveTickMethodsOf(&tick);
    const int atRemoval = ticks;
    // Room for three more 16 ms ticks, none of which may arrive once the removal has returned.
    Sleep(60);
    EXPECT_EQ(ticks, atRemoval);
}

TEST(AnimTimerLibrary, CanBeFreedWhileItsClockIsStillRunning) {
    // A copy, so that no other test holds it.
    ASSERT_TRUE(CreateDirectoryW(L"out", nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(LoadLibraryW(kVaultPath), path, MAX_PATH);
    ASSERT_TRUE(CopyFileW(path, L"out\\vault_copy.dll", false));
    const HMODULE copy = LoadLibraryW(L"out\\vault_copy.dll");
    ISharedAnimTimer* timer = FindExport<decltype(&AcquireSharedAnimTimer)>(copy, "AcquireSharedAnimTimer")();
    auto frame = [] {};
    timer->AddCallback(Bind(frame));
    timer->Release();
    FreeLibrary(copy);
    EXPECT_FALSE(HasWindow());
    // The module may stay loaded for a while after `FreeLibrary`, so its disappearance is waited
    // for, whereas the window must be gone at once.
    EXPECT_TRUE(PumpUntil([] { return !GetModuleHandleW(L"vault_copy.dll"); }));
}

}  // namespace
