#pragma once

#include <cstdint>

/// A colour value, 0xAABBGGRR: red in the low byte. Only the vector renderer reads the alpha byte.
using TColor = std::uint32_t;

/// The level, or opacity, at which drawing puts a colour down in full.
inline constexpr int kFullLevel = 256;

/// `alpha` is 0..255.
constexpr TColor WithAlpha(TColor color, int alpha) { return (color & 0x00FFFFFF) | static_cast<TColor>(alpha) << 24; }
constexpr TColor Opaque(TColor color) { return WithAlpha(color, 0xFF); }

/// Turns a colour value into a bitmap's pixel, and a pixel into a colour value. Alpha stays.
constexpr std::uint32_t SwapRedBlue(std::uint32_t color) {
    return (color & 0xFF00FF00) | (color & 0xFF) << 16 | (color >> 16 & 0xFF);
}
