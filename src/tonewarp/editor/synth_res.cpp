/*
 * Builds two popup menus once and lends them to all editors. The first call of SynthResModule
 * makes the module, which fills and translates the menus as it is constructed; editors then hang
 * them on their controls. The display options hold no settings of their own: when the menu opens,
 * the marks are copied from the editor whose control was clicked, and a click hands the new
 * setting back to that editor. EditorOf finds it anew each time.
 */
#include "tonewarp/editor/synth_res.h"

#include "base/translation/component_translation.h"
#include "forms/menu/menu_builders.h"
#include "forms/menu/menu_look.h"
#include "tonewarp/editor/synth_form.h"

namespace {

constexpr TColor kMenuTint = 0x88837A;

struct TSpeedChoice {
    // Name is the component's name, Caption the text shown, and Speed ends up in the item's tag,
    // from which SpeedMenuClick reads it.
    const wchar_t* Name;
    const wchar_t* Caption;
    int Speed;
};
constexpr TSpeedChoice kSpeedChoices[] = {{L"SlowMenuItem", L"Slow", kSlowDisplay},
                                          {L"MediumMenuItem", L"Medium", kMediumDisplay},
                                          {L"FastMenuItem", L"Fast", kFastDisplay}};

TSynthResModule* module = nullptr;

TMenuItem* AddItem(TMenuItem& parent, const wchar_t* name, const wchar_t* caption, TNotifyEvent onClick = {}) {
    TMenuItem* item = InsertQuickMenuItem(parent, -1, caption, onClick);
    item->SetName(name);
    return item;
}

TMenuItem* AddCheckItem(TMenuItem& parent, const wchar_t* name, const wchar_t* caption, TNotifyEvent onClick) {
    TMenuItem* item = AddItem(parent, name, caption, onClick);
    // The click handlers read Checked() as the new setting, so they depend on the item flipping
    // its own mark.
    item->SetAutoCheck(true);
    return item;
}

// Goes from the control that the menu was opened for to its owner. Null if there is no such
// control or its owner is no editor, and callers then do nothing.
TSynthEditorForm* EditorOf(const TPopupMenu& menu) {
    const TComponent* control = menu.PopupComponent();
    return control ? dynamic_cast<TSynthEditorForm*>(control->Owner()) : nullptr;
}

const TMenuItem& AsItem(TObject* sender) { return static_cast<const TMenuItem&>(*sender); }

}  // namespace

TSynthResModule& SynthResModule() {
    if (!module) module = Create<TSynthResModule>(nullptr);
    return *module;
}

// The pointer is cleared before the module is freed, so a later SynthResModule() builds a new one
// and never returns a dead one.
void FreeSynthResModule() { Free(std::exchange(module, nullptr)); }

void TSynthResModule::AfterConstruction() {
    TDataModule::AfterConstruction();
    AddWheelMenu();
    AddDisplayOptions();
    // Comes after both menus have been filled, since captions added later would stay untranslated.
    TranslateComponent(this);
    DefaultMenuLook().TintColors(kMenuTint);
}

void TSynthResModule::AddWheelMenu() {
    WheelMenu = Create<TParamMenu>(this);
    WheelMenu->SetAutoLineReduction(maManual);
    AddItem(*WheelMenu->Items(), L"N19", L"-");
}

// The options

void TSynthResModule::AddDisplayOptions() {
    DisplayOptions = Create<TQuickPopupMenu>(this);
    DisplayOptions->SetAutoLineReduction(maManual);
    DisplayOptions->OnPopup = Bind<&TSynthResModule::DisplayOptionsPopup>(this);
    TMenuItem& root = *DisplayOptions->Items();
    AddItem(root, L"Spectrumoptions1", L"-Spectrum options");
    FSpectrumEnabledMenuItem = AddCheckItem(root, L"SpectrumEnabledMenuItem", L"Enabled",
                                            Bind<&TSynthResModule::SpectrumEnabledMenuItemClick>(this));
    FSpectrumEnabledMenuItem->SetChecked(true);

    FSpeed1 = AddItem(root, L"Speed1", L"Speed");
    for (const auto& [name, caption, speed] : kSpeedChoices) {
        TMenuItem* item = AddCheckItem(*FSpeed1, name, caption, Bind<&TSynthResModule::SpeedMenuClick>(this));
        item->SetRadioItem(true);
        item->SetTag(speed);
        // This mark, like the others set here, holds only until DisplayOptionsPopup replaces it.
        item->SetChecked(speed == kMediumDisplay);
    }

    FSpectrumMonochromeMenuItem = AddCheckItem(root, L"SpectrumMonochromeMenuItem", L"Monochrome",
                                               Bind<&TSynthResModule::SpectrumMonochromeMenuItemClick>(this));
}

void TSynthResModule::DisplayOptionsPopup(TObject*) {
    const TSynthEditorForm* editor = EditorOf(*DisplayOptions);
    if (!editor) return;
    // Refreshed at every opening, because the marks may still be those of another editor.
    FSpectrumEnabledMenuItem->SetChecked(editor->SpectrumEnabled());
    for (TMenuItem* item : FSpeed1->Items()) item->SetChecked(item->Tag() == editor->DisplaySpeed());
    FSpectrumMonochromeMenuItem->SetChecked(!editor->ColourSpectrum());
}

void TSynthResModule::SpectrumEnabledMenuItemClick(TObject* sender) {
    if (TSynthEditorForm* editor = EditorOf(*DisplayOptions)) editor->SetSpectrumEnabled(AsItem(sender).Checked());
}

void TSynthResModule::SpectrumMonochromeMenuItemClick(TObject* sender) {
    // Inverted, as the menu offers monochrome while the editor stores whether the spectrum is
    // coloured.
    if (TSynthEditorForm* editor = EditorOf(*DisplayOptions)) editor->SetColourSpectrum(!AsItem(sender).Checked());
}

void TSynthResModule::SpeedMenuClick(TObject* sender) {
    if (TSynthEditorForm* editor = EditorOf(*DisplayOptions)) editor->SetDisplaySpeed(int(AsItem(sender).Tag()));
}
