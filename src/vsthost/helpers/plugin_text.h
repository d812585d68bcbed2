// The 8-bit texts of plug-ins and their files.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/stream.h"

/// VST 2 names no encoding: what is valid UTF-8 is taken as that, anything else as Latin-1.
std::wstring PluginTextToWide(std::string_view text);

/// What a field of fixed size holds before its first zero, which it may lack.
std::string FieldText(TByteSpan field);
template <std::size_t Size>
std::string FieldText(const char (&field)[Size]) {
    return FieldText(TByteSpan(reinterpret_cast<const std::uint8_t*>(field), Size));
}

/// Writes `size` bytes: as much of the text as leaves room for a zero, then zeros.
void WriteTextField(TStream& stream, std::string_view text, std::size_t size);

/// Raises the letters a to z that begin a word.
std::wstring CapitalizeWords(std::wstring text);

/// Some plug-ins show a value as a bar of 19 dashes with character 127 for the marks, which no font has. Gives such a
/// bar visible characters, and leaves any other text alone.
std::wstring ReplaceDisplayChars(std::wstring text, bool alternativeMarks);
