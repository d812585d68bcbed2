#include <utility>

#include "forms/memo/memo.h"

namespace {

constexpr wchar_t kWideSpace = 0x2000;
constexpr wchar_t kNarrowSpace = 0x2006;
constexpr wchar_t kRubOut = 0x7F;
constexpr std::wstring_view kNumberCharacters = L"+,-.0123456789";

wchar_t SpaceFor(TShiftState shift) {
    return shift.Has(ssCtrl) ? kWideSpace : shift.Has(ssShift) ? kNarrowSpace : L' ';
}

}  // namespace

void TQuickCustomMemo::KeyDown(WORD& key, TShiftState shift) {
    if (MoveCaretByKey(key, shift) || EditByKey(key, shift)) {
        key = 0;
    } else {
        TVectorPanel::KeyDown(key, shift);
    }
}

// Space, Tab and Enter have been dealt with as keys, where their modifiers are known.
void TQuickCustomMemo::KeyPress(wchar_t& key) {
    const TWatched<TControl> self(this);
    TVectorPanel::KeyPress(key);
    const wchar_t character = std::exchange(key, 0);
    if (!self || character <= L' ' || character == kRubOut) return;
    if (!FOptions.Has(qmNumerical) || kNumberCharacters.find(character) != kNumberCharacters.npos) TypeChar(character);
}

// Moving

std::optional<int> TQuickCustomMemo::LinesForKey(WORD key) const {
    const int page = GetScrollRect().Height() / FLineHeight;
    switch (key) {
        case VK_UP: return -1;
        case VK_DOWN: return 1;
        case VK_PRIOR: return -page;
        case VK_NEXT: return page;
        default: return std::nullopt;
    }
}

std::optional<int> TQuickCustomMemo::PositionForKey(WORD key, bool byWord) const {
    if (const auto lines = LinesForKey(key)) {
        const TPoint aim{FCaretColumn, FCaretPoint.Y + FLineHeight / 2 + *lines * FLineHeight};
        return CharIndexAtPoint(aim - ScrollOffset());
    }
    const TTextUnit unit = byWord ? TTextUnit::Word : TTextUnit::Character;
    switch (key) {
        case VK_LEFT: return FState.WordJump(FState.Previous(Caret()), -1, unit);
        case VK_RIGHT: return std::max(FState.WordJump(Caret(), 1, unit), FState.Next(Caret()));
        case VK_HOME: return FState.LineStart(Caret());
        case VK_END: return FState.LineEnd(Caret());
        default: return std::nullopt;
    }
}

bool TQuickCustomMemo::MoveCaretByKey(WORD key, TShiftState shift) {
    const auto position = PositionForKey(key, shift.Has(ssCtrl));
    if (!position) return false;
    const int column = FCaretColumn;
    Select(shift.Has(ssShift) ? FState.SelAnchor : *position, *position);
    if (LinesForKey(key)) FCaretColumn = column;
    return true;
}

// Editing

bool TQuickCustomMemo::EditByKey(WORD key, TShiftState shift) {
    switch (key) {
        case VK_BACK: DeleteTowards(*PositionForKey(VK_LEFT, shift.Has(ssCtrl))); return true;
        case VK_DELETE: DeleteTowards(*PositionForKey(VK_RIGHT, shift.Has(ssCtrl))); return true;
        case VK_SPACE: TypeChar(SpaceFor(shift)); return true;
        case VK_RETURN:
            if (!IsSingleLine()) TypeChar(kLineBreak);
            return true;
        case VK_TAB:
            if (shift.HasAny(ssShift | ssAlt)) return false;
            TypeChar(L'\t');
            return true;
        default: return false;
    }
}

/// A selection goes instead.
void TQuickCustomMemo::DeleteTowards(int position) {
    if (FState.HasSelection()) return DeleteSelection();
    Edit({std::min(position, Caret()), std::max(position, Caret())}, {});
}

// Leaving

bool TQuickCustomMemo::HandleDialogKey(WORD key) {
    if (!Focused() || FOptions.Has(qmNoUnfocus)) return false;
    if (key == VK_ESCAPE) {
        DropFocus(*this);
        return true;
    }
    const bool accepts = key == VK_RETURN && IsSingleLine();
    if (accepts) Accept();
    return accepts;
}

void TQuickCustomMemo::Accept() {
    if (OnAccept) return OnAccept.Fire(this);
    if (FOptions.Has(qmNoUnfocusOnAccept)) return OnExit.Fire(this);
    const TWatched<TControl> self(this);
    Perform(CN_KEYDOWN, VK_TAB);
    if (self) DropFocus(*this);
}
