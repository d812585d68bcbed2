#pragma once

#include "abi/method.h"
#include "platform/ui/handles.h"
#include "platform/ui/messages.h"

/// An invisible window that only receives messages. It belongs to the thread that makes it, and ends there.
class TUtilityWindow : TScoped {
public:
    /// Answers whether it dealt with the message; the rest go to Windows. It may destroy the window. What it raises
    /// goes to the application object.
    using THandler = TMethod<bool(TMessage&)>;

    /// Raises when Windows has no window to give.
    explicit TUtilityWindow(THandler handler = {}, const wchar_t* className = L"TUtilityWindow");
    ~TUtilityWindow();

    HWND Handle() const { return FHandle; }

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

    THandler FHandler;
    HWND FHandle = nullptr;
};
