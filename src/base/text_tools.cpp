/*
 * Searches word lists, cuts fields off strings in place, opens files by wide name and completes
 * folder names.
 */
#include "base/text_tools.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

int IndexOfString(std::wstring_view text, std::span<const std::wstring_view> items) {
    const auto found = std::ranges::find(items, text);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

std::wstring CutField(std::wstring& text) {
    std::wstring field = text.substr(0, text.find(FieldSeparator));
    // "a,b" gives "a" and leaves "b". Without a separator the field is the whole text, and erasing
    // past its end simply empties it.
    text.erase(0, field.size() + 1);
    return field;
}

bool OpenTextFileRead(std::ifstream& file, const std::wstring& name) {
    file = std::ifstream(std::filesystem::path(name));
    return file.is_open();
}

void AddTrailingBackslash(std::wstring& folder) {
    if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
}
