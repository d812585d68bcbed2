// What controls need of the popup menus, which are windows of the floor above. UI thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/ui/menu.h"
#include "platform/ui/win_control.h"

/// Where a menu opens, seen from its button. `Popup_Normal` is a context menu at the mouse.
enum TPopupAlign : std::uint8_t { Popup_Right, Popup_Bottom, Popup_Normal, Popup_Left, Popup_Top };

/// The colours of a menu that matches its button.
struct TPopupColors {
    TColor Base = 0;
    TColor Highlight = 0;
    int Blend = 0;  ///< unless 0, the texts keep only this many 256ths of their contrast
};

/// How a menu is to open. All but `Align` and `Component` holds for this once.
struct TPopupRequest {
    TComponent* Component = nullptr;  ///< what it is opened for
    TPoint ScreenPoint;
    TPopupAlign Align = Popup_Right;
    TMouseButton TrackButton = mbLeft;
    int MinWidth = 0;  ///< of its columns, in pixels; 0 leaves the menu's own
    std::optional<TPopupColors> Colors = {};
};

class IPopupMenus {
public:
    /// Returns when the menu has closed.
    virtual void Popup(TPopupMenu& menu, const TPopupRequest& request) = 0;
    virtual bool IsPopupActive() const = 0;
    /// Answers whether one was open.
    virtual bool CloseActivePopup() = 0;
    /// Closes the open menu if it is one that any touch outside closes, and answers whether it did.
    virtual bool ClosePopupOnGesture() = 0;
    /// Whether the form is one level of an open menu.
    virtual bool IsPopupWindow(const TControl& form) const = 0;

protected:
    ~IPopupMenus() = default;
};

/// Until some are supplied, no menu counts as open, and `Popup` calls the menu's own.
IPopupMenus& PopupMenus();
/// Borrowed; null takes them back.
void SetPopupMenus(IPopupMenus* menus);
