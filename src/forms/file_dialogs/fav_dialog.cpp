#include "forms/file_dialogs/fav_dialog.h"

#include <versionhelpers.h>

#include <ranges>
#include <utility>

#include "base/file_tools.h"
#include "forms/file_dialogs/dialog_events.h"
#include "forms/file_dialogs/favorites.h"
#include "forms/file_dialogs/favorites_panel.h"
#include "platform/core/text.h"
#include "platform/ui/application.h"

namespace {

bool HasWildcard(const std::wstring& extension) { return extension.find_first_of(L"*?") != std::wstring::npos; }

std::wstring WithDot(const std::wstring& extension) {
    return extension.empty() || extension.starts_with(L'.') ? extension : L'.' + extension;
}

}  // namespace

constinit TSeam<bool()> VistaStyle([]() -> bool { return IsWindowsVistaOrGreater(); });

TFavOpenDialog::TFavOpenDialog(TComponent* owner) : TOpenDialog(owner) { FTemplate = L"MYDLGO"; }

TFavOpenDialog::~TFavOpenDialog() = default;

// The list

void TFavOpenDialog::LoadFavorites(bool propagate, const TStringList& source) {
    TStringList loaded;
    for (const auto& entry : source.Entries() | std::views::take(std::max(MaxCount, 0))) {
        AddFavorite(loaded, entry.Text, false, MaxCount);
    }
    FFavorites.Assign(loaded.Entries());
    if (propagate && FAssociated) FAssociated->LoadFavorites(false, FFavorites);
}

void TFavOpenDialog::SetupFavorites() {
    if (FAssociated) LoadFavorites(false, FAssociated->FFavorites);
    if (FNewDialog) {
        FEvents = TFileDialogEvents::Attach(*this);
    } else {
        FPanel = CreateOwned<TFavoritesPanel>(*this);
    }
}

void TFavOpenDialog::FinishFavorites() {
    Application().CancelHint();
    if (FEvents) std::exchange(FEvents, nullptr)->Detach();
    if (FPanel) FFavorites.Assign(FPanel->Folders().Entries());
    FPanel.reset();
    if (FAssociated) FAssociated->LoadFavorites(false, FFavorites);
}

// Extensions

std::wstring TFavOpenDialog::MaskExtension(int index) const {
    const std::vector<TFileType> types = FileTypes();
    if (index < 1 || index > std::ssize(types)) return {};
    const std::wstring& mask = types[index - 1].Mask;
    return mask.find(L';') == std::wstring::npos ? ExtractFileExt(mask) : L"";
}

std::wstring TFavOpenDialog::GetFilter(int index) const {
    const std::wstring extension = MaskExtension(index);
    return HasWildcard(extension) ? L"" : extension;
}

/// 0 when there is none. The search ends at a filter with several patterns.
int TFavOpenDialog::FindFilter(const std::wstring& extension) const {
    for (int index = 1; !MaskExtension(index).empty(); ++index) {
        if (SameText(MaskExtension(index), extension)) return index;
    }
    return 0;
}

std::wstring TFavOpenDialog::ApplyFilterExt(std::wstring name, bool appendOnly, bool replaceExt) {
    std::wstring wanted = GetFilter(FilterIndex);
    if (wanted.empty()) wanted = WithDot(DefaultExt);
    const std::wstring typed = ExtractFileExt(name);
    if (name.empty() || SameText(typed, wanted)) return name;
    // "All files" welcomes whatever extension was typed.
    if (appendOnly || HasWildcard(MaskExtension(FilterIndex))) return typed.empty() ? name + wanted : name;

    if (!FindFilter(typed)) {
        name += wanted;
    } else if (replaceExt) {
        name = ChangeFileExt(name, wanted);
    }
    if (const int index = FindFilter(ExtractFileExt(name))) FilterIndex = index;
    return name;
}

// Running

bool TFavOpenDialog::Execute() {
    if (Handle() || FNewDialog) return false;
    if (SetInitDirFrom1st && FFavorites.Count() > 0) InitialDir = FFavorites[0];
    if (!VistaStyle()) return TOpenDialog::Execute();

    if (IsSave()) {
        FNewDialog = std::make_unique<TFileSaveDialog>();
    } else {
        FNewDialog = std::make_unique<TFavFileOpenDialog>();
    }
    // Frees the shell's dialog on every way out.
    const auto free = [](TFavOpenDialog* dialog) { dialog->FNewDialog.reset(); };
    const std::unique_ptr<TFavOpenDialog, decltype(free)> running(this);
    return ExecuteVistaDialog();
}

bool TFavOpenDialog::ExecuteVistaDialog() {
    const std::wstring proposed = FileName;
    SetupVistaDialog();
    const bool accepted = FNewDialog->Execute(OwnerWindow());
    FinishFavorites();
    if (!accepted) {
        FileName = proposed;
        return false;
    }
    FileName = ApplyFilterExt(FNewDialog->FileName(), !IsSave(), false);
    Files = FNewDialog->Files();
    return true;
}

void TFavOpenDialog::SetupVistaDialog() {
    const std::wstring folder = ExtractFilePath(FileName);
    FNewDialog->SetFileTypes(FileTypes(), FilterIndex);
    FNewDialog->SetTitle(Title);
    FNewDialog->SetFolder(DirectoryExists(folder) ? folder : InitialDir);
    FNewDialog->SetFileName(ExtractFileName(FileName));
    FNewDialog->SetDefaultExtension(DefaultExt);
    FNewDialog->SetOptions(Options);
    FNewDialog->OnExecute = Bind<&TFavOpenDialog::VistaDialogExecutes>(this);
}

void TFavOpenDialog::DoShow() {
    SetupFavorites();
    TOpenDialog::DoShow();
}

void TFavOpenDialog::DoClose() {
    TOpenDialog::DoClose();
    FinishFavorites();
}

void TFavOpenDialog::DoResize() {
    if (FPanel) FPanel->RequestLayout();
}

void TFavOpenDialog::DoFolderChange() {
    if (FPanel) FPanel->FolderChanged();
    TOpenDialog::DoFolderChange();
}

void TFavSaveDialog::DoTypeChange() {
    const std::wstring extension = GetFilter(FilterIndex);
    if (Handle() && !extension.empty()) {
        const std::wstring typed = TypedName();
        if (!typed.empty()) SetTypedName(ChangeFileExt(typed, extension));
    }
    TFavOpenDialog::DoTypeChange();
}
