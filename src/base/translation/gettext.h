/// Texts in the user's language. For the UI thread, and for others while the language is not being changed.
/// A text without a translation comes back as it is. Fill a translated pattern with FormatText only.
#pragma once

#include <string>
#include <string_view>

#include "base/translation/format_text.h"

class TGnuGettextInstance;

/// The instance behind the functions below, made on first use.
TGnuGettextInstance& DefaultInstance();

std::wstring gettext(std::wstring_view msgId);
std::wstring dgettext(std::wstring_view domain, std::wstring_view msgId);

/// For the texts of components: the instance's current domain, then the default one.
std::wstring ComponentGettext(std::wstring_view msgId, TGnuGettextInstance* instance = nullptr);

/// For the texts of the library's string table.
std::wstring ResourceStringGettext(std::wstring_view msgId);
