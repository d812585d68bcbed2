#pragma once

#include <optional>
#include <string>
#include <vector>

#include "abi/win32.h"

/// One registry key, open for reading. A key that is missing holds no values; nor does a value of another type count.
class TRegistry {
public:
    TRegistry(HKEY root, const std::wstring& path);
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;
    ~TRegistry();

    std::optional<std::wstring> ReadString(const std::wstring& name) const;
    std::optional<int> ReadInteger(const std::wstring& name) const;
    std::vector<std::wstring> ValueNames() const;

private:
    HKEY FKey = nullptr;
};
