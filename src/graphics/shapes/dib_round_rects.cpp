// Rectangles whose corners are quarter discs.
#include <array>

#include "graphics/dib.h"
#include "graphics/kernels/float_color.h"
#include "graphics/shapes/pixel_writer.h"

namespace {

// Builds rounded fills, gradients and frames out of pieces that plain rectangle and ring methods
// can paint. TRoundRect limits the radius and cuts the shape, then each public method paints the
// bands and walks the four corners. A rounded corner is a whole disc or ring seen through a clip
// the size of its square, and any other corner is painted like the bands. As each pixel belongs to
// one piece, translucent colours are applied to it once.
struct TCornerSquare {
    TRoundCorner Corner;
    TRect Square;
    TPointF Center;  ///< of the disc that rounds it

    bool IsTop() const { return Corner == roundTopLeft || Corner == roundTopRight; }
};

/// A rectangle cut into three straight bands and four corner squares, none of which overlap.
struct TRoundRect {
    // Must stay declared before Radius, whose initializer reads its width and height.
    TRect Rect;
    int Radius;

    // The radius is held between 0 and half the shorter side: 10 asked of a 20 × 9 rectangle
    // becomes 4. At 0 the corner squares and the top and bottom bands are empty, and the middle
    // band is the whole rectangle.
    TRoundRect(const TRect& rect, int radius)
        : Rect(Tamed(rect)), Radius(std::max(std::min(radius, std::min(Rect.Width(), Rect.Height()) / 2), 0)) {}

    TRect Core() const { return Rect.Inflated(-Radius); }
    TRect MiddleBand() const { return Rect.Inflated(0, -Radius); }
    TRect TopBand() const { return {Core().Left, Rect.Top, Core().Right, Core().Top}; }
    TRect BottomBand() const { return {Core().Left, Core().Bottom, Core().Right, Rect.Bottom}; }
    /// A disc's edge fades over the last pixel of its radius, so it takes one more to meet the straight edges.
    float DiscRadius() const { return static_cast<float>(Radius + 1); }

    std::array<TCornerSquare, 4> Corners() const {
        const TRect core = Core();
        const auto corner = [this](TRoundCorner which, int left, int top, TPoint center) {
            return TCornerSquare{which, TRect::FromSize(left, top, Radius, Radius), ToPointF(center)};
        };
        // Right and bottom edges are exclusive, so those centres lie one pixel further in. For
        // columns 0 to 9 and radius 3 the centres are 3 and 6, each 3 away from its outermost
        // pixel.
        return {corner(roundTopLeft, Rect.Left, Rect.Top, {core.Left, core.Top}),
                corner(roundTopRight, core.Right, Rect.Top, {core.Right - 1, core.Top}),
                corner(roundBottomLeft, Rect.Left, core.Bottom, {core.Left, core.Bottom - 1}),
                corner(roundBottomRight, core.Right, core.Bottom, {core.Right - 1, core.Bottom - 1})};
    }
};

/// Shows a round corner through its square as a ring from `innerRadius` outwards; 0 gives a disc.
void FillRoundCorner(TDIB& dib, const TRoundRect& shape, const TCornerSquare& corner, float innerRadius,
                     TPixelColor color, int opacity) {
    // The ring is drawn as a full circle, so this clip must be in force during the call to leave
    // just the corner's quarter.
    const TPixelClipScope clip(dib, corner.Square);
    dib.FillRingAA(corner.Center.X, corner.Center.Y, innerRadius, shape.DiscRadius(), color,
                   static_cast<float>(std::min(opacity, kFullLevel)) / kFullLevel);
}

}  // namespace

void TDIB::FillRoundRectAlpha(const TRect& rect, int radius, TPixelColor color, int opacity, TRoundCorners corners) {
    const TRoundRect shape(rect, radius);
    for (const TRect& band : {shape.TopBand(), shape.MiddleBand(), shape.BottomBand()})
        FillRectAlpha(band, color, opacity);
    for (const TCornerSquare& corner : shape.Corners()) {
        if (corners.Has(corner.Corner))
            FillRoundCorner(*this, shape, corner, 0, color, opacity);
        else
            FillRectAlpha(corner.Square, color, opacity);
    }
}

void TDIB::FillRoundRectGradient(const TRect& rect, int radius, TPixelColor topColor, TPixelColor bottomColor,
                                 int opacity, TRoundCorners corners) {
    const TRoundRect shape(rect, radius);
    // The same t as FillGradientRect uses with grExtraRow, so a single row's colour can be had
    // without painting. With a height of 9, the fifth row gives 5/10.
    const auto colorAt = [&](int y) {
        const float t = float(y - shape.Rect.Top + 1) / float(std::max(shape.Rect.Height() + 1, 1));
        const TFloatColor top = TFloatColor::FromPixel(topColor);
        return (top + (TFloatColor::FromPixel(bottomColor) - top) * t).ToPixel();
    };
    // A rounded corner is painted in one colour: `upper` is that of the middle band's first row,
    // `lower` that of the row just below the band.
    const TPixelColor upper = colorAt(shape.Core().Top), lower = colorAt(shape.Core().Bottom);

    for (const TRect& band : {shape.TopBand(), shape.BottomBand()}) {
        const TPixelClipScope clip(*this, band);
        // The gradient spans the full height and is clipped to the band; given the band alone, it
        // would run through all its colours there.
        FillGradientRect(shape.Rect.Inflated(-shape.Radius, 0), topColor, bottomColor, opacity, grExtraRow);
    }
    FillGradientRect(shape.MiddleBand(), upper, lower, opacity, grExtraRow);
    for (const TCornerSquare& corner : shape.Corners()) {
        if (corners.Has(corner.Corner))
            FillRoundCorner(*this, shape, corner, 0, corner.IsTop() ? upper : lower, opacity);
        else if (corner.IsTop())
            FillGradientRect(corner.Square, topColor, upper, opacity, grExtraRow);
        else
            FillGradientRect(corner.Square, lower, bottomColor, opacity, grExtraRow);
    }
}

void TDIB::FrameRoundRectAlpha(const TRect& rect, int radius, int thickness, TPixelColor color, int opacity,
                               TRoundCorners corners) {
    const TRoundRect shape(rect, radius);
    // Comes before the thickness test, so a rectangle one pixel wide or high is filled whatever
    // the thickness.
    if (std::min(shape.Rect.Width(), shape.Rect.Height()) == 1) return FillRectAlpha(rect, color, opacity);
    if (thickness <= 0) return;

    // Draws the whole square-cornered frame each time and lets the clip keep the part wanted, so
    // the frame needs no cutting of its own.
    const auto frameWithin = [&](const TRect& part) {
        const TPixelClipScope clip(*this, part);
        FrameRectAlpha(rect, color, opacity, thickness);
    };
    for (const TRect& band : {shape.TopBand(), shape.MiddleBand(), shape.BottomBand()}) frameWithin(band);
    for (const TCornerSquare& corner : shape.Corners()) {
        // Radius 8 and thickness 2 give a ring from 7 to 9. Once the thickness reaches the radius,
        // the inner radius is 1 or less, which TRingCoverage treats as a disc.
        if (corners.Has(corner.Corner))
            FillRoundCorner(*this, shape, corner, shape.DiscRadius() - static_cast<float>(thickness), color, opacity);
        else
            frameWithin(corner.Square);
    }
}
