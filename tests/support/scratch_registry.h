/*
 * Redirects a predefined registry root to a fresh key under the user's Software key, and undoes
 * this on destruction. The writers go straight to that key, so what they store appears under the
 * redirected root.
 */
#pragma once

#include <string>

#include "abi/win32.h"

/// While it lives, a root of the registry is an empty one of this process's own.
class TScratchRegistry {
public:
    explicit TScratchRegistry(HKEY root = HKEY_CURRENT_USER) : FRoot(root) {
        static int made = 0;
        // The process id keeps concurrent programs apart, and the counter keeps apart several
        // objects in one program.
        const std::wstring path =
            L"Software\\Scratch" + std::to_wstring(GetCurrentProcessId()) + L'-' + std::to_wstring(++made);
        HKEY user = nullptr;
        RegOpenCurrentUser(KEY_ALL_ACCESS, &user);
        RegCreateKeyExW(user, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &FKey, nullptr);
        RegCloseKey(user);
        RegOverridePredefKey(FRoot, FKey);
    }
    TScratchRegistry(const TScratchRegistry&) = delete;
    TScratchRegistry& operator=(const TScratchRegistry&) = delete;
    ~TScratchRegistry() {
        // The redirection ends before its target goes. Then the contents are deleted, and the
        // emptied key itself through the empty subkey name, which needs the handle still open.
        RegOverridePredefKey(FRoot, nullptr);
        RegDeleteTreeW(FKey, nullptr);
        RegDeleteKeyW(FKey, L"");
        RegCloseKey(FKey);
    }

    void Write(const std::wstring& path, const std::wstring& name, const std::wstring& text) {
        // The size is in bytes and includes the final zero: "abc" takes 8.
        RegSetKeyValueW(FKey, path.c_str(), name.c_str(), REG_SZ, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    }
    void Write(const std::wstring& path, const std::wstring& name, DWORD number) {
        RegSetKeyValueW(FKey, path.c_str(), name.c_str(), REG_DWORD, &number, sizeof number);
    }

private:
    HKEY FRoot;
    HKEY FKey = nullptr;
};
