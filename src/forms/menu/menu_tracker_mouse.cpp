// The mouse in and around an open menu.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/newer_windows.h"
#include "base/win_tools.h"
#include "controls/scroller/num_bar.h"
#include "forms/menu/menu_tracker.h"
#include "forms/menu/menu_window.h"
#include "graphics/image_strip.h"

namespace {

// Pixels that the mouse travels before the release of the opening press counts, and before a press becomes a drag.
constexpr int kReleaseDistance = 16;
constexpr int kDragDistance = 8;

/// How near to an item's sides the wheel leaves the cursor.
constexpr int kCursorInset = 4;

bool IsFartherThan(TPoint a, TPoint b, int distance) {
    return std::abs(a.X - b.X) > distance || std::abs(a.Y - b.Y) > distance;
}

TShiftState SourceOf(const MSG& msg) { return MessageSourceShiftState({msg.message, msg.wParam, msg.lParam}); }

TMenuItem* ItemAt(const TQuickPopupMenuWindow& window, TPoint screenPoint) {
    const TPoint point = window.ScreenToClient(screenPoint);
    return window.ItemAtPos(point.X, point.Y);
}

bool IsDraggable(const TMenuItem* item) { return item && MenuItemFlags(*item).Has(qmfDraggable); }

bool IsForCaptureOwner(const MSG& msg) {
    TControl* owner = CaptureOwner();
    const TWinControl* window = !owner ? nullptr : owner->AsWinControl() ? owner->AsWinControl() : owner->Parent();
    return window && window->WindowHandle() == msg.hwnd;
}

void MoveCursorToHotItem(const TQuickPopupMenuWindow& window) {
    const TRect item = window.ItemScreenRect(window.HotItem());
    POINT cursor{};
    if (item.IsEmpty() || !GetCursorPos(&cursor)) return;
    if (cursor.x < item.Left + kCursorInset || cursor.x >= item.Right - kCursorInset) {
        cursor.x = item.Left + item.Width() * 3 / 4;
    }
    cursor.y = item.Center().Y;
    const TNewerWindows& windows = NewerWindows();
    if (windows.LogicalToPhysicalPoint) windows.LogicalToPhysicalPoint(window.WindowHandle(), &cursor);
    (windows.SetPhysicalCursorPos ? windows.SetPhysicalCursorPos : SetCursorPos)(cursor.x, cursor.y);
}

}  // namespace

void TMenuTracker::HandleMouseMessage(const MSG& msg) {
    const auto holdsTarget = [&](const TWindow* level) { return IsChild(level->WindowHandle(), msg.hwnd); };
    if (std::ranges::any_of(FWindows, holdsTarget)) {
        DispatchMessageW(&msg);
        return;
    }
    if (msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP) {
        ReleaseCapture();
        if (std::exchange(FSwallowRelease, false)) return;
    }

    TWindow* window = WindowAt(AsPoint(msg.pt));
    switch (msg.message) {
        case WM_MOUSEMOVE: return HandleMouseMove(msg, window);
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN: return window ? HandlePress(msg, *window) : HandleOutsidePress(msg);
        case WM_MBUTTONDOWN:
        case WM_XBUTTONDOWN:
            if (!window) HandleOutsidePress(msg);
            return;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK: return HandleClick(msg, window);
        case WM_MOUSEWHEEL: return HandleWheel(GET_WHEEL_DELTA_WPARAM(msg.wParam));
    }
}

TMenuTracker::TWindow* TMenuTracker::WindowAt(TPoint point) const {
    for (int level = LevelCount() - 1; level >= 0; --level) {
        if (FWindows[level]->BoundsRect().Contains(point)) return FWindows[level];
    }
    return nullptr;
}

// Moving

void TMenuTracker::HandleMouseMove(const MSG& msg, TWindow* window) {
    const TPoint point = AsPoint(msg.pt);
    if (IsFartherThan(point, FCursorAtOpen, kReleaseDistance)) FSwallowRelease = false;
    const bool hasMoved = std::exchange(FLastMousePoint, point) != point;
    if (!window || !hasMoved) {
        if (IsForCaptureOwner(msg)) DispatchMessageW(&msg);
    } else if (ClickPoint.X == kNoClick) {
        Hover(*window, point);
    } else if (IsFartherThan(point, ClickPoint, kDragDistance)) {
        StartItemDrag(*window, point);
    }
}

void TMenuTracker::Hover(TWindow& window, TPoint point) {
    SetWindowUnderMouse(&window);
    TMenuItem* item = IsOpen(&window) ? ItemAt(window, point) : nullptr;
    if (!item || item == window.HotItem()) return;
    window.SetHotItem(item, false, false);
    if (IsOpen(&window) && window.HotItem()) ScheduleSubmenu(window, *window.HotItem());
}

// Crossing plain items on the way into a submenu does not put off its closing: one delay counts for them all.
void TMenuTracker::ScheduleSubmenu(const TWindow& window, TMenuItem& item) {
    const bool opens = item.Count() > 0 && item.Enabled();
    const bool closes = OpenSubItem(window) && OpenSubItem(window) != &item;
    if (!opens && !closes && !FPendingItem) return;
    const bool isClosingAlready = FPendingItem && FPendingItem->Count() == 0;
    if (opens || !isClosingAlready) StopSubmenuTimer();
    StartSubmenuTimer(item);
}

void TMenuTracker::StartItemDrag(TWindow& window, TPoint point) {
    ClickPoint.X = kNoClick;
    TMenuItem* item = window.HotItem();
    if (!FMenu || !IsDraggable(item) || !IsSelectable(*item)) return;
    FMenu->FDragOffset = point - window.ItemScreenRect(item).TopLeft() + TPoint{1, 1};
    FMenu->FDragWindow = &window;
    FMenu->FDragImage = window.RenderItemImage(*item);
    ClickMenuItem(item, {});
}

// Buttons

void TMenuTracker::HandlePress(const MSG& msg, TWindow& window) {
    const bool isLeft = msg.message == WM_LBUTTONDOWN;
    FPressedButton = isLeft ? mbLeft : mbRight;
    window.ScrollBar().StopInertia();
    if (isLeft && IsDraggable(ItemAt(window, AsPoint(msg.pt)))) SetClickPoint(msg.pt.x, msg.pt.y);
}

void TMenuTracker::HandleClick(const MSG& msg, TWindow* window) {
    const bool isDouble = msg.message == WM_LBUTTONDBLCLK || msg.message == WM_RBUTTONDBLCLK;
    const bool isRight = msg.message == WM_RBUTTONUP || msg.message == WM_RBUTTONDBLCLK;
    ClickPoint.X = kNoClick;
    if (!window) {
        if (FPressedButton || isDouble) CloseMenuWindow(nullptr);
        return;
    }
    TMenuItem* item = ItemAt(*window, AsPoint(msg.pt));
    if (!item || MenuItemFlags(*item).Has(qmfNoClick)) return;
    ClickMenuItem(item, SourceOf(msg).With(ssDouble, isDouble) | (isRight ? ssRight : ssLeft));
}

// A press on the control that opened the menu would only open it again.
void TMenuTracker::HandleOutsidePress(const MSG& msg) {
    const TComponent* opener = FMenu ? FMenu->PopupComponent() : nullptr;
    const bool isOnOpener = opener && FindDragTarget(AsPoint(msg.pt), true) == opener;
    const bool passesOn = !HasOption(poEatClicks) && (!isOnOpener || HasOption(poClickAnyOutside));
    const WPARAM keys = msg.wParam | SourceToKeys(SourceOf(msg));
    CloseMenuWindow(nullptr);
    if (!passesOn) return;
    PostMessageW(msg.hwnd, WM_MOUSEMOVE, keys, msg.lParam);
    PostMessageW(msg.hwnd, msg.message, keys, msg.lParam);
}

void TMenuTracker::HandleWheel(int delta) {
    if (!HasOption(poScrollOnMouseWheel) || !Deepest() || delta == 0) return;
    if (Deepest()->Layout().Scrolls) {
        Deepest()->ScrollBar().DoMouseWheel({}, delta, {});
        return;
    }
    HandleKeyDown(delta < 0 ? VK_DOWN : VK_UP);
    if (Deepest()) MoveCursorToHotItem(*Deepest());
}
