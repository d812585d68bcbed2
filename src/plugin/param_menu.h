#pragma once

#include <optional>

#include "forms/menu/popup_menu.h"

class TCustomSelector;
class TNativePlumoPlug;

/// The right-click menu of a parameter's control: "Reset", the items that its maker adds, and then the host's entries
/// for that parameter. All editors of a library can share one: it acts on the control that it was last opened for, and
/// on none once that has gone. UI thread only.
class TParamMenu : public TQuickPopupMenu {
public:
    using TQuickPopupMenu::TQuickPopupMenu;

    /// Both are null unless it was opened for a parameter's control.
    TCustomSelector* Control() const;
    TNativePlumoPlug* Plug() const;

    /// `OnPopup` is raised once the host's entries are in. A separator before them shows only when there are any.
    void DoPopup(TObject* sender) override;

protected:
    void AfterConstruction() override;

private:
    void ResetMenuClick(TObject* sender);
    void EditEventsMenuClick(TObject* sender);

    /// The items that it has when it first opens.
    std::optional<int> FOwnItemCount;
};
