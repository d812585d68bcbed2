#include "tonewarp/editor/synth_res.h"

#include "base/translation/component_translation.h"
#include "forms/menu/menu_builders.h"
#include "forms/menu/menu_look.h"
#include "tonewarp/editor/synth_form.h"
#include "tonewarp/test_plug.h"

namespace {

constexpr TColor kMenuTint = 0x88837A;
/// "Reset" and the line below it.
constexpr int kOwnWheelMenuItems = 2;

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

TQuickPopupMenu* TSynthResModule::AddMenu(TNotifyEvent onPopup) {
    auto* menu = Create<TQuickPopupMenu>(this);
    menu->SetAutoLineReduction(maManual);
    menu->OnPopup = onPopup;
    return menu;
}

// A parameter's menu

void TSynthResModule::AddWheelMenu() {
    WheelMenu = AddMenu(Bind<&TSynthResModule::WheelMenuPopup>(this));
    AddItem(*WheelMenu->Items(), L"&Reset", Bind<&TSynthResModule::ResetMenuClick>(this));
    AddItem(*WheelMenu->Items(), L"-");
}

void TSynthResModule::WheelMenuPopup(TObject*) {
    const TSynthEditorForm* editor = EditorOf(*WheelMenu);
    if (!editor) return;
    TMenuItem& root = *WheelMenu->Items();
    root.SetTag(WheelMenu->PopupComponent()->Tag());
    editor->Plugin->BuildParamMenu(root, int(root.Tag()), kOwnWheelMenuItems,
                                   Bind<&TSynthResModule::EditEventsMenuClick>(this));
    root.Item(kOwnWheelMenuItems - 1)->SetVisible(root.Count() > kOwnWheelMenuItems);
}

void TSynthResModule::ResetMenuClick(TObject*) {
    if (auto* selector = dynamic_cast<TCustomSelector*>(WheelMenu->PopupComponent())) selector->ResetToDefault();
}

void TSynthResModule::EditEventsMenuClick(TObject* sender) {
    if (const TSynthEditorForm* editor = EditorOf(*WheelMenu)) {
        const std::intptr_t param = WheelMenu->PopupComponent()->Tag();
        editor->Plugin->HostLink().Send(THostRequest::ParamMenuChosen, param, AsItem(sender).Tag());
    }
}

// The options

void TSynthResModule::AddDisplayOptions() {
    DisplayOptions = AddMenu(Bind<&TSynthResModule::DisplayOptionsPopup>(this));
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
