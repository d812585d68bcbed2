/*
 * Gives controls one way to reach popup menus: the supplied implementation, or else a plain one
 * that calls the menu's own Popup.
 */
#include "controls/popup_menus.h"

namespace {

class TPlainPopupMenus final : public IPopupMenus {
public:
    void Popup(TPopupMenu& menu, const TPopupRequest& request) override {
        menu.SetPopupComponent(request.Component);
        menu.Popup(request.ScreenPoint.X, request.ScreenPoint.Y);
    }
    bool IsPopupActive() const override { return false; }
    bool CloseActivePopup() override { return false; }
    bool ClosePopupOnGesture() override { return false; }
    bool IsPopupWindow(const TControl&) const override { return false; }
};

// Initialised at compile time, so PopupMenus() also works while other globals are still being
// constructed.
constinit TPlainPopupMenus plainMenus;
IPopupMenus* suppliedMenus = nullptr;

}  // namespace

IPopupMenus& PopupMenus() { return suppliedMenus ? *suppliedMenus : plainMenus; }

void SetPopupMenus(IPopupMenus* menus) { suppliedMenus = menus; }
