// Calling a colour by name.
#pragma once

#include <span>
#include <string>

#include "graphics/pixel_color.h"

struct TNamedColor {
    TPixelColor Color;
    const wchar_t* Name;
};

std::span<const TNamedColor> NamedColors();

/// CIE L*a*b*, in which equal distances look about equally far.
struct TLab {
    double L = 0, A = 0, B = 0;
};

/// Takes the colour as sRGB under D65.
TLab ColorToLab(TPixelColor color);

/// Of two that are as near, the later in the table.
std::wstring NearestColorName(TPixelColor color);
