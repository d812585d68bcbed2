#pragma once

#include <string>

#include "platform/core/registry.h"
#include "platform/core/text.h"

/// Reads the user's registry like an ini file: a section is a key's full path and every value is a text.
class TQuickRegIniFile {
public:
    std::wstring ReadString(const std::wstring& section, const std::wstring& name, const std::wstring& fallback) const {
        return TRegistry(HKEY_CURRENT_USER, section).ReadString(name).value_or(fallback);
    }

    /// `fallback` also stands for a value that is no text, or no decimal number.
    int ReadInteger(const std::wstring& section, const std::wstring& name, int fallback) const {
        return ParseInt(ReadString(section, name, {})).value_or(fallback);
    }
};
