// Counts of what a library may leave behind.
#pragma once

#include <cstdint>

#include "platform/ui/handles.h"

/// Wine counts no handles for us, but it keeps them in tables whose low slots can be probed.
inline int CountGdiObjects() {
    int count = 0;
    for (std::uintptr_t slot = 1; slot <= 0xFFFF; ++slot) count += GetObjectType(HGDIOBJ(slot)) != 0;
    return count;
}

/// The windows of this thread, the children of `host` and those that only take messages.
inline int CountWindows(HWND host) {
    int count = 0;
    for (const HWND parent : {HWND(nullptr), host, HWND_MESSAGE}) {
        for (HWND window = nullptr; (window = FindWindowExW(parent, window, nullptr, nullptr));) {
            count += GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
        }
    }
    return count;
}

/// The lowest free one, which moves up when any is left open.
inline HANDLE NextKernelHandle() { return TKernelHandle(CreateEventW(nullptr, FALSE, FALSE, nullptr)).get(); }
