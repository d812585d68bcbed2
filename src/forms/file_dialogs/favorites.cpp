#include "forms/file_dialogs/favorites.h"

#include "abi/win32.h"

// It needs Windows' main header before it.
#include <shellapi.h>

namespace {

constexpr std::size_t kRootLength = 3;

std::wstring_view AsEntry(std::wstring_view folder) {
    if (folder.ends_with(L'\\')) folder.remove_suffix(1);
    return folder;
}

}  // namespace

int FindFavorite(const TStringList& list, std::wstring_view folder) { return list.IndexOf(AsEntry(folder)); }

void AddFavorite(TStringList& list, std::wstring_view folder, bool atTop, int maxCount) {
    std::wstring entry(AsEntry(folder));
    if (entry.empty() || maxCount <= 0) return;
    if (const int equal = list.IndexOf(entry); equal >= 0) list.Delete(equal);
    while (list.Count() >= maxCount) list.Delete(list.Count() - 1);
    list.Insert(atTop ? 0 : list.Count(), std::move(entry));
}

std::wstring FavoriteText(const std::wstring& folder, bool showFullPath) {
    const std::wstring path = folder + L'\\';
    if (showFullPath && path.size() > kRootLength) return folder;
    SHFILEINFOW info{};
    const bool isNamed = SHGetFileInfoW(path.c_str(), 0, &info, sizeof info, SHGFI_DISPLAYNAME) && *info.szDisplayName;
    return isNamed ? info.szDisplayName : folder;
}
