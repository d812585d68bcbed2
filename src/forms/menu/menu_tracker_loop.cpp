// The message loop of an open menu, and the hooks that close it when the user turns elsewhere.
#include "forms/menu/menu_tracker.h"
#include "forms/menu/menu_window.h"
#include "platform/ui/application.h"

namespace {

/// Windows posts this for F1.
constexpr UINT WM_KEYF1 = 0x4D;

constexpr bool IsNonClientPress(WPARAM msg) {
    return msg == WM_NCLBUTTONDOWN || msg == WM_NCRBUTTONDOWN || msg == WM_NCMBUTTONDOWN;
}

void CloseFromHook() noexcept {
    try {
        CloseActivePopup();
    } catch (...) {
        Application().HandleException(ActivePopup());
    }
}

LRESULT CALLBACK CallWindowHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && reinterpret_cast<const CWPSTRUCT*>(lParam)->message == WM_ACTIVATEAPP) CloseFromHook();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK MouseHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0 && IsNonClientPress(wParam)) CloseFromHook();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

THookHandle HookThisThread(int kind, HOOKPROC hook) {
    return THookHandle(SetWindowsHookExW(kind, hook, nullptr, GetCurrentThreadId()));
}

class THiddenCaret : TScoped {
public:
    THiddenCaret() { HideCaret(nullptr); }
    ~THiddenCaret() { ShowCaret(nullptr); }
};

}  // namespace

void TMenuTracker::RunLoop() {
    FCallWindowHook = HookThisThread(WH_CALLWNDPROC, CallWindowHook);
    FMouseHook = HookThisThread(WH_MOUSE, MouseHook);
    const THiddenCaret hiddenCaret;
    for (FRunning = true; FRunning; CloseOrphanedLevels()) {
        MSG msg;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            Handle(msg);
        } else if (FRunning) {
            Application().Idle(FMenu);
        }
    }
}

void TMenuTracker::Handle(MSG& msg) {
    if (msg.message == WM_QUIT) {
        // It is meant for the host's loop.
        PostQuitMessage(int(msg.wParam));
        return CloseMenuWindow(nullptr);
    }
    bool handled = false;
    Application().OnMessage.Fire(msg, handled);
    if (handled) return;

    // A hook may have closed the menu while this message was being fetched.
    if (FRunning) {
        if (msg.message == WM_KEYF1) return ShowHelp();
        if (IsKeyMessage(msg.message)) return HandleKeyMessage(msg);
        if (IsMouseMessage(msg.message)) return HandleMouseMessage(msg);
        if (msg.message == WM_CLOSE || IsNonClientPress(msg.message)) CloseMenuWindow(nullptr);
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

/// A menu that editors share outlives the control that it was opened for, and a handler may free any item.
void TMenuTracker::CloseOrphanedLevels() {
    if (FMenu && FHadPopupComponent && !FMenu->PopupComponent()) return CloseMenuWindow(nullptr);
    for (TWindow* window : FWindows) {
        if (!window->Item()) return CloseMenuWindow(window);
    }
}

void TMenuTracker::ShowHelp() const {
    if (!FMenu || KeyboardShiftState().HasAny(ssShift | ssCtrl | ssAlt)) return;
    const TMenuItem* item = Deepest()->HotItem() ? Deepest()->HotItem() : Deepest()->Item();
    while (item && item->HelpContext() == 0) item = item->Parent();
    const int context = item ? item->HelpContext() : FMenu->HelpContext();
    if (context != 0) Application().HelpContext(context);
}
