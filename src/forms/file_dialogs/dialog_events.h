#pragma once

#include "forms/file_dialogs/fav_dialog.h"
#include "forms/file_dialogs/shell_dialog.h"

/// Listens to the shell's dialog for its owner, and keeps the "Favorites" menu in it. UI thread only.
class TFileDialogEvents final : public IFileDialogEvents, public IFileDialogControlEvents {
public:
    static constexpr DWORD kFavMenuId = 1900;
    static constexpr DWORD kFavMenuFirstId = 1901;

    /// Adds the menu to the owner's `NewDialog` and starts listening. The caller ends it with `Detach`.
    static TFileDialogEvents* Attach(TFavOpenDialog& owner);
    void Detach();

    IFACEMETHODIMP QueryInterface(REFIID id, void** object) override;
    IFACEMETHODIMP_(ULONG) AddRef() override { return ++FReferences; }
    IFACEMETHODIMP_(ULONG) Release() override;

    IFACEMETHODIMP OnFolderChange(IFileDialog*) override;
    IFACEMETHODIMP OnSelectionChange(IFileDialog*) override;
    IFACEMETHODIMP OnTypeChange(IFileDialog*) override;
    IFACEMETHODIMP OnItemSelected(IFileDialogCustomize*, DWORD control, DWORD item) override;

    // The rest is left to the dialog.
    IFACEMETHODIMP OnFileOk(IFileDialog*) override { return E_NOTIMPL; }
    IFACEMETHODIMP OnFolderChanging(IFileDialog*, IShellItem*) override { return E_NOTIMPL; }
    IFACEMETHODIMP OnShareViolation(IFileDialog*, IShellItem*, FDE_SHAREVIOLATION_RESPONSE*) override {
        return E_NOTIMPL;
    }
    IFACEMETHODIMP OnOverwrite(IFileDialog*, IShellItem*, FDE_OVERWRITE_RESPONSE*) override { return E_NOTIMPL; }
    IFACEMETHODIMP OnButtonClicked(IFileDialogCustomize*, DWORD) override { return E_NOTIMPL; }
    IFACEMETHODIMP OnCheckButtonToggled(IFileDialogCustomize*, DWORD, BOOL) override { return E_NOTIMPL; }
    IFACEMETHODIMP OnControlActivating(IFileDialogCustomize*, DWORD) override { return E_NOTIMPL; }

private:
    explicit TFileDialogEvents(TFavOpenDialog& owner) : FOwner(owner), FDialog(*owner.NewDialog()) {}
    ~TFileDialogEvents() = default;

    HRESULT Guarded(auto action) noexcept;
    void BuildMenu();
    void ToggleCurrentFolder();
    void FollowFileType();

    TFavOpenDialog& FOwner;
    TCustomFileDialog& FDialog;
    ULONG FReferences = 1;
    DWORD FAdviseCookie = 0;
    std::wstring FCurrentFolder;
    /// The item that adds or removes the current folder; it is the menu's last.
    DWORD FFavMenuActionId = 0;
};
