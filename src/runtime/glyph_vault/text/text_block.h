#pragma once

#include "abi/glyph_cache.h"
#include "runtime/glyph_vault/font/scaled_font.h"
#include "runtime/glyph_vault/text/text_lines.h"

/// The lines of a text, aligned in the rectangle of a request. It borrows all three.
class TTextBlock {
public:
    TTextBlock(TScaledFont& font, const TTextLines& lines, const TTextLayout& layout);

    void Draw() const;
    void WritePositions() const;

    /// Around the lines, and around the pixels that Draw would touch in an unbounded target.
    TRectD Extent() const;
    TRectD InkExtent() const;

private:
    double BlockHeight() const;
    double AlignedTop() const;
    double AlignedLeft(double width) const;
    double LeftOf(const TLine& line) const;
    double TopOf(const TLine& line) const;
    TRectD OutlineBounds() const;
    void ForEachMask(const TLine& line, auto&& visit) const;

    TScaledFont& FFont;
    const TTextLines& FLines;
    const TTextLayout& FLayout;
    TRectD FRect;
    TTextFlags FFlags;
    double FLinePitch;
    double FTop = 0;
};
