// The cursor of the XY pad.
#pragma once

#include <cstdint>

#include "abi/color.h"
#include "abi/geometry.h"

class TDIB;

enum TQuickXYZCursorStyle : std::uint8_t { QXYZCS_Default, QXYZCS_Brisko, QXYZCS_Cutwell, QXYZCS_Tamber, QXYZCS_XYZ };

/// A ring that closes to a dot when it is pressed, while arcs turn around it.
struct TPadCursor {
    TQuickXYZCursorStyle Style = QXYZCS_Default;
    TPointF Center;
    /// Towards the middle of the pad, ±1 at its edges. The hole inside the arcs moves that way, so that they swell
    /// towards the edge that the cursor nears.
    TPointF Lean;
    float Scale = 1;
    TColor Color = 0;
    float Press = 0;   ///< 0..1; at 0 there are no arcs
    double Phase = 0;  ///< radians
};

void DrawPadCursor(TDIB& dib, const TPadCursor& cursor);
