// Glyph sets and button states, kept side by side in one bitmap.
#pragma once

#include "graphics/dib.h"
#include "platform/core/component.h"

/// Only dmAlphaBlend makes a difference; the others copy.
enum TDIBmpDrawMode : uint8_t { dmNormal, dmTransparent, dmBlend, dmAlphaBlend };

/// The bitmap that forms and controls hold: a horizontal strip of equal cells, one at first.
class TDIBmp : public TDIB {
public:
    TDIBmp() = default;
    static TDIBmp CreateSize(int width, int height, int bitCount, bool memoryOnly);
    static TDIBmp CreateCopy(const TDIB& source, bool copyPixels);

    /// The number of cells or, when negative, minus the width of one.
    int ILCount() const { return FILCount; }
    void SetILCount(int count);
    TDIBmpDrawMode DrawMode() const { return FDrawMode; }
    void SetDrawMode(TDIBmpDrawMode mode) { FDrawMode = mode; }

    int GetCellCount() const;
    int GetCellWidth() const;
    /// A negative index is minus the left edge in pixels.
    TRect GetCellRect(int index) const;

    void DrawTo(TDIB& dest, int x, int y, const TRect& sourceRect);
    void DrawToDC(HDC dc, int x, int y, int left, int top, int width, int height);

    void Assign(TPersistent* source) override;
    /// Each cell on its own, to a whole number of pixels.
    void Resample(double xFactor, double yFactor, TResampleFlags flags = {}) override;

private:
    using TDIB::TDIB;

    bool DrawsThroughAlpha() const { return FDrawMode == dmAlphaBlend && BitCount() == 32; }

    int FILCount = 1;
    TDIBmpDrawMode FDrawMode = dmNormal;
};

/// Cell `index` of any bitmap cut into `count` cells. Edges that fall between pixels are rounded up.
TRect StripCell(const TDIB& strip, int count, int index);

/// Holds a strip on a form, for several controls to name as their image list.
class TDIBmpList : public TComponent {
public:
    explicit TDIBmpList(TComponent* owner);

    TDIBmp& Glyph() { return FGlyph; }
    void SetGlyph(TPersistent* source) { FGlyph.Assign(source); }
    /// The cell size of the last glyph that had pixels.
    int DefaultWidth() const { return FDefaultWidth; }
    void SetDefaultWidth(int width) { FDefaultWidth = width; }
    int DefaultHeight() const { return FDefaultHeight; }
    void SetDefaultHeight(int height) { FDefaultHeight = height; }
    void SetPPI(int ppi, TResampleFlags flags = {}) { FGlyph.SetPPI(ppi, flags); }

private:
    void GlyphChanged(TObject* sender);

    TDIBmp FGlyph;
    int FDefaultWidth = 0, FDefaultHeight = 0;
};
