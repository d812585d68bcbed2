#pragma once

#include "plugin/param_menu.h"

/// The two menus that all editors of the library share. Each acts on the editor of the control that it was last opened
/// for, and on none when that has gone. UI thread only.
class TSynthResModule final : public TDataModule {
public:
    using TDataModule::TDataModule;

    /// For a parameter's control: "Reset", and what the host adds.
    TParamMenu* WheelMenu = nullptr;
    /// For the options button: the settings of the spectrum.
    TQuickPopupMenu* DisplayOptions = nullptr;

private:
    void AfterConstruction() override;
    void AddWheelMenu();
    void AddDisplayOptions();

    void DisplayOptionsPopup(TObject* sender);
    void SpectrumEnabledMenuItemClick(TObject* sender);
    void SpectrumMonochromeMenuItemClick(TObject* sender);
    void SpeedMenuClick(TObject* sender);

    TMenuItem* FSpectrumEnabledMenuItem = nullptr;
    /// The submenu of the speeds.
    TMenuItem* FSpeed1 = nullptr;
    TMenuItem* FSpectrumMonochromeMenuItem = nullptr;
};

/// Made on first use.
TSynthResModule& SynthResModule();
void FreeSynthResModule();
