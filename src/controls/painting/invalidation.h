// Asking for a repaint. It always goes to the window of the paint root, if that can be seen. UI thread only.
#pragma once

#include "controls/painting/paint_list.h"

/// All of the control's outside rectangle, whether it can be seen there or not.
void InvalidateQuickControl(const TControl& control);

/// The part of `rect`, in the coordinates of `window`, that shows `control`: the window itself or a child of it.
void InvalidatePaintRootRect(TWinControl& window, const TControl& control, const TRect& rect);

/// 0..256. Below 256 the control is blended over what lies beneath it.
void SetControlOpacity(TControl& control, int opacity);

/// Changes the rectangle that the control's `GetRect_Outside` answers with, and repaints both the old and the new one.
void SetOutsideRect(TControl& control, TRect& outsideRect, const TRect& value);
