// Makes small text crisp by moving the horizontal edges of a glyph onto pixel rows. Widths stay as they are.
#pragma once

#include "runtime/glyph_vault/font/outline.h"

/// The heights that the letters of a face share, in pixels above the baseline.
struct TLetterHeights {
    float Em = 0;
    float XHeight = 0;
    float CapHeight = 0;
};

/// The row that a shared height is moved to.
float FittedHeight(float height);

/// The outline is in pixels.
void FitToRows(TOutline& outline, const TLetterHeights& heights);
