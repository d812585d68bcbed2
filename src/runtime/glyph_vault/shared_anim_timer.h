#pragma once

#include <atomic>
#include <chrono>
#include <mutex>

#include "abi/anim_callback_list.h"
#include "abi/anim_timer.h"
#include "abi/win32.h"

/// A clock thread runs the tick methods and posts frames to a hidden window on the UI thread, one at a time. Both exist
/// only while there are clients. Nobody waits for the thread: it holds its module and lets go of it as it ends.
class TSharedAnimTimer final : public ISharedAnimTimer {
public:
    ISharedAnimTimer* Acquire();
    void Release() noexcept override;

    int32_t ElapsedFrames() noexcept override;
    int32_t ElapsedMs() noexcept override;
    int32_t Interval() noexcept override { return FInterval; }
    void SetInterval(int32_t ms) noexcept override;
    void FormShown() noexcept override;

    TAnimAddResult AddCallback(TAnimCallback callback) noexcept override;
    bool RemoveCallback(TAnimCallback callback) noexcept override;
    bool RemoveCallbacksOf(const void* object) noexcept override;

    void AddTickMethod(TAnimCallback method) noexcept override;
    void RemoveTickMethodsOf(const void* object) noexcept override;

private:
    using TClock = std::chrono::steady_clock;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    bool OpenWindow();
    void CloseWindowIfIdle();
    void RunFrame();

    static DWORD WINAPI ClockThread(void* timer) noexcept;
    bool StartClock();
    void RunClock();
    bool Tick();

    std::atomic<int> FUsers = 0;
    std::atomic<int> FInterval = kDefaultAnimInterval;
    std::atomic<bool> FFramePosted = false;

    // The UI thread's.
    TAnimCallbackList FCallbacks;
    TClock::time_point FLastFrame;
    int FFrameMs = 0;  // 0 between frames
    bool FSkipNextFrame = false;

    // Shared with the clock thread, which holds the lock while it ticks.
    std::recursive_mutex FLock;
    TAnimCallbackList FTickMethods;
    HWND FWindow = nullptr;  // written by the UI thread alone
    bool FClockRunning = false;
};
