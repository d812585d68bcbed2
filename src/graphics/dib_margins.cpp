// Growing and cropping a bitmap at its edges.
#include <algorithm>

#include "graphics/dib.h"
#include "graphics/kernels/row_kernels.h"

namespace {

// Changes a bitmap's size at its edges, where positive margins grow it and negative ones crop it.
// ResizeMargins copies the old pixels into a new image, has FillMargins treat the added area and
// then takes over the result. TrimTransparentBorders measures the blank edges and passes them to
// ResizeMargins as negative margins.
bool IsAllZero(const TDIB& dib, const TRect& area) {
    for (int y = area.Top; y < area.Bottom; ++y) {
        const TPixelColor* row = dib.Pixel32(area.Left, y);
        if (std::any_of(row, row + area.Width(), [](TPixelColor pixel) { return pixel != 0; })) return false;
    }
    return true;
}

void RepeatEdges(TDIB& dib, const TRect& inner) {
    for (int y = inner.Top; y < inner.Bottom; ++y) {
        FillRow(dib.Pixel32(0, y), *dib.Pixel32(inner.Left, y), inner.Left);
        FillRow(dib.Pixel32(inner.Right, y), *dib.Pixel32(inner.Right - 1, y), dib.Width() - inner.Right);
    }
    // Runs after the sides are filled, so copying whole rows also fills the corners. With inner
    // rows 2..8, row 0 copies row 2 and row 9 copies row 7.
    for (int y = 0; y < dib.Height(); ++y) {
        const int nearest = std::clamp(y, inner.Top, inner.Bottom - 1);
        if (nearest != y) std::copy_n(dib.Pixel32(0, nearest), dib.Width(), dib.Pixel32(0, y));
    }
}

}  // namespace

void TDIB::ResizeMargins(const TRect& margins, TMarginFill fill, TPixelColor color) {
    if (Empty()) return;
    // A width of 10 with margins of -2 and -3 leaves 5.
    const int width = margins.Left + FWidth + margins.Right, height = margins.Top + FHeight + margins.Bottom;
    if (width < 1 || height < 1) return Clear();

    TDIB resized(MakeImage(width, height, Format()));
    // Negative margins place the old image partly outside, and CopyTo clips those parts away.
    CopyTo(resized, margins.Left, margins.Top, PixelBounds());
    resized.FillMargins(GetBounds().Moved(margins.TopLeft()).Intersect(resized.GetBounds()), fill, color);
    SetImage(resized.FImage);
}

void TDIB::FillMargins(const TRect& inner, TMarginFill fill, TPixelColor color) {
    // Repeating needs at least one old pixel to take the colour from.
    if (fill == TMarginFill::RepeatEdge && FBitCount == 32 && !inner.IsEmpty()) RepeatEdges(*this, inner);
    if (fill != TMarginFill::Color) return;
    // The upper and lower bands span the full width and the side bands only the inner height, so
    // no pixel is filled twice.
    const TRect bands[] = {{0, 0, FWidth, inner.Top},
                           {0, inner.Top, inner.Left, inner.Bottom},
                           {inner.Right, inner.Top, FWidth, inner.Bottom},
                           {0, inner.Bottom, FWidth, FHeight}};
    for (const TRect& band : bands) FillRectAlpha(band, color);
}

void TDIB::TrimTransparentBorders() {
    if (Empty() || FBitCount != 32) return;
    FImage->Flush();
    const TRect whole = PixelBounds();
    TRect kept = whole;
    const auto isBlankRow = [&](int y) {
        // The emptiness test ends the loops when everything is blank; ResizeMargins is then left
        // without any height and clears the bitmap. Colour bytes count too, so a pixel with zero
        // alpha but some colour is kept.
        return !kept.IsEmpty() && IsAllZero(*this, {kept.Left, y, kept.Right, y + 1});
    };
    const auto isBlankColumn = [&](int x) {
        return !kept.IsEmpty() && IsAllZero(*this, {x, kept.Top, x + 1, kept.Bottom});
    };
    while (isBlankRow(kept.Top)) ++kept.Top;
    while (isBlankRow(kept.Bottom - 1)) --kept.Bottom;
    while (isBlankColumn(kept.Left)) ++kept.Left;
    while (isBlankColumn(kept.Right - 1)) --kept.Right;

    // Adds up over repeated trims: cutting 3 columns at the left and 2 rows at the top adds {3,
    // 2}.
    FTrim += kept.TopLeft() - whole.TopLeft();
    ResizeMargins({whole.Left - kept.Left, whole.Top - kept.Top, kept.Right - whole.Right, kept.Bottom - whole.Bottom},
                  TMarginFill::None, 0);
}
