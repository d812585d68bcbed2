/// Timers that tick more steadily than the system's message timer. Another thread keeps the time and posts each tick,
/// so OnTimer runs in the message loop of the thread that uses the timer. Only that thread may touch it.
#pragma once

#include <atomic>
#include <memory>

#include "abi/anim_timer.h"
#include "base/quick_list.h"
#include "platform/core/component.h"
#include "platform/core/thread.h"
#include "platform/ui/utility_window.h"

/// A tick: WParam is the timer, LParam the number of ticks missed before this one.
inline constexpr UINT kTimerTickMessage = 0x8FFC;

class TQuickBaseTimer : public TComponent {
public:
    using TComponent::TComponent;

    /// May stop, restart or free the timer.
    TNotifyEvent OnTimer;

    /// Milliseconds.
    int Interval() const { return FInterval; }
    /// During OnTimer, how many ticks fell due while the one before was still waiting or being handled; otherwise 0.
    int MissedTicks() const { return FMissedTicks; }

    /// For the owner's use.
    bool Flag() const { return FFlag; }
    virtual void SetFlag(bool value) { FFlag = value; }

protected:
    /// These two run on the thread that keeps the time. QueueTick only counts the tick while one is pending.
    bool PostTick(int missed);
    void QueueTick();

    /// Raises OnTimer for a tick message; false for any other.
    bool HandleTick(TMessage& message);
    /// Only while no tick can be queued.
    void ForgetTicks();

    int FInterval = 100;
    std::atomic<HWND> FTickWindow = nullptr;

private:
    std::atomic<int> FMissedCount = 0;
    std::atomic<bool> FPending = false;
    int FMissedTicks = 0;
    unsigned FRun = 0;  // tells a tick being handled from those of a later start
    bool FFlag = false;
};

/// Ticks with another timer's beat, one pending tick at most, to a window of its owner's.
class TQuickTimerParasite : public TQuickBaseTimer {
public:
    using TQuickBaseTimer::TQuickBaseTimer;
    ~TQuickTimerParasite() override { Detach(); }

    HWND TickWindow() const { return FTickWindow; }
    void SetTickWindow(HWND window) { FTickWindow = window; }

    /// Follows the animation timer and takes its interval. Null attaches to nothing.
    void Attach(ISharedAnimTimer* timer);
    /// When this returns no more ticks are posted.
    void Detach();

    /// The owner's message loop offers it every message; true when that was its tick.
    bool HandleMessage(TMessage& message) { return HandleTick(message); }

private:
    friend class TQuickCustomTimer;

    ISharedAnimTimer* FHost = nullptr;
};

enum TQuickTimerMode {
    QT_Normal,
    QT_Video,  ///< Aims each tick at the display's refresh, and keeps one pending at most.
};

/// A timer of its own. It holds a system timer and a hidden window only while it runs.
class TQuickCustomTimer : public TQuickBaseTimer {
public:
    using TQuickBaseTimer::TQuickBaseTimer;
    ~TQuickCustomTimer() override;

    /// A new value restarts a running timer.
    void SetInterval(int interval);

    /// Stays false when the system has no timer to give. Disabling also takes back a tick that is waiting.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);

    /// The period in ms that the system's clock is asked to keep, within what it can; -1 asks for none.
    int Resolution() const { return FResolution; }
    int ActualResolution() const { return FActualResolution; }
    void SetResolution(int resolution);

    /// Keeps at most one tick in the queue and counts the rest as missed. This and the mode hold from the next start.
    bool NoOverflow() const { return FNoOverflow; }
    void SetNoOverflow(bool noOverflow) { FNoOverflow = noOverflow; }
    TQuickTimerMode Mode() const { return FMode; }
    void SetMode(TQuickTimerMode mode) { FMode = mode; }

    /// Parasites are borrowed. They tick with this timer while it keeps one tick pending at most.
    void AddParasite(TQuickTimerParasite* parasite);
    void RemoveParasite(TQuickTimerParasite* parasite);

protected:
    virtual bool Start();
    virtual void Stop();

private:
    WAITORTIMERCALLBACK ChooseTickRoutine() const;
    void QueueTickWithParasites();
    void AimAtRefresh();

    bool FEnabled = false;
    bool FNoOverflow = false;
    TQuickTimerMode FMode = QT_Normal;
    int FResolution = -1;
    int FActualResolution = -1;
    std::unique_ptr<TUtilityWindow> FWindow;

    TCriticalSection FLock;  // guards the two below against the timer thread
    HANDLE FTimerHandle = nullptr;
    TQuickList<TQuickTimerParasite> FParasites{false};
};

class TQuickTimer : public TQuickCustomTimer {
public:
    using TQuickCustomTimer::TQuickCustomTimer;
};
