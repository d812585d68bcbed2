// Choosing items, and opening and closing submenus when the mouse rests.
#include <algorithm>

#include "base/settings.h"
#include "base/win_tools.h"
#include "forms/menu/menu_tracker.h"
#include "forms/menu/menu_window.h"

namespace {

// Milliseconds that the mouse rests on an item.
constexpr int kSubmenuOpenDelay = 300;
constexpr int kSubmenuCloseDelay = 450;

bool KeepsMenuOpen(const TMenuItem& item, TShiftState shift) {
    const auto* quickItem = dynamic_cast<const TQuickMenuItem*>(&item);
    if (!quickItem || !shift.HasAny(ssRight | ssTouch | ssPen)) return false;
    return quickItem->Flags.Has(qmfNoClose) || (item.AutoCheck() && !quickItem->Flags.Has(qmfCloseOnAutoCheck));
}

TMenuItem* DefaultChild(const TMenuItem& parent) {
    const auto found = std::ranges::find_if(parent.Items(), &TMenuItem::Default);
    return found == parent.Items().end() ? nullptr : *found;
}

}  // namespace

void TMenuTracker::ClickMenuItem(TMenuItem* item, TShiftState shift) {
    TWindow* window = item ? WindowShowing(item->Parent()) : nullptr;
    if (!window || !IsSelectable(*item)) return;
    if (shift.Has(ssDouble)) {
        TMenuItem* preferred = DefaultChild(*item);
        if (preferred && IsSelectable(*preferred)) ChooseAndClose(*preferred, WindowShowing(item));
    } else if (item->Count() > 0) {
        OpenSubmenu(*item, *window);
    } else if (KeepsMenuOpen(*item, shift)) {
        ChooseAndStay(*item, *window, shift);
    } else {
        ChooseAndClose(*item, window);
    }
}

/// `window` shows the item, or is null when none does.
void TMenuTracker::ChooseAndClose(TMenuItem& item, TWindow* window) {
    item.PostClick();
    if (window && FancyAnimationLevel() > 0) window->FlashChosenItem(item);
    CloseMenuWindow(nullptr);
}

// The posted click is handled before the repaint. As it may move a radio mark, all of the level is repainted.
void TMenuTracker::ChooseAndStay(TMenuItem& item, TWindow& window, TShiftState shift) {
    item.PostClick();
    window.Invalidate();
    if (!shift.HasAny(ssTouch | ssPen)) window.RestartHover(item);
}

void TMenuTracker::OpenSubmenu(TMenuItem& item, TWindow& window) {
    if (!WindowShowing(&item)) {
        const TWatched<TMenuItem> parent(&item);
        CloseLevelsAfter(window);
        if (!parent || Deepest() != &window) return;
        const TRect rect = window.ItemScreenRect(&item);
        const TQuickMenuProp& look = window.Look;
        window.PulseArrow(item);
        OpenMenuWindow(item, {rect.Right + look.MarginRight, rect.Top - look.Border - look.MarginTop});
        DropPendingMouseMove(nullptr);
    }
    if (FSavedActiveWindow && GetActiveWindow() != FSavedActiveWindow) SetActiveWindow(FSavedActiveWindow);
}

void TMenuTracker::OpenHotSubmenu(const TWindow& window) {
    if (window.HotItem() && window.HotItem()->Count() > 0) ClickMenuItem(window.HotItem(), {});
}

/// A timer that is running with the same delay runs on.
void TMenuTracker::StartSubmenuTimer(TMenuItem& item) {
    FPendingItem = &item;
    FSubmenuTimer->SetInterval(item.Count() > 0 ? kSubmenuOpenDelay : kSubmenuCloseDelay);
    FSubmenuTimer->SetEnabled(true);
}

void TMenuTracker::StopSubmenuTimer() {
    FSubmenuTimer->SetEnabled(false);
    FPendingItem = nullptr;
}

void TMenuTracker::SubmenuTick(TObject*) {
    TMenuItem* item = FPendingItem;
    StopSubmenuTimer();
    if (!item) return;
    if (item->Count() > 0 && item->Enabled()) return ClickMenuItem(item, {});
    if (const TWindow* window = WindowShowing(item->Parent())) CloseLevelsAfter(*window);
}
