/*
 * Treats one bitmap as a row of equal cells: works out where each lies, draws from the strip and
 * resizes it cell by cell. The sign of FILCount decides how cells are measured, and count, width
 * and rectangles follow from it together with the bitmap's current width. The list keeps its
 * default size in step with its glyph through the change event.
 */
#include "graphics/image_strip.h"

TRect StripCell(const TDIB& strip, int count, int index) {
    const double step = double(strip.Width()) / count;
    // Ten pixels in four cells give a step of 2.5, so the left edges are 0, 3, 5 and 8 while the
    // width is 3. Neighbours can therefore share a column.
    return TRect::FromSize(TolerantCeil(index * step), 0, TolerantCeil(step), strip.Height());
}

TDIBmp TDIBmp::CreateSize(int width, int height, int bitCount, bool memoryOnly) {
    return {width, height, bitCount, memoryOnly};
}

TDIBmp TDIBmp::CreateCopy(const TDIB& source, bool copyPixels) { return {source, copyPixels}; }

void TDIBmp::SetILCount(int count) {
    FILCount = count;
    Changed();
}

int TDIBmp::GetCellCount() const { return FILCount >= 0 ? FILCount : Width() / -FILCount; }

int TDIBmp::GetCellWidth() const { return FILCount >= 1 ? StripCell(*this, FILCount, 0).Width() : -FILCount; }

TRect TDIBmp::GetCellRect(int index) const {
    if (index >= 1 && FILCount >= 1) return StripCell(*this, FILCount, index);
    return TRect::FromSize(index >= 1 ? index * GetCellWidth() : -index, 0, GetCellWidth(), Height());
}

void TDIBmp::DrawTo(TDIB& dest, int x, int y, const TRect& sourceRect) {
    if (!DrawsThroughAlpha()) return CopyTo(dest, x, y, sourceRect);
    if (dest.BitCount() == 32) return AlphaDrawTo(dest, x, y, sourceRect, kFullLevel);
    BlendTo(dest, x, y, sourceRect, kFullLevel);  // between depths this goes through the alpha too
}

void TDIBmp::DrawToDC(HDC dc, int x, int y, int left, int top, int width, int height) {
    const TRect area = TRect::FromSize(left, top, width, height);
    if (DrawsThroughAlpha()) return AlphaBlendToDC(dc, x, y, area, 255);
    CopyToDC(dc, x, y, area);
}

void TDIBmp::Assign(TPersistent* source) {
    if (const auto* strip = dynamic_cast<const TDIBmp*>(source)) {
        FILCount = strip->FILCount;
        FDrawMode = strip->FDrawMode;
    }
    TDIB::Assign(source);
}

void TDIBmp::Resample(double xFactor, double yFactor, TResampleFlags flags) {
    if (Empty() || GetCellCount() < 1) return TDIB::Resample(xFactor, yFactor, flags);
    // Worked out before the pixels change, because the old width and FILCount decide it. A
    // negative FILCount is itself a cell width, so it must be replaced by the new one afterwards.
    const int cellWidth = ScaledSize(GetCellWidth(), xFactor);
    ResampleCells(GetCellCount(), cellWidth, xFactor, yFactor, flags);
    SetILCount(FILCount < 0 ? -cellWidth : FILCount);
}

TDIBmpList::TDIBmpList(TComponent* owner) : TComponent(owner) {
    FGlyph.OnChange = Bind<&TDIBmpList::GlyphChanged>(this);
}

void TDIBmpList::GlyphChanged(TObject*) {
    if (FGlyph.Empty()) return;
    FDefaultWidth = FGlyph.GetCellWidth();
    FDefaultHeight = FGlyph.Height();
}
