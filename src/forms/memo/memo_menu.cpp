// The edit menu, which also holds the memo's shortcuts.
#include "base/translation/gettext.h"
#include "forms/memo/memo.h"
#include "forms/menu/menu_builders.h"
#include "forms/menu/popup_menu.h"

namespace {

using TMemo = TQuickCustomMemo;

constexpr TShortCut Ctrl(WORD key) { return ShortCut(key, ssCtrl); }

void OpenCharacterMap(TMemo&) {
    wchar_t systemFolder[MAX_PATH];
    if (GetSystemDirectoryW(systemFolder, MAX_PATH) == 0) return;
    const std::wstring program = std::wstring(systemFolder) + L"\\charmap.exe";
    ShellExecuteW(nullptr, nullptr, program.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

template <int kStep>
void ZoomAtCaret(TMemo& memo) {
    memo.Zoom(kStep, memo.PointOfCharIndex(memo.Caret()));
}

}  // namespace

/// One row of the menu. Without an action it is a separator or, with a caption, a header.
struct TQuickCustomMemo::TCommand {
    using TTest = bool (*)(const TMemo&);

    std::wstring_view Caption;
    TShortCut Keys = 0;
    void (*Run)(TMemo&) = nullptr;
    TTest IsEnabled = nullptr;
    TTest IsVisible = nullptr;
    TTest IsChecked = nullptr;
};

std::span<const TMemo::TCommand> TQuickCustomMemo::Commands() {
    constexpr auto isEditable = [](const TMemo& it) { return it.IsEditable(); };
    constexpr auto canUndo = [](const TMemo& it) { return it.IsEditable() && it.FUndoState; };
    constexpr auto canCopy = [](const TMemo& it) { return it.CanCopy(); };
    constexpr auto canCut = [](const TMemo& it) { return it.IsEditable() && it.CanCopy(); };
    constexpr auto canPaste = [](const TMemo& it) { return it.IsEditable() && IsClipboardFormatAvailable(CF_TEXT); };
    constexpr auto canLock = [](const TMemo& it) { return it.FAccessMode == qmFull && !it.IsSingleLine(); };
    constexpr auto canZoom = [](const TMemo& it) { return it.CanZoom(); };

    static constexpr TCommand kCommands[] = {
        {L"Undo", Ctrl('Z'), [](TMemo& it) { it.Undo(); }, canUndo},
        {},
        {L"Cut", Ctrl('X'), [](TMemo& it) { it.CutToClipboard(); }, canCut},
        {L"Copy", Ctrl('C'), [](TMemo& it) { it.CopyToClipboard(); }, canCopy},
        {L"Paste", Ctrl('V'), [](TMemo& it) { it.PasteFromClipboard(); }, canPaste},
        {L"Clear", Ctrl(VK_DELETE), [](TMemo& it) { it.ClearSelection(); }, canCut},
        {},
        {L"Select all", Ctrl('A'), [](TMemo& it) { it.SelectAll(); }},
        {},
        {L"Character map", Ctrl('M'), OpenCharacterMap, nullptr, isEditable},
        {},
        {L"Edit", Ctrl('E'), [](TMemo& it) { it.ToggleEditing(); }, nullptr, canLock, isEditable},
        {.Caption = L"View", .IsVisible = canZoom},
        {L"Zoom in", Ctrl(VK_UP), ZoomAtCaret<1>, nullptr, canZoom},
        {L"Zoom out", Ctrl(VK_DOWN), ZoomAtCaret<-1>, nullptr, canZoom},
    };
    return kCommands;
}

TPopupMenu* TQuickCustomMemo::GetPopupMenu() {
    if (PopupMenu() || !IsSelectable()) return PopupMenu();
    if (!FEditMenu) CreateEditMenu();
    return FEditMenu;
}

void TQuickCustomMemo::CreateEditMenu() {
    FEditMenu = Create<TQuickPopupMenu>(this);
    FEditMenu->OnPopup = Bind<&TMemo::EditMenuPopup>(this);
    for (const TCommand& command : Commands()) {
        const std::wstring caption = command.Caption.empty() ? L"" : gettext(command.Caption);
        TMenuItem* item = InsertQuickMenuItem(*FEditMenu->Items(), -1, command.Run ? caption : L'-' + caption);
        if (command.Run) item->OnClick = Bind<&TMemo::EditMenuClick>(this);
        item->SetShortCut(command.Keys);
        item->SetAutoCheck(command.IsChecked != nullptr);
    }
}

void TQuickCustomMemo::EditMenuPopup(TObject*) {
    for (TMenuItem* item : FEditMenu->Items()->Items()) {
        const TCommand& command = Commands()[item->MenuIndex()];
        if (command.IsEnabled) item->SetEnabled(command.IsEnabled(*this));
        if (command.IsVisible) item->SetVisible(command.IsVisible(*this));
        if (command.IsChecked) item->SetChecked(command.IsChecked(*this));
    }
}

void TQuickCustomMemo::EditMenuClick(TObject* sender) {
    Commands()[static_cast<TMenuItem*>(sender)->MenuIndex()].Run(*this);
}

void TQuickCustomMemo::ToggleEditing() {
    const TWatched<TControl> self(this);
    SetEffectiveMode(std::max(IsEditable() ? qmReadOnly : qmFull, FAccessMode));
    if (self && IsEditable()) SetFocus();
}
