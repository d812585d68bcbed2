// Putting a dialog on the right monitor. All in screen coordinates. UI thread only.
#pragma once

#include <cstdint>
#include <limits>

#include "platform/ui/form.h"

/// In place of a coordinate: the form keeps the one that it has.
inline constexpr int kKeepPosition = std::numeric_limits<int>::max();

/// The monitor of a form, that of the top-left corner of any other control, or that of `window` without a control.
/// There is always one: each lookup answers the nearest monitor, and the primary one for a window that it cannot see.
TMonitor ControlMonitor(const TControl* control, HWND window = nullptr);

/// The top-left corner of something of this size in the middle of that monitor's work area.
TPoint MonitorCentredOrigin(const TControl* control, HWND window, int width, int height);

enum TCenterAxis : std::uint8_t { centerHorizontally = 0x1, centerVertically = 0x2 };
FLAG_SET(TCenterAxes, TCenterAxis);

void CenterFormOnMonitor(TCustomForm& form, const TControl* control,
                         TCenterAxes axes = centerHorizontally | centerVertically);

/// `rect`, moved into `area`. One that does not fit sticks out at the left and top.
TRect KeepInside(const TRect& rect, const TRect& area);

/// Puts the form's corner at `point`, or as near as keeps it `margin` pixels inside the nearest work area. With an X of
/// `kKeepPosition` it is only pulled in.
void PlaceFormAtPoint(TCustomForm& form, TPoint point, int margin);
