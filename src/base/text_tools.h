/// Small helpers for lists of words, separated fields and text files.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

/// What CutField cuts at. Process-wide and not locked.
inline wchar_t FieldSeparator = L',';

/// The index of the first item that is exactly `text`, or -1.
int IndexOfString(std::wstring_view text, std::span<const std::wstring_view> items);

/// Takes the first field and its separator off `text` and returns the field.
std::wstring CutField(std::wstring& text);

/// Opens `file` for reading; on failure it is left closed.
bool OpenTextFileRead(std::ifstream& file, const std::wstring& name);

/// Leaves an empty folder empty.
void AddTrailingBackslash(std::wstring& folder);
