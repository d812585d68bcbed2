#pragma once

#include "plugin/param_menu.h"

/// The menu that the controls of every editor share. For a synced speed it also offers note lengths. UI thread only.
class TChorusResModule : public TDataModule {
public:
    using TDataModule::TDataModule;

    TParamMenu* WheelMenu = nullptr;

protected:
    void AfterConstruction() override;

private:
    /// Once its menu is complete.
    void SynthResModuleCreate();
    void WheelMenuPopup(TObject* sender);
    void SetMenuClick(TObject* sender);

    TMenuItem* FTimeSetMenu = nullptr;
};

/// The library's one module, made on first use.
TChorusResModule& ChorusResModule();
void FreeChorusResModule();
