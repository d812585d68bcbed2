// A bitmap and device contexts: its own canvas, and drawing it onto others.
#include <algorithm>

#include "graphics/dib.h"
#include "platform/ui/canvas.h"

// Connects a bitmap with GDI, both as something to draw on and as something to draw. Drawing onto
// a device context has two paths: a memory-only image passes its buffer and header to GDI, while a
// section is copied from its own device context. GetCanvas and AlphaBlendToDC need that context
// and therefore call MakeDIBSection first. The canvas is created on first use and kept.
TCanvas& TDIB::GetCanvas() {
    MakeDIBSection();
    if (!FCanvas) {
        FCanvas = std::make_unique<TCanvas>();
        FCanvas->SetHandle(GetDC());
        FCanvas->OnChanging = Bind<&TDIB::CanvasChanging>(this);
    }
    return *FCanvas;
}

// Called as the canvas is about to change, so that drawing does not alter an image shared with
// another bitmap.
void TDIB::CanvasChanging(TObject*) { MakeUnique(false); }

void TDIB::Draw(TCanvas& canvas, const TRect& rect) {
    if (Empty()) return;
    const HDC dc = canvas.HandleForDrawing();
    const HPALETTE palette = Palette();
    const HPALETTE oldPalette = palette ? SelectPalette(dc, palette, FALSE) : nullptr;
    if (palette) RealizePalette(dc);
    const int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
    // GDI batches its calls; the pixels must be complete before they are read.
    GdiFlush();

    if (MemoryOnly()) {
        StretchDIBits(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), 0, 0, FWidth, FHeight, Buffer(),
                      FImage->BitmapInfo(), DIB_RGB_COLORS, canvas.CopyMode);
    } else {
        StretchBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), GetDC(), 0, 0, FWidth, FHeight,
                   canvas.CopyMode);
    }

    SetStretchBltMode(dc, oldMode);
    if (oldPalette) SelectPalette(dc, oldPalette, TRUE);
}

void TDIB::CopyToDC(HDC dc, int x, int y, const TRect& sourceRect) const {
    if (Empty() || sourceRect.IsEmpty()) return;
    if (MemoryOnly()) {
        // The source's lower edge is counted from the bottom: for a height of 100 and a rectangle
        // ending at 30, it is 70.
        SetDIBitsToDevice(dc, x, y, sourceRect.Width(), sourceRect.Height(), sourceRect.Left,
                          FHeight - sourceRect.Bottom, 0, FHeight, Buffer(), FImage->BitmapInfo(), DIB_RGB_COLORS);
    } else {
        BitBlt(dc, x, y, sourceRect.Width(), sourceRect.Height(), GetDC(), sourceRect.Left, sourceRect.Top, SRCCOPY);
    }
}

void TDIB::AlphaBlendToDC(HDC dc, int x, int y, const TRect& sourceRect, int alpha) {
    if (alpha == 0 || Empty() || sourceRect.IsEmpty()) return;
    MakeDIBSection();
    // A negative alpha ignores the pixels' own alpha and blends by its absolute value alone, so
    // -300 is limited to -255 and gives 255.
    const bool usesPixelAlpha = FBitCount == 32 && alpha > 0;
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, BYTE(std::abs(std::clamp(alpha, -255, 255))),
                              BYTE(usesPixelAlpha ? AC_SRC_ALPHA : 0)};
    GdiAlphaBlend(dc, x, y, sourceRect.Width(), sourceRect.Height(), GetDC(), sourceRect.Left, sourceRect.Top,
                  sourceRect.Width(), sourceRect.Height(), blend);
}
