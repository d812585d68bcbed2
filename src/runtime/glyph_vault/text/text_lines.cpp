/*
 * Turns a text into positioned cells and lines. Build cuts the text at its line breaks;
 * ReadParagraph fills FParagraph with glyphs and their gaps, and BreakParagraph hands runs of it
 * to AddLine, which copies them into FCells, shortened if need be, and then gives the cells their
 * X. Lines refer to FCells by index, since that vector may move while it grows. Build must run
 * first, as the other methods work from the font, flags and sizes that it stores.
 */
#include "runtime/glyph_vault/text/text_lines.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr wchar_t kEllipsis = 0x2026;
constexpr wchar_t kReplacement = 0xFFFD;
/// The spaces of the general punctuation block, from the en quad to the zero-width space.
constexpr wchar_t kFirstWideSpace = 0x2000, kZeroWidthSpace = 0x200B;
constexpr wchar_t kIdeographicSpace = 0x3000;
constexpr int kSpacesPerTab = 8;
constexpr double kSlack = 0.01;  // pixels by which text may be too wide and still fit

constexpr bool IsHighSurrogate(wchar_t ch) { return (ch & 0xFC00) == 0xD800; }
constexpr bool IsLowSurrogate(wchar_t ch) { return (ch & 0xFC00) == 0xDC00; }

bool IsSpace(const TCell& cell) {
    const wchar_t ch = cell.Glyph->Char;
    return ch == L' ' || (ch >= kFirstWideSpace && ch <= kZeroWidthSpace) || ch == kIdeographicSpace;
}

bool MayBreakAfter(const TCell& cell) { return IsSpace(cell) || cell.Glyph->Char == L'-'; }

double Step(const TCell& cell) { return cell.Gap + cell.Advance; }

// The first gap is taken off again because a line starts without one, even when its first cell
// comes from the middle of a paragraph.
double WidthOf(std::span<const TCell> cells) {
    double width = cells.empty() ? 0 : -cells.front().Gap;
    for (const TCell& cell : cells) width += Step(cell);
    return width;
}

std::span<const TCell> WithoutTrailingSpaces(std::span<const TCell> cells) {
    while (!cells.empty() && IsSpace(cells.back())) cells = cells.first(cells.size() - 1);
    return cells;
}

/// The share of the room that goes to the beginning of a shortened line.
double HeadShare(TTextFlag ellipsis) {
    switch (ellipsis) {
        case tfEndEllipsis: return 1;
        case tfStartEllipsis: return 0;
        default: return 0.5;
    }
}

}  // namespace

void TTextLines::Build(TScaledFont& font, const TTextLayout& layout) {
    FFont = &font;
    FFlags = layout.Flags;
    FRoom = layout.Rect.Right - layout.Rect.Left;
    FSpacing = layout.XSpacing;
    FMaxSpacing = layout.MaxXSpacing;
    FCells.clear();
    FLines.clear();

    const std::wstring_view text = layout.Text;
    size_t begin = 0;
    // Running the body before the test gives an empty text its one empty line. A break at the very
    // end of the text adds no further line.
    do {
        const auto lineBreak =
            std::find_if(text.begin() + begin, text.end(), [](wchar_t ch) { return ch == L'\r' || ch == L'\n'; });
        const size_t end = lineBreak - text.begin();
        const size_t next = std::min(end + (text.substr(end).starts_with(L"\r\n") ? 2 : 1), text.size());
        ReadParagraph(text, begin, end);
        BreakParagraph(next);
        begin = next;
    } while (begin < text.size());
}

void TTextLines::ReadParagraph(std::wstring_view text, size_t begin, size_t end) {
    FParagraph.clear();
    const TGlyph* previous = nullptr;
    double x = 0;
    for (size_t at = begin; at < end; ++at) {
        TCell cell;
        // A single & is dropped and underlines the character after it, && shows one plain &, and
        // an & that ends the paragraph is shown as it is.
        if (text[at] == L'&' && !FFlags.Has(tfNoPrefix) && at + 1 < end) cell.Underlined = text[++at] != L'&';
        cell.Source = at;

        // Faces are read by 16-bit character, so a pair of surrogates shows as one replacement.
        wchar_t ch = text[at];
        if (IsHighSurrogate(ch) && at + 1 < end && IsLowSurrogate(text[at + 1])) ++at;
        if (IsHighSurrogate(ch) || IsLowSurrogate(ch)) ch = kReplacement;

        cell.Glyph = &FFont->Glyph(ch == L'\t' ? L' ' : ch);
        cell.Advance = cell.Glyph->Advance;
        if (!cell.Glyph->IsMark) {
            // Marks get no gap and do not become `previous`, so kerning and spacing go from one
            // base glyph to the next across them.
            if (previous) cell.Gap = FSpacing + FFont->Kerning(*previous, *cell.Glyph);
            previous = cell.Glyph;
        }
        if (ch == L'\t' && cell.Advance > 0) {
            const double tab = kSpacesPerTab * cell.Advance;
            // Runs to the next tab stop, counted from the start of the paragraph: with spaces 4
            // wide, stops are 32 apart and a tab at 40 advances by 24. The slack makes a position
            // just short of a stop count as on it, or the tab would shrink to almost nothing.
            cell.Advance = tab - std::fmod(x + cell.Gap + kSlack, tab) + kSlack;
        }
        x += Step(cell);
        FParagraph.push_back(cell);
    }
}

void TTextLines::BreakParagraph(size_t endSource) {
    std::span<const TCell> rest = FParagraph;
    while (Wraps()) {
        const size_t count = CellsThatFit(rest);
        if (count == rest.size()) break;
        AddLine(rest.first(count), rest[count].Source, false);
        rest = rest.subspan(count);
    }
    AddLine(rest, endSource, true);
}

/// At least one, if there are any. Spaces always fit: they hang over the edge.
size_t TTextLines::CellsThatFit(std::span<const TCell> cells) const {
    double width = cells.empty() ? 0 : cells.front().Advance;
    size_t wordStart = 0;
    for (size_t i = 1; i < cells.size(); ++i) {
        width += Step(cells[i]);
        if (IsSpace(cells[i]) || cells[i].Glyph->IsMark) continue;
        if (MayBreakAfter(cells[i - 1])) wordStart = i;
        // In a room of 40 with cells 10 wide, the d of "ab cd" brings the width to 50: word
        // breaking returns 3, so that c starts the next line, and character breaking returns 4. A
        // word too long for a line is cut by character in both modes.
        if (width > FRoom + kSlack) return FFlags.Has(tfWordBreak) && wordStart > 0 ? wordStart : i;
    }
    return cells.size();
}

void TTextLines::AddLine(std::span<const TCell> cells, size_t endSource, bool endsParagraph) {
    const size_t first = FCells.size();
    if (EllipsisKind(FFlags) && WidthOf(WithoutTrailingSpaces(cells)) > FRoom + kSlack) {
        AppendShortened(cells);
    } else {
        FCells.insert(FCells.end(), cells.begin(), cells.end());
    }
    const std::span<TCell> line = std::span(FCells).subspan(first);

    // With tfEditing, the trailing spaces of a paragraph's last line count towards its width. On
    // other wrapped lines they keep their cells but add nothing to the width.
    const bool spacesHang = Wraps() && !(endsParagraph && FFlags.Has(tfEditing));
    const std::span<const TCell> counted = spacesHang ? WithoutTrailingSpaces(line) : line;
    const bool spread = FFlags.Has(tfFillWidth) && !(endsParagraph && FFlags.Has(tfRaggedEnd));
    const double extra = spread ? ExtraSpacing(counted) : 0;

    double x = 0;
    for (TCell& cell : line) {
        if (&cell != line.data() && !cell.Glyph->IsMark) x += cell.Gap + extra;
        cell.X = x;
        x += cell.Advance;
    }
    const double width = counted.empty() ? 0 : counted.back().X + counted.back().Advance;
    FLines.push_back({first, FCells.size(), endSource, width});
}

void TTextLines::AppendShortened(std::span<const TCell> cells) {
    TGlyph& dots = FFont->Glyph(kEllipsis);
    const double room = FRoom + kSlack - dots.Advance;
    const double headShare = HeadShare(EllipsisKind(FFlags));

    size_t head = 0, tail = 0;
    // The gap before the dots is paid for first. `used` carries over, so the tail may fill what
    // the head left: with room for 9 equal cells, an ellipsis in the middle keeps 4 in front and 5
    // behind.
    double used = FSpacing;
    const auto take = [&](const TCell& cell, double limit) {
        if (used + Step(cell) > limit) return false;
        used += Step(cell);
        return true;
    };
    while (headShare > 0 && head + 1 < cells.size() && take(cells[head], room * headShare)) ++head;
    while (headShare < 1 && head + tail + 1 < cells.size() && take(cells[cells.size() - 1 - tail], room)) ++tail;

    const std::span<const TCell> kept = WithoutTrailingSpaces(cells.first(head));
    FCells.insert(FCells.end(), kept.begin(), kept.end());
    FCells.push_back({.Glyph = &dots, .Source = cells[kept.size()].Source, .Gap = FSpacing, .Advance = dots.Advance});
    FCells.insert(FCells.end(), cells.end() - tail, cells.end());
}

double TTextLines::ExtraSpacing(std::span<const TCell> cells) const {
    if (cells.empty()) return 0;
    const auto gaps = std::ranges::count_if(cells.subspan(1), [](const TCell& cell) { return !cell.Glyph->IsMark; });
    if (gaps == 0) return 0;
    // Shares the spare room equally among the gaps: 20 pixels over 5 gaps give 4 each, but only 2
    // when the spacing is 1 and may be at most 3. A line that is too wide is not squeezed.
    return std::max(0.0, std::min((FRoom - WidthOf(cells)) / gaps, FMaxSpacing - FSpacing));
}
