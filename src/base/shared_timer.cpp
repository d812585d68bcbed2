/*
 * Keeps one timer, made on first start, whose OnTimer serves both as the callback and as the
 * record of who started it last. A new start displaces the previous caller without telling it, and
 * that caller's later stop fails the comparison and leaves the new one running.
 */
#include "base/shared_timer.h"

#include <utility>

#include "base/quick_timer.h"

namespace {

TQuickTimer* sharedTimer = nullptr;

// `isCaller` can only be true when the timer exists, since both callers test the pointer first.
bool StopIf(bool isCaller) {
    if (isCaller) sharedTimer->SetEnabled(false);
    return isCaller;
}

}  // namespace

void StartSharedTimer(int interval, TNotifyEvent method) {
    if (!sharedTimer) {
        sharedTimer = Create<TQuickTimer>(nullptr);
        sharedTimer->SetNoOverflow(true);
    }
    sharedTimer->SetInterval(interval);
    sharedTimer->OnTimer = method;
    sharedTimer->SetEnabled(true);
}

bool StopSharedTimer(TNotifyEvent method) { return StopIf(sharedTimer && sharedTimer->OnTimer == method); }

bool StopSharedTimerOf(const void* object) { return StopIf(sharedTimer && sharedTimer->OnTimer.Data == object); }

void FreeSharedTimer() { Free(std::exchange(sharedTimer, nullptr)); }

TQuickTimer* SharedTimer() { return sharedTimer; }
