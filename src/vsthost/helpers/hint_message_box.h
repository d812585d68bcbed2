#pragma once

#include <string_view>

#include "platform/ui/application.h"

/// Shows "caption|text" in a message box, and answers the button that closed it.
inline int HintMessageBox(std::wstring_view hint, UINT flags) {
    return Application().ShowMessageBox(GetLongHint(hint), GetShortHint(hint), flags);
}
