#include "forms/memo/memo_state.h"

#include <algorithm>

namespace {

constexpr std::wstring_view kAccentedLetters = L"ÀÁÂÃÄÅàáâãäåÇçÈÉÊËèéêëÌÍÎÏìíîïÐÑñÒÓÔÕÖØòóôõöøÙÚÛÜùúûüÝýÿŸŠš";

bool IsWordCharacter(wchar_t ch) {
    return (ch >= L'0' && ch <= L'9') || (ch >= L'A' && ch <= L'Z') || (ch >= L'a' && ch <= L'z') ||
           kAccentedLetters.find(ch) != kAccentedLetters.npos;
}

bool IsInLine(wchar_t ch) { return ch != kLineBreak; }

/// What a word or a line is made of, as opposed to what stands between two of them.
auto MemberTest(TTextUnit unit) { return unit == TTextUnit::Word ? IsWordCharacter : IsInLine; }

}  // namespace

int TQuickMemoState::Clamped(int position) const { return std::clamp(position, 0, Length()); }

bool TQuickMemoState::SplitsPair(int position) const {
    return position > 0 && position < Length() && (Text[position - 1] & 0xFC00) == 0xD800 &&
           (Text[position] & 0xFC00) == 0xDC00;
}

int TQuickMemoState::Previous(int position) const { return Clamped(position - 1 - SplitsPair(position - 1)); }

int TQuickMemoState::Next(int position) const { return Clamped(position + 1 + SplitsPair(position + 1)); }

TTextRange TQuickMemoState::Selection() const { return {std::min(SelAnchor, Caret), std::max(SelAnchor, Caret)}; }

void TQuickMemoState::Select(int anchor, int caret) {
    const auto whole = [this](int position) { return Clamped(position - SplitsPair(position)); };
    SelAnchor = whole(anchor);
    Caret = whole(caret);
}

void TQuickMemoState::Replace(TTextRange range, std::wstring_view text) {
    Text.replace(range.Start, range.Length(), text);
    SelAnchor = Caret = range.Start + int(text.size());
}

void TQuickMemoState::Truncate(int length) {
    if (length < Length()) Text.resize(length - SplitsPair(length));
    Select(SelAnchor, Caret);
}

// Words and lines

int TQuickMemoState::SkipBack(int position, auto test) const {
    while (position > 0 && test(Text[position - 1])) --position;
    return position;
}

int TQuickMemoState::SkipOn(int position, auto test) const {
    while (position < Length() && test(Text[position])) ++position;
    return position;
}

int TQuickMemoState::WordJump(int position, int direction, TTextUnit unit) const {
    if (unit == TTextUnit::Character) return Clamped(position);
    const auto isMember = MemberTest(unit);
    const int start = SkipBack(SkipBack(Clamped(position + 1), [&](wchar_t ch) { return !isMember(ch); }), isMember);
    if (direction < 0) return start;
    const auto trails = [&](wchar_t ch) { return !isMember(ch) && (unit == TTextUnit::Line || IsInLine(ch)); };
    return SkipOn(SkipOn(start, isMember), trails);
}

int TQuickMemoState::LineStart(int position) const { return SkipBack(Clamped(position), IsInLine); }

int TQuickMemoState::LineEnd(int position) const { return SkipOn(Clamped(position), IsInLine); }

std::wstring NormalizeLineBreaks(std::wstring_view text, bool singleLine) {
    std::wstring normal;
    normal.reserve(text.size());
    wchar_t previous = 0;
    for (const wchar_t ch : text) {
        if (ch == L'\r' || (ch == L'\n' && previous != L'\r')) {
            normal += singleLine ? L' ' : kLineBreak;
        } else if (ch != L'\n' && ch != 0) {
            normal += ch;
        }
        previous = ch;
    }
    return normal;
}
