/*
 * Works out anew at each use which instance and control the menu stands for, instead of keeping a
 * pointer to a plug-in. On opening, the root item's tag takes the parameter's index and each host
 * entry has its number; a click sends both back to the host.
 */
#include "plugin/param_menu.h"

#include "controls/custom_selector.h"
#include "forms/menu/menu_builders.h"
#include "plugin/plug_helper.h"

void TParamMenu::AfterConstruction() {
    TQuickPopupMenu::AfterConstruction();
    InsertQuickMenuItem(*Items(), 0, L"&Reset", Bind<&TParamMenu::ResetMenuClick>(this))->SetName(L"ResetMenu");
}

TNativePlumoPlug* TParamMenu::Plug() const {
    const auto* control = dynamic_cast<TCustomSelector*>(PopupComponent());
    for (TNativePlumoPlug* plug : PlugHelper().Instances()) {
        if (control && plug->ControlParamIndex(*control) >= 0) return plug;
    }
    return nullptr;
}

TCustomSelector* TParamMenu::Control() const {
    // The cast is sound because Plug answers only when the component is a TCustomSelector.
    return Plug() ? static_cast<TCustomSelector*>(PopupComponent()) : nullptr;
}

void TParamMenu::DoPopup(TObject* sender) {
    const TNativePlumoPlug* plug = Plug();
    if (!plug) return;
    TMenuItem& root = *Items();
    // Counted only once, before the host's entries join. With 3 own items and 4 entries, a later
    // count would give 7, and old entries would be kept as own items.
    if (!FOwnItemCount) FOwnItemCount = root.Count();

    root.SetTag(plug->ControlParamIndex(*Control()));
    plug->BuildParamMenu(root, int(root.Tag()), *FOwnItemCount, Bind<&TParamMenu::EditEventsMenuClick>(this));
    if (TMenuItem* last = root.Item(*FOwnItemCount - 1); last->IsLine())
        last->SetVisible(root.Count() > *FOwnItemCount);
    TQuickPopupMenu::DoPopup(sender);
}

void TParamMenu::ResetMenuClick(TObject*) {
    if (TCustomSelector* control = Control()) control->ResetToDefault();
}

void TParamMenu::EditEventsMenuClick(TObject* sender) {
    if (const TNativePlumoPlug* plug = Plug()) {
        plug->HostLink().Send(THostRequest::ParamMenuChosen, Items()->Tag(), static_cast<TMenuItem*>(sender)->Tag());
    }
}
