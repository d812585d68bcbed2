// Small services that controls share. They take any control. UI thread only.
#pragma once

#include "platform/ui/win_control.h"

// The mouse

/// Captures the mouse for a drag. If the capture is then taken away, the control gets `MouseUp`(`mbRight`) at (-1, -1).
void SetQuickCapture(TControl& control);
/// Nothing unless the control holds that capture.
void ReleaseQuickCapture(TControl& control);

/// Shows the control's cursor at once, unless another has the capture.
void ApplyControlCursor(const TControl& control);

/// Hands a wheel message to `DoMouseWheel`; true, and the message answered, when that takes it.
bool DoMouseWheelMessage(TControl& control, TMessage& message);

enum class TWheelDelivery {
    Direct,   ///< to the control's `DoMouseWheel` alone
    Perform,  ///< as `CM_MOUSEWHEEL`, which goes on to its parents
};
/// Passes a wheel message to the enabled control under the mouse, unless that is `control` itself.
void RedirectMouseWheel(const TControl& control, TMessage& message, TWheelDelivery delivery);

/// Opens the control's context menu as a plain control would, and leaves the message unanswered.
void ForwardContextMenu(TControl& control, TMessage message);

// Touch

/// Solid, a touch target, visible and enabled.
bool IsTouchTarget(const TControl& control);
/// Whether a mouse event is only the system's copy of a touch that the control has had through `DoTouch`.
bool IsTouchShiftState(const TControl& control, TShiftState shift);
/// The shift state for mouse events that a control makes from its touch points.
TShiftState TouchPressShiftState();
/// Hands a gesture of `source` to `target`, in the target's coordinates.
void ForwardGesture(TControl& target, const TControl& source, TGestureEventInfo info, bool& handled);

// Geometry

/// From the coordinates of `source` to those of `target`.
TPoint ConvertClientPoint(const TControl& target, const TControl& source, TPoint point);
/// Its size at (0, 0), whatever its client rectangle says.
inline TRect ControlSizeRect(const TControl& control) { return {0, 0, control.Width(), control.Height()}; }
/// Moves it; while the parent's layout is held, the distances that its anchors keep stay as they were.
void SetBoundsAsAligned(TControl& control, int left, int top, int width, int height);
/// Whether it moves when its parent scrolls.
bool IsScrollableChild(const TControl& control);

// State

/// Whether nobody could see an animation of it, which should then jump to its end. The first is for controls without
/// a window.
bool IsControlHidden(const TControl& control);
bool IsWindowHidden(const TWinControl& window);
inline bool IsHiddenOrDesigning(const TWinControl& window) { return window.IsDesigning() || IsWindowHidden(window); }

/// The colour that it stands on; opaque black without a parent.
TColor GetParentBackColor(const TControl& control);

/// If it has the focus, leaves that to its form, or to nobody.
void DropFocus(TWinControl& window);
