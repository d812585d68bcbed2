// Changing the text, undoing that, and the clipboard.
#include <utility>

#include "forms/memo/memo.h"
#include "platform/ui/clipboard.h"

void TQuickCustomMemo::EndUpdate() {
    if (--FUpdateCount > 0) return;
    Reformat();
    OnChange.Fire(this);
}

void TQuickCustomMemo::SetText(const std::wstring& text) {
    BeginUpdate();
    FState.Text = NormalizeLineBreaks(text, IsSingleLine());
    FState.Truncate(FMaxLength);
    const int caret = IsSingleLine() ? FState.Length() : FState.Caret;
    FState.Select(caret, caret);
    FUndoState.reset();
    EndUpdate();
}

std::wstring TQuickCustomMemo::GetSelText() const { return Text().substr(Selection().Start, Selection().Length()); }

void TQuickCustomMemo::SelectAll() {
    if (IsSelectable()) Select(0, FState.Length());
}

void TQuickCustomMemo::Select(int anchor, int caret) {
    const bool hadSelection = FState.HasSelection();
    FState.Select(anchor, caret);
    if (hadSelection || FState.HasSelection()) InvalidateRect(GetScrollRect());
    CaretMoved();
}

// Edits

void TQuickCustomMemo::TypeChar(wchar_t character) {
    if (FState.HasSelection() || FState.Length() < FMaxLength) InsertText({character});
}

void TQuickCustomMemo::InsertText(const std::wstring& text) {
    Edit(Selection(), NormalizeLineBreaks(text, IsSingleLine()));
}

void TQuickCustomMemo::DeleteSelection() { Edit(Selection(), {}); }

void TQuickCustomMemo::Edit(TTextRange range, std::wstring_view replacement) {
    if (!IsEditable() || (range.Length() == 0 && replacement.empty())) return;
    TQuickMemoState edited = FState;
    edited.Replace(range, replacement);
    if (!replacement.empty()) edited.Truncate(FMaxLength);
    ChangeState(std::move(edited));
}

void TQuickCustomMemo::Undo() {
    if (IsEditable() && FUndoState) ChangeState(std::move(*FUndoState));
}

void TQuickCustomMemo::ChangeState(TQuickMemoState state) {
    const TWatched<TControl> self(this);
    BeginUpdate();
    FUndoState = std::exchange(FState, std::move(state));
    EndUpdate();
    if (self) CaretMoved();
}

// The clipboard. While another program holds it, nothing happens.

bool TQuickCustomMemo::CopyToClipboard() {
    try {
        return CanCopy() && Clipboard().SetAsText(GetSelText());
    } catch (const EClipboardError&) {
        return false;
    }
}

void TQuickCustomMemo::CutToClipboard() {
    if (CopyToClipboard()) DeleteSelection();
}

void TQuickCustomMemo::PasteFromClipboard() {
    std::wstring text;
    try {
        text = Clipboard().AsText();
    } catch (const EClipboardError&) {
        return;
    }
    if (!text.empty()) InsertText(text);
}
