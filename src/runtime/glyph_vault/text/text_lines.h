#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "abi/glyph_cache.h"
#include "runtime/glyph_vault/font/scaled_font.h"

/// One glyph of a text.
struct TCell {
    TGlyph* Glyph = nullptr;
    size_t Source = 0;  ///< Its place in the text.
    double Gap = 0;     ///< Kerning and spacing before it, which the first cell of a line goes without.
    double Advance = 0;
    double X = 0;  ///< From the start of its line.
    bool Underlined = false;
};

struct TLine {
    size_t FirstCell = 0;
    size_t EndCell = 0;
    size_t EndSource = 0;  ///< The next line's place in the text.
    double Width = 0;      ///< Without the spaces that hang over its end.
};

/// A text broken into lines that fit a width, each shortened or spread as the flags ask. It keeps its memory from one
/// text to the next.
class TTextLines {
public:
    /// There is always at least one line.
    void Build(TScaledFont& font, const TTextLayout& layout);

    std::span<const TLine> Lines() const { return FLines; }
    std::span<const TCell> CellsOf(const TLine& line) const {
        return std::span(FCells).subspan(line.FirstCell, line.EndCell - line.FirstCell);
    }

private:
    void ReadParagraph(std::wstring_view text, size_t begin, size_t end);
    void BreakParagraph(size_t endSource);
    size_t CellsThatFit(std::span<const TCell> cells) const;
    void AddLine(std::span<const TCell> cells, size_t endSource, bool endsParagraph);
    void AppendShortened(std::span<const TCell> cells);
    double ExtraSpacing(std::span<const TCell> cells) const;
    bool Wraps() const { return FFlags.HasAny(tfCharBreak | tfWordBreak); }

    TScaledFont* FFont = nullptr;
    TTextFlags FFlags;
    double FRoom = 0;
    double FSpacing = 0;
    double FMaxSpacing = 0;
    std::vector<TCell> FParagraph;
    std::vector<TCell> FCells;
    std::vector<TLine> FLines;
};
