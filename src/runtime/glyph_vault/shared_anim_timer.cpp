/*
 * Drives animations from one clock thread. On each tick it runs the tick methods itself and posts
 * a frame message to a message-only window, whose procedure runs the callbacks on the UI thread.
 * FLock guards the tick methods, the window handle and the clock state, while callbacks and frame
 * times belong to the UI thread alone. The thread ends at the first tick that finds neither a
 * window nor tick methods.
 */
#include "runtime/glyph_vault/shared_anim_timer.h"

#include <timeapi.h>

#include <algorithm>
#include <utility>

#include "runtime/glyph_vault/this_module.h"

namespace {

using std::chrono::milliseconds;

constexpr wchar_t kWindowClass[] = L"GlyphVaultAnimTimer";
constexpr UINT kFrameMessage = WM_APP;
constexpr int kLongestInterval = 1000;  // ms
constexpr int kLongestFrame = 60'000;   // ms
constexpr UINT kSleepResolution = 1;    // ms

/// A client's exception ends that client and this frame, but must not reach Windows.
void RunGuarded(TAnimCallbackList& list) {
    try {
        list.RunAll();
    } catch (...) {
        OutputDebugStringW(L"GlyphVault: an animation callback raised an exception and was removed.");
    }
}

}  // namespace

ISharedAnimTimer* TSharedAnimTimer::Acquire() {
    ++FUsers;
    return this;
}

void TSharedAnimTimer::Release() noexcept {
    if (--FUsers > 0) return;
    FCallbacks.Clear();
    CloseWindowIfIdle();
    const std::lock_guard lock(FLock);
    FTickMethods.Clear();
}

int32_t TSharedAnimTimer::ElapsedMs() noexcept { return FFrameMs > 0 ? FFrameMs : Interval(); }

// Rounds to the nearest and gives at least 1: at an interval of 16, 39 ms are 2 frames and 40 ms
// are 3.
int32_t TSharedAnimTimer::ElapsedFrames() noexcept { return std::max(1, (ElapsedMs() + Interval() / 2) / Interval()); }

void TSharedAnimTimer::SetInterval(int32_t ms) noexcept { FInterval = std::clamp(ms, 1, kLongestInterval); }

void TSharedAnimTimer::FormShown() noexcept { FLastFrame = TClock::now(); }

TAnimAddResult TSharedAnimTimer::AddCallback(TAnimCallback callback) noexcept {
    TAnimAddResult result = TAnimAddResult::Refused;
    try {
        if (FWindow || OpenWindow()) result = FCallbacks.Add(callback);
    } catch (const std::bad_alloc&) {
    }
    // Closes the window again if it was opened but the callback was not added.
    CloseWindowIfIdle();
    return result;
}

bool TSharedAnimTimer::RemoveCallback(TAnimCallback callback) noexcept {
    const bool removed = FCallbacks.Remove(callback);
    CloseWindowIfIdle();
    return removed;
}

bool TSharedAnimTimer::RemoveCallbacksOf(const void* object) noexcept {
    const bool removed = FCallbacks.RemoveAllOf(object);
    CloseWindowIfIdle();
    return removed;
}

void TSharedAnimTimer::AddTickMethod(TAnimCallback method) noexcept {
    // Held over both steps, or a new clock could tick before the method is in the list, and end.
    const std::lock_guard lock(FLock);
    try {
        if (StartClock()) FTickMethods.Add(method);
    } catch (const std::bad_alloc&) {
    }
}

void TSharedAnimTimer::RemoveTickMethodsOf(const void* object) noexcept {
    const std::lock_guard lock(FLock);
    FTickMethods.RemoveAllOf(object);
}

LRESULT CALLBACK TSharedAnimTimer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    auto* timer = reinterpret_cast<TSharedAnimTimer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message != kFrameMessage || !timer) return DefWindowProcW(window, message, wParam, lParam);
    timer->RunFrame();
    return 0;
}

bool TSharedAnimTimer::OpenWindow() {
    const WNDCLASSW windowClass{.lpfnWndProc = WindowProc, .hInstance = ThisModule(), .lpszClassName = kWindowClass};
    RegisterClassW(&windowClass);
    const HWND window =
        CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ThisModule(), nullptr);
    if (!window) return false;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    FLastFrame = TClock::now();
    // A message to an earlier window is lost with it, and a flag left set would stop all posting.
    FFramePosted = false;
    FSkipNextFrame = false;

    const std::lock_guard lock(FLock);
    FWindow = window;
    return StartClock();
}

void TSharedAnimTimer::CloseWindowIfIdle() {
    if (!FWindow || !FCallbacks.IsEmpty() || FFrameMs > 0) return;
    std::unique_lock lock(FLock);
    // Once the handle is taken out under the lock, the clock thread cannot post to a window that
    // is being destroyed.
    const HWND window = std::exchange(FWindow, nullptr);
    lock.unlock();
    DestroyWindow(window);
    UnregisterClassW(kWindowClass, ThisModule());
}

void TSharedAnimTimer::RunFrame() {
    // Cleared first, so that frames go on while a callback runs a message loop of its own.
    FFramePosted = false;
    if (std::exchange(FSkipNextFrame, false)) return;

    const auto elapsed = std::chrono::floor<milliseconds>(TClock::now() - FLastFrame);
    // Adds whole milliseconds only, so the rest counts in the next frame: two frames of 16.7 ms
    // give 16 and 17.
    FLastFrame += elapsed;
    // At least 1, since 0 means that no frame is running. The outer value is kept for frames that
    // nest in a callback's message loop.
    const int outerFrameMs = std::exchange(FFrameMs, std::clamp<int64_t>(elapsed.count(), 1, kLongestFrame));
    RunGuarded(FCallbacks);
    FFrameMs = outerFrameMs;

    // Posted messages go before input and painting, which slow frames back to back would shut out.
    FSkipNextFrame = FFramePosted;
    CloseWindowIfIdle();
}

bool TSharedAnimTimer::StartClock() {
    if (FClockRunning) return true;
    // The thread's own reference to the module, taken before it starts. FreeLibraryAndExitThread
    // gives it back, as the thread could not return into unloaded code.
    const HMODULE module = ThisModule(0);
    const HANDLE thread = CreateThread(nullptr, 0, ClockThread, this, 0, nullptr);
    if (thread) {
        CloseHandle(thread);
    } else {
        FreeLibrary(module);
    }
    FClockRunning = thread != nullptr;
    return FClockRunning;
}

DWORD WINAPI TSharedAnimTimer::ClockThread(void* timer) noexcept {
    timeBeginPeriod(kSleepResolution);
    static_cast<TSharedAnimTimer*>(timer)->RunClock();
    timeEndPeriod(kSleepResolution);
    FreeLibraryAndExitThread(ThisModule(), 0);
}

void TSharedAnimTimer::RunClock() {
    TClock::time_point due = TClock::now();
    do {
        const TClock::time_point now = TClock::now();
        const milliseconds interval(Interval());
        // Counting from the last due time keeps the rate: with 16 ms, due at 100 and awake at 103,
        // the next is 116. Awake at 130, it is 146, and the missed ticks are dropped.
        due = due + interval > now ? due + interval : now + interval;
        Sleep(static_cast<DWORD>(std::chrono::ceil<milliseconds>(due - now).count()));
    } while (Tick());
}

/// False when no client is left.
bool TSharedAnimTimer::Tick() {
    const std::lock_guard lock(FLock);
    // Posts only if no frame is waiting. A failed post clears the flag, so that the next tick
    // tries again.
    if (FWindow && !FFramePosted.exchange(true) && !PostMessageW(FWindow, kFrameMessage, 0, 0)) FFramePosted = false;
    RunGuarded(FTickMethods);
    // Set under the lock that StartClock's callers hold, so a new client is either seen here or
    // starts a new thread.
    FClockRunning = FWindow || !FTickMethods.IsEmpty();
    return FClockRunning;
}
