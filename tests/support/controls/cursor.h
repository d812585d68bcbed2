// The mouse cursor as Windows has it now.
#pragma once

#include "abi/win32.h"

inline TPoint CursorPosition() {
    POINT position{};
    GetCursorPos(&position);
    return AsPoint(position);
}

inline bool CursorShows() {
    ShowCursor(TRUE);
    return ShowCursor(FALSE) >= 0;
}
