#include "platform/ui/utility_window.h"

#include "platform/core/exception.h"
#include "platform/ui/application.h"
#include "platform/ui/window_class.h"

TUtilityWindow::TUtilityWindow(THandler handler, const wchar_t* className) : FHandler(handler) {
    NeedWindowClass(className, WindowProcedure);
    FHandle = CreateWindowExW(0, className, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ThisModule(), nullptr);
    if (!FHandle) throw Exception("Cannot create a utility window");
    SetWindowLongPtrW(FHandle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TUtilityWindow::~TUtilityWindow() {
    SetWindowLongPtrW(FHandle, GWLP_USERDATA, 0);
    DestroyWindow(FHandle);
}

LRESULT CALLBACK TUtilityWindow::WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    const auto* self = reinterpret_cast<TUtilityWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    TMessage message{msg, wParam, lParam};
    try {
        if (self && self->FHandler && THandler(self->FHandler)(message)) return message.Result;
    } catch (...) {
        Application().HandleException(nullptr);
        return 0;
    }
    return DefWindowProcW(window, msg, wParam, lParam);
}
