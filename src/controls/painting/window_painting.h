// Painting windows and controls, on the screen and into bitmaps. UI thread only.
#pragma once

#include "platform/ui/win_control.h"

class TDIB;

/// Answers `WM_PAINT` for a window with a toolkit canvas. `WParam` may be a device context to paint on instead of the
/// window, and `LParam` the `TDIB` behind that.
void PaintQuickWindow(TWinControl& window, const TMessage& message);

/// The same for a control without a window, when it is painted on its own and not through a paint list.
void PaintGraphicControl(TControl& control, const TMessage& message);

/// Draws what the control's paint root shows, with the control's top-left corner at (x, y), as far as the bitmap's
/// clip reaches. The root needs no window for it, but must be `Visible`.
void PaintControlToDIB(TControl& control, TDIB& dib, int x, int y);

/// Draws the control's own image alone, with `csPaintCopy` set.
void PaintControlImage(TControl& control, TDIB& dib, int x, int y);
