// The inside of an open popup menu. The code lies in menu_tracker_*.cpp, by topic. UI thread only.
#pragma once

#include <optional>
#include <vector>

#include "base/quick_timer.h"
#include "forms/menu/popup_menu.h"

/// Runs one menu from opening to closing: its levels, its message loop, the keyboard and the mouse.
///
/// Any handler that it calls may close the menu or free it. So it lives on the stack of `PopupEx` rather than in the
/// menu, and after raising an event it asks again what is still there.
class TMenuTracker : TScoped {
public:
    using TWindow = TQuickPopupMenuWindow;

    explicit TMenuTracker(TQuickPopupMenu& menu);
    ~TMenuTracker();

    /// The one whose menu is open, or null.
    static TMenuTracker* Active();

    /// Shows the children of `item`, or the whole menu for null, until the menu closes.
    void Run(TPoint point, TMenuItem* item);
    /// Closes without another word to the menu.
    void Abandon();

    /// Null once abandoned.
    TQuickPopupMenu* Menu() const { return FMenu; }
    /// The menu bar that opened it, if one did.
    TControl* MenuBar() const;
    int MinWidth() const { return FMenu ? FMenu->FRequest.MinWidth : 0; }

    int LevelCount() const { return int(FWindows.size()); }
    /// Null for a level that is not open.
    TWindow* Window(int level) const { return level >= 0 && level < LevelCount() ? FWindows[level] : nullptr; }
    /// Null closes them all.
    void CloseMenuWindow(TWindow* window);
    void CloseLevelsAfter(const TWindow& window);
    void SetWindowUnderMouse(TWindow* window);
    void ApplyMenuOpacity();

    void HandleKeyDown(WORD key);

private:
    // Opening and closing
    bool Prepare(TMenuItem* item);
    TWindow* OpenMenuWindow(TMenuItem& item, TPoint point);
    void DressWindow(TWindow& window);
    void PlaceSubmenu(TWindow& window, TPoint point);
    void FlipSide(TWindow& window, const TRect& parentItem, int y);
    void NoteHeldButton(const TWindow& window);
    void AnnounceClosing(TWindow& window);
    void CloseOut();

    bool HasOption(TQuickPopupOption option) const { return FMenu && FMenu->Options().Has(option); }
    bool IsOpen(const TWindow* window) const;
    TWindow* Deepest() const { return Window(LevelCount() - 1); }
    TWindow* WindowShowing(const TMenuItem* parent) const;
    /// The item of this level whose submenu is open, or null.
    TMenuItem* OpenSubItem(const TWindow& window) const;

    // Choosing
    void ClickMenuItem(TMenuItem* item, TShiftState shift);
    void ChooseAndClose(TMenuItem& item, TWindow* window);
    void ChooseAndStay(TMenuItem& item, TWindow& window, TShiftState shift);
    void OpenSubmenu(TMenuItem& item, TWindow& window);
    void OpenHotSubmenu(const TWindow& window);
    void StartSubmenuTimer(TMenuItem& item);
    void StopSubmenuTimer();
    void SubmenuTick(TObject* sender);

    // The loop
    void RunLoop();
    void Handle(MSG& msg);
    void CloseOrphanedLevels();
    void ShowHelp() const;

    // The keyboard
    void HandleKeyMessage(const MSG& msg);
    bool MoveLeft(TWindow& window);
    bool MoveRight(TWindow& window);
    void HandleAccelerator(TWindow& window, wchar_t character);

    // The mouse
    void HandleMouseMessage(const MSG& msg);
    TWindow* WindowAt(TPoint point) const;
    void HandleMouseMove(const MSG& msg, TWindow* window);
    void Hover(TWindow& window, TPoint point);
    void ScheduleSubmenu(const TWindow& window, TMenuItem& item);
    void StartItemDrag(TWindow& window, TPoint point);
    void HandlePress(const MSG& msg, TWindow& window);
    void HandleClick(const MSG& msg, TWindow* window);
    void HandleOutsidePress(const MSG& msg);
    void HandleWheel(int delta);

    TQuickPopupMenu* FMenu;
    TWatched<TMenuItem> FShownItem;
    bool FHadPopupComponent = false;
    /// By level. A window that is freed leaves by itself.
    std::vector<TWindow*> FWindows;
    TWindow* FWindowUnderMouse = nullptr;
    bool FRunning = false;
    bool FIsAnnouncingClose = false;
    THookHandle FCallWindowHook;
    THookHandle FMouseHook;
    HWND FSavedActiveWindow = nullptr;

    /// Opens or closes a submenu when the mouse has rested on the pending item.
    TOwned<TQuickTimer> FSubmenuTimer;
    TWatched<TMenuItem> FPendingItem;

    /// The button last pressed inside the menu since it opened, if any.
    std::optional<TMouseButton> FPressedButton;
    /// The button that opened the menu is still down, and its release is no choice.
    bool FSwallowRelease = false;
    TPoint FCursorAtOpen;
    std::optional<TPoint> FLastMousePoint;
};

/// What `SetCaptureOwner` was given; it turns null when that is freed.
TControl* CaptureOwner();
