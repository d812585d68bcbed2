#include "forms/file_dialogs/dialog_events.h"

#include "forms/file_dialogs/favorites.h"
#include "platform/ui/application.h"

HRESULT TFileDialogEvents::Guarded(auto action) noexcept {
    try {
        action();
    } catch (...) {
        Application().HandleException(&FOwner);
    }
    return S_OK;
}

TFileDialogEvents* TFileDialogEvents::Attach(TFavOpenDialog& owner) {
    auto* events = new TFileDialogEvents(owner);
    events->Guarded([events] { events->BuildMenu(); });
    events->FDialog.Dialog()->Advise(events, &events->FAdviseCookie);
    return events;
}

void TFileDialogEvents::Detach() {
    if (FAdviseCookie) FDialog.Dialog()->Unadvise(FAdviseCookie);
    Release();
}

HRESULT TFileDialogEvents::QueryInterface(REFIID id, void** object) {
    if (id == IID_IUnknown || id == IID_IFileDialogEvents) {
        *object = static_cast<IFileDialogEvents*>(this);
    } else if (id == IID_IFileDialogControlEvents) {
        *object = static_cast<IFileDialogControlEvents*>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG TFileDialogEvents::Release() {
    const ULONG left = --FReferences;
    if (left == 0) delete this;
    return left;
}

// The menu

void TFileDialogEvents::BuildMenu() {
    ComPtr<IFileDialogCustomize> menu;
    if (FAILED(FDialog.Dialog()->QueryInterface(menu.GetAddressOf()))) return;
    if (FFavMenuActionId == 0) menu->AddMenu(kFavMenuId, L"Favorites");
    for (DWORD id = kFavMenuFirstId; id <= FFavMenuActionId; ++id) menu->RemoveControlItem(kFavMenuId, id);

    const TStringList& favorites = FOwner.Favorites();
    DWORD id = kFavMenuFirstId;
    for (const auto& entry : favorites.Entries()) {
        menu->AddControlItem(kFavMenuId, id++, FavoriteText(entry.Text, FOwner.ShowFullPath).c_str());
    }
    if (favorites.Count() > 0) {
        menu->AddControlItem(kFavMenuId, id, L"________________________");
        menu->SetControlItemState(kFavMenuId, id++, CDCS_VISIBLE);
    }
    const bool isFavorite = FindFavorite(favorites, FCurrentFolder) >= 0;
    menu->AddControlItem(kFavMenuId, id,
                         isFavorite ? L"Remove this folder from favorites" : L"Add this folder to favorites");
    FFavMenuActionId = id;
}

void TFileDialogEvents::ToggleCurrentFolder() {
    TStringList& favorites = FOwner.Favorites();
    if (const int index = FindFavorite(favorites, FCurrentFolder); index >= 0) {
        favorites.Delete(index);
    } else {
        AddFavorite(favorites, FCurrentFolder, false, FOwner.MaxCount);
    }
    BuildMenu();
}

// Events

HRESULT TFileDialogEvents::OnFolderChange(IFileDialog*) {
    return Guarded([this] {
        FCurrentFolder = FDialog.Folder();
        BuildMenu();
        FOwner.DoFolderChange();
    });
}

HRESULT TFileDialogEvents::OnSelectionChange(IFileDialog*) {
    return Guarded([this] {
        FDialog.DoSelectionChange();
        FOwner.FileName = FDialog.FileName();
        FOwner.DoSelectionChange();
    });
}

HRESULT TFileDialogEvents::OnTypeChange(IFileDialog*) {
    if (!FOwner.IsSave()) return E_INVALIDARG;
    return Guarded([this] {
        FollowFileType();
        FOwner.DoTypeChange();
    });
}

void TFileDialogEvents::FollowFileType() {
    FOwner.FilterIndex = FDialog.FileTypeIndex();
    const std::wstring extension = FOwner.GetFilter(FOwner.FilterIndex);
    if (extension.empty()) return;
    const std::wstring typed = FDialog.TypedName();
    FDialog.SetFileName(FOwner.ApplyFilterExt(typed.empty() ? FDialog.FileName() : typed, false, true));
    FDialog.SetDefaultExtension(extension);
}

HRESULT TFileDialogEvents::OnItemSelected(IFileDialogCustomize*, DWORD control, DWORD item) {
    if (control != kFavMenuId) return E_NOTIMPL;
    return Guarded([this, item] {
        const DWORD index = item - kFavMenuFirstId;
        if (item == FFavMenuActionId) {
            ToggleCurrentFolder();
        } else if (index < DWORD(FOwner.Favorites().Count())) {
            FDialog.SetFolder(FOwner.Favorites()[int(index)]);
        }
    });
}
