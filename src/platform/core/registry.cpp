/*
 * Reads values from one key and turns failure into absence: if the key did not open, the handle
 * stays null and the readers return nothing instead of raising.
 */
#include "platform/core/registry.h"

TRegistry::TRegistry(HKEY root, const std::wstring& path) {
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &FKey) != ERROR_SUCCESS) FKey = nullptr;
}

TRegistry::~TRegistry() {
    if (FKey) RegCloseKey(FKey);
}

std::optional<std::wstring> TRegistry::ReadString(const std::wstring& name) const {
    DWORD bytes = 0;
    const auto read = [&](void* buffer) {
        return RegGetValueW(FKey, nullptr, name.c_str(), RRF_RT_REG_SZ, nullptr, buffer, &bytes) == ERROR_SUCCESS;
    };
    if (!FKey || !read(nullptr)) return std::nullopt;
    // The first call only asked for the size, in bytes. For 8 bytes this makes 8 / 2 + 1 = 5
    // characters, one to spare. If the value outgrows that before the second call, that call
    // fails.
    std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1);
    if (!read(text.data())) return std::nullopt;
    return text.data();
}

std::optional<int> TRegistry::ReadInteger(const std::wstring& name) const {
    int value = 0;
    DWORD bytes = sizeof value;
    if (!FKey || RegGetValueW(FKey, nullptr, name.c_str(), RRF_RT_DWORD, nullptr, &value, &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::wstring> TRegistry::ValueNames() const {
    constexpr DWORD kLongestName = 16384;
    std::vector<wchar_t> name(kLongestName);
    std::vector<std::wstring> names;
    for (DWORD index = 0; FKey; ++index) {
        // Goes in as the buffer's capacity and comes back as the name's length, so it must be
        // reset for each name.
        DWORD length = kLongestName;
        if (RegEnumValueW(FKey, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.emplace_back(name.data(), length);
    }
    return names;
}
