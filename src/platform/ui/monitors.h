#pragma once

#include <vector>

#include "abi/win32.h"
#include "platform/ui/seam.h"

/// One display, in screen coordinates.
struct TMonitor {
    TRect BoundsRect;
    TRect WorkareaRect;  ///< without task bars
    HMONITOR Handle = nullptr;
};

/// The displays as they are now: at least one, the primary first.
extern TSeam<std::vector<TMonitor>()> ListMonitors;

/// The monitor that shows most of `rect`, or else the one nearest to it.
TMonitor NearestMonitor(const TRect& rect);
