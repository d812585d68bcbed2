// Popup menus that the toolkit draws and runs itself. One is open at a time. UI thread only.
#pragma once

#include <memory>

#include "controls/popup_menus.h"
#include "forms/menu/menu_item.h"

class TDIBmp;
class TMenuTracker;
class TQuickPopupMenuWindow;

enum TQuickPopupOption : std::uint8_t {
    poHideGutter = 0x1,           ///< in levels where no item needs it
    poHideSubArrows = 0x2,        ///< their column, in levels without submenus
    poMultiAlphaBlend = 0x4,      ///< the levels behind the one under the mouse fade
    poSingleColumn = 0x8,         ///< a level shows one column at a time and scrolls to the others
    poScrollOnMouseWheel = 0x10,  ///< the wheel moves the highlight, or scrolls
    poClickAnyOutside = 0x20,     ///< the click that closes it reaches even its `PopupComponent`; gestures close it too
    poEatClicks = 0x40,           ///< the click that closes it reaches nobody
};
FLAG_SET(TQuickPopupOptions, TQuickPopupOption);

using TOnOpenWindow = TMethod<void(TObject* sender, TQuickPopupMenuWindow& window)>;
using TOnSelectItem = TMethod<void(TObject* sender, TMenuItem* item)>;
using TOnCloseMenu = TNotifyEvent;
using TOnIsShortCut = TMethod<void(TObject* sender, TWMKey& message, bool& result)>;

/// The `OnClick` of a chosen item comes from the message queue, after `Popup` has returned. That of an item with a
/// submenu comes before the submenu opens, and may fill it. A menu may be freed while it is open.
class TQuickPopupMenu : public TPopupMenu {
public:
    explicit TQuickPopupMenu(TComponent* owner);
    ~TQuickPopupMenu() override;

    /// A level is about to be laid out: the moment to change its `Look`.
    TOnOpenWindow OnOpenWindow;
    TOnOpenWindow OnCloseWindow;
    /// The highlight moved; null when the menu closes.
    TOnSelectItem OnSelectItem;
    TOnCloseMenu OnCloseMenu;
    /// These are asked about a key before the items are, and after none of them took it.
    TOnIsShortCut OnBeforeIsShortCut;
    TOnIsShortCut OnIsShortCut;

    /// `Popup_Left` and `Popup_Top` put it to the left of its point and above it; the others change nothing.
    TPopupAlign PopupAlign = Popup_Right;
    /// Unless 0, it scrolls by whole columns, and with `poSingleColumn` they are at least this wide.
    int ColumnWidth = 0;

    TQuickPopupOptions Options() const { return FOptions; }
    void SetOptions(TQuickPopupOptions options);

    TQuickMenuItem* CreateMenuItem() override { return Create<TQuickMenuItem>(this); }

    /// These three return when the menu has closed. Called while it is open, they only close it.
    void Popup(int x, int y) override { PopupEx(x, y, nullptr, nullptr); }
    /// Shows the children of `item`, or the whole menu for null. A null component leaves `PopupComponent` as it is.
    void PopupEx(int x, int y, TComponent* popupComponent, TMenuItem* item);
    void PopupFor(const TPopupRequest& request);
    void DoPopup(TObject* sender) override;
    bool IsShortCut(TWMKey& message) override;

    /// How many levels are open, and the window of one; null when that level is not.
    int LevelCount() const;
    TQuickPopupMenuWindow* Window(int level) const;
    /// Closes the level and those beyond it; null closes the menu.
    void CloseMenuWindow(TQuickPopupMenuWindow* window);

    /// Whether the item chosen last was dragged out. Then its `OnClick` has its picture, the point at which that was
    /// grabbed, and its hidden window. All this holds until the menu next pops up.
    bool Dragging() const { return FDragImage != nullptr; }
    TDIBmp* DragImage() const { return FDragImage.get(); }
    TPoint DragOffset() const { return FDragOffset; }
    TQuickPopupMenuWindow* DragWindow() const;

protected:
    void BeforeDestruction() override;

private:
    friend class TMenuTracker;

    void EndDrag();

    TQuickPopupOptions FOptions = poMultiAlphaBlend | poScrollOnMouseWheel;
    /// Lives for the duration of `PopupEx`.
    TMenuTracker* FTracker = nullptr;
    /// What the button for which it is open asked for.
    TPopupRequest FRequest;

    std::unique_ptr<TDIBmp> FDragImage;
    TPoint FDragOffset;
    TWatched<TQuickPopupMenuWindow> FDragWindow;
};

/// The menu that is open, or null.
TQuickPopupMenu* ActivePopup();
inline bool IsPopupActive() { return ActivePopup() != nullptr; }
/// These answer whether they closed one. The second spares a menu without `poClickAnyOutside`.
bool CloseActivePopup();
bool ClosePopupOnGesture();

/// Turns a navigation code of the host's, from a controller's jog wheel or buttons, into a key press in the open menu.
/// Answers 1 when a menu is open and knows the code, else 0.
int ForwardHostKeyToPopup(int code, int value);

/// While a menu is open, this control still gets its mouse moves, and the Left and Right keys that the menu has no use
/// for. Null clears it.
void SetCaptureOwner(TControl* control);

/// Makes the default look and offers the menus to the controls.
void StartMenus();
void StopMenus();
