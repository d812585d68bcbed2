// Encodings, letter case and numbers in text. Nothing here depends on the C locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What is not valid in the source becomes U+FFFD.
std::wstring ToWide(std::string_view utf8);
std::string ToUtf8(std::wstring_view text);

/// For interfaces and files that take 8-bit text; what the code page lacks is replaced. Only on Windows.
std::string ToSystemCodePage(std::wstring_view text);

/// The longest beginning of `utf8` that fits in `bytes` and ends between two characters.
std::string_view CutUtf8(std::string_view utf8, std::size_t bytes);

/// Letter case by Windows' tables; in the native build, of ASCII only.
std::wstring UpperCase(std::wstring_view text);
std::wstring LowerCase(std::wstring_view text);

/// Negative, 0 or positive as `a` sorts before, with or after `b` for a reader, ignoring case.
int CompareText(std::wstring_view a, std::wstring_view b);
bool SameText(std::wstring_view a, std::wstring_view b);

/// Without the blanks and control characters at both ends.
std::wstring_view Trim(std::wstring_view text);

/// The number that is all of the trimmed text. The decimal separator is "."; infinity and NaN are no numbers.
std::optional<int> ParseInt(std::wstring_view text);
std::optional<double> ParseFloat(std::wstring_view text);

/// With exactly `decimals` digits behind the point.
std::wstring FormatFixed(double value, int decimals);
