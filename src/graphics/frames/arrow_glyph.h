// The soft-tipped arrow of buttons, combo boxes, scroll bars and collapsible panels. UI thread only.
#pragma once

#include <cstdint>
#include <numbers>

#include "abi/flags.h"
#include "graphics/pixel_color.h"

class TDIB;

enum TArrowGlyphFlag : uint8_t {
    agOutlined = 1 << 0,   ///< A chevron instead of a filled triangle.
    agUnsnapped = 1 << 1,  ///< The size is not rounded to whole pixels.
    agKeepPaint = 1 << 2,  ///< Uses the renderer's current paint instead of the colour.
};
FLAG_SET(TArrowGlyphFlags, TArrowGlyphFlag);

inline constexpr float kArrowRight = 0;
inline constexpr float kArrowUp = std::numbers::pi_v<float> / 2;
inline constexpr float kArrowLeft = std::numbers::pi_v<float>;
inline constexpr float kArrowDown = 3 * std::numbers::pi_v<float> / 2;

/// Draws an arrow about the centre of pixel (x, y), `size * widthFactor` wide and half of `size` long.
/// `heightFactor` is the line width of a chevron, and how deeply the back of a filled arrow is hollowed.
/// The colour is in pixel order, and its alpha is the arrow's opacity.
void DrawArrowGlyph(TDIB& dib, float x, float y, float size, float widthFactor, float heightFactor, float angle,
                    TPixelColor color, TArrowGlyphFlags flags = {});
