/*
 * Holds the state that the windows share and runs a message loop of its own. `HandleMessage` takes
 * one message through `ProcessMessage`, or calls `Idle` when the queue is empty, which looks for a
 * hint and then sleeps. Hints flow from the control under the mouse through `GetHint` into
 * `SetHint`, which gives way to a direct hint while the mouse stays on its control. Exceptions
 * caught in a loop or window procedure go through `HandleException` to the handler or a message
 * box.
 */
#include "platform/ui/application.h"

#include <utility>

#include "platform/core/exception.h"
#include "platform/core/text.h"
#include "platform/ui/message_box.h"
#include "platform/ui/win_control.h"

TApplication& Application() {
    static TApplication application;
    return application;
}

TApplication::TApplication() : TComponent(nullptr) {}
TApplication::~TApplication() = default;

void TApplication::DestroyComponents() {
    // The list is read afresh in each round, since freeing one component may take others with it.
    while (!Components().empty()) {
        TComponent* last = Components().back();
        RemoveComponent(last);
        Free(last);
    }
}

HWND TApplication::OwnerWindow() const {
    const HWND mainForm = MainFormOnTaskBar ? MainFormHandle() : nullptr;
    // `IsWindow` turns away null as well as the handle of a window that has since been destroyed.
    if (IsWindow(mainForm)) return mainForm;
    return IsWindow(FHandle) ? FHandle : nullptr;
}

void TApplication::Minimize() {
    if (const HWND window = OwnerWindow()) PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

// Errors

void TApplication::HandleException(TObject* sender) noexcept {
    try {
        try {
            // Throws the current exception again so that the clauses below can sort it by type.
            // With no exception being handled, this would end the program.
            throw;
        } catch (const std::exception& error) {
            ReportException(sender, error);
        } catch (...) {
            ReportException(sender, Exception("Unknown error"));
        }
    } catch (...) {
        OutputDebugStringW(L"An exception could not be reported.");
    }
}

void TApplication::ReportException(TObject* sender, const std::exception& error) {
    if (OnException) return OnException(sender, error);
    // The box pumps messages, and what failed once may fail again behind it.
    if (std::exchange(FIsShowingException, true)) return;
    ShowMessageBox(ToWide(error.what()), L"Error", MB_OK | MB_ICONERROR);
    FIsShowingException = false;
}

int TApplication::ShowMessageBox(const std::wstring& text, const std::wstring& caption, UINT flags) {
    // A control that still held the mouse would keep the box from getting its clicks.
    ReleaseCapture();
    const HWND owner = GetActiveWindow() ? GetActiveWindow() : OwnerWindow();
    return RunMessageBox({text, caption, flags, owner});
}

// Hints

std::wstring GetHint(TControl* control) {
    while (control && control->Hint().empty()) control = control->Parent();
    if (!control) return {};
    // While the mouse is captured, `OnHint` is not raised and the control's own text is used.
    if (!control->OnHint || GetCapture()) return control->Hint();
    control->OnHint(control);
    return {};
}

// Without a bar `find` gives npos, and `substr` then keeps the whole hint.
std::wstring GetShortHint(std::wstring_view hint) { return std::wstring(hint.substr(0, hint.find(L'|'))); }

std::wstring GetLongHint(std::wstring_view hint) {
    const auto bar = hint.find(L'|');
    return std::wstring(bar == hint.npos ? hint : hint.substr(bar + 1));
}

TControl* TApplication::MouseControl() const { return FMouseControl; }

void TApplication::SetMouseControl(TControl* control) { FMouseControl = control; }

void TApplication::SetHint(const std::wstring& hint) {
    // The direct hint stands until `MouseControl` becomes another control; the next call then
    // drops it and goes on as usual.
    if (FDirectHintControl && FDirectHintControl == MouseControl()) return;
    FDirectHintControl = nullptr;
    if (hint == FHint) return;
    FHint = hint;
    OnHint.Fire(this);
}

void TApplication::DirectHint(TControl* control, const std::wstring& hint) {
    // Has to be worked out before the fields below are overwritten.
    const bool isShown = FDirectHintControl == control && hint == FHint;
    FMouseControl = control;
    FDirectHintControl = control;
    FHint = hint;
    if (!isShown) OnHint.Fire(this);
}

void TApplication::CancelHint() {
    FDirectHintControl = nullptr;
    if (FHint.empty()) return;
    FHint.clear();
    OnHint.Fire(this);
}

bool TApplication::TrackHint() {
    POINT mouse;
    // False means that nothing was looked at; `TrackHintIfMoved` then keeps `IsDue` set and tries
    // again at its next call.
    if (GetCaptureControl() || !GetCursorPos(&mouse)) return false;
    TControl* control = FindDragTarget(AsPoint(mouse), true);
    FHintLook.Control = control;
    if (!control) return true;
    FHintLook.ControlOrigin = control->ClientOrigin();
    SetMouseControl(control);
    SetHint(GetHint(control));
    return true;
}

void TApplication::TrackHintIfMoved() {
    const DWORD messagePos = GetMessagePos();
    const TControl* seen = FHintLook.Control;
    // A window that moves beneath a still mouse tells none of its children.
    const bool hasMoved = FHintLook.IsDue || messagePos != FHintLook.MessagePos ||
                          HintTargetChanges() != FHintLook.TargetChanges ||
                          (seen && seen->ClientOrigin() != FHintLook.ControlOrigin);
    if (!hasMoved) return;
    FHintLook.IsDue = !TrackHint();
    FHintLook.MessagePos = messagePos;
    // What showing the hint changes is no reason to look again.
    FHintLook.TargetChanges = HintTargetChanges();
}

// Messages

TApplication::TPumped TApplication::ProcessMessage() {
    MSG msg;
    // An empty queue returns at once; sleeping is left to `Idle`.
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return TPumped::Nothing;
    if (msg.message == WM_QUIT) {
        // It is meant for the host's loop.
        PostQuitMessage(int(msg.wParam));
        return TPumped::Quit;
    }
    bool handled = false;
    OnMessage.Fire(msg, handled);
    if (!handled) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return TPumped::Message;
}

// Stops at a quit request too. `ProcessMessage` has posted it again, so going on would find it
// without end.
void TApplication::ProcessMessages() {
    while (ProcessMessage() == TPumped::Message) continue;
}

bool TApplication::HandleMessage() {
    const TPumped pumped = ProcessMessage();
    if (pumped == TPumped::Nothing) Idle(this);
    return pumped != TPumped::Quit;
}

void TApplication::Idle(TObject* sender) {
    // Stays true unless a handler clears it, so without an `OnIdle` handler the loop sleeps.
    bool done = true;
    try {
        if (TrackHintsOnIdle) TrackHint();
        OnIdle.Fire(sender, done);
    } catch (...) {
        // An exception from a hint or idle handler is reported here and does not break the loop
        // that called.
        HandleException(sender);
    }
    // `MWMO_INPUTAVAILABLE` makes the wait return for input that was already seen but is still
    // queued; without it the thread could sleep on waiting messages.
    if (done) MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}
