// A plug-in's parameters as a user names and types them. Errors are raised with a sentence for the user.
#pragma once

#include <string>
#include <string_view>

#include "host/plug_instance.h"

struct TPlainHint {
    std::string Text;
    std::string Aside;  ///< a shortcut or a tip, marked "^^like this^"
};

/// A hint or a name without its formatting codes.
TPlainHint WithoutMarkup(std::string_view text);

/// A line for each: number, name, value and range.
std::string ListParams(TPlugInstance& plug);

/// Carries out "name=value". The name may be a number, or any beginning that only one has; letter case, blanks and
/// punctuation in it do not matter. The value is written as the plug-in shows it, with or without the unit.
void ApplySetting(TPlugInstance& plug, std::string_view setting);
