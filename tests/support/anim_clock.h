#pragma once

#include <algorithm>
#include <mutex>

#include "abi/anim_callback_list.h"
#include "abi/win32.h"
#include "base/animation/anim_client.h"

/// Stands in for the shared animation timer while it lives. Frames happen only when the test asks for them.
class TManualAnimClock final : public ISharedAnimTimer {
public:
    TManualAnimClock() : FPrevious(ExchangeAnimTimer(this)) {}
    TManualAnimClock(const TManualAnimClock&) = delete;
    TManualAnimClock& operator=(const TManualAnimClock&) = delete;
    ~TManualAnimClock() { ExchangeAnimTimer(FPrevious); }

    /// Runs punctual frames.
    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) StepLate(FInterval);
    }

    /// Runs as many punctual frames as it takes for this time to pass.
    void Advance(int ms) { Step((ms + FInterval - 1) / FInterval); }

    /// Runs one frame that comes this long after the previous one.
    void StepLate(int ms) {
        {
            const std::lock_guard lock(FTickLock);
            FTickMethods.RunAll();
        }
        FFrameMs = ms;
        TakeFrameMessage();
        FCallbacks.RunAll();
        FFrameMs = 0;
    }

    /// Runs frames until every animation has ended; false when one is still going after `maxFrames`.
    bool RunUntilIdle(int maxFrames = 2000) {
        for (int frame = 0; frame < maxFrames && !IsIdle(); ++frame) Step();
        return IsIdle();
    }

    bool IsIdle() const { return FCallbacks.IsEmpty(); }
    int TickMethodCount() {
        const std::lock_guard lock(FTickLock);
        return FTickMethods.Count();
    }

    /// Set it to see what a control does when it cannot animate.
    bool RefuseCallbacks = false;

    int32_t ElapsedFrames() noexcept override { return std::max(1, (ElapsedMs() + FInterval / 2) / FInterval); }
    int32_t ElapsedMs() noexcept override { return FFrameMs > 0 ? FFrameMs : FInterval; }
    int32_t Interval() noexcept override { return FInterval; }
    void SetInterval(int32_t ms) noexcept override { FInterval = std::max(ms, 1); }
    void Release() noexcept override {}
    void FormShown() noexcept override {}

    TAnimAddResult AddCallback(TAnimCallback callback) noexcept override {
        return RefuseCallbacks ? TAnimAddResult::Refused : FCallbacks.Add(callback);
    }
    bool RemoveCallback(TAnimCallback callback) noexcept override { return FCallbacks.Remove(callback); }
    bool RemoveCallbacksOf(const void* object) noexcept override { return FCallbacks.RemoveAllOf(object); }

    void AddTickMethod(TAnimCallback method) noexcept override {
        const std::lock_guard lock(FTickLock);
        FTickMethods.Add(method);
    }
    void RemoveTickMethodsOf(const void* object) noexcept override {
        const std::lock_guard lock(FTickLock);
        FTickMethods.RemoveAllOf(object);
    }

private:
    static constexpr UINT kFrameMessage = WM_APP;

    /// The timer's frames come as posted messages, which tell where the mouse was when they were sent.
    static void TakeFrameMessage() {
        PostThreadMessageW(GetCurrentThreadId(), kFrameMessage, 0, 0);
        MSG msg;
        PeekMessageW(&msg, HWND(-1), kFrameMessage, kFrameMessage, PM_REMOVE);
    }

    ISharedAnimTimer* FPrevious;
    int FInterval = kDefaultAnimInterval;
    int FFrameMs = 0;
    TAnimCallbackList FCallbacks;
    TAnimCallbackList FTickMethods;
    std::recursive_mutex FTickLock;
};
