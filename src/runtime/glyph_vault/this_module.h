#pragma once

#include "abi/win32.h"

/// The module that holds this code. Pass 0 for `flags` to take a reference that keeps it loaded.
inline HMODULE ThisModule(DWORD flags = GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT) {
    static constexpr wchar_t kLandmark = 0;
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | flags, &kLandmark, &module);
    return module;
}
