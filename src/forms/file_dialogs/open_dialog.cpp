#include "forms/file_dialogs/open_dialog.h"

#include <commdlg.h>
#include <dlgs.h>

#include <ranges>

#include "base/text_tools.h"
#include "platform/ui/application.h"
#include "platform/ui/handles.h"

namespace {

/// Room for the longest path, or for a large selection.
constexpr std::size_t kTextCapacity = 0x10000 - 1;

const wchar_t* NullIfEmpty(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

std::wstring PackFileTypes(const std::vector<TFileType>& types) {
    std::wstring packed;
    for (const TFileType& type : types) packed += type.DisplayName + L'\0' + type.Mask + L'\0';
    return packed;
}

/// The text before the first zero.
std::wstring FirstOfPacked(const std::wstring& packed) { return packed.substr(0, packed.find(L'\0')); }

/// Several files come as their folder and then their names, each ended by a zero.
std::vector<std::wstring> UnpackSelection(const std::wstring& packed) {
    std::wstring folder = FirstOfPacked(packed);
    const wchar_t* name = packed.c_str() + folder.size() + 1;
    if (!*name) return {folder};
    AddTrailingBackslash(folder);
    std::vector<std::wstring> files;
    for (; *name; name += wcslen(name) + 1) files.push_back(folder + name);
    return files;
}

template <std::wstring TOpenDialog::*Field>
TProperty TextField(std::wstring_view name) {
    return {name, [](TPersistent& dialog) { return static_cast<TOpenDialog&>(dialog).*Field; },
            [](TPersistent& dialog, const std::wstring& text) { static_cast<TOpenDialog&>(dialog).*Field = text; }};
}

}  // namespace

std::vector<TFileType> TOpenDialog::FileTypes() const {
    std::vector<std::wstring> fields;
    for (const auto field : std::views::split(Filter, L'|')) fields.emplace_back(field.begin(), field.end());
    std::vector<TFileType> types;
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) types.push_back({fields[i], fields[i + 1]});
    return types;
}

void TOpenDialog::ListProperties(TPropertyList& list) const {
    TComponent::ListProperties(list);
    list.push_back(TextField<&TOpenDialog::Title>(L"Title"));
    list.push_back(TextField<&TOpenDialog::Filter>(L"Filter"));
}

HWND TOpenDialog::OwnerWindow() {
    const HWND active = GetActiveWindow();
    return active ? active : Application().OwnerWindow();
}

bool TOpenDialog::Execute() {
    const std::wstring filter = PackFileTypes(FileTypes());
    std::wstring folder = InitialDir;
    AddTrailingBackslash(folder);
    std::wstring chosen = FileName.substr(0, kTextCapacity - 1);
    chosen.resize(kTextCapacity + 1);

    OPENFILENAMEW request{
        .lStructSize = sizeof request,
        .hwndOwner = OwnerWindow(),
        .hInstance = ThisModule(),
        .lpstrFilter = NullIfEmpty(filter),
        .nFilterIndex = DWORD(FilterIndex),
        .lpstrFile = chosen.data(),
        .nMaxFile = kTextCapacity,
        .lpstrInitialDir = NullIfEmpty(folder),
        .lpstrTitle = NullIfEmpty(Title),
        .Flags = Options.Bits() | OFN_EXPLORER | OFN_ENABLEHOOK | (FTemplate ? OFN_ENABLETEMPLATE : 0),
        .lpstrDefExt = DefaultExt.empty() ? nullptr : DefaultExt.c_str() + DefaultExt.starts_with(L'.'),
        .lCustData = reinterpret_cast<LPARAM>(this),
        .lpfnHook = HookProcedure,
        .lpTemplateName = FTemplate,
    };
    if (!(IsSave() ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request))) return false;

    // Behind a single name may lie the rest of the proposed one.
    const std::wstring first = FirstOfPacked(chosen);
    const bool isSeveral = Options.Has(ofAllowMultiSelect) && first.size() < request.nFileOffset;
    Files = isSeveral ? UnpackSelection(chosen) : std::vector<std::wstring>{first};
    FileName = Files.front();
    FilterIndex = int(request.nFilterIndex);
    Options.Set(ofReadOnly, request.Flags & OFN_READONLY);
    return true;
}

UINT_PTR CALLBACK TOpenDialog::HookProcedure(HWND window, UINT msg, WPARAM, LPARAM lParam) {
    if (msg == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<const OPENFILENAMEW*>(lParam)->lCustData);
    }
    auto* dialog = reinterpret_cast<TOpenDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    if (!dialog) return 0;
    try {
        switch (msg) {
            case WM_INITDIALOG: dialog->FHandle = window; break;
            case WM_NOTIFY: dialog->HandleNotification(*reinterpret_cast<const NMHDR*>(lParam)); break;
            case WM_SIZE: dialog->DoResize(); break;
            case WM_DESTROY: dialog->DoClose(); break;
            case WM_NCDESTROY: dialog->FHandle = nullptr; break;
        }
    } catch (...) {
        Application().HandleException(dialog);
    }
    return 0;
}

void TOpenDialog::HandleNotification(const NMHDR& header) {
    switch (header.code) {
        case CDN_INITDONE: return DoShow();
        case CDN_FOLDERCHANGE: return DoFolderChange();
        case CDN_SELCHANGE: return DoSelectionChange();
        case CDN_TYPECHANGE:
            FilterIndex = int(reinterpret_cast<const OFNOTIFYW&>(header).lpOFN->nFilterIndex);
            return DoTypeChange();
    }
}

std::wstring TOpenDialog::AskText(UINT request) const {
    std::wstring text(kTextCapacity, L'\0');
    const LRESULT length = SendMessageW(DialogWindow(), request, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return length > 0 ? text.c_str() : L"";
}

std::wstring TOpenDialog::TypedName() const { return AskText(CDM_GETSPEC); }

std::wstring TOpenDialog::ShownFolder() const { return AskText(CDM_GETFOLDERPATH); }

void TOpenDialog::SetTypedName(const std::wstring& name) {
    // Since Windows 2000 the edit field may be a combo box.
    const int field = GetDlgItem(DialogWindow(), edt1) ? edt1 : cmb13;
    SendMessageW(DialogWindow(), CDM_SETCONTROLTEXT, field, reinterpret_cast<LPARAM>(name.c_str()));
}

// The dialog has no command for this, but goes to a folder whose name is entered.
void TOpenDialog::ShowFolder(std::wstring folder) {
    const std::wstring typed = TypedName();
    AddTrailingBackslash(folder);
    SetTypedName(folder);
    SendMessageW(DialogWindow(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(DialogWindow(), IDOK)));
    SetTypedName(typed);
}
