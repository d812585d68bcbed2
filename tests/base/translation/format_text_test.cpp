/*
 * Formats patterns with the arguments "%s" and "7": an inserted "%s" is not expanded again, and
 * specifiers without an argument stay as written.
 */
#include "base/translation/format_text.h"

#include <gtest/gtest.h>

TEST(FormatText, FillsWhatItCanAndKeepsTheRest) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Set %s to %d%%", L"Set %s to 7%"},
        {L"%1:d, %0:s, %d", L"7, %s, 7"},
        {L"%d %d %d %5:s", L"%s 7 %d %5:s"},
        {L"%n %999999f {} %1: %", L"%n %999999f {} %1: %"},
    };
    for (const auto& [pattern, expected] : cases) EXPECT_EQ(FormatText(pattern, {L"%s", L"7"}), expected);
}
