/*
 * Draws button faces and thin borders in whole pixels, using the shades of one colour. A painter
 * made for one call holds a rectangle that its edge helpers draw on and then shrink, so the order
 * of edges within a style decides where each line and the final face land. The quick borders share
 * one template that receives the surface as a callable, once for a device context and once for a
 * bitmap. Colours keep red in the low byte until they reach the bitmap, where red and blue are
 * swapped; the GDI helpers at the end only strip the alpha.
 */
#include "graphics/frames/classic_frame.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/color_math.h"
#include "base/display_metrics.h"
#include "graphics/dib.h"
#include "graphics/shapes/pixel_writer.h"
#include "platform/ui/canvas.h"

namespace {

constexpr TColor kBlack = 0;

/// Paints a frame from the outside in: each edge that is drawn leaves the rectangle inside it for the next.
class TClassicPainter {
public:
    TClassicPainter(TDIB& dib, const TRect& rect, const TColorShades& shades, bool pressed)
        : FDib(dib), FClip(dib, rect), FRect(Tamed(rect)), FShades(shades), FPressed(pressed) {}

    // Styles whose two states share little are split here, and the others test FPressed
    // themselves. FS_Plain and FS_Glass2 look the same pressed or not.
    void Paint(TBtnFrameStyle style) {
        switch (style) {
            case FS_Vut3D:
            case FS_Vut3D2: return PaintShadowed3D();
            case FS_VutFlat: return FPressed ? PaintFlatPressed() : PaintFlatRaised();
            case FS_VutFlat2: return Paint3D();
            case FS_VutGradient: return FPressed ? PaintGradientPressed() : PaintGradientRaised();
            case FS_Raised: return PaintRaised();
            case FS_Engraved: return PaintEngraved();
            case FS_Plain: return Fill(FRect, FShades.Color);
            case FS_FlatBorder: return PaintFlatBorder();
            case FS_Glass: return PaintGlass();
            case FS_Glass2: return PaintBlackGlass();
            case FS_VutFlatOld: return FPressed ? PaintOldPressed() : PaintFlatRaised();
            default: return;
        }
    }

private:
    TColor Shade(float factor) const { return ShadeColor(FShades, factor); }

    void Fill(const TRect& rect, TColor color) { FDib.FillRectAlpha(rect, SwapRedBlue(color), kFullLevel); }
    // Cutting the band to FRect lets callers pass rows that run past either end of a small frame.
    void FillRows(int top, int bottom, TColor color) {
        Fill(FRect.Intersect({FRect.Left, top, FRect.Right, bottom}), color);
    }
    void Pixel(int x, int y, TColor color) { FDib.SetPixelClipped(x, y, SwapRedBlue(color)); }

    void Bevel(TColor topLeft, TColor bottomRight, int thickness = 1) {
        FDib.FrameRectBevel(FRect, SwapRedBlue(topLeft), SwapRedBlue(bottomRight), kFullLevel, thickness);
        FRect = FRect.Inflated(-thickness);
    }
    void Frame(TColor color, int thickness = 1) { Bevel(color, color, thickness); }
    // Only the left and top move inwards, so a pressed face shifts down and right by the
    // thickness.
    void TopLeftEdges(TColor color, int thickness = 1) {
        FillRows(FRect.Top, FRect.Top + thickness, color);
        Fill(FRect.Intersect({FRect.Left, FRect.Top, FRect.Left + thickness, FRect.Bottom}), color);
        FRect.Left += thickness;
        FRect.Top += thickness;
    }
    void BottomRightEdges(TColor color) {
        FillRows(FRect.Bottom - 1, FRect.Bottom, color);
        Fill(FRect.Intersect({FRect.Right - 1, FRect.Top, FRect.Right, FRect.Bottom}), color);
        --FRect.Right;
        --FRect.Bottom;
    }
    /// Mark the corners of the bevel drawn last.
    void GlintTopLeft(TColor color) { Pixel(FRect.Left - 1, FRect.Top - 1, color); }
    // Right and Bottom are exclusive, so after a one-pixel bevel shrinks 0..10 to 1..9, the glints
    // land on pixels 0 and 9. Drawing another edge first would move them inwards.
    void GlintBottomRight(TColor color) { Pixel(FRect.Right, FRect.Bottom, color); }

    /// The rows of the rectangle, counted from its top, that the clip lets through.
    std::pair<int, int> VisibleRows() const {
        const TRect clip = FDib.GetClipRect();
        // The second value is exclusive. A frame from 10 to 30 under a clip from 15 to 100 gives 5
        // and 20; if nothing is visible, the end does not exceed the start and the callers' loops
        // do not run.
        return {std::max(clip.Top - FRect.Top, 0), std::min(clip.Bottom, FRect.Bottom) - FRect.Top};
    }

    void FillGradient(TColor top, TColor bottom) {
        // At least 1, since a single row would otherwise divide by zero.
        const int lastRow = std::max(FRect.Height() - 1, 1);
        const auto [first, end] = VisibleRows();
        // The blend follows the row's place in the whole rectangle, not in the visible part, so a
        // partial repaint matches its surroundings. Of 21 rows, row 10 gets half of kFullLevel.
        for (int row = first; row < end; ++row)
            FillRows(FRect.Top + row, FRect.Top + row + 1,
                     ColorBlend(bottom, top, int(int64_t{row} * kFullLevel / lastRow)));
    }

    void PaintShadowed3D() {
        if (FPressed)
            Frame(kBlack);
        else
            BottomRightEdges(kBlack);
        Paint3D();
    }

    void Paint3D() {
        // Measured before the edges shrink FRect; the 3 stands for the rows that the raised edges
        // take. At height 23 the raised face has 10 upper rows, one middle row and 9 lower ones.
        // Pressed, the upper band gets 11, which moves the split down by one pixel.
        const int upperRows = Round((FRect.Height() - 3) * 0.5);
        if (FPressed) {
            TopLeftEdges(FShades.Dark);
            BottomRightEdges(Shade(-0.72f));
            return FillBandedFace(upperRows + 1, 4);
        }
        Bevel(FShades.Light, FShades.Dark);
        GlintTopLeft(Shade(1.65f));
        // A frame two pixels high is used up by the bevel. Going on would shrink FRect past empty
        // and put the second glint on the bevel's top row.
        if (FRect.IsEmpty()) return;
        BottomRightEdges(Shade(0.25f));
        GlintBottomRight(Shade(0.55f));
        FillBandedFace(upperRows, 5);
    }

    void FillBandedFace(int upperRows, int upperLight) {
        const int middle = FRect.Top + upperRows;
        FillRows(FRect.Top, middle, ColorAdd(FShades.Color, upperLight));
        FillRows(middle, middle + 1, ColorAdd(FShades.Color, -2));
        FillRows(middle + 1, FRect.Bottom, ColorAdd(FShades.Color, -4));
    }

    void PaintFlatRaised() {
        Bevel(FShades.Light, FShades.Dark);
        GlintTopLeft(Shade(1.75f));
        Bevel(Shade(-0.3f), Shade(0.25f));
        Fill(FRect, FShades.Color);
        GlintBottomRight(Shade(0.55f));
    }

    // Two pixels go at the top and left but one at the bottom and right, so the face ends a pixel
    // further out than the raised one.
    void PaintFlatPressed() {
        TopLeftEdges(kBlack);
        Frame(FShades.Dark);
        Fill(FRect, FShades.Color);
    }

    void PaintOldPressed() {
        TopLeftEdges(FShades.Dark);
        Fill(FRect, FShades.Color);
    }

    void PaintGradientRaised() {
        BottomRightEdges(kBlack);
        Bevel(FShades.Light, FShades.Dark);
        Bevel(Shade(-0.3f), Shade(0.25f));
        FillGradient(Shade(0.55f), Shade(-0.1f));
        GlintBottomRight(Shade(0.5f));
    }

    void PaintGradientPressed() {
        Frame(kBlack);
        TopLeftEdges(FShades.Dark);
        FillGradient(Shade(0.5f), Shade(-0.5f));
    }

    void PaintRaised() {
        Bevel(FPressed ? FShades.Dark : FShades.Light, FPressed ? FShades.Light : FShades.Dark);
        Fill(FRect, FShades.Color);
    }

    // Two opposite bevels form a groove. Pressing replaces the inner one with black on two sides,
    // and the face gains a pixel at the right and bottom.
    void PaintEngraved() {
        Bevel(FShades.Dark, FShades.Light);
        if (FPressed)
            TopLeftEdges(kBlack);
        else
            Bevel(FShades.Light, FShades.Dark);
        Fill(FRect, FShades.Color);
    }

    void PaintFlatBorder() {
        const int thickness = MainMetrics().LineThick();
        Frame(kBlack, thickness);
        if (FPressed)
            TopLeftEdges(FShades.Dark, thickness);
        else
            Frame(Shade(1.4f), thickness);
        Fill(FRect, FShades.Color);
    }

    void PaintGlass() {
        // Pressing adds 16 to the base and takes 6 from each row and side shade, a net gain of 10
        // levels.
        const int lastRow = FRect.Height() - 1, pressShade = FPressed ? -6 : 0;
        const TColor base = ColorAdd(FShades.Color, FPressed ? 16 : 0);
        const auto [first, end] = VisibleRows();
        for (int row = first; row < end; ++row) {
            // Falls from 1 at the top to 0.375 in the last row, so the row colour goes from 16
            // below the base to 28 below it.
            const double light = 1 - 0.5 * row / (0.8 * std::max(lastRow, 1));
            const TColor color = ColorAdd(base, -16 - Round((1 - light * light) * 14));
            const bool isRim = row == 0 || row == lastRow, isNextToRim = row == 1 || row == lastRow - 1;
            const int edgeShade = 16 + (isRim ? 12 : 0);
            // In a tall frame the face shades run 18, -6, -16, then -18 down the middle, and end
            // with -8 and 16.
            const int faceShade = -18 + (isRim ? 34 : 0) + (isNextToRim ? 10 : 0) + (row <= 2 ? 2 : 0);
            const int y = FRect.Top + row;
            FillRows(y, y + 1, ColorAdd(color, pressShade + faceShade));
            // Must follow the row fill, which covers these two side pixels.
            for (const int x : {FRect.Left, FRect.Right - 1}) Pixel(x, y, ColorAdd(color, pressShade + edgeShade));
        }
    }

    void PaintBlackGlass() {
        Bevel(Shade(0.7f), kBlack);
        GlintTopLeft(Shade(2));
        Bevel(kBlack, Shade(-0.7f));
        GlintBottomRight(FShades.Color);
        Fill(FRect, kBlack);
    }

    TDIB& FDib;
    TPixelClipScope FClip;
    TRect FRect;
    const TColorShades& FShades;
    bool FPressed;
};

/// `bevel(rect, topLeft, bottomRight)` draws a one-pixel frame on whatever the surface is.
template <class TBevel>
void DrawQuickBorder(TQuickBorderStyle style, const TRect& area, const TColorShades& shades, TBevel bevel) {
    const TRect rect = Tamed(area);
    if (rect.IsEmpty()) return;
    // The callable can only draw bevels, so a single pixel is a bevel of size one.
    const auto glint = [&](int x, int y) {
        const TColor color = ShadeColor(shades, 1.75f);
        bevel(TRect::FromSize(x, y, 1, 1), color, color);
    };
    switch (style) {
        case bsRaised:
            bevel(rect, shades.Light, shades.Dark);
            glint(rect.Left, rect.Top);
            break;
        case bsSingle:
        case bsDouble:
            bevel(rect, shades.Dark, shades.Light);
            glint(rect.Right - 1, rect.Bottom - 1);
            break;
        case bsFlatSingle:
        case bsFlatDouble: bevel(rect, shades.Light, shades.Light); break;
        default: break;
    }
    // bsBlack has no case above, so this is its whole border; the double styles get their black
    // line one pixel further in. FillRectSolid strips the opaque alpha again on the device context
    // path.
    if (style == bsBlack || style == bsDouble || style == bsFlatDouble)
        bevel(style == bsBlack ? rect : rect.Inflated(-1), kBlack | kOpaqueAlpha, kBlack | kOpaqueAlpha);
}

}  // namespace

void DrawClassicBtnFrame(TBtnFrameStyle style, TDIB& dib, const TRect& rect, const TColorShades& shades, bool pressed) {
    TClassicPainter(dib, rect, shades, pressed).Paint(style);
}

// The handle is fetched once, when the lambda is made, and serves each bevel.
void DrawQuickBorderDC(TQuickBorderStyle style, TCanvas& canvas, const TRect& rect, const TColorShades& shades) {
    DrawQuickBorder(style, rect, shades,
                    [dc = canvas.HandleForDrawing()](const TRect& frame, TColor topLeft, TColor bottomRight) {
                        Frame2(dc, frame, topLeft, bottomRight);
                    });
}

void DrawQuickBorderDIB(TQuickBorderStyle style, TDIB& dib, const TRect& rect, const TColorShades& shades) {
    DrawQuickBorder(style, rect, shades, [&](const TRect& frame, TColor topLeft, TColor bottomRight) {
        dib.FrameRectBevel(frame, SwapRedBlue(topLeft), SwapRedBlue(bottomRight), kFullLevel, 1);
    });
}

void FillRectOpaque(HDC dc, const TRect& rect) {
    const RECT area = AsRECT(rect);
    // With no characters to draw, ETO_OPAQUE still paints the rectangle.
    if (!rect.IsEmpty()) ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, L"", 0, nullptr);
}

void FillRectSolid(HDC dc, const TRect& rect, TColor color) {
    // The high byte of a COLORREF is not alpha, so it is cleared. The background colour changes
    // even if the rectangle is empty.
    SetBkColor(dc, WithAlpha(color, 0));
    FillRectOpaque(dc, rect);
}

void Frame2(HDC dc, const TRect& rect, TColor topLeft, TColor bottomRight) {
    if (rect.IsEmpty()) return;
    // Each FillRectOpaque reuses the background colour set by the call before it, so the pairs
    // must stay together. The second pair is painted last and owns the top right and bottom left
    // pixels.
    FillRectSolid(dc, {rect.Left, rect.Top, rect.Right, rect.Top + 1}, topLeft);
    FillRectOpaque(dc, {rect.Left, rect.Top, rect.Left + 1, rect.Bottom});
    FillRectSolid(dc, {rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, bottomRight);
    FillRectOpaque(dc, {rect.Right - 1, rect.Top, rect.Right, rect.Bottom});
}

void MakeSolidBrush(TBrushHandle& brush, TColor color) { brush.reset(CreateSolidBrush(WithAlpha(color, 0))); }

void FrameFill(TCanvas& canvas, const TRect& rect, TColor frameColor, TColor fillColor) {
    if (rect.IsEmpty()) return;
    canvas.FrameRect(rect, frameColor);
    // A rectangle up to two pixels wide or high is all frame and has no inside to fill.
    const TRect inside = rect.Inflated(-1);
    if (!inside.IsEmpty()) canvas.FillRect(inside, fillColor);
}
