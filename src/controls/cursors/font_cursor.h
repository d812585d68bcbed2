// Draws a glyph of the cursor font as a mouse cursor. UI thread only.
#pragma once

#include "abi/color.h"
#include "abi/geometry.h"
#include "platform/ui/cursors.h"
#include "platform/ui/handles.h"

class TDIB;

/// The glyph in `color` with a black outline, and a shadow if the system's cursors have one. The screen's table takes
/// it over as `id`. Null, and the system's cursor stays, when there is no glyph to draw.
///
/// The first call settles the size of them all, from the "Cursors PPI" setting or else the system's cursors.
HCURSOR DrawFontCursor(wchar_t character, TCursor id, TColor color);
/// Also forgets that size.
void FreeCursorFont();

/// From the top-left of a 32-bit bitmap whose alpha is not premultiplied.
TCursorHandle CreateCursorFromDIB(const TDIB& dib, int width, int height, TPoint hotspot);
