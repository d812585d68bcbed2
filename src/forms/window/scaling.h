// Scaling by m / d as forms do it for their borders and limits: towards zero.
#pragma once

#include "platform/ui/layout.h"

constexpr TPoint ScalePoint(TPoint point, int m, int d) { return {point.X * m / d, point.Y * m / d}; }

constexpr TMargins ScaleMargins(const TMargins& margins, int m, int d) {
    return {margins.Left * m / d, margins.Top * m / d, margins.Right * m / d, margins.Bottom * m / d};
}
