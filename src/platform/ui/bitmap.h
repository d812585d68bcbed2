#pragma once

#include "platform/ui/handles.h"

class TCanvas;

/// A GDI bitmap, as other programs hand them over.
class TBitmap {
public:
    TBitmap() = default;
    /// Takes the handles over.
    explicit TBitmap(HBITMAP bitmap, HPALETTE palette = nullptr) : FBitmap(bitmap), FPalette(palette) {}

    /// A copy of the clipboard's bitmap; empty when it has none.
    static TBitmap FromClipboard();

    HBITMAP Handle() const { return FBitmap.get(); }
    HPALETTE Palette() const { return FPalette.get(); }
    bool Empty() const { return !FBitmap; }
    TSize Size() const;

    void Draw(TCanvas& canvas, int x, int y) const;

private:
    TBitmapHandle FBitmap;
    TPaletteHandle FPalette;
};
