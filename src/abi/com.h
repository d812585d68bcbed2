// What it takes to use Windows' COM objects.
#pragma once

#include "abi/win32.h"

// These need Windows' main header before them.
#include <objbase.h>
#include <wrl/client.h>

using Microsoft::WRL::ComPtr;

/// Keeps COM open on this thread. One that is already in the other kind of apartment stays in it.
class TComScope {
public:
    TComScope() : FEntered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    TComScope(const TComScope&) = delete;
    TComScope& operator=(const TComScope&) = delete;
    ~TComScope() {
        if (FEntered) CoUninitialize();
    }

private:
    bool FEntered;
};
