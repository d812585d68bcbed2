#pragma once

#include <string_view>

/// Which of a message's forms goes with `count`, whose sign does not matter, in the language with this code.
/// A language that is not known counts like English.
int PluralForm(std::wstring_view languageCode, int count);
