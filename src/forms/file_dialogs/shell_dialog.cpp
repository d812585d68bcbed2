#include "forms/file_dialogs/shell_dialog.h"

#include "base/text_tools.h"
#include "platform/core/exception.h"

namespace {

struct TOptionPair {
    TOpenOption Classic;
    FILEOPENDIALOGOPTIONS Shell;
};

constexpr TOptionPair kOptionPairs[] = {
    {ofReadOnly, FOS_NOREADONLYRETURN},
    {ofOverwritePrompt, FOS_OVERWRITEPROMPT},
    {ofNoChangeDir, FOS_NOCHANGEDIR},
    {ofNoValidate, FOS_NOVALIDATE},
    {ofAllowMultiSelect, FOS_ALLOWMULTISELECT},
    {ofExtensionDifferent, FOS_STRICTFILETYPES},
    {ofPathMustExist, FOS_PATHMUSTEXIST},
    {ofFileMustExist, FOS_FILEMUSTEXIST},
    {ofCreatePrompt, FOS_CREATEPROMPT},
    {ofShareAware, FOS_SHAREAWARE},
    {ofNoReadOnlyReturn, FOS_NOREADONLYRETURN},
    {ofNoTestFileCreate, FOS_NOTESTFILECREATE},
    {ofNoDereferenceLinks, FOS_NODEREFERENCELINKS},
    {ofDontAddToRecent, FOS_DONTADDTORECENT},
    {ofForceShowHidden, FOS_FORCESHOWHIDDEN},
};

/// Frees a text that the shell handed out.
std::wstring TakeText(wchar_t* text) {
    std::wstring copy = text ? text : L"";
    CoTaskMemFree(text);
    return copy;
}

/// Empty for null, and for what is not in the file system.
std::wstring PathOf(const ComPtr<IShellItem>& item) {
    wchar_t* path = nullptr;
    return item && SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &path)) ? TakeText(path) : L"";
}

}  // namespace

TCustomFileDialog::TCustomFileDialog(const CLSID& kind) {
    if (FAILED(CoCreateInstance(kind, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(FDialog.GetAddressOf())))) {
        throw Exception("Cannot create the file dialog");
    }
}

void TCustomFileDialog::SetFileTypes(const std::vector<TFileType>& types, int index) {
    if (types.empty()) return;
    std::vector<COMDLG_FILTERSPEC> specs;
    specs.reserve(types.size());
    for (const TFileType& type : types) specs.push_back({type.DisplayName.c_str(), type.Mask.c_str()});
    FDialog->SetFileTypes(UINT(specs.size()), specs.data());
    FDialog->SetFileTypeIndex(index);
}

void TCustomFileDialog::SetTitle(const std::wstring& title) {
    if (!title.empty()) FDialog->SetTitle(title.c_str());
}

void TCustomFileDialog::SetOptions(TOpenOptions options) {
    FILEOPENDIALOGOPTIONS flags = FOS_DEFAULTNOMINIMODE;
    for (const TOptionPair& pair : kOptionPairs) {
        if (options.Has(pair.Classic)) flags |= pair.Shell;
    }
    FDialog->SetOptions(flags);
}

void TCustomFileDialog::SetDefaultExtension(const std::wstring& extension) {
    if (!extension.empty()) FDialog->SetDefaultExtension(extension.c_str() + extension.starts_with(L'.'));
}

int TCustomFileDialog::FileTypeIndex() const {
    UINT index = 0;
    FDialog->GetFileTypeIndex(&index);
    return int(index);
}

std::wstring TCustomFileDialog::Folder() const {
    ComPtr<IShellItem> folder;
    FDialog->GetFolder(folder.GetAddressOf());
    return PathOf(folder);
}

void TCustomFileDialog::SetFolder(std::wstring folder) {
    if (folder.empty()) return;
    if (folder.ends_with(L':')) AddTrailingBackslash(folder);
    ComPtr<IShellItem> item;
    if (SUCCEEDED(SHCreateItemFromParsingName(folder.c_str(), nullptr, IID_PPV_ARGS(item.GetAddressOf())))) {
        FDialog->SetFolder(item.Get());
    }
}

void TCustomFileDialog::SetFileName(const std::wstring& name) {
    FFileName = name;
    FDialog->SetFileName(name.c_str());
}

std::wstring TCustomFileDialog::TypedName() const {
    wchar_t* name = nullptr;
    return SUCCEEDED(FDialog->GetFileName(&name)) ? TakeText(name) : L"";
}

void TCustomFileDialog::DoSelectionChange() {
    ComPtr<IShellItem> item;
    if (SUCCEEDED(FDialog->GetCurrentSelection(item.GetAddressOf()))) FFileName = PathOf(item);
}

bool TCustomFileDialog::Execute(HWND owner) {
    OnExecute.Fire(this);
    if (FAILED(FDialog->Show(owner))) return false;
    FFiles = ReadResults();
    std::erase(FFiles, L"");
    if (FFiles.empty()) return false;
    FFileName = FFiles.front();
    return true;
}

std::vector<std::wstring> TCustomFileDialog::ReadResults() const {
    ComPtr<IShellItem> item;
    FDialog->GetResult(item.GetAddressOf());
    return {PathOf(item)};
}

std::vector<std::wstring> TFavFileOpenDialog::ReadResults() const {
    ComPtr<IFileOpenDialog> dialog;
    ComPtr<IShellItemArray> items;
    DWORD count = 0;
    if (FAILED(Dialog()->QueryInterface(dialog.GetAddressOf())) || FAILED(dialog->GetResults(items.GetAddressOf())) ||
        FAILED(items->GetCount(&count))) {
        return {};
    }
    std::vector<std::wstring> files;
    for (DWORD index = 0; index < count; ++index) {
        ComPtr<IShellItem> item;
        items->GetItemAt(index, item.GetAddressOf());
        files.push_back(PathOf(item));
    }
    return files;
}
