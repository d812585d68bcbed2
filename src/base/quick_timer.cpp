#include "base/quick_timer.h"

#include <mmsystem.h>

#include <algorithm>
#include <mutex>
#include <utility>

#include "base/frame_interval.h"
#include "base/perf_clock.h"
#include "platform/core/on_leave.h"

namespace {

constexpr wchar_t kWindowClass[] = L"TTimerWindow";

}  // namespace

bool TQuickBaseTimer::PostTick(int missed) {
    const HWND window = FTickWindow;
    return window && PostMessageW(window, kTimerTickMessage, reinterpret_cast<WPARAM>(this), missed);
}

void TQuickBaseTimer::QueueTick() {
    if (FPending.exchange(true)) {
        ++FMissedCount;
    } else if (!PostTick(FMissedCount.exchange(0))) {
        FPending = false;
    }
}

bool TQuickBaseTimer::HandleTick(TMessage& message) {
    if (message.Msg != kTimerTickMessage || message.WParam != reinterpret_cast<WPARAM>(this)) return false;
    const TWatched<TQuickBaseTimer> self(this);
    const TOnLeave finish([&self, run = FRun] {
        if (!self) return;
        self->FMissedTicks = 0;
        if (self->FRun == run) self->FPending = false;
    });
    FMissedTicks = static_cast<int>(message.LParam);
    OnTimer.Fire(this);
    return true;
}

void TQuickBaseTimer::ForgetTicks() {
    ++FRun;
    FPending = false;
    FMissedCount = 0;
}

void TQuickTimerParasite::Attach(ISharedAnimTimer* timer) {
    Detach();
    FHost = timer;
    if (!timer) return;
    FInterval = timer->Interval();
    timer->AddTickMethod(Bind<&TQuickTimerParasite::QueueTick>(this));
}

void TQuickTimerParasite::Detach() {
    if (!FHost) return;
    std::exchange(FHost, nullptr)->RemoveTickMethodsOf(this);
    ForgetTicks();
}

TQuickCustomTimer::~TQuickCustomTimer() {
    TQuickCustomTimer::Stop();
    SetResolution(-1);
}

void TQuickCustomTimer::SetInterval(int interval) {
    if (interval == FInterval) return;
    Stop();
    FInterval = interval;
    if (FEnabled) Start();
}

void TQuickCustomTimer::SetEnabled(bool enabled) {
    if (enabled == FEnabled) return;
    if (!enabled) Stop();
    FEnabled = enabled && Start();
}

void TQuickCustomTimer::SetResolution(int resolution) {
    if (resolution == FResolution) return;
    if (FActualResolution >= 0) timeEndPeriod(FActualResolution);
    FActualResolution = FResolution = resolution;
    if (resolution < 0) return;
    if (TIMECAPS device; timeGetDevCaps(&device, sizeof device) == TIMERR_NOERROR) {
        FActualResolution = static_cast<int>(std::clamp<UINT>(resolution, device.wPeriodMin, device.wPeriodMax));
    }
    timeBeginPeriod(FActualResolution);
}

void TQuickCustomTimer::AddParasite(TQuickTimerParasite* parasite) {
    const std::scoped_lock lock(FLock);
    FParasites.Add(parasite);
}

void TQuickCustomTimer::RemoveParasite(TQuickTimerParasite* parasite) {
    const std::scoped_lock lock(FLock);
    if (const int index = FParasites.IndexOf(parasite); index >= 0) FParasites.Delete(index);
}

bool TQuickCustomTimer::Start() {
    if (IsDesigning()) return true;
    Stop();
    FWindow = std::make_unique<TUtilityWindow>(Bind<&TQuickCustomTimer::HandleTick>(this), kWindowClass);
    FTickWindow = FWindow->Handle();

    const std::scoped_lock lock(FLock);
    if (!CreateTimerQueueTimer(&FTimerHandle, nullptr, ChooseTickRoutine(), this, FInterval, FInterval,
                               WT_EXECUTEINTIMERTHREAD)) {
        FTimerHandle = nullptr;
        FWindow.reset();
    }
    return FTimerHandle != nullptr;
}

void TQuickCustomTimer::Stop() {
    const HANDLE timer = [this] {
        const std::scoped_lock lock(FLock);
        return std::exchange(FTimerHandle, nullptr);
    }();
    if (!timer) return;
    DeleteTimerQueueTimer(nullptr, timer, INVALID_HANDLE_VALUE);  // Waits for a tick routine that is running.
    FWindow.reset();                                              // Its waiting ticks go with it.
    ForgetTicks();
}

WAITORTIMERCALLBACK TQuickCustomTimer::ChooseTickRoutine() const {
    if (FMode == QT_Video && PerfFrequency() > 0 && GetAnimFrameInterval(0) > 0) {
        return [](void* timer, BOOLEAN) {
            static_cast<TQuickCustomTimer*>(timer)->QueueTickWithParasites();
            static_cast<TQuickCustomTimer*>(timer)->AimAtRefresh();
        };
    }
    if (FNoOverflow)
        return [](void* timer, BOOLEAN) { static_cast<TQuickCustomTimer*>(timer)->QueueTickWithParasites(); };
    return [](void* timer, BOOLEAN) { static_cast<TQuickCustomTimer*>(timer)->PostTick(0); };
}

void TQuickCustomTimer::QueueTickWithParasites() {
    QueueTick();
    const std::scoped_lock lock(FLock);
    for (int index = FParasites.Count() - 1; index >= 0; --index) FParasites[index]->QueueTick();
}

void TQuickCustomTimer::AimAtRefresh() {
    const int delay = DelayToRefresh(FInterval);
    const std::scoped_lock lock(FLock);
    if (FTimerHandle) ChangeTimerQueueTimer(nullptr, FTimerHandle, delay, delay);
}
