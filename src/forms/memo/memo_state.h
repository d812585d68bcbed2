// A text with its caret and selection. Positions lie between characters, 0..Length(); lines end with a lone CR.
#pragma once

#include <string>
#include <string_view>

inline constexpr wchar_t kLineBreak = L'\r';

struct TTextRange {
    int Start = 0;
    int End = 0;

    int Length() const { return End - Start; }
    bool operator==(const TTextRange&) const = default;
};

enum class TTextUnit { Character, Word, Line };

struct TQuickMemoState {
    std::wstring Text;
    int Caret = 0;
    /// The selection lies between this and the caret, in either order.
    int SelAnchor = 0;

    int Length() const { return int(Text.size()); }
    int Clamped(int position) const;
    /// One character back or on; a pair of surrogates counts as one.
    int Previous(int position) const;
    int Next(int position) const;

    /// Empty, and at the caret, when there is none.
    TTextRange Selection() const;
    bool HasSelection() const { return Selection().Length() > 0; }
    void Select(int anchor, int caret);

    /// Leaves the caret behind the new text, and no selection.
    void Replace(TTextRange range, std::wstring_view text);
    void Truncate(int length);

    /// Backwards (`direction` < 0), the start of the word or line at `position`; forwards, the start of the one after
    /// it. What follows a word or a line belongs to it. A character is a unit of its own, and stays where it is.
    int WordJump(int position, int direction, TTextUnit unit) const;
    /// Where Home and End go.
    int LineStart(int position) const;
    int LineEnd(int position) const;

private:
    bool SplitsPair(int position) const;
    /// These pass over the characters for which `test` holds.
    int SkipBack(int position, auto test) const;
    int SkipOn(int position, auto test) const;
};

/// Turns each line end into a lone CR or, for a single line, a space, and drops null characters.
std::wstring NormalizeLineBreaks(std::wstring_view text, bool singleLine);
