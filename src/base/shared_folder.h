/// Finds the folders of the installation and loads the maker's outside libraries from them.
/// A folder ends with a backslash, or is empty when it is not known. For start-up and the UI thread.
#pragma once

#include <string>
#include <string_view>

#include "abi/win32.h"

/// The folder of the host's executable.
std::wstring GetHostFolder();

/// The host's engine library and its folder, as the registry names them.
std::wstring ReadEngineLibraryPath();
std::wstring GetEngineFolder();

/// Looks for the font-cache library in `hostFolder`, in each folder above it and last in `engineFolder`, each time
/// also in a sub-folder "Shared". Throws when it is nowhere.
std::wstring FindSharedFolder(std::wstring_view hostFolder = GetHostFolder(),
                              std::wstring_view engineFolder = GetEngineFolder());

/// The folder of shared libraries and artwork, searched for once. Throws when there is none.
std::wstring GetSharedFolder();

/// The full path of a library in the shared, engine or host folder; its relative name when it is in none.
/// `x64` asks for the 64-bit file name: "qndsp" is then "qndsp_x64.dll".
std::wstring ResolveDllPath(std::wstring_view name, bool x64, std::wstring_view subFolder = {});

/// Null, and no message, when the library cannot be loaded. The caller frees it.
/// Leaves the library's folder as the process's library search folder.
HMODULE LoadSharedDll(std::wstring_view name, bool x64, std::wstring_view subFolder = {});
