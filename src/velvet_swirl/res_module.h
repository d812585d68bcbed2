#pragma once

#include "forms/menu/popup_menu.h"

class TCustomSelector;

/// The right-click menu that the controls of every editor share: reset, note lengths for a synced speed, and the host's
/// own entries for the parameter. UI thread only.
class TChorusResModule : public TDataModule {
public:
    using TDataModule::TDataModule;

    TQuickPopupMenu* WheelMenu = nullptr;

protected:
    void AfterConstruction() override;

private:
    void Describe();
    /// What the menu was opened on; null once that editor is gone.
    TCustomSelector* PopupControl() const;

    void WheelMenuPopup(TObject* sender);
    void ResetMenuClick(TObject* sender);
    void SetMenuClick(TObject* sender);
    void EditEventsMenuClick(TObject* sender);

    TMenuItem* FTimeSetMenu = nullptr;
};

/// The library's one module, made on first use.
TChorusResModule& ChorusResModule();
void FreeChorusResModule();
