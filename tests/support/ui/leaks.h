// Counts of what a library may leave behind.
#pragma once

#include <cstdint>
#include <vector>

#include "abi/win32.h"

/// Wine counts no handles for us, but it keeps them in tables whose low slots can be probed.
inline int CountGdiObjects() {
    constexpr std::uintptr_t kLastSlot = 0xFFFF;
    int count = 0;
    for (std::uintptr_t slot = 1; slot <= kLastSlot; ++slot) count += GetObjectType(HGDIOBJ(slot)) != 0;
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

/// Among the lowest thousand, which are the first to be given out.
inline int CountKernelHandles() {
    // A kernel handle is a multiple of four.
    constexpr std::uintptr_t kProbedSlots = 1000, kHandleStep = 4;
    int count = 0;
    DWORD flags = 0;
    for (std::uintptr_t slot = 1; slot <= kProbedSlots; ++slot) {
        count += GetHandleInformation(HANDLE(kHandleStep * slot), &flags) != 0;
    }
    return count;
}

/// Of thread-local storage.
inline int CountFreeThreadSlots() {
    std::vector<DWORD> slots;
    for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) slots.push_back(slot);
    for (const DWORD slot : slots) TlsFree(slot);
    return int(slots.size());
}
