#include "base/win_tools.h"

#include <algorithm>
#include <cstdlib>

#include "base/display_metrics.h"
#include "base/newer_windows.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"

namespace {

struct TButtonMessages {
    UINT Up, Down;
    WPARAM Keys;
};

constexpr TButtonMessages MessagesOf(TMouseButton button) {
    switch (button) {
        case mbLeft: return {WM_LBUTTONUP, WM_LBUTTONDOWN, MK_LBUTTON};
        case mbRight: return {WM_RBUTTONUP, WM_RBUTTONDOWN, MK_RBUTTON};
        case mbX1: return {WM_XBUTTONUP, WM_XBUTTONDOWN, XBUTTON1 << 16};
        case mbX2: return {WM_XBUTTONUP, WM_XBUTTONDOWN, XBUTTON2 << 16};
        default: return {WM_MBUTTONUP, WM_MBUTTONDOWN, MK_MBUTTON};
    }
}

/// Windows hands out a request to quit whatever the filter; it is put back.
bool TakeMessage(MSG& msg, HWND window, UINT first, UINT last, UINT kinds = 0) {
    if (!PeekMessageW(&msg, window, first, last, PM_REMOVE | kinds)) return false;
    if (msg.message == WM_QUIT) PostQuitMessage(static_cast<int>(msg.wParam));
    return msg.message != WM_QUIT;
}

bool HasSegoeUI() {
    static const bool isInstalled = std::ranges::count(Screen().Fonts(), L"Segoe UI") > 0;
    return isInstalled;
}

}  // namespace

bool KeyIsDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }

bool PassesDragThreshold(TPoint travel) { return std::max(std::abs(travel.X), std::abs(travel.Y)) >= TrueTwoPixels(); }

void TransferMouseButton(TControl* from, TControl* to, TMouseButton button, TShiftState shift, int x, int y) {
    const TButtonMessages messages = MessagesOf(button);
    const WPARAM keys = messages.Keys | (shift.Has(ssCtrl) ? MK_CONTROL : 0) | (shift.Has(ssShift) ? MK_SHIFT : 0);
    // The release may free either control.
    const TWatched<TControl> target(to);
    const TPoint screenPos = to ? from->ClientToScreen({x, y}) : TPoint{};
    from->Perform(messages.Up, keys, PointToLParam({x, y}));
    if (target) target->Perform(messages.Down, keys, PointToLParam(target->ScreenToClient(screenPos)));
}

void SendMouseMoveAtCursor(TControl* control) {
    if (POINT cursor; GetCursorPos(&cursor)) {
        control->Perform(WM_MOUSEMOVE, 0, PointToLParam(control->ScreenToClient(AsPoint(cursor))));
    }
}

bool ResetCursorPos() {
    const TNewerWindows& windows = NewerWindows();
    const auto getPosition = windows.GetPhysicalCursorPos ? windows.GetPhysicalCursorPos : GetCursorPos;
    const auto setPosition = windows.SetPhysicalCursorPos ? windows.SetPhysicalCursorPos : SetCursorPos;
    POINT cursor;
    return getPosition(&cursor) && setPosition(cursor.x, cursor.y);
}

void DropPendingMessage(UINT first, UINT last, HWND window) {
    MSG msg;
    TakeMessage(msg, window, first, last);
}

void DropPendingMouseMove(HWND window) { DropPendingMessage(WM_MOUSEMOVE, WM_MOUSEMOVE, window); }

void ProcessPaintMessages(int maxCount) {
    MSG msg{};
    while (TakeMessage(msg, nullptr, CM_RELEASE, CM_RELEASE)) DispatchMessageW(&msg);
    if (msg.message == WM_QUIT) return;
    for (int done = 0; done < maxCount && TakeMessage(msg, nullptr, 0, 0, PM_QS_PAINT); ++done) DispatchMessageW(&msg);
}

bool GetWindowAnimation() {
    ANIMATIONINFO info{sizeof info, 0};
    return SystemParametersInfoW(SPI_GETANIMATION, sizeof info, &info, 0) && info.iMinAnimate != 0;
}

void SetWindowAnimation(bool enabled) {
    ANIMATIONINFO info{sizeof info, enabled};
    SystemParametersInfoW(SPI_SETANIMATION, sizeof info, &info, 0);
}

void DisableRedraw(TWinControl* control) {
    if (control->Visible()) SendMessageW(control->Handle(), WM_SETREDRAW, FALSE, 0);
}

void EnableRedraw(TWinControl* control, UINT flags) {
    // A null window would stand for the whole desktop.
    const HWND window = control->Visible() ? control->Handle() : nullptr;
    if (!window) return;
    SendMessageW(window, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(window, nullptr, nullptr, flags);
}

TCustomForm* FindParentForm(TControl* control) {
    for (; control; control = control->Parent()) {
        if (auto* form = dynamic_cast<TCustomForm*>(control)) return form;
    }
    return nullptr;
}

void DebugMessage(const std::wstring& text, bool show) {
    if (show) Application().ShowMessageBox(text, L"Debug", MB_ICONINFORMATION);
}

std::wstring UIFontFile() { return HasSegoeUI() ? L"segoeui" : L"arial"; }

wchar_t PlaceholderChar() { return HasSegoeUI() ? L'\u22EF' : L'-'; }
