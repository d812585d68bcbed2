#pragma once

#include <string>
#include <vector>

#include "controls/bases/win_control.h"
#include "platform/ui/menu.h"

/// Only `CS_Transparent` makes a difference: it has no background, and its hot entry glows.
enum class TNewMenuStyle { CS_Normal, CS_OwnerDraw, CS_Sober, CS_Transparent };

/// A menu bar: spreads the top-level items of a popup menu over its width, and drops each one's submenu down. While
/// one is open, the mouse and the arrow keys move on to its neighbours. UI thread only.
class TNewMenu : public TQuickCustomControl {
public:
    /// Posted to the bar, it opens the entry whose index is in `WParam`.
    static constexpr UINT kOpenEntryMessage = WM_USER + 333;

    struct TNewMenuItem {
        TMenuItem* MenuItem = nullptr;  ///< null once it is freed
        int Left = 0;
        int Right = 0;
        std::wstring Caption;
    };

    explicit TNewMenu(TComponent* owner);

    /// An entry was pressed; its menu is about to open.
    TNotifyEvent OnPopup;
    /// Of the hot entry's text.
    TColor ExtraColor = 0;

    TNewMenuStyle Style() const { return FStyle; }
    void SetStyle(TNewMenuStyle style);

    /// Borrowed. The entries are the items that are visible when it is set.
    TPopupMenu* MirrorMenu() const { return FMirrorMenu; }
    void SetMirrorMenu(TPopupMenu* menu);
    const std::vector<TNewMenuItem>& Entries() const { return FEntries; }

    /// -1 for none. The setter answers whether the highlight moved; it never moves to a separator.
    int HotIndex() const { return FHotIndex; }
    bool SetHotIndex(int index);
    bool InMenuLoop() const { return FInMenuLoop; }
    /// Returns when the menu has closed.
    void OpenHotMenu();

    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;

protected:
    void HandleMessage(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;
    void Resize() override;

private:
    void LayOutEntries();
    int EntryAt(int x, int y) const;
    void ShowEntryHint(int index);
    void StepHotEntry(int step);
    bool SwitchTo(int index);
    void RunMenu(int index);

    void PaintGlow(TDIB& dib, const TRect& rect) const;
    void PaintPressed(TDIB& dib, const TRect& rect, int index) const;

    TNewMenuStyle FStyle = TNewMenuStyle::CS_Normal;
    TWatched<TPopupMenu> FMirrorMenu;
    std::vector<TNewMenuItem> FEntries;
    int FHotIndex = -1;
    bool FInMenuLoop = false;
    TPoint FLastMousePos;
};
