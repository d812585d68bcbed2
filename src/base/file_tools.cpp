/*
 * Takes paths apart as text, checks on disk whether files and folders exist, and fetches the paths
 * of modules and well-known folders. The text functions share two index helpers, so a folder path
 * and a file name cut from the same text join up again. GetSpecialFolder falls back on
 * GetTempFolder, which has a fixed path in reserve.
 */
#include "base/file_tools.h"

#include <shlobj.h>

#include "base/text_tools.h"

namespace {

// Without a separator find_last_of gives npos, and npos + 1 wraps to 0: the whole text is the
// name.
size_t FileNameStart(std::wstring_view path) { return path.find_last_of(L"\\:") + 1; }

// Searching for separators too keeps a folder's full stop out: in "a.b\c" the search stops at the
// backslash, so the result is the size, 5, and the extension is empty.
size_t ExtensionStart(std::wstring_view path) {
    const size_t stop = path.find_last_of(L".\\:");
    return stop != path.npos && path[stop] == L'.' ? stop : path.size();
}

bool LinkTargetExists(const std::wstring& path) {
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE file = CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    return file != INVALID_HANDLE_VALUE && CloseHandle(file);
}

}  // namespace

std::wstring ExtractFilePath(std::wstring_view path) { return std::wstring(path.substr(0, FileNameStart(path))); }

std::wstring ExtractFileName(std::wstring_view path) { return std::wstring(path.substr(FileNameStart(path))); }

std::wstring ExtractFileExt(std::wstring_view path) { return std::wstring(path.substr(ExtensionStart(path))); }

std::wstring ChangeFileExt(std::wstring_view path, std::wstring_view extension) {
    return std::wstring(path.substr(0, ExtensionStart(path))).append(extension);
}

bool FileExistsQuiet(const std::wstring& path) {
    const TErrorModeScope quiet(SEM_FAILCRITICALERRORS);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || attributes & FILE_ATTRIBUTE_DIRECTORY) return false;
    // A link's attributes are its own, so without the second test a dangling link would count as a
    // file.
    return !(attributes & FILE_ATTRIBUTE_REPARSE_POINT) || LinkTargetExists(path);
}

bool DirectoryExists(const std::wstring& path) {
    const TErrorModeScope quiet(SEM_FAILCRITICALERRORS);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && attributes & FILE_ATTRIBUTE_DIRECTORY;
}

std::wstring GetModulePath(HMODULE module) {
    constexpr DWORD kRoom = 2 * MAX_PATH;
    wchar_t path[kRoom];
    // A path that does not fit returns the room itself, 520, and so becomes empty.
    const DWORD length = GetModuleFileNameW(module, path, kRoom);
    return {path, length < kRoom ? length : 0};
}

std::wstring GetTempFolder() {
    constexpr DWORD kRoom = MAX_PATH + 1;
    wchar_t folder[kRoom];
    const DWORD length = GetTempPathW(kRoom, folder);
    return length > 0 && length < kRoom ? folder : L"c:\\Temp\\";
}

std::wstring GetSpecialFolder(int folder) {
    wchar_t path[MAX_PATH];
    // S_FALSE, which stands for a folder that does not exist, takes the fallback too.
    if (SHGetFolderPathW(nullptr, folder, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK) return GetTempFolder();
    std::wstring result = path;
    AddTrailingBackslash(result);
    return result;
}
