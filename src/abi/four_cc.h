// Four-character codes. The first character is the highest byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

constexpr std::int32_t MakeFourCC(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    return a << 24 | b << 16 | c << 8 | d;
}

constexpr std::int32_t FourCC(const char (&code)[5]) { return MakeFourCC(code[0], code[1], code[2], code[3]); }

/// Characters that the text lacks count as 0.
constexpr std::int32_t TextToFourCC(std::string_view text) {
    const auto at = [text](std::size_t index) { return index < text.size() ? text[index] : '\0'; };
    return MakeFourCC(at(0), at(1), at(2), at(3));
}

/// Always four characters, zeros included.
inline std::wstring FourCCToText(std::int32_t code) {
    const auto at = [code](int shift) { return static_cast<wchar_t>(code >> shift & 0xFF); };
    return {at(24), at(16), at(8), at(0)};
}
