#pragma once

#include <vector>

#include "platform/ui/handles.h"
#include "platform/ui/messages.h"

/// A visible, active, borderless top-level window that is none of our controls, like the one a host gives an editor.
class THostWindow : TScoped {
public:
    explicit THostWindow(const TRect& bounds = {100, 100, 900, 700});
    ~THostWindow() { DestroyWindow(FHandle); }

    HWND Handle() const { return FHandle; }
    /// The key and mouse messages of one kind that reached it, oldest first.
    std::vector<TMessage> Received(UINT msg) const;

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

    HWND FHandle = nullptr;
    std::vector<TMessage> FReceived;
};
