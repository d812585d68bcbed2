#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "abi/win32.h"
#include "platform/core/component.h"

class TControl;

/// What the windows of one library share: hints, the fate of exceptions, and a message loop for modal moments. The
/// program's own loop is the host's. UI thread only.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    /// An exception reached a window procedure. Without a handler its message is shown in a box.
    TMethod<void(TObject* sender, const std::exception& error)> OnException;
    /// `Hint` changed.
    TNotifyEvent OnHint;
    /// One of our loops has run dry. Clearing `done` keeps it from sleeping.
    TMethod<void(TObject* sender, bool& done)> OnIdle;
    /// Sees what one of our loops takes from the queue, before its window does.
    TMethod<void(MSG& msg, bool& handled)> OnMessage;
    TMethod<void(int context)> OnHelp;
    TMethod<HWND()> OnGetMainFormHandle;

    /// Whether `Idle` looks for the hint under the mouse.
    bool TrackHintsOnIdle = true;
    /// Whether it is the main form, not `Handle`, that stands for the program on the task bar.
    bool MainFormOnTaskBar = false;

    /// The program's own top-level window, borrowed; null until it is told.
    HWND Handle() const { return FHandle; }
    void SetHandle(HWND window) { FHandle = window; }
    HWND MainFormHandle() const { return OnGetMainFormHandle ? OnGetMainFormHandle() : nullptr; }
    /// The window that forms stay above; null when there is none.
    HWND OwnerWindow() const;
    void Minimize();

    /// Reports the exception that is being caught. Call it from a catch block.
    void HandleException(TObject* sender) noexcept;
    /// Answers the button that closed it.
    int ShowMessageBox(const std::wstring& text, const std::wstring& caption, UINT flags = MB_OK);
    void HelpContext(int context) { OnHelp.Fire(context); }

    /// The control that `Hint` is about.
    TControl* MouseControl() const;
    void SetMouseControl(TControl* control);
    const std::wstring& Hint() const { return FHint; }
    void SetHint(const std::wstring& hint);
    /// Shows `hint` at once. `SetHint` leaves it standing for as long as `control` is the `MouseControl`.
    void DirectHint(TControl* control, const std::wstring& hint);
    /// Takes down the hint that is shown, also one that `DirectHint` put up. The next look under the mouse can put one
    /// up again.
    void CancelHint();
    /// Takes `MouseControl` and `Hint` from what is under the mouse, unless it is captured. False when it did not look.
    bool TrackHint();
    /// `TrackHint`, when the mouse or what lies under it may have moved since it last looked; for a tick that runs at
    /// every frame, where asking Windows for the cursor and the window beneath it would cost more than the frame's
    /// painting. Call it while a posted message is being handled: that carries where the mouse was.
    void TrackHintIfMoved();

    /// Handles what waits in the queue.
    void ProcessMessages();
    /// Handles one message, or idles. False when the program is asked to quit; the request stays in the queue.
    bool HandleMessage();
    /// Raises `OnIdle` and sleeps until a message comes.
    void Idle(TObject* sender);

    /// How many forms are running modally.
    int ModalLevel() const { return FModalLevel; }

    /// Frees the components that were left in its care, and so their windows.
    void DestroyComponents();

private:
    friend class TModalScope;

    enum class TPumped { Nothing, Message, Quit };
    TPumped ProcessMessage();
    void ReportException(TObject* sender, const std::exception& error);

    /// What `TrackHint` saw when it last looked.
    struct THintLook {
        bool IsDue = true;
        DWORD MessagePos = 0;
        uint64_t TargetChanges = 0;
        TWatched<TControl> Control;
        TPoint ControlOrigin;
    };

    HWND FHandle = nullptr;
    int FModalLevel = 0;
    bool FIsShowingException = false;
    TWatched<TControl> FMouseControl;
    std::wstring FHint;
    TWatched<TControl> FDirectHintControl;
    THintLook FHintLook;
};

TApplication& Application();

/// The hint of `control` or of the nearest parent that has one. Empty when that one's `OnHint` was raised instead.
std::wstring GetHint(TControl* control);
/// The parts of "short|long"; a hint without a bar is both.
std::wstring GetShortHint(std::wstring_view hint);
std::wstring GetLongHint(std::wstring_view hint);
