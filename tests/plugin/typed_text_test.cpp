#include "plugin/typed_text.h"

#include <gtest/gtest.h>

namespace {

using TParser = std::optional<double> (*)(std::wstring_view);

constexpr std::wstring_view kChoices[] = {L"LEFT + RIGHT", L"POST", L"LEFT", L"PRE"};

const TParser kPitch = [](auto text) { return ParseBipolarText(text, 12, -1200, 1200, L"semitones", L"Centered"); };
const TParser kMix = [](auto text) { return ParsePercentText(text, 0, 100, 0, 2400); };
const TParser kDensity = [](auto text) { return ParsePercentText(text, 100, 500, 100, 500); };
const TParser kPan = [](auto text) { return ParsePercentText(text, -100, 100, 0, 0); };
const TParser kFixed = [](auto text) { return ParsePercentText(text, 100, 500, 7, 7); };
const TParser kSteps = [](auto text) { return ParseTimeText(text, 1, 768); };
const TParser kChoice = [](auto text) { return ParseChoiceText(text, kChoices); };
const TParser kDuration = [](auto text) { return ParseQuantityText(text, L"ms", 1, 20, 150); };

TEST(TypedText, MeansAPlaceInTheRange) {
    const std::tuple<TParser, const wchar_t*, double> cases[] = {
        {kPitch, L"+7 Semitones", 0.5 + 7.0 / 24},
        {kPitch, L" -7 ", 0.5 - 7.0 / 24},
        {kPitch, L"CENTERED", 0.5},
        {kPitch, L"3 semitones, not centered", 0.5 + 3.0 / 24},
        {kPitch, L"13", 0.5 + 13.0 / 24},
        {kPitch, L"what", 0.5 - 50},
        {kMix, L"50%", 0.5},
        {kMix, L"150", 1},
        {kMix, L"12,5", 0},
        {kDensity, L"200 %", 0.25},
        {kPan, L"-50", 0.25},
        {kFixed, L"300", 0},
        {kSteps, L"2 : 24", 119.0 / 767},
        {kSteps, L"-1:0", 1 - 47.0 / 767},
        {kSteps, L"768", 1},
        {kSteps, L"-2147483648:0", 1 - (2147483648.0 * 48 - 1) / 767},
        {kChoice, L"left", 2.0 / 3},
        {kChoice, L"p", 1.0 / 3},
        {kChoice, L"2", 2.0 / 3},
        {kChoice, L"9", 1},
        {kDuration, L"85MS", 85},
        {kDuration, L"long", 20},
    };
    for (const auto& [parse, text, place] : cases) EXPECT_DOUBLE_EQ(parse(text).value_or(-99), place) << text;
}

TEST(TypedText, IsRefusedWhenEmptyOrTooLong) {
    for (const TParser parse : {kPitch, kMix, kSteps, kChoice, kDuration}) {
        EXPECT_FALSE(parse(L"  "));
        EXPECT_FALSE(parse(std::wstring(64, L'1')));
        EXPECT_TRUE(parse(std::wstring(63, L'1')));
    }
}

}  // namespace
