/*
 * Covers conversion between UTF-8 and wide text, strict parsing of numbers, and a string list that
 * sorts and reports changes.
 */
#include "platform/core/text.h"

#include <gtest/gtest.h>

#include "platform/core/string_list.h"

TEST(Text, EncodingsRoundTripAndReplaceWhatIsInvalid) {
    EXPECT_EQ(ToWide("aé€𝄞"), L"aé€𝄞");
    EXPECT_EQ(ToUtf8(L"aé€𝄞"), "aé€𝄞");
    // A stray continuation byte, an overlong form, a sequence cut short and an encoded surrogate
    // each become one replacement character.
    for (const char* invalid : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80"}) EXPECT_EQ(ToWide(invalid), L"\uFFFD");
    // The euro sign takes three bytes, so a limit of 3 would split it and drops it whole.
    EXPECT_EQ(CutUtf8("a€b", 3), "a");
    EXPECT_EQ(CutUtf8("a€b", 4), "a€");
}

TEST(Text, ANumberIsTheWholeText) {
    EXPECT_EQ(ParseInt(L" +12 "), 12);
    EXPECT_EQ(ParseFloat(L"-1.5e2"), -150);
    for (const wchar_t* text : {L"", L"1,5", L"3 dB", L"+-1", L"inf", L"nan"}) EXPECT_FALSE(ParseFloat(text));
    EXPECT_FALSE(ParseInt(L"99999999999"));
}

TEST(StringList, SortsWithItsObjectsAndReportsAnUpdateOnce) {
    TStringList list;
    int changes = 0;
    auto count = [&](TObject*) { ++changes; };
    list.OnChange = Bind(count);
    list.BeginUpdate();
    list.SetText(L"pear\r\nApple\nfig");
    // The 7 belongs to "pear" and must move with it when sorting puts that line last.
    list.SetObject(0, 7);
    list.SetSorted(true);
    EXPECT_EQ(list.Add(L"Banana"), 1);
    list.EndUpdate();
    EXPECT_EQ(list.Text(), L"Apple\r\nBanana\r\nfig\r\npear\r\n");
    EXPECT_EQ(list.Object(list.IndexOf(L"PEAR")), 7);
    EXPECT_EQ(changes, 1);
}
