#pragma once

#include <cstdint>

#include "abi/color.h"

/// A bitmap's pixel, 0xAARRGGBB: blue in the low byte, where a colour value has red.
using TPixelColor = std::uint32_t;

inline constexpr TPixelColor kOpaqueAlpha = 0xFF000000;

constexpr TPixelColor MakePixel(int red, int green, int blue, int alpha = 255) {
    return TPixelColor(alpha) << 24 | red << 16 | green << 8 | blue;
}

constexpr int PixelBlue(TPixelColor pixel) { return pixel & 0xFF; }
constexpr int PixelGreen(TPixelColor pixel) { return pixel >> 8 & 0xFF; }
constexpr int PixelRed(TPixelColor pixel) { return pixel >> 16 & 0xFF; }
constexpr int PixelAlpha(TPixelColor pixel) { return pixel >> 24; }
