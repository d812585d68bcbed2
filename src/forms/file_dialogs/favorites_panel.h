#pragma once

#include "forms/file_dialogs/fav_dialog.h"
#include "platform/ui/win_control.h"

/// The row below a classic file dialog's own controls: the favourites, and buttons to add and remove one. It is made of
/// Windows' controls, so that it looks like the rest. It edits a copy of the list. UI thread only.
class TFavoritesPanel : public TWinControl {
public:
    enum TControlId { FavLabel = 100, FavCombo, SetFavButton, RemoveFavButton };

    /// The dialog is on the screen.
    TFavoritesPanel(TComponent* owner, TFavOpenDialog& dialog) : TWinControl(owner), FDialog(dialog) {}

    const TStringList& Folders() const { return FFolders; }
    /// Lines up with the dialog's controls again, once those have moved.
    void RequestLayout();
    void FolderChanged();

protected:
    void AfterConstruction() override;
    void CreateParams(TCreateParams& params) override;
    void HandleMessage(TMessage& message) override;

private:
    HWND Item(TControlId id) const { return GetDlgItem(WindowHandle(), id); }
    void AddItem(TControlId id, const wchar_t* className, const wchar_t* text, DWORD style);
    void AddTip(HWND tips, TControlId id, const std::wstring& text);
    void Layout();
    void ShowFolders();

    void HandleCommand(int id, int code);
    void GoToSelected();
    void AddShownFolder();
    void RemoveSelected();

    void DrawFolder(const DRAWITEMSTRUCT& item) const;

    TFavOpenDialog& FDialog;
    TStringList FFolders;
    TFontHandle FFont;
};
