#pragma once

#include <algorithm>
#include <array>

#include "graphics/pixel_color.h"
#include "numeric/rounding.h"

/// The four bytes of a pixel as floats, lowest byte first, for gradient arithmetic.
struct TFloatColor {
    std::array<float, 4> Lanes{};

    static constexpr TFloatColor FromPixel(TPixelColor pixel) {
        return {{float(pixel & 0xFF), float(pixel >> 8 & 0xFF), float(pixel >> 16 & 0xFF), float(pixel >> 24)}};
    }
    /// `level` in the three colours and no alpha; adding it lightens a colour.
    static constexpr TFloatColor Grey(float level) { return {{level, level, level, 0}}; }

    TPixelColor ToPixel() const {
        TPixelColor pixel = 0;
        for (int i = 0; i < 4; ++i) pixel |= TPixelColor(std::clamp(Round(Lanes[i]), 0, 255)) << (8 * i);
        return pixel;
    }

    friend constexpr TFloatColor operator+(TFloatColor a, const TFloatColor& b) {
        for (int i = 0; i < 4; ++i) a.Lanes[i] += b.Lanes[i];
        return a;
    }
    friend constexpr TFloatColor operator*(TFloatColor a, float factor) {
        for (float& lane : a.Lanes) lane *= factor;
        return a;
    }
    friend constexpr TFloatColor operator-(const TFloatColor& a, const TFloatColor& b) { return a + b * -1.0f; }
};
