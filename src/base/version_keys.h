/// The names of the standard texts in a file's version information, as VerQueryValue takes them below
/// "\StringFileInfo\<language and code page>\".
#pragma once

#include <string_view>

inline constexpr std::wstring_view kVersionInfoKeys[] = {
    L"CompanyName",     L"FileDescription",  L"FileVersion", L"InternalName",   L"LegalCopyright",
    L"LegalTrademarks", L"OriginalFilename", L"ProductName", L"ProductVersion", L"Comments",
};
