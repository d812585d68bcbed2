/*
 * Locates the host, engine and shared folders, remembers each once it is found, and builds library
 * paths from them. LoadSharedDll asks ResolveDllPath for a path, which tries the shared folder,
 * then the engine's, then the host's. The shared folder is itself found by walking up from the
 * host folder with the engine folder as the last resort, so the other two getters must work
 * without it.
 */
#include "base/shared_folder.h"

#include <optional>

#include "base/file_tools.h"
#include "base/text_tools.h"
#include "platform/core/exception.h"
#include "platform/core/registry.h"
#include "platform/core/text.h"

namespace {

constexpr const wchar_t* kMarkerFile = L"GlyphVault_x64.dll";
constexpr std::wstring_view kX64Ending = L"_x64.dll";

// Empty until found, so a search that found nothing is made again.
std::wstring hostFolderCache, engineFolderCache, sharedFolderCache;

/// An unknown folder holds nothing: it must not stand for the current directory.
bool FolderHolds(const std::wstring& folder, const std::wstring& file) {
    return !folder.empty() && FileExistsQuiet(folder + file);
}

std::optional<std::wstring> SharedFolderAt(const std::wstring& folder) {
    if (FolderHolds(folder, kMarkerFile)) return folder;
    if (FolderHolds(folder, std::wstring(L"Shared\\") + kMarkerFile)) return folder + L"Shared\\";
    return std::nullopt;
}

/// Empty above the root.
std::wstring_view ParentFolder(std::wstring_view folder) {
    folder.remove_suffix(1);
    return folder.substr(0, folder.rfind(L'\\') + 1);
}

// With `x64`, "qndsp" first becomes qndsp.dll, and then the extension is exchanged for the whole
// ending. A name that already ends in _x64.dll, in upper or lower case, is kept. This branch also
// strips any folder from the name; the other one leaves it.
std::wstring DllFileName(std::wstring_view name, bool x64) {
    std::wstring file(name);
    if (ExtractFileExt(file).empty()) file += L".dll";
    if (!x64) return file;
    if (!LowerCase(name).ends_with(kX64Ending)) file = ChangeFileExt(file, kX64Ending);
    return ExtractFileName(file);
}

}  // namespace

std::wstring GetHostFolder() {
    if (hostFolderCache.empty()) hostFolderCache = ExtractFilePath(GetModulePath(nullptr));
    return hostFolderCache;
}

std::wstring ReadEngineLibraryPath() {
    // The user's entry wins over the machine's, and an empty value counts as a missing one.
    for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        const auto value = TRegistry(root, L"Software\\Quillon\\Shared\\Paths").ReadString(L"Morvane engine");
        // Only the folder of the registered path counts; its file name is replaced.
        if (value && !value->empty()) return ExtractFilePath(*value) + L"MVEngine_x64.dll";
    }
    return {};
}

std::wstring GetEngineFolder() {
    if (engineFolderCache.empty()) {
        engineFolderCache = ExtractFilePath(ReadEngineLibraryPath());
        AddTrailingBackslash(engineFolderCache);
    }
    return engineFolderCache;
}

std::wstring FindSharedFolder(std::wstring_view hostFolder, std::wstring_view engineFolder) {
    for (std::wstring_view folder = hostFolder; !folder.empty(); folder = ParentFolder(folder)) {
        if (const auto found = SharedFolderAt(std::wstring(folder))) return *found;
    }
    if (const auto found = SharedFolderAt(std::wstring(engineFolder))) return *found;
    throw Exception("Shared folder not found");
}

std::wstring GetSharedFolder() {
    // The default arguments are temporary strings that live until this statement ends, so the
    // views into them hold during the search.
    if (sharedFolderCache.empty()) sharedFolderCache = FindSharedFolder();
    return sharedFolderCache;
}

std::wstring ResolveDllPath(std::wstring_view name, bool x64, std::wstring_view subFolder) {
    std::wstring file(subFolder);
    AddTrailingBackslash(file);
    file += DllFileName(name, x64);
    // Each getter runs only when the folders before it lack the file. An exception from
    // GetSharedFolder ends the search.
    for (const auto getFolder : {GetSharedFolder, GetEngineFolder, GetHostFolder}) {
        if (const std::wstring folder = getFolder(); FolderHolds(folder, file)) return folder + file;
    }
    return file;
}

HMODULE LoadSharedDll(std::wstring_view name, bool x64, std::wstring_view subFolder) {
    const std::wstring path = ResolveDllPath(name, x64, subFolder);
    // A relative search folder would let the current directory supply libraries.
    const bool isAbsolute = path.starts_with(L'\\') || path.find(L':') != path.npos;
    // Set before loading, because Windows also searches this folder for the libraries that the
    // loaded one needs.
    SetDllDirectoryW((isAbsolute ? ExtractFilePath(path) : GetSharedFolder()).c_str());
    const TErrorModeScope quiet(SEM_NOOPENFILEERRORBOX | SEM_FAILCRITICALERRORS);
    return LoadLibraryW(path.c_str());
}
