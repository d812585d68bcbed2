// The frames of a layered window, and the thread that may run them.
#include "base/animation/anim_client.h"
#include "base/fpu.h"
#include "base/quick_timer.h"
#include "forms/overlay/layered_control.h"
#include "platform/ui/clock.h"

/// Runs for as long as it lives. What it needs of the UI thread's state, it is given when it is made.
class TLayeredControlThread final : public TThread {
public:
    TLayeredControlThread(TThreadedLayeredControl& control, HWND owner, ISharedAnimTimer* timer)
        : FControl(control), FOwner(owner), FTimer(timer) {
        Start();
        SetThreadPriority(Handle(), THREAD_PRIORITY_BELOW_NORMAL);
    }

    ~TLayeredControlThread() override {
        Terminate();
        PostThreadMessageW(ThreadID(), WM_QUIT, 0, 0);
        WaitFor();
    }

private:
    void Execute() override {
        ResetFpu();
        ApplyMxcsr();
        // From here on it has a queue, so a request to end either reaches that or is seen in `Terminated`.
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
        if (Terminated()) return;

        FControl.OpenLayerWindow(FOwner);
        if (FControl.Window()) RunFrames();
        FControl.DestroyLayerWindow();
    }

    void RunFrames() {
        const auto beat = CreateOwned<TQuickTimerParasite>();
        beat->OnTimer = Bind<&TLayeredControlThread::Tick>(this);
        beat->SetTickWindow(FControl.Window());
        beat->Attach(FTimer);

        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0 && !Terminated()) {
            TMessage tick{message.message, message.wParam, message.lParam};
            if (beat->HandleMessage(tick)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    void Tick(TObject*) { FControl.Tick(); }

    TThreadedLayeredControl& FControl;
    const HWND FOwner;
    ISharedAnimTimer* const FTimer;
};

TThreadedLayeredControl::TThreadedLayeredControl(TComponent* owner) : TLightweightLayeredControl(owner) {}

TThreadedLayeredControl::~TThreadedLayeredControl() = default;

// The frames must end while the descendant that paints them is whole.
void TThreadedLayeredControl::BeforeDestruction() {
    FThread.reset();
    RemoveAnimCallbacksOf(this);
    TLightweightLayeredControl::BeforeDestruction();
}

void TThreadedLayeredControl::CreateLayerWindow() {
    if (FThread || Window()) return;
    if (FThreaded) {
        FReleaseWindow = std::make_unique<TUtilityWindow>(Bind<&TThreadedLayeredControl::HandleRelease>(this));
        FThread = std::make_unique<TLayeredControlThread>(*this, OwnerWindow(), AcquireAnimTimer());
    } else {
        TLightweightLayeredControl::CreateLayerWindow();
        if (Window()) AddAnimCallback(Bind<&TThreadedLayeredControl::Tick>(this), true);
    }
}

void TThreadedLayeredControl::Release() { ReleaseThrough(FReleaseWindow ? FReleaseWindow->Handle() : Window()); }

void TThreadedLayeredControl::ShowLayer() {
    RestartClock();
    TLightweightLayeredControl::ShowLayer();
}

void TThreadedLayeredControl::RestartClock() {
    FStartTime = MillisecondClock();
    FElapsed = 0;
}

void TThreadedLayeredControl::Tick() {
    const int elapsed = int(MillisecondClock() - FStartTime);
    FFrameTime = elapsed - FElapsed;
    FElapsed = elapsed;
    PaintFrame();
}
