// The keyboard in an open menu. Keys act on the deepest level.
#include <algorithm>

#include "forms/menu/menu_tracker.h"
#include "forms/menu/menu_window.h"
#include "platform/core/text.h"

namespace {

using TWindow = TQuickPopupMenuWindow;

constexpr int kItemsPerPage = 8;

/// Null unless the item can take the highlight.
TMenuItem* SelectableItem(const TWindow& window, int index) {
    TMenuItem* item = window.Item()->Item(index);
    return IsSelectable(*item) && !window.Layout().ItemInfos[index].Rect.IsEmpty() ? item : nullptr;
}

/// All items that can take the highlight, round the list from the one after `from`; backwards for a direction of -1.
/// A `from` of -1 stands just outside the list.
std::vector<TMenuItem*> ItemsInTurn(const TWindow& window, int from, int direction) {
    const int count = window.ItemCount();
    if (from < 0 && direction < 0) from = count;
    std::vector<TMenuItem*> items;
    for (int step = 1; step <= count; ++step) {
        if (TMenuItem* item = SelectableItem(window, (from + step * direction + count) % count)) items.push_back(item);
    }
    return items;
}

void MoveHighlight(TWindow& window, const TMenuItem* from, int steps) {
    const auto items = ItemsInTurn(window, window.IndexOf(from), steps < 0 ? -1 : 1);
    if (!items.empty()) window.SetHotItem(items[(std::abs(steps) - 1) % items.size()], true, true);
}

struct TColumnStep {
    TMenuItem* Item = nullptr;
    bool Wraps = false;
};

/// The item of the neighbouring column that lies level with the hot one, or else the nearest below or above.
TColumnStep StepToColumn(const TWindow& window, int direction) {
    const int hot = window.IndexOf(window.HotItem());
    if (hot < 0) return {};
    const TMenuLayout& layout = window.Layout();
    const int beside = layout.ItemInfos[hot].Column + direction;
    const int column = (beside + layout.ColumnCount()) % layout.ColumnCount();
    const int middle = layout.ItemInfos[hot].Rect.Center().Y;

    TColumnStep step{.Wraps = column != beside};
    for (int index = layout.Columns[column].FirstItem; index < window.ItemCount(); ++index) {
        const TMenuInfo& info = layout.ItemInfos[index];
        if (info.Column != column) break;
        if (!SelectableItem(window, index)) continue;
        step.Item = window.Item()->Item(index);
        if (info.Rect.Bottom >= middle) break;
    }
    return step;
}

/// 0 for a key that is neither a letter nor a digit.
wchar_t CharacterOf(WORD key) {
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return L'0' + (key - VK_NUMPAD0);
    return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') ? key : 0;
}

wchar_t AcceleratorOf(const TMenuItem* item) {
    return MenuItemFlags(*item).Has(qmfNormalCaption) ? 0 : GetHotkey(item->Caption());
}

wchar_t InitialOf(const TMenuItem* item) {
    return AcceleratorOf(item) ? 0 : UpperCase(item->Caption().substr(0, 1))[0];
}

void PassToCaptureOwner(WORD key) {
    if (CaptureOwner()) CaptureOwner()->Perform(WM_KEYDOWN, key);
}

}  // namespace

void TMenuTracker::HandleKeyMessage(const MSG& msg) {
    const WORD key = WORD(msg.wParam);
    const bool isAltDown = HIWORD(msg.lParam) & KF_ALTDOWN;
    if (msg.message == WM_SYSKEYUP && key == VK_MENU) return CloseMenuWindow(nullptr);
    if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU) return;
    if (msg.message == WM_KEYDOWN || (msg.message == WM_SYSKEYDOWN && isAltDown)) HandleKeyDown(key);
}

void TMenuTracker::HandleKeyDown(WORD key) {
    if (!Deepest()) return;
    TWindow& window = *Deepest();
    TMenuItem* hot = window.HotItem();
    StopSubmenuTimer();
    switch (key) {
        case VK_RETURN:
            if (hot && !MenuItemFlags(*hot).Has(qmfNoClick)) ClickMenuItem(hot, {});
            return;
        case VK_ESCAPE:
        case VK_F3: return CloseMenuWindow(&window);
        case VK_DOWN: return MoveHighlight(window, hot, 1);
        case VK_UP: return MoveHighlight(window, hot, -1);
        case VK_NEXT: return MoveHighlight(window, hot, kItemsPerPage);
        case VK_PRIOR: return MoveHighlight(window, hot, -kItemsPerPage);
        case VK_HOME: return MoveHighlight(window, nullptr, 1);
        case VK_END: return MoveHighlight(window, nullptr, -1);
        case VK_LEFT:
        case VK_RIGHT:
            if (!(key == VK_LEFT ? MoveLeft(window) : MoveRight(window))) PassToCaptureOwner(key);
            return;
    }
    if (const wchar_t character = CharacterOf(key)) HandleAccelerator(window, character);
}

/// These two answer whether the menu had a use for the key.
bool TMenuTracker::MoveLeft(TWindow& window) {
    const TColumnStep step = StepToColumn(window, -1);
    if (window.Level() > 0 && (step.Wraps || !window.HotItem())) {
        CloseMenuWindow(&window);
        return true;
    }
    if (!step.Item || (step.Wraps && MenuBar())) return false;
    window.SetHotItem(step.Item, true, true);
    return true;
}

bool TMenuTracker::MoveRight(TWindow& window) {
    if (TMenuItem* hot = window.HotItem(); hot && hot->Count() > 0 && IsSelectable(*hot)) {
        ClickMenuItem(hot, {});
        return true;
    }
    const TColumnStep step = StepToColumn(window, 1);
    if (!step.Item || (step.Wraps && MenuBar())) return false;
    window.SetHotItem(step.Item, true, true);
    return true;
}

void TMenuTracker::HandleAccelerator(TWindow& window, wchar_t character) {
    auto matches = ItemsInTurn(window, window.IndexOf(window.HotItem()), 1);
    const bool isAccelerator = std::ranges::count(matches, character, AcceleratorOf) > 0;
    std::erase_if(
        matches, [&](const TMenuItem* item) { return (isAccelerator ? AcceleratorOf : InitialOf)(item) != character; });
    if (matches.empty()) return;
    const TWatched<TMenuItem> first(matches.front());
    window.SetHotItem(first, true, true);
    if (matches.size() == 1) ClickMenuItem(first, {});
}
