#include <gtest/gtest.h>

#include "abi/four_cc.h"
#include "vsthost/helpers/plugin_text.h"
#include "vsthost/helpers/version_text.h"
#include "vsthost/shell_plugin_list.h"

TEST(FourCharacterCodes, PutTheFirstCharacterHighest) {
    EXPECT_EQ(TextToFourCC("VstPlus"), 0x56737450);
    EXPECT_EQ(TextToFourCC("A"), 0x41000000);
    EXPECT_EQ(FourCCToText(MakeFourCC(0xE9, 'a', 'b', 'c')), L"\u00E9abc");
}

TEST(VersionText, IsWrittenInItsShortestForm) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"2.4.0.0", L"2.4"}, {L"2.4.0.1", L"2.4.0.1"}, {L"2.4.1.0", L"2.4.1"},     {L"7", L"7.0"},
        {L"1.x.3", L"1.0.3"}, {L"65537.2", L"1.2"},     {L"1.2.3.4.5", L"1.2.3.4"}, {L"", L"0.0"}};
    for (const auto& [text, shortest] : cases) EXPECT_EQ(FormatVersion(text), shortest);
}

TEST(AbcStringlist, KeepsItsOrderAndMindsDuplicates) {
    for (const bool storeUpper : {true, false}) {
        TAbcStringlist list(true, storeUpper);
        EXPECT_EQ(list.InsertSorted(L"beta"), 0);
        for (const wchar_t* text : {L"Alpha", L"gamma", L"Delta", L"BETA", L""}) list.InsertSorted(text);
        EXPECT_EQ(list.Text(),
                  storeUpper ? L"ALPHA\r\nBETA\r\nDELTA\r\nGAMMA\r\n" : L"Alpha\r\nbeta\r\nDelta\r\ngamma\r\n");
        list.SetUpperCaseStore(true);
        EXPECT_EQ(list.FindSorted(L"Beta"), 1);
        EXPECT_EQ(list.FindSorted(L"Bet"), -1);
        list.Duplicates = dupAccept;
        EXPECT_EQ(list.InsertSorted(L"gamma"), 3);
        list.Duplicates = dupError;
        EXPECT_THROW(list.InsertSorted(L"alpha"), EStringListError);
    }
}

TEST(ShellPluginList, UpdatesANameInAnyLetterCase) {
    TShellPluginInfoList list;
    list.AddOrUpdate({.Id = 1, .Name = L"Reverb"});
    list.AddOrUpdate({.Id = 2, .Name = L"Delay"});
    list.AddOrUpdate({.Id = 3, .Name = L"REVERB"});
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(1)->Name, L"Reverb");
    EXPECT_EQ(list.Items(1)->Id, 3);
    EXPECT_EQ(list.Items(-1), nullptr);
    EXPECT_EQ(list.Items(2), nullptr);
}

TEST(PluginText, IsReadInEitherEncodingAndItsBarsMadeVisible) {
    EXPECT_EQ(PluginTextToWide("90\xC2\xB0"), L"90\u00B0");
    EXPECT_EQ(PluginTextToWide("90\xB0"), L"90\u00B0");

    const std::wstring bar = L'\x7F' + std::wstring(18, L'-');
    EXPECT_EQ(ReplaceDisplayChars(bar, false), L'|' + std::wstring(18, L'\''));
    EXPECT_EQ(ReplaceDisplayChars(bar, true), L'\u25AA' + std::wstring(18, L'\u25AB'));
    for (const std::wstring& other : {bar + L'-', bar.substr(1), bar.substr(1) + L'x'}) {
        EXPECT_EQ(ReplaceDisplayChars(other, false), other);
    }
}
