/*
 * Turns and scales rectangles of 32-bit pixels. The rotations write while they still read, so
 * source and destination areas must not overlap, and the destination needs room for the rectangle
 * with its sides swapped.
 */
#include "graphics/kernels/rect_kernels.h"

#include "graphics/kernels/row_kernels.h"

void CopyRowRotateLeft(const TDIB& source, const TRect& sourceRect, TDIB& dest, int x, int y) {
    for (int sy = sourceRect.Top; sy < sourceRect.Bottom; ++sy) {
        for (int sx = sourceRect.Left; sx < sourceRect.Right; ++sx) {
            // The rightmost source column becomes the top row: in a 3 × 2 area at the origin,
            // pixel (2, 0) lands on (x, y).
            dest.SetPixelRaw32(x + sy - sourceRect.Top, y + sourceRect.Right - 1 - sx, *source.Pixel32(sx, sy));
        }
    }
}

void CopyRowRotateRight(const TDIB& source, const TRect& sourceRect, TDIB& dest, int x, int y) {
    for (int sy = sourceRect.Top; sy < sourceRect.Bottom; ++sy) {
        for (int sx = sourceRect.Left; sx < sourceRect.Right; ++sx) {
            dest.SetPixelRaw32(x + sourceRect.Bottom - 1 - sy, y + sx - sourceRect.Left, *source.Pixel32(sx, sy));
        }
    }
}

void ScaleRect32(TDIB& dib, TRect rect, int factor) {
    if (!dib.IntersectWithClip(rect)) return;
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        TPixelColor* row = dib.Pixel32(rect.Left, y);
        ScaleRow32(row, row, rect.Width(), factor);
    }
}
