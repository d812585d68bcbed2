// Scrolling the content of a window that a paint root draws. UI thread only.
#pragma once

#include <cstdint>

#include "platform/ui/win_control.h"

enum TScrollAreaFlag : std::uint8_t {
    saCarryUpdate = 0x1,  ///< what waits to be painted moves along
    saRepaint = 0x2,      ///< no pixels move: the area is painted anew
    saNoClip = 0x4,       ///< also where the window is covered
};
FLAG_SET(TScrollAreaFlags, TScrollAreaFlag);

/// Moves the pixels in `rect`, which is in the window's coordinates, and has what that uncovers painted.
void ScrollControlArea(TWinControl& window, TRect rect, int dx, int dy, TScrollAreaFlags flags);

/// Moves the children that scroll, without repainting them. Those with a window are moved with these `SWP_` flags.
void MoveChildControls(TWinControl& window, int dx, int dy, UINT flags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

/// Cuts `rect`, in the window's coordinates, to the box around what can be seen of the window.
void ClipRectToParentList(TWinControl& window, TRect& rect);
