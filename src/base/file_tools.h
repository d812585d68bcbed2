/// Paths, files and well-known folders. Folders end with a backslash.
#pragma once

#include <string>
#include <string_view>

#include "abi/win32.h"

/// The path up to and including its last backslash or colon.
std::wstring ExtractFilePath(std::wstring_view path);
/// What follows that.
std::wstring ExtractFileName(std::wstring_view path);
/// From the file name's last full stop on; empty when it has none.
std::wstring ExtractFileExt(std::wstring_view path);
std::wstring ChangeFileExt(std::wstring_view path, std::wstring_view extension);

/// Whether there is such a file, following links. An empty drive raises no system box.
bool FileExistsQuiet(const std::wstring& path);
bool DirectoryExists(const std::wstring& path);

/// The file of a module, or of the host's executable for null. Empty when it cannot be had.
std::wstring GetModulePath(HMODULE module);

std::wstring GetTempFolder();

/// `folder` is a CSIDL. The temporary folder stands in for one that cannot be resolved.
std::wstring GetSpecialFolder(int folder);

/// Adds flags to the thread's error mode for as long as it lives.
class TErrorModeScope {
public:
    explicit TErrorModeScope(DWORD flags) : FPrevious(GetThreadErrorMode()) {
        SetThreadErrorMode(FPrevious | flags, nullptr);
    }
    TErrorModeScope(const TErrorModeScope&) = delete;
    TErrorModeScope& operator=(const TErrorModeScope&) = delete;
    ~TErrorModeScope() { SetThreadErrorMode(FPrevious, nullptr); }

private:
    DWORD FPrevious;
};
