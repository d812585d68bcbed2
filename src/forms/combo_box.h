#pragma once

#include <vector>

#include "controls/button/custom_button.h"
#include "forms/menu/popup_menu.h"
#include "platform/core/string_list.h"

/// How an item shows in the menu.
enum TCIFlag : std::uint8_t {
    CIDisabled = 0x1,
    CIHidden = 0x2,
    CIBreak = 0x4,  ///< starts a new column
    CIChecked = 0x8,
    CICheckable = 0x10,  ///< has a check box
};
FLAG_SET(TCIFlags, TCIFlag);

using TOnAcceptEdit = TMethod<void(TObject* sender, std::wstring& text)>;
using TOnAddMenuItem = TMethod<void(TObject* sender, std::wstring& caption)>;
using TOnGetItemFlags = TMethod<void(TObject* sender, int itemIndex, TCIFlags& flags)>;

/// A button that shows one of its items, and drops down a menu of them all. An item "-" is a separator and "-Text" a
/// header; an item index counts these, and `Value` does not. Give it its items before its value. UI thread only.
class TQuickCombo : public TCustomQuickBtn {
public:
    explicit TQuickCombo(TComponent* owner);

    /// May change a new name before it is stored.
    TOnAcceptEdit OnAcceptEdit;
    /// These two are asked about each item while the menu is filled.
    TOnAddMenuItem OnAddMenuItem;
    TOnGetItemFlags OnGetItemFlags;
    TOnOpenWindow OnOpenWindow;
    TOnOpenWindow OnCloseWindow;

    TStringList& Items() { return FItems; }
    void SetItems(const std::vector<std::wstring>& items);
    /// By item index.
    TStringList& Hints() { return FHints; }
    void SetHints(const std::vector<std::wstring>& hints);

    int ValueCount() const { return CountValues(FItems.Count()); }
    /// 0 when there is no such value.
    int ValueToItemIndex(int value) const;
    int ItemIndexToValue(int index) const { return CountValues(index + 1) - 1; }
    /// From an item index to its place in the order of `tbSorted`, and back.
    int MapToSorted(int index) const;
    int MapFromSorted(int place) const;

    void SetValueEx(int value, bool notify) override;
    /// Lets the user rename the current item, as the right button does with `tbCanEdit`.
    void EditName();

    /// Adds an entry for each item; its `Tag` is the item index.
    virtual void FillMenu(TMenuItem& menuItems, TNotifyEvent onItemClick);
    /// The entry that `OnGetItemFlags` is being asked about; otherwise null.
    TQuickMenuItem* MenuItemInProgress() const { return FMenuItemInProgress; }

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) override;

    void ListProperties(TPropertyList& list) const override;

protected:
    void Loaded() override;
    void HandleMessage(TMessage& message) override;

private:
    bool IsValueItem(int index) const { return MenuCaptionKind(FItems[index]) == mckPlain; }
    /// Among the first `itemCount` items.
    int CountValues(int itemCount) const;
    /// The items in the menu's order, each with its index as its object.
    std::vector<TStringList::TEntry> OrderedItems() const;
    std::wstring CaptionFor(int value);
    void ItemsChanged(TObject* sender);

    void StepInMenuOrder(int steps);
    void DropDown();
    void SetUpMenuItem(TQuickMenuItem& item, const std::wstring& text);
    void MenuItemClick(TObject* sender);

    TStringList FItems;
    TStringList FHints;
    /// Made on first use. It is the combo's own so that a click on its way from the menu ends with the combo.
    TQuickPopupMenu* FMenu = nullptr;
    TQuickMenuItem* FMenuItemInProgress = nullptr;
};
