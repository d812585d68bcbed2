#include "vsthost/helpers/version_text.h"

#include "platform/core/text.h"

TVersionParts ParseVersion(std::wstring_view text) {
    const auto takePart = [&text] {
        const std::size_t dot = text.find(L'.');
        const int part = ParseInt(text.substr(0, dot)).value_or(0);
        text.remove_prefix(dot == text.npos ? text.size() : dot + 1);
        return static_cast<std::uint16_t>(part);
    };
    return {takePart(), takePart(), takePart(), takePart()};
}

std::wstring FormatVersion(std::wstring_view text) {
    const TVersionParts version = ParseVersion(text);
    std::wstring shortest = std::to_wstring(version.Major) + L'.' + std::to_wstring(version.Minor);
    if (version.Release != 0 || version.Build != 0) shortest += L'.' + std::to_wstring(version.Release);
    if (version.Build != 0) shortest += L'.' + std::to_wstring(version.Build);
    return shortest;
}
