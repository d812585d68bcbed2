#pragma once

#include <cstdint>
#include <string>

/// The language for when nobody names one: the environment's "LANG", else the user's, as a code like "de_DE".
std::wstring GetDefaultLanguageCode();

/// The code of a Windows locale identifier; "C" for one that is not known.
std::wstring LanguageCodeOfLocale(uint32_t locale);
