#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

/// What the system must be asked for in order to choose one font file.
struct TFontIdentity {
    std::wstring Family;
    int Weight = 400;
    bool Italic = false;
};

/// Reads a TrueType or OpenType file, or the first font of a collection. Nothing when it is none or has no name.
std::optional<TFontIdentity> ReadFontIdentity(std::span<const uint8_t> file);
