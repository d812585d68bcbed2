#pragma once

#include <string>

#include "abi/win32.h"
#include "platform/ui/seam.h"

struct TMessageBoxRequest {
    std::wstring Text;
    std::wstring Caption;
    UINT Flags = MB_OK;
    HWND Owner = nullptr;
};

/// Shows a message box and answers the button that closed it (`IDOK`, `IDCANCEL`, ...).
extern TSeam<int(const TMessageBoxRequest&)> RunMessageBox;
