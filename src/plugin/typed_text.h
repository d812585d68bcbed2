// Turns what a user types for a parameter into a place in its range, where 0..1 is all of it. The letter case of A to Z
// and the blanks around a text do not matter. A text that is empty, or longer than 63 characters, is refused; any other
// means something, if only the default.
#pragma once

#include <optional>
#include <span>
#include <string_view>

/// A typed time is counted in bars of this many steps.
inline constexpr int kStepsPerBar = 48;

/// "+7 semitones", "-7" or "centered", where the range is -half..half. The number is kept in lo..hi, and is `lo` when
/// there is none, so the result may lie outside 0..1.
std::optional<double> ParseBipolarText(std::wstring_view text, double half, double lo, double hi,
                                       std::wstring_view unit, std::wstring_view centre);

/// "50%", where the range is lo..hi percent.
std::optional<double> ParsePercentText(std::wstring_view text, double lo, double hi, int controlMin, int controlMax);

/// "2:24" for bars and steps, or steps alone, where the range is lo..hi steps. Negative bars count from the
/// top. The result may lie outside 0..1.
std::optional<double> ParseTimeText(std::wstring_view text, int lo, int hi);

/// One of `names` in translation, its beginning, or its index.
std::optional<double> ParseChoiceText(std::wstring_view text, std::span<const std::wstring_view> names);

/// "85ms": the number before `unit`, or else `fallback`, kept in lo..hi. It is left to the caller to scale.
std::optional<double> ParseQuantityText(std::wstring_view text, std::wstring_view unit, double fallback, double lo,
                                        double hi);
