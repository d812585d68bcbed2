/*
 * Runs a button that holds a number and shows it as the matching text of a list. Not every item
 * need stand for a value, so an item's index, its value and its place in the menu can be three
 * different numbers, and much of the code converts between them. The side buttons, the wheel and
 * the menu all end in SetValueEx, which clamps the value, refreshes the caption and reports a
 * change.
 */
#include "forms/combo_box.h"

#include <algorithm>
#include <cmath>

#include "base/translation/gettext.h"
#include "forms/dialogs/name_editor.h"
#include "forms/menu/menu_builders.h"
#include "forms/menu/menu_look.h"
#include "platform/core/scoped_value.h"

namespace {

constexpr int kLeastItemsForMenu = 2;
constexpr int kNameEditorIndent = 32;  // at the design scale

void AssignTexts(TStringList& list, const std::vector<std::wstring>& texts) {
    std::vector<TStringList::TEntry> entries;
    entries.reserve(texts.size());
    for (const std::wstring& text : texts) entries.push_back({text});
    list.Assign(std::move(entries));
}

// A single ampersand in a caption marks the next letter as a shortcut, so "R&B" has to become
// "R&&B" to show as written.
std::wstring DoubleAmpersands(std::wstring_view text) {
    std::wstring doubled;
    for (const wchar_t character : text) doubled.append(character == L'&' ? 2 : 1, character);
    return doubled;
}

}  // namespace

TQuickCombo::TQuickCombo(TComponent* owner) : TCustomQuickBtn(owner) {
    SetOption(tbShowPressed | tbOnOver | tbBorder | tbDownArrow, true);
    SetOptions2({});
    SetStyle(FS_Glass);
    SetDefaultValue(kNoDefault);
    FItems.OnChange = Bind<&TQuickCombo::ItemsChanged>(this);
}

void TQuickCombo::Loaded() {
    TCustomQuickBtn::Loaded();
    // Set after the inherited call, so it replaces an alignment that was there before.
    SetPopupAlign(Popup_Normal);
}

void TQuickCombo::HandleMessage(TMessage& message) {
    if (message.Msg == kHasClickMenuMessage) {
        message.Result = 1;
    } else {
        TCustomQuickBtn::HandleMessage(message);
    }
}

void TQuickCombo::ListProperties(TPropertyList& list) const {
    TCustomQuickBtn::ListProperties(list);
    list.push_back(ReferenceProperty<TQuickCombo, &TQuickCombo::Items>(L"Items"));
    list.push_back(ReferenceProperty<TQuickCombo, &TQuickCombo::Hints>(L"Hints"));
}

// Items and values

void TQuickCombo::SetItems(const std::vector<std::wstring>& items) { AssignTexts(FItems, items); }

void TQuickCombo::SetHints(const std::vector<std::wstring>& hints) { AssignTexts(FHints, hints); }

void TQuickCombo::ItemsChanged(TObject*) {
    SetOption(tbDownArrow, FItems.Count() >= kLeastItemsForMenu);
    Invalidate();
    // The range has to be right before the value is set again, since a shorter list may no longer
    // reach it.
    SetMin(0);
    SetMax(ValueCount() - 1);
    SetValue(Value());
}

int TQuickCombo::CountValues(int itemCount) const {
    int count = 0;
    for (int index = 0; index < std::min(itemCount, FItems.Count()); ++index) count += IsValueItem(index);
    return count;
}

// Counts down over value items alone. If item 1 of three is not a value, value 1 skips item 0,
// passes item 1 without counting and answers 2. A value without an item answers 0, and so does an
// empty list, so a caller must check that the item exists.
int TQuickCombo::ValueToItemIndex(int value) const {
    int toSkip = std::min(value, FItems.Count() - 1);
    for (int index = 0; index < FItems.Count(); ++index) {
        if (IsValueItem(index) && toSkip-- == 0) return index;
    }
    return 0;
}

std::vector<TStringList::TEntry> TQuickCombo::OrderedItems() const {
    TStringList ordered;
    // Each entry carries its original index as its object, which is how an item is recognised
    // after sorting.
    for (int index = 0; index < FItems.Count(); ++index) ordered.Add(FItems[index], index);
    if (Options2().Has(tbSorted)) ordered.Sort();
    return ordered.Entries();
}

// If items 0 "Pear" and 1 "Apple" sort to Apple, Pear, index 0 maps to place 1. An index that is
// not in the list comes back unchanged.
int TQuickCombo::MapToSorted(int index) const {
    const auto ordered = OrderedItems();
    const auto place = std::ranges::find(ordered, index, &TStringList::TEntry::Object);
    return place == ordered.end() ? index : int(place - ordered.begin());
}

int TQuickCombo::MapFromSorted(int place) const {
    // An empty list must leave here, because the clamp below would get an upper bound of -1.
    if (!Options2().Has(tbSorted) || FItems.Count() == 0) return place;
    return int(OrderedItems()[std::clamp(place, 0, FItems.Count() - 1)].Object);
}

// The caption and glyph are refreshed even when the value stays the same, which a changed list
// relies on. The value is stored before OnChange fires, so a handler reads the new one.
void TQuickCombo::SetValueEx(int value, bool notify) {
    value = ClampedToRange(value);
    if (!Options().Has(tbNoText)) SetCaption(CaptionFor(value));
    if (Options().Has(tbGlyphFromValue)) SetILIndex(value);
    if (std::exchange(FValue, value) != value && notify) OnChange.Fire(this);
}

std::wstring TQuickCombo::CaptionFor(int value) {
    std::wstring text = FItems.Count() > 0 ? DoubleAmpersands(FItems[ValueToItemIndex(value)]) : L"";
    // The handler comes after the doubling, so text that it supplies must double its own
    // ampersands.
    OnGetText.Fire(this, value, text);
    return text;
}

void TQuickCombo::EditName() {
    const int index = ValueToItemIndex(Value());
    // Asked again after the dialog and the handler, as either may have let the list change.
    const auto itemExists = [&] { return index < FItems.Count() && IsValueItem(index); };
    std::wstring name = itemExists() ? FItems[index] : L"";
    const TPoint at = ClientToScreen({Metrics().ScaleInt(kNameEditorIndent), Height() / 2});

    // The combo may be destroyed while the dialog is open or the handler runs; no member may be
    // touched then.
    const TWatched<TControl> self(this);
    if (!ShowNameEditor(at.X, at.Y, gettext(L"Name"), name) || !self) return;
    OnAcceptEdit.Fire(this, name);
    if (self && itemExists()) FItems.SetString(index, name);
}

// The mouse

void TQuickCombo::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const TWatched<TControl> self(this);
    if (button == mbLeft && IsTouchShiftState(*this, shift)) {
        SetControlState(csClicked, false);
    } else if (button == mbX1 || button == mbX2) {
        // Steps by value and wraps at the ends, whereas the wheel follows the order of the menu.
        if (ValueCount() > 0) SetValueEx(WrappedToRange(Value() + (button == mbX1 ? 1 : -1)), true);
    } else if (button == mbMiddle || (shift.Has(ssAlt) && HasDefault())) {
        StartArrowFlash();
        ResetByPress(button, shift, x, y);
    } else if (button == mbRight) {
        TCustomQuickBtn::MouseDown(button, shift, x, y);
    } else {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): a left press drops the list, instead of pressing the button.
        TCustomSelector::MouseDown(button, shift, x, y);
        // The inherited press may have destroyed the combo, so `self` is checked before the items.
        if (self && FItems.Count() >= kLeastItemsForMenu) DropDown();
    }
}

void TQuickCombo::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbRight && Options().Has(tbCanEdit)) return EditName();
    TCustomQuickBtn::MouseUp(button, shift, x, y);
}

bool TQuickCombo::DoMouseWheel(TShiftState, int delta, TPoint) {
    // A delta of 120 gives -1, the previous entry, and -120 gives 1. The size of the delta does
    // not matter. While the mouse is captured the wheel does nothing, yet still counts as handled.
    if (!GetCapture()) StepInMenuOrder((delta < 0) - (delta > 0));
    return true;
}

void TQuickCombo::StepInMenuOrder(int steps) {
    std::vector<int> values;
    for (const auto& item : OrderedItems()) {
        if (IsValueItem(int(item.Object))) values.push_back(ItemIndexToValue(int(item.Object)));
    }
    if (values.empty()) return;
    const auto place = std::ranges::find(values, Value()) - values.begin();
    StartArrowFlash();
    // Adding the size keeps the remainder from going negative: with three values, a step of -1
    // from place 0 gives (0 - 1 + 3) % 3 = 2, the last.
    SetValueEx(values[(place + steps + std::ssize(values)) % std::ssize(values)], true);
}

// The menu

void TQuickCombo::DropDown() {
    // The menu is made at the first drop and reused, so whatever can change in between is set
    // again below.
    if (!FMenu) {
        FMenu = Create<TQuickPopupMenu>(this);
        FMenu->SetAutoLineReduction(maManual);
        FMenu->SetOptions(FMenu->Options() | poHideGutter | poHideSubArrows);
    }
    FMenu->OnOpenWindow = OnOpenWindow;
    FMenu->OnCloseWindow = OnCloseWindow;
    FMenu->SetAlignment(Options().Has(tbLeftPopupAlign) ? paRight : paLeft);
    FMenu->Items()->Clear();
    FillMenu(*FMenu->Items(), Bind<&TQuickCombo::MenuItemClick>(this));

    const bool matchesFont = Options2().Has(tbMatchFontSize);
    // The scale goes to the default look, not to this menu alone, so it has to be undone after the
    // menu has been opened.
    if (matchesFont) DefaultMenuLook().SetScale(std::abs(QuickFont().Height()) / TQuickMenuProp::kCaptionHeight);
    OpenPopupMenu(FMenu, PopupAlign() == Popup_Top ? Popup_Top : Popup_Bottom, TPopupWidth::AtLeastButton);
    if (matchesFont) DefaultMenuLook().SetDefaultLook();
}

void TQuickCombo::FillMenu(TMenuItem& menuItems, TNotifyEvent onItemClick) {
    auto entries = OrderedItems();
    // Dropping entries shifts the places of those that follow, but their objects still hold the
    // item indices.
    if (Options2().Has(tbRemoveEmptyMenus)) std::erase_if(entries, [](const auto& item) { return item.Text.empty(); });
    TStringList listed;
    listed.Assign(std::move(entries));

    // With no separator, a text that contains one stays a single entry instead of turning into
    // submenus. The old separator returns when this scope ends.
    const TScopedValue noFolders(MenuPathSeparator, L"");
    FillQuickMenuFromStrings(menuItems, listed, Options2().Has(tbNoTree), 0, onItemClick,
                             Bind<&TQuickCombo::SetUpMenuItem>(this), mfTagFromObject | mfKeepLines);
}

void TQuickCombo::SetUpMenuItem(TQuickMenuItem& item, const std::wstring& text) {
    // The tag is the index in FItems, not the place in the menu, so hints and flags stay with
    // their item when the list is sorted.
    const int index = int(item.Tag());
    std::wstring caption = text;
    OnAddMenuItem.Fire(this, caption);
    item.SetCaption(caption);
    if (index < FHints.Count()) item.SetHint(FHints[index]);
    item.SetDefault(index == ValueToItemIndex(Value()));

    // Lets code called from OnGetItemFlags reach the item being set up; OnAddMenuItem has already
    // fired without it.
    const TScopedValue inProgress(FMenuItemInProgress, &item);
    TCIFlags flags;
    OnGetItemFlags.Fire(this, index, flags);
    if (flags.Has(CIDisabled)) item.SetEnabled(false);
    if (flags.Has(CIHidden)) item.SetVisible(false);
    if (flags.Has(CIBreak)) item.SetBreak(mbBarBreak);
    if (flags.Has(CIChecked)) item.SetChecked(true);
    if (flags.Has(CICheckable)) item.SetAutoCheck(true);
}

void TQuickCombo::MenuItemClick(TObject* sender) {
    // The tag must be converted, since items that are not values make the index run ahead of the
    // value.
    SetValueEx(ItemIndexToValue(int(static_cast<TMenuItem*>(sender)->Tag())), true);
}
