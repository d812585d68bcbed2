#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// Fills a pattern that may have come from a translator, and so must never reach printf or fmt:
///
///     FormatText(gettext(L"Set %s"), {name})
///
/// "%s" and "%d" take the next argument, "%1:s" the one of that index (from 0), and "%%" is a percent sign. Anything
/// else, and a place without an argument, stays as it is written.
std::wstring FormatText(std::wstring_view pattern, std::initializer_list<std::wstring_view> arguments);
