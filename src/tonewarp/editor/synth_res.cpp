#include "tonewarp/editor/synth_res.h"

#include "base/translation/component_translation.h"
#include "forms/menu/menu_builders.h"
#include "forms/menu/menu_look.h"
#include "tonewarp/editor/synth_form.h"

namespace {

constexpr TColor kMenuTint = 0x88837A;

struct TSpeedChoice {
    const wchar_t* Caption;
    int Speed;
};
constexpr TSpeedChoice kSpeedChoices[] = {
    {L"Slow", kSlowDisplay}, {L"Medium", kMediumDisplay}, {L"Fast", kFastDisplay}};

TSynthResModule* module = nullptr;

TMenuItem* AddItem(TMenuItem& parent, const wchar_t* caption, TNotifyEvent onClick = {}) {
    return InsertQuickMenuItem(parent, -1, caption, onClick);
}

TMenuItem* AddCheckItem(TMenuItem& parent, const wchar_t* caption, TNotifyEvent onClick) {
    TMenuItem* item = AddItem(parent, caption, onClick);
    item->SetAutoCheck(true);
    return item;
}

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

void FreeSynthResModule() { Free(std::exchange(module, nullptr)); }

void TSynthResModule::AfterConstruction() {
    TDataModule::AfterConstruction();
    AddWheelMenu();
    AddDisplayOptions();
    TranslateComponent(this);
    DefaultMenuLook().TintColors(kMenuTint);
}

void TSynthResModule::AddWheelMenu() {
    WheelMenu = Create<TParamMenu>(this);
    WheelMenu->SetAutoLineReduction(maManual);
    AddItem(*WheelMenu->Items(), L"-");
}

// The options

void TSynthResModule::AddDisplayOptions() {
    DisplayOptions = Create<TQuickPopupMenu>(this);
    DisplayOptions->SetAutoLineReduction(maManual);
    DisplayOptions->OnPopup = Bind<&TSynthResModule::DisplayOptionsPopup>(this);
    TMenuItem& root = *DisplayOptions->Items();
    AddItem(root, L"-Spectrum options");
    FSpectrumEnabledMenuItem =
        AddCheckItem(root, L"Enabled", Bind<&TSynthResModule::SpectrumEnabledMenuItemClick>(this));

    FSpeedMenuItem = AddItem(root, L"Speed");
    for (const auto& [caption, speed] : kSpeedChoices) {
        TMenuItem* item = AddCheckItem(*FSpeedMenuItem, caption, Bind<&TSynthResModule::SpeedMenuClick>(this));
        item->SetRadioItem(true);
        item->SetTag(speed);
    }

    FSpectrumMonochromeMenuItem =
        AddCheckItem(root, L"Monochrome", Bind<&TSynthResModule::SpectrumMonochromeMenuItemClick>(this));
}

void TSynthResModule::DisplayOptionsPopup(TObject*) {
    const TSynthEditorForm* editor = EditorOf(*DisplayOptions);
    if (!editor) return;
    FSpectrumEnabledMenuItem->SetChecked(editor->SpectrumEnabled());
    for (TMenuItem* item : FSpeedMenuItem->Items()) item->SetChecked(item->Tag() == editor->DisplaySpeed());
    FSpectrumMonochromeMenuItem->SetChecked(!editor->ColourSpectrum());
}

void TSynthResModule::SpectrumEnabledMenuItemClick(TObject* sender) {
    if (TSynthEditorForm* editor = EditorOf(*DisplayOptions)) editor->SetSpectrumEnabled(AsItem(sender).Checked());
}

void TSynthResModule::SpectrumMonochromeMenuItemClick(TObject* sender) {
    if (TSynthEditorForm* editor = EditorOf(*DisplayOptions)) editor->SetColourSpectrum(!AsItem(sender).Checked());
}

void TSynthResModule::SpeedMenuClick(TObject* sender) {
    if (TSynthEditorForm* editor = EditorOf(*DisplayOptions)) editor->SetDisplaySpeed(int(AsItem(sender).Tag()));
}
