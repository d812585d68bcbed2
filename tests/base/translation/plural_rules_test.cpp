/*
 * Compares the form that PluralForm picks for a row of counts with the expected one, language by
 * language.
 */
#include "base/translation/plural_rules.h"

#include <gtest/gtest.h>

#include <string>

TEST(PluralRules, EachLanguageCountsItsOwnWay) {
    constexpr int kCounts[] = {0, 1, -1, 2, 3, 5, 11, 12, 21, 22, 25, 101, 102};
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"en", "1001111111111"},    {L"", "1001111111111"},      {L"pt_PT", "1001111111111"},
        {L"pt_BR", "0001111111111"}, {L"FR_ca", "0001111111111"}, {L"ja", "0000000000000"},
        {L"lv", "2001111101101"},    {L"ga", "2001222222222"},    {L"lt", "2001112201101"},
        {L"ru_RU", "2001122201201"}, {L"cs", "2001122222222"},    {L"pl", "2001122221221"},
        {L"sl", "3001233333301"},
    };
    // Each digit belongs to the count at the same place in kCounts: for ru_RU, 2 gives form 1, 11
    // form 2 and 21 form 0. -1 counts like 1.
    for (const auto& [code, expected] : cases) {
        std::string forms;
        for (const int count : kCounts) forms += std::to_string(PluralForm(code, count));
        EXPECT_EQ(forms, expected) << testing::PrintToString(code);
    }
}
