#pragma once

#include "abi/geometry.h"

/// Docks a window: moves `rect` flush against `target` when `probe` (the window before any snapping) is less than
/// `bestDX` or `bestDY` pixels from one of its edges, and then lines up near corners too. Each snap lowers the
/// distance it was held to, so of several targets tried in turn the nearest wins.
void SnapRect(TRect& rect, const TRect& probe, const TRect& target, int& bestDX, int& bestDY);
