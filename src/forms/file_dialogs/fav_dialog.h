// The kit's file dialogs, which carry a list of favourite folders. UI thread only.
#pragma once

#include <memory>

#include "forms/file_dialogs/open_dialog.h"
#include "platform/core/string_list.h"
#include "platform/ui/seam.h"

class TCustomFileDialog;
class TFavoritesPanel;
class TFileDialogEvents;

/// Whether Windows has the shell's file dialog, where the favourites are a menu. The classic one gets a panel instead.
extern TSeam<bool()> VistaStyle;

/// The list lives only in memory: it is for the dialog's user to load and store it.
class TFavOpenDialog : public TOpenDialog {
public:
    explicit TFavOpenDialog(TComponent* owner);
    ~TFavOpenDialog() override;

    int MaxCount = 16;
    /// Paths in place of the shell's names.
    bool ShowFullPath = false;
    /// Starts in the first favourite.
    bool SetInitDirFrom1st = false;

    TStringList& Favorites() { return FFavorites; }
    /// Takes the first `MaxCount` of them; so does the associate.
    void SetFavorites(const TStringList& folders) { LoadFavorites(true, folders); }

    /// The dialog whose list it takes when it shows, and updates when it closes. Borrowed; turns null when freed.
    TFavOpenDialog* Associated() const { return FAssociated; }
    void SetAssociated(TFavOpenDialog* dialog) { FAssociated = dialog == this ? nullptr : dialog; }

    bool Execute() override;

    /// The extension of a filter, counted from 1: ".wav" for "*.wav". Empty unless the filter stands for just one.
    std::wstring GetFilter(int index) const;
    /// Gives `name` the extension of the current filter, or `DefaultExt`. With `appendOnly`, a name that has any is
    /// kept. Otherwise the extension of another filter is replaced (`replaceExt`), or makes that the current filter.
    std::wstring ApplyFilterExt(std::wstring name, bool appendOnly, bool replaceExt);

    /// The shell's dialog, while that runs.
    TCustomFileDialog* NewDialog() const { return FNewDialog.get(); }

protected:
    /// Copies the settings into `NewDialog`.
    virtual void SetupVistaDialog();
    /// These two run as a dialog of either style shows and closes.
    virtual void SetupFavorites();
    virtual void FinishFavorites();

    void DoShow() override;
    void DoClose() override;
    void DoResize() override;
    void DoFolderChange() override;

private:
    friend class TFavoritesPanel;
    friend class TFileDialogEvents;

    void LoadFavorites(bool propagate, const TStringList& source);
    bool ExecuteVistaDialog();
    void VistaDialogExecutes(TObject*) { SetupFavorites(); }
    std::wstring MaskExtension(int index) const;
    int FindFilter(const std::wstring& extension) const;

    TStringList FFavorites;
    TWatched<TFavOpenDialog> FAssociated;
    TOwned<TFavoritesPanel> FPanel;
    std::unique_ptr<TCustomFileDialog> FNewDialog;
    TFileDialogEvents* FEvents = nullptr;  ///< holds one reference
};

/// Also keeps the typed name's extension in step with the chosen file type.
class TFavSaveDialog : public TFavOpenDialog {
public:
    using TFavOpenDialog::TFavOpenDialog;

    bool IsSave() const override { return true; }

protected:
    void DoTypeChange() override;
};
