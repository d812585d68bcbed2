#include "platform/ui/menu.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <unordered_map>

#include "platform/core/exception.h"
#include "platform/ui/utility_window.h"

namespace {

/// Gives items their command numbers, and turns posted ones into clicks.
class TCommands {
public:
    /// Numbers go round, so that a click that is still on its way does not reach a newer item.
    WORD Assign(TMenuItem& item) {
        if (FItems.size() == std::numeric_limits<WORD>::max()) throw Exception("Too many menu items");
        while (++FLatest == 0 || FItems.contains(FLatest)) continue;
        FItems[FLatest] = &item;
        return FLatest;
    }

    void Forget(WORD command) { FItems.erase(command); }

    void Post(WORD command) {
        if (!FWindow) FWindow = std::make_unique<TUtilityWindow>(Bind<&TCommands::Receive>(this));
        if (PostMessageW(FWindow->Handle(), WM_COMMAND, command, 0)) ++FPending;
    }

    void Cancel() {
        FWindow.reset();
        FPending = 0;
    }

private:
    bool Receive(TMessage& message) {
        if (message.Msg != WM_COMMAND) return false;
        // Menus live until the library is unloaded, and no window may.
        if (--FPending <= 0) Cancel();
        if (const auto found = FItems.find(LOWORD(message.WParam)); found != FItems.end()) found->second->Click();
        return true;
    }

    std::unordered_map<WORD, TMenuItem*> FItems;
    WORD FLatest = 0;
    std::unique_ptr<TUtilityWindow> FWindow;
    int FPending = 0;
};

TCommands& Commands() {
    static TCommands commands;
    return commands;
}

}  // namespace

void CancelPostedClicks() { Commands().Cancel(); }

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
    if (FParent) FParent->Remove(this);
    Clear();
    if (FCommand) Commands().Forget(FCommand);
}

void TMenuItem::ListProperties(TPropertyList& list) const {
    TComponent::ListProperties(list);
    list.push_back(TextProperty<TMenuItem, &TMenuItem::Caption, &TMenuItem::SetCaption>(L"Caption"));
    list.push_back(TextProperty<TMenuItem, &TMenuItem::Hint, &TMenuItem::SetHint>(L"Hint"));
}

void TMenuItem::SetDefault(bool isDefault) {
    if (isDefault && FParent) {
        for (TMenuItem* sibling : FParent->FItems) sibling->FDefault = false;
    }
    FDefault = isDefault;
}

void TMenuItem::SetChecked(bool checked) {
    FChecked = checked;
    UncheckRadioSiblings();
}

void TMenuItem::SetRadioItem(bool radioItem) {
    FRadioItem = radioItem;
    UncheckRadioSiblings();
}

void TMenuItem::SetGroupIndex(int group) {
    FGroupIndex = group;
    UncheckRadioSiblings();
}

void TMenuItem::UncheckRadioSiblings() {
    if (!FChecked || !FRadioItem || !FParent) return;
    for (TMenuItem* sibling : FParent->FItems) {
        if (sibling != this && sibling->FRadioItem && sibling->FGroupIndex == FGroupIndex) sibling->FChecked = false;
    }
}

TPopupMenu* TMenuItem::GetParentMenu() const { return FParent ? FParent->GetParentMenu() : FMenu; }

int TMenuItem::IndexOf(const TMenuItem* item) const {
    const auto found = std::ranges::find(FItems, item);
    return found == FItems.end() ? -1 : int(found - FItems.begin());
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    if (item->FParent) item->FParent->Remove(item);
    FItems.insert(index >= 0 && index < Count() ? FItems.begin() + index : FItems.end(), item);
    item->FParent = this;
    item->UncheckRadioSiblings();
}

void TMenuItem::Remove(TMenuItem* item) {
    if (std::erase(FItems, item) != 0) item->FParent = nullptr;
}

void TMenuItem::Clear(int first) {
    while (Count() > std::max(first, 0)) {
        TMenuItem* last = FItems.back();
        Remove(last);
        Free(last);
    }
}

void TMenuItem::RethinkLines() {
    const TPopupMenu* menu = GetParentMenu();
    const bool reduces = !menu || menu->AutoLineReduction() == maAutomatic;
    bool hasEntryAbove = false;
    // A separator is spare until an entry turns up below it.
    TMenuItem* waiting = nullptr;
    for (TMenuItem* item : FItems) {
        item->FIsSpareLine = reduces && item->FCaption == L"-" && item->IsLine();
        if (!item->FVisible) continue;
        if (item->FIsSpareLine) {
            if (hasEntryAbove && !waiting) waiting = item;
            continue;
        }
        if (waiting) waiting->FIsSpareLine = false;
        waiting = nullptr;
        hasEntryAbove = true;
    }
}

void TMenuItem::Click() {
    if (!FEnabled) return;
    if (FAutoCheck) SetChecked(FRadioItem || !FChecked);
    OnClick.Fire(this);
}

WORD TMenuItem::Command() {
    if (!FCommand) FCommand = Commands().Assign(*this);
    return FCommand;
}

void TMenuItem::PostClick() { Commands().Post(Command()); }

bool TMenuItem::IsReachable() const {
    for (const TMenuItem* holder = FParent; holder; holder = holder->FParent) {
        if (!holder->Visible() || !holder->Enabled()) return false;
    }
    return Visible();
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut, bool usableOnly) const {
    if (shortCut == 0) return nullptr;
    for (TMenuItem* item : FItems) {
        if (item->FShortCut == shortCut && (!usableOnly || (item->FEnabled && item->IsReachable()))) return item;
        if (TMenuItem* inner = item->FindShortCut(shortCut, usableOnly)) return inner;
    }
    return nullptr;
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), FItems(Create<TMenuItem>(this)) { FItems->FMenu = this; }

bool TPopupMenu::IsShortCut(TWMKey& message) {
    const TShortCut shortCut = ShortCutFromMessage(message);
    if (!FItems->FindShortCut(shortCut, false)) return false;
    DoPopup(this);
    TMenuItem* item = FItems->FindShortCut(shortCut, true);
    if (item) item->Click();
    return item != nullptr;
}
