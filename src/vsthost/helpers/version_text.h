// Version numbers written as "major.minor.release.build".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct TVersionParts {
    std::uint16_t Major = 0;
    std::uint16_t Minor = 0;
    std::uint16_t Release = 0;
    std::uint16_t Build = 0;
};

/// A part that is missing, or no number, is 0.
TVersionParts ParseVersion(std::wstring_view text);

/// The same version with at least two parts, and no zeros at the end beyond those.
std::wstring FormatVersion(std::wstring_view text);
