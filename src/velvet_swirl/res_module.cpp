#include "velvet_swirl/res_module.h"

#include <utility>

#include "base/translation/component_translation.h"
#include "forms/menu/menu_builders.h"
#include "forms/menu/menu_look.h"
#include "plugin/param_plug.h"
#include "velvet_swirl/editor_form.h"
#include "velvet_swirl/lfo_speed.h"

namespace {

constexpr TColor kMenuTint = 0x666557;
/// "Reset" and "Set"; the host's entries follow.
constexpr int kOwnItemCount = 2;
constexpr int kAppend = -1;

TChorusResModule* resModule = nullptr;

TChorusEditorForm& EditorOf(const TCustomSelector& control) {
    return static_cast<TChorusEditorForm&>(*control.Owner());
}

std::intptr_t TagOf(TObject* item) { return static_cast<TMenuItem*>(item)->Tag(); }

}  // namespace

void TChorusResModule::AfterConstruction() {
    TDataModule::AfterConstruction();
    Describe();
    TranslateComponent(this);
    DefaultMenuLook().TintColors(kMenuTint);
}

void TChorusResModule::Describe() {
    WheelMenu = Create<TQuickPopupMenu>(this);
    WheelMenu->OnPopup = Bind<&TChorusResModule::WheelMenuPopup>(this);

    TMenuItem& root = *WheelMenu->Items();
    InsertQuickMenuItem(root, kAppend, L"&Reset", Bind<&TChorusResModule::ResetMenuClick>(this));
    FTimeSetMenu = InsertQuickMenuItem(root, kAppend, L"Set");
    for (const auto& [caption, speed] : kNoteLengths) {
        InsertQuickMenuItem(*FTimeSetMenu, kAppend, caption, Bind<&TChorusResModule::SetMenuClick>(this))
            ->SetTag(speed);
    }
}

TCustomSelector* TChorusResModule::PopupControl() const {
    return dynamic_cast<TCustomSelector*>(WheelMenu->PopupComponent());
}

void TChorusResModule::WheelMenuPopup(TObject*) {
    const TCustomSelector* control = PopupControl();
    if (!control) return;
    const TChorusEditorForm& editor = EditorOf(*control);
    const int param = int(control->Tag());

    TMenuItem& root = *WheelMenu->Items();
    root.SetTag(param);
    FTimeSetMenu->SetVisible(param == cpSpeed && editor.LFOSpeedHostSyncCheckBox->Down());
    editor.Plugin().BuildParamMenu(root, param, kOwnItemCount, Bind<&TChorusResModule::EditEventsMenuClick>(this));
}

void TChorusResModule::ResetMenuClick(TObject*) {
    if (TCustomSelector* control = PopupControl()) control->ResetToDefault();
}

void TChorusResModule::SetMenuClick(TObject* sender) {
    if (TCustomSelector* control = PopupControl()) control->SetValueEx(int(TagOf(sender)), true);
}

void TChorusResModule::EditEventsMenuClick(TObject* sender) {
    const TCustomSelector* control = PopupControl();
    if (!control) return;
    EditorOf(*control).Plugin().HostLink().Send(THostRequest::ParamMenuChosen, control->Tag(), TagOf(sender));
}

TChorusResModule& ChorusResModule() {
    if (!resModule) resModule = Create<TChorusResModule>(nullptr);
    return *resModule;
}

void FreeChorusResModule() { Free(std::exchange(resModule, nullptr)); }
