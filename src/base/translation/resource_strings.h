/// The only road to the library's string table, so that whatever comes from there is translated.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "abi/win32.h"

/// A string in the table of a module.
struct TResStringRec {
    HMODULE Module = nullptr;
    uint32_t Identifier = 0;
};

/// Translated; empty when there is no such string.
std::wstring LoadResString(const TResStringRec* record);
std::wstring LoadStr(uint32_t identifier);
/// LoadStr, filled in by FormatText.
std::wstring FmtLoadStr(uint32_t identifier, std::initializer_list<std::wstring_view> arguments);
