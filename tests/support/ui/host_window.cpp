/*
 * Puts up a popup window, waits until it is the active one, and from then on keeps each key and
 * mouse message that its window procedure gets. Tests read the record back filtered by message
 * number.
 */
#include "support/ui/host_window.h"

#include <gtest/gtest.h>

#include "platform/ui/window_class.h"
#include "support/ui/pump.h"

THostWindow::THostWindow(const TRect& bounds) {
    NeedWindowClass(L"THostWindow", WindowProcedure);
    FHandle = CreateWindowExW(0, L"THostWindow", L"Host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, bounds.Left,
                              bounds.Top, bounds.Width(), bounds.Height(), nullptr, nullptr, ThisModule(), nullptr);
    // Messages that arrive during CreateWindowExW find no pointer here yet, so the procedure must
    // cope with null and just passes them on.
    SetWindowLongPtrW(FHandle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetForegroundWindow(FHandle);
    EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == FHandle; }));
}

std::vector<TMessage> THostWindow::Received(UINT msg) const {
    std::vector<TMessage> messages = FReceived;
    std::erase_if(messages, [&](const TMessage& message) { return message.Msg != msg; });
    return messages;
}

LRESULT CALLBACK THostWindow::WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<THostWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && (IsKeyMessage(msg) || IsMouseMessage(msg))) self->FReceived.push_back({msg, wParam, lParam});
    return DefWindowProcW(window, msg, wParam, lParam);
}
