// Every mouse cursor is a glyph of the cursor font. The cursor set puts them into the screen's table, so that a control
// only has to set its `Cursor`. UI thread only.
#pragma once

#include "abi/color.h"
#include "abi/win32.h"
#include "controls/cursors/cursor_ids.h"

/// Registers the cursors, and again whenever the input device changes. Stopping brings the system's back.
void StartCursors();
void StopCursors();

void RegisterCursors();

/// Puts a character of the cursor font into the screen's table as `id`: made by the shared cursor library where that is
/// installed, and else drawn here. The handle is borrowed.
HCURSOR CreateFontCursor(wchar_t character, TCursor id, TColor color);
