// A drag without limits: the cursor is hidden, and whenever it nears an edge of the monitor it is put at the opposite
// one. Only one runs at a time. UI thread only.
#pragma once

#include <limits>

#include "platform/ui/control.h"

inline constexpr int kNoEndlessDrag = std::numeric_limits<int>::max();

/// Where the cursor comes back, in physical screen coordinates (see `ToPhysicalPoint`); a control may change it before
/// it ends the drag. X is `kNoEndlessDrag` while none runs.
extern TPoint EndlessDragStart;
/// The latest movement, positive to the left and up, times `EndlessDragSpeed`.
extern TPoint EndlessDragDelta;
/// 1, or 3 for a finger or pen; a control may change it once its drag has begun.
extern int EndlessDragSpeed;
/// As it was when the drag began.
extern TShiftState EndlessDragShift;
/// For the dragging control to sum its movement across its axis in.
extern double EndlessDragSideways;

inline bool IsEndlessDragging() { return EndlessDragStart.X != kNoEndlessDrag; }

/// False, and nothing changes, when one is running already.
bool BeginEndlessDrag(TControl& control, TPoint screenPoint, TShiftState shift);
/// Call it on each mouse move; it sets `EndlessDragDelta`.
void TrackEndlessDrag();
/// Gives the cursor back, and answers whether a drag was running.
bool EndEndlessDrag();

/// A screen point as the control's window sees it, in true pixels. They differ in a host that Windows stretches.
TPoint ToPhysicalPoint(TControl& control, TPoint screenPoint);
