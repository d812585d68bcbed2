// Opening and closing levels.
#include "forms/menu/menu_tracker.h"

#include <algorithm>
#include <utility>

#include "base/settings.h"
#include "base/win_tools.h"
#include "forms/menu/menu_bar.h"
#include "forms/menu/menu_window.h"
#include "platform/ui/application.h"
#include "platform/ui/screen.h"

namespace {

TMenuTracker* activeTracker = nullptr;

void UseCaptionsAsHints(TMenuItem& item) {
    const std::wstring& caption = item.Caption();
    const bool hasText = caption.size() > 1 && MenuCaptionKind(caption) == mckPlain;
    if (item.Visible() && item.Enabled() && item.Hint().empty() && hasText) item.SetHint(WithoutAmpersands(caption));
    for (TMenuItem* child : item.Items()) UseCaptionsAsHints(*child);
}

/// Decides which children show at this level, and answers whether any does.
bool PrepareChildren(TMenuItem& parent, int level) {
    for (TMenuItem* item : parent.Items()) {
        if (MenuItemFlags(*item).Has(qmfHideIfChild)) item->SetVisible(level == 0);
    }
    parent.RethinkLines();
    return std::ranges::any_of(parent.Items(), &TMenuItem::Visible);
}

}  // namespace

TMenuTracker::TMenuTracker(TQuickPopupMenu& menu) : FMenu(&menu), FSubmenuTimer(CreateOwned<TQuickTimer>()) {
    menu.FTracker = this;
    FSubmenuTimer->OnTimer = Bind<&TMenuTracker::SubmenuTick>(this);
}

TMenuTracker::~TMenuTracker() {
    Abandon();
    if (activeTracker == this) activeTracker = nullptr;
    if (Screen().Cursor() == crArrow) Screen().SetCursor(crDefault);
}

TMenuTracker* TMenuTracker::Active() { return activeTracker; }

TControl* TMenuTracker::MenuBar() const { return FMenu ? dynamic_cast<TNewMenu*>(FMenu->PopupComponent()) : nullptr; }

void TMenuTracker::Abandon() {
    if (TQuickPopupMenu* menu = std::exchange(FMenu, nullptr)) menu->FTracker = nullptr;
    CloseMenuWindow(nullptr);
}

// Opening

void TMenuTracker::Run(TPoint point, TMenuItem* item) {
    if (!Prepare(item)) return;
    if (SharedHighVisibility()) UseCaptionsAsHints(*FShownItem);
    FHadPopupComponent = FMenu->PopupComponent() != nullptr;
    FSavedActiveWindow = GetActiveWindow();
    Screen().SetCursor(crArrow);
    activeTracker = this;

    TWindow* topWindow = OpenMenuWindow(*FShownItem, point);
    if (!topWindow) return;
    if (!CaptureOwner() && GetCapture()) SetCapture(topWindow->Handle());
    ClickPoint.X = kNoClick;
    RunLoop();
}

/// Lets the handlers bring the items up to date, and answers whether there is still something to show.
bool TMenuTracker::Prepare(TMenuItem* item) {
    FShownItem = item ? item : FMenu->Items();
    if (auto* home = dynamic_cast<TQuickPopupMenu*>(FShownItem->GetParentMenu())) {
        home->SetPopupComponent(FMenu->PopupComponent());
        home->DoPopup(FMenu);
    }
    if (item && FMenu && FShownItem) {
        if (!item->Enabled()) return false;
        FMenu->OnSelectItem.Fire(FMenu, item);
    }
    return FMenu && FShownItem;
}

/// Adds a level behind the deepest. Answers null when there is nothing to show, or a handler has closed it again.
TMenuTracker::TWindow* TMenuTracker::OpenMenuWindow(TMenuItem& item, TPoint point) {
    const int level = LevelCount();
    const TWatched<TMenuItem> parent(&item);
    if (FMenu && &item != FMenu->Items()) item.Click();
    if (!FMenu || !parent || level != LevelCount() || !PrepareChildren(item, level)) return nullptr;

    TWindow* window = FWindows.emplace_back(Create<TWindow>(&Application(), *this, item, level));
    window->Handle();
    DressWindow(*window);
    if (!IsOpen(window)) return nullptr;

    window->SetColor(window->Look.BaseColor);
    level == 0 ? window->LayoutMenuWindow(point.X, point.Y, FMenu->Alignment()) : PlaceSubmenu(*window, point);
    if (IsOpen(window)) window->SetInitialHotItem();
    if (!IsOpen(window)) return nullptr;

    // A new level starts at its own opacity; only the levels behind it fade.
    window->SetGlassAlpha(std::uint8_t(std::clamp(window->Look.Opacity, 0, 255)));
    ApplyMenuOpacity();
    window->Open();
    NoteHeldButton(*window);
    OpenHotSubmenu(*window);
    return IsOpen(window) ? window : nullptr;
}

void TMenuTracker::DressWindow(TWindow& window) {
    const TWindow* parent = Window(window.Level() - 1);
    window.Look.Assign(parent ? parent->Look : DefaultMenuLook());
    if (const auto& colors = FMenu->FRequest.Colors) {
        window.Look.SetColorsFromBase(colors->Base, colors->Highlight);
        if (colors->Blend > 0) window.Look.BlendColors(colors->Blend);
    }
    FMenu->OnOpenWindow.Fire(FMenu, window);
}

void TMenuTracker::PlaceSubmenu(TWindow& window, TPoint point) {
    const TRect parentItem = Window(window.Level() - 1)->ItemScreenRect(window.Item());
    if (window.Look.OpenLeft) {
        window.LayoutMenuWindow(parentItem.Left, point.Y, paRight);
    } else {
        window.LayoutMenuWindow(point.X, point.Y, paLeft);
    }
    if (!window.InnerScreenRect().Intersect(parentItem).IsEmpty()) FlipSide(window, parentItem, point.Y);
}

void TMenuTracker::FlipSide(TWindow& window, const TRect& parentItem, int y) {
    const bool opensLeft = window.Look.OpenLeft = !window.Look.OpenLeft;
    window.LayoutMenuWindow(opensLeft ? parentItem.Left : parentItem.Right, y, opensLeft ? paRight : paLeft);
}

void TMenuTracker::NoteHeldButton(const TWindow& window) {
    POINT cursor{};
    GetCursorPos(&cursor);
    FCursorAtOpen = AsPoint(cursor);
    FSwallowRelease |=
        KeyIsDown(VK_RBUTTON) || (KeyIsDown(VK_LBUTTON) && window.InnerScreenRect().Contains(FCursorAtOpen));
}

// Closing

void TMenuTracker::CloseMenuWindow(TWindow* window) {
    if (!window) window = Window(0);
    if (!IsOpen(window)) return;
    AnnounceClosing(*window);
    while (IsOpen(window) && Deepest() != window) CloseMenuWindow(Deepest());
    if (!IsOpen(window)) return;

    FWindows.pop_back();
    window->CloseAndRelease();
    if (FWindowUnderMouse == window) SetWindowUnderMouse(Deepest());
    if (FWindows.empty()) CloseOut();
}

void TMenuTracker::AnnounceClosing(TWindow& window) {
    // The handler may itself ask for the menu to close.
    if (!FMenu || std::exchange(FIsAnnouncingClose, true)) return;
    FMenu->OnCloseWindow.Fire(FMenu, window);
    FIsAnnouncingClose = false;
}

void TMenuTracker::CloseLevelsAfter(const TWindow& window) {
    if (TWindow* next = Window(window.Level() + 1)) CloseMenuWindow(next);
}

void TMenuTracker::CloseOut() {
    if (!std::exchange(FRunning, false)) return;
    StopSubmenuTimer();
    FCallWindowHook.reset();
    FMouseHook.reset();
    if (activeTracker == this) activeTracker = nullptr;
    if (FMenu) FMenu->OnSelectItem.Fire(FMenu, nullptr);
    if (CaptureOwner()) ReleaseCapture();
    if (FMenu) FMenu->OnCloseMenu.Fire(FMenu);
}

// The levels

bool TMenuTracker::IsOpen(const TWindow* window) const { return std::ranges::count(FWindows, window) > 0; }

TMenuTracker::TWindow* TMenuTracker::WindowShowing(const TMenuItem* parent) const {
    const auto found = std::ranges::find(FWindows, parent, &TWindow::Item);
    return parent && found != FWindows.end() ? *found : nullptr;
}

TMenuItem* TMenuTracker::OpenSubItem(const TWindow& window) const {
    const TWindow* next = Window(window.Level() + 1);
    return next ? next->Item() : nullptr;
}

void TMenuTracker::SetWindowUnderMouse(TWindow* window) {
    if (std::exchange(FWindowUnderMouse, window) == window || !window) return;
    if (FPendingItem && FPendingItem->Parent() != window->Item()) StopSubmenuTimer();
    // The highlights show the way that led here.
    for (int level = window->Level() - 1; level >= 0; --level) {
        if (TWindow* before = Window(level)) before->SetHotItem(OpenSubItem(*before), false, false);
    }
    ApplyMenuOpacity();
}

void TMenuTracker::ApplyMenuOpacity() {
    if (!FMenu) return;
    const bool isTransparent = PopupTransparencyMode() != TPopupTransparency::None;
    bool isFading = false;
    int alpha = 255;
    for (int level = LevelCount() - 1; level >= 0; --level) {
        TWindow& window = *FWindows[level];
        if (isTransparent && !isFading) alpha = window.Look.Opacity;
        window.SetTargetOpacity(alpha);
        isFading |= &window == FWindowUnderMouse && isTransparent && HasOption(poMultiAlphaBlend);
        if (isFading) alpha = std::max(alpha - window.Look.FadeStep, window.Look.FadeStep);
    }
}
