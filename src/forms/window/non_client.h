// Giving a window a non-client border of its own choosing.
#pragma once

#include "platform/ui/win_control.h"

/// Answers `WM_NCCALCSIZE`.
void AnswerNCCalcSize(TMessage& message, const TMargins& border);
/// Has Windows ask again. A control without a window only lays its children out.
void RemeasureFrame(TWinControl& window);
/// The client rectangle that the window has, or will have once it is made.
TRect ClientRectInside(const TControl& window, const TMargins& border);
