// Lists of favourite folders. An entry has no backslash at its end, not even a drive's root.
#pragma once

#include <string>

#include "platform/core/string_list.h"

/// -1 when it is not there. Letter case and a backslash at the end do not count.
int FindFavorite(const TStringList& list, std::wstring_view folder);

/// Puts it first or last in place of an equal entry, and drops the last entries to stay within `maxCount`.
void AddFavorite(TStringList& list, std::wstring_view folder, bool atTop, int maxCount);

/// What the user reads for an entry: the shell's name of it, or its path. A drive's root always has the shell's name.
std::wstring FavoriteText(const std::wstring& folder, bool showFullPath);
