/// Small services around keys, the mouse, the message queue and painting. UI thread only.
#pragma once

#include <limits>
#include <string>

#include "platform/ui/win_control.h"

class TCustomForm;

bool KeyIsDown(int virtualKey);
constexpr bool ShiftHasTouch(TShiftState shift) { return shift.Has(ssTouch); }
/// Whether a pointer that has come this far since its press is dragging.
bool PassesDragThreshold(TPoint travel);

/// Ends a press on `from` at its (x, y) and, unless `to` is null, begins one there at the same place on the screen.
void TransferMouseButton(TControl* from, TControl* to, TMouseButton button, TShiftState shift, int x, int y);
/// Tells the control where the mouse is, as if it had moved.
void SendMouseMoveAtCursor(TControl* control);
/// Has Windows choose the cursor's shape anew; false when it would not.
bool ResetCursorPos();

/// Where on the screen the mouse was last pressed on a menu item that can be dragged; X is kNoClick when it was not.
inline constexpr int kNoClick = std::numeric_limits<int>::max();
inline TPoint ClickPoint{kNoClick, 0};
inline void SetClickPoint(int x, int y) { ClickPoint = {x, y}; }

/// Takes one waiting message out of the queue, of any window of the thread for null. A request to quit stays.
void DropPendingMessage(UINT first, UINT last, HWND window);
void DropPendingMouseMove(HWND window);
/// Frees the forms that wait for it, then paints for up to `maxCount` messages. Does no more once asked to quit.
void ProcessPaintMessages(int maxCount);

/// The system's animation of minimising and restoring. A change is not stored in the user's profile.
bool GetWindowAnimation();
void SetWindowAnimation(bool enabled);

/// Both leave a hidden control alone. `flags` are those of RedrawWindow.
void DisableRedraw(TWinControl* control);
void EnableRedraw(TWinControl* control, UINT flags);

/// The control itself or its nearest parent that is a form; null when there is none.
TCustomForm* FindParentForm(TControl* control);

void DebugMessage(const std::wstring& text, bool show);

/// The system font for plain text: "segoeui" where that is installed, else "arial".
std::wstring UIFontFile();
/// What a control shows in place of a value: a raised ellipsis where that font has one, else "-".
wchar_t PlaceholderChar();
