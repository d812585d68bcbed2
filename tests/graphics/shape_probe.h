// Reading back what a shape has drawn.
#pragma once

#include "test_pixels.h"

/// A 32-bit bitmap of one colour. White shapes on black show their coverage in the blue channel.
struct TTestBitmap : TPixelsDIB {
    TTestBitmap(int width, int height, TPixelColor color = 0) : TPixelsDIB(width, height, {color}) {}

    int Blue(TPoint point) const { return PixelBlue(*Pixel32(point.X, point.Y)); }
};

/// Row by row.
template <class TVisit>
void ForEachPoint(const TRect& area, TVisit visit) {
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) visit(TPoint{x, y});
}
