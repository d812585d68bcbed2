#pragma once

#include "platform/core/string_list.h"

/// Fills the list with the names that a 64-bit library exports, without running any of it. A file that is missing,
/// locked or of another kind leaves the list empty.
void ListExportNames(const std::wstring& fileName, TStringList& list);
