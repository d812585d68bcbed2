/*
 * Builds the popup menu once and adapts it whenever it opens. Construction fills a submenu from
 * `kNoteLengths` and keeps each slider value in its item's tag, so one click handler serves them
 * all. The popup handler then shows or hides that submenu for the control at hand.
 */
#include "velvet_swirl/res_module.h"

#include <utility>

#include "base/translation/component_translation.h"
#include "forms/menu/menu_builders.h"
#include "forms/menu/menu_look.h"
#include "plugin/param_plug.h"
#include "velvet_swirl/lfo_speed.h"
#include "velvet_swirl/parameters.h"

namespace {

constexpr TColor kMenuTint = 0x666557;
constexpr int kAppend = -1;

TChorusResModule* resModule = nullptr;

}  // namespace

void TChorusResModule::AfterConstruction() {
    TDataModule::AfterConstruction();
    WheelMenu = Create<TParamMenu>(this);
    WheelMenu->SetName(L"WheelMenu");
    WheelMenu->OnPopup = Bind<&TChorusResModule::WheelMenuPopup>(this);
    FTimeSetMenu = InsertQuickMenuItem(*WheelMenu->Items(), kAppend, L"Set");
    FTimeSetMenu->SetName(L"TimeSetMenu");
    for (const auto& [name, caption, speed] : kNoteLengths) {
        TMenuItem* item =
            InsertQuickMenuItem(*FTimeSetMenu, kAppend, caption, Bind<&TChorusResModule::SetMenuClick>(this));
        item->SetName(name);
        item->SetTag(speed);
    }
    SynthResModuleCreate();
}

void TChorusResModule::SynthResModuleCreate() {
    TranslateComponent(this);
    DefaultMenuLook().TintColors(kMenuTint);
}

// A speed control must carry `cpSpeed` as its tag, or it is not offered the lengths.
void TChorusResModule::WheelMenuPopup(TObject*) {
    const auto& plug = static_cast<const TParamPlug&>(*WheelMenu->Plug());
    FTimeSetMenu->SetVisible(WheelMenu->Control()->Tag() == cpSpeed && plug.ParamValue(cpSync) > 0);
}

// Choosing 1/4 sends 164762, which `LFOSpeedToStep`, given its place in the range, turns into 192
// ticks: four sixteenths of 48.
void TChorusResModule::SetMenuClick(TObject* sender) {
    if (TCustomSelector* control = WheelMenu->Control())
        control->SetValueEx(int(static_cast<TMenuItem*>(sender)->Tag()), true);
}

TChorusResModule& ChorusResModule() {
    if (!resModule) resModule = Create<TChorusResModule>(nullptr);
    return *resModule;
}

// Clears the pointer too, so a later `ChorusResModule()` builds a new module.
void FreeChorusResModule() { Free(std::exchange(resModule, nullptr)); }
