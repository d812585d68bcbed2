#include "forms/memo/glyph_table.h"

#include <algorithm>

TRectD TGlyphTable::LayOut(const TQuickFont& font, const std::wstring& text, TRectD rect, TTextFlags flags) {
    FEntries.assign(text.size() + 1, {rect.Left, rect.Left, rect.Top});
    font.LayoutText(text, FEntries.data(), rect, flags | tfExtent);
    return rect;
}

const TGlyphPosition& TGlyphTable::operator[](int index) const {
    return FEntries[std::clamp(index, 0, int(FEntries.size()) - 1)];
}

int TGlyphTable::FirstBelow(double y) const {
    return int(std::ranges::upper_bound(FEntries, y, {}, &TGlyphPosition::Top) - FEntries.begin());
}

int TGlyphTable::PositionAt(double x, double y) const {
    int position = FirstBelow(y) - 1;
    if (position < 0) return 0;
    const double lineTop = FEntries[position].Top;
    const auto liesRight = [&](const TGlyphPosition& it) { return it.Top == lineTop && (it.Left + it.Right) / 2 >= x; };
    while (position > 0 && liesRight(FEntries[position - 1])) --position;
    return position;
}
