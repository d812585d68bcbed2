#pragma once

#include <vector>

#include "base/font/quick_font.h"

/// Where each character of a laid-out text stands, and one more entry for the place behind the last.
class TGlyphTable {
public:
    /// Answers the space that the text takes.
    TRectD LayOut(const TQuickFont& font, const std::wstring& text, TRectD rect, TTextFlags flags);

    /// An index outside the table stands for the nearest inside.
    const TGlyphPosition& operator[](int index) const;
    const TGlyphPosition& Last() const { return FEntries.back(); }

    /// The index of the first entry whose line begins below `y`; the number of entries when there is none.
    int FirstBelow(double y) const;
    /// The position between two characters that is nearest to `x`, in the line at `y` and before that line's end.
    int PositionAt(double x, double y) const;

private:
    std::vector<TGlyphPosition> FEntries{1};
};
