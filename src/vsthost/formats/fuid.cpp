/*
 * Turns the hex text of a VST 3 id into 16 stored bytes, and builds such a text for a VST 2
 * plug-in from its name and number.
 */
#include "vsthost/formats/fuid.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "abi/four_cc.h"
#include "platform/core/text.h"

namespace {

std::uint8_t HexPairValue(std::string_view pair) {
    std::uint8_t value = 0;
    const char* end = pair.data() + pair.size();
    // Both characters must be digits: "1g" stops after the 1 and gives 0.
    return std::from_chars(pair.data(), end, value, 16).ptr == end ? value : 0;
}

}  // namespace

bool FUID::FromString(std::string_view text, TFromStringMethod method) {
    if (text.size() != 2 * FData.size()) return false;
    for (std::size_t i = 0; i < FData.size(); ++i) FData[i] = HexPairValue(text.substr(2 * i, 2));
    // Text 0102030405060708 is now stored as 04 03 02 01 05 06 07 08; the swaps below make the
    // last four 06 05 08 07.
    std::reverse(FData.begin(), FData.begin() + 4);
    if (method == fsm32BitBlocks) {
        std::swap(FData[4], FData[5]);
        std::swap(FData[6], FData[7]);
    }
    return true;
}

std::uint32_t FUID::Word(int a, int b, int c, int d) const {
    return MakeFourCC(FData[a], FData[b], FData[c], FData[d]);
}

std::string MakeVST3ClassId(std::wstring_view name, std::int32_t uniqueId, bool editorVariant, bool raw) {
    constexpr std::size_t kNameCharacters = 9;
    const std::int32_t prefix = MakeFourCC(0, 'V', 'S', editorVariant ? 'E' : 'T');
    std::string digits = fmt::format("{:06x}{:08x}", prefix, static_cast<std::uint32_t>(uniqueId));

    std::wstring letters = LowerCase(name);
    // Six digits of prefix, eight of id and nine characters of two make 32; a shorter name is
    // filled up with 00.
    letters.resize(kNameCharacters);
    for (const wchar_t letter : letters) digits += fmt::format("{:02x}", letter & 0xFF);

    if (raw) return digits;
    // From the back, so that a dash does not move the places still to come.
    for (const std::size_t groupEnd : {20, 16, 12, 8}) digits.insert(groupEnd, 1, '-');
    return '{' + digits + '}';
}
