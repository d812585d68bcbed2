// The real mouse and keyboard, through Windows' own input queue. Points are on the screen. Each call pumps the messages
// that it causes, so one that opens a menu or a modal form returns only when a `TScript` has closed that again.
// Programs that use these are DESKTOP tests.
#pragma once

#include <string_view>

#include "platform/ui/control.h"

inline TPoint CenterOf(const TControl& control) {
    return control.ClientToScreen({control.Width() / 2, control.Height() / 2});
}

void MoveMouse(TPoint to);
/// Never the second half of a double click, however soon it follows another. With `ssTouch` or `ssPen` as `source`
/// they come as the copy that Windows makes of a finger's or a pen's touch.
void PressMouse(TMouseButton button = mbLeft, TShiftState source = {});
void ReleaseMouse(TMouseButton button = mbLeft, TShiftState source = {});
void ClickAt(TPoint at, TMouseButton button = mbLeft);
void DoubleClickAt(TPoint at, TMouseButton button = mbLeft);
void DragMouse(TPoint from, TPoint to, TMouseButton button = mbLeft);
/// Positive notches turn it away from the user.
void TurnWheel(int notches);

/// It stays down until `ReleaseKey`, and may repeat meanwhile.
void PressKey(WORD key);
void ReleaseKey(WORD key);
/// Presses and releases it, with any of Shift, Ctrl and Alt held.
void TapKey(WORD key, TShiftState modifiers = {});
/// Only characters that the keyboard layout has.
void TypeText(std::wstring_view text);
