// The host's texts are UTF-8; Windows wants UTF-16.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

inline std::filesystem::path PathOf(std::string_view utf8) { return std::u8string(utf8.begin(), utf8.end()); }

inline std::string Utf8Of(const std::filesystem::path& text) {
    const std::u8string utf8 = text.u8string();
    return {utf8.begin(), utf8.end()};
}
