#include "forms/dialogs/palette/named_colors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// clang-format off
constexpr TNamedColor kNamedColors[] = {
    {0xF0F8FF, L"Alien Blue"}, {0xFAEBD7, L"Antique White"}, {0x00FFFF, L"Cyan / Aqua"}, {0x7FFFD4, L"Aquamarine"},
    {0xF0FFFF, L"Azure Mist"}, {0xF5F5DC, L"Beige"}, {0xFFE4C4, L"Bisque"}, {0x000000, L"Black"},
    {0xFFEBCD, L"Blanched Almond"}, {0x0000FF, L"Blue"}, {0x8A2BE2, L"Blue Violet"}, {0xA52A2A, L"Brown"},
    {0xDEB887, L"Burly Wood"}, {0x5F9EA0, L"Cadet Blue"}, {0x7FFF00, L"Chartreuse"}, {0x370202, L"Chocolate Brown"},
    {0xFF7F50, L"Coral"}, {0x6495ED, L"Cornflower Blue"}, {0xFFF8DC, L"Cornsilk"}, {0xDC143C, L"Crimson"},
    {0x00008B, L"Dark Blue"}, {0x008B8B, L"Dark Cyan"}, {0xB8860B, L"Dark Golden"}, {0xA9A9A9, L"Dark Gray"},
    {0x006400, L"Dark Green"}, {0xBDB76B, L"Dark Khaki"}, {0x8B008B, L"Dark Magenta"}, {0x556B2F, L"Dark Olive Green"},
    {0xFF8C00, L"Dark Orange"}, {0x9932CC, L"Dark Orchid"}, {0x8B0000, L"Dark Red"}, {0xE9967A, L"Dark Salmon"},
    {0x8FBC8F, L"Dark Sea Green"}, {0x483D8B, L"Dark Slate Blue"}, {0x2F4F4F, L"Dark Slate Gray"},
    {0x00CED1, L"Dark Turquoise"}, {0x9400D3, L"Dark Violet"}, {0xFF1493, L"Deep Pink"}, {0x00BFFF, L"Deep Sky Blue"},
    {0x696969, L"Granite Gray"}, {0x1E90FF, L"Dodger Blue"}, {0xB22222, L"Fire Brick"}, {0xFFFAF0, L"Floral White"},
    {0x228B22, L"Forest Green"}, {0xFF00FF, L"My Magenta"}, {0xDCDCDC, L"Gainsboro"}, {0xF8F8FF, L"Ghost White"},
    {0xFFD700, L"Gold Fest"}, {0xDAA520, L"Golden Sky"}, {0x808080, L"Gray"}, {0x008000, L"Green"},
    {0xADFF2F, L"Green Yellow"}, {0xF0FFF0, L"Honey Dew"}, {0xFF69B4, L"Hot Pink"}, {0xCD5C5C, L"Earth Red"},
    {0x4B0082, L"Metallic Violet"}, {0xFFFFF0, L"Ivory"}, {0xF0E68C, L"Yellow Khaki"}, {0xE6E6FA, L"Lavender"},
    {0xFFF0F5, L"Lavender Blush"}, {0x7CFC00, L"Lawn Green"}, {0xADD8E6, L"Light Blue"}, {0xF08080, L"Light Coral"},
    {0xE0FFFF, L"Light Cyan"}, {0xFAFAD2, L"Light Goldenrod Yellow"}, {0xD3D3D3, L"Light Gray"},
    {0x90EE90, L"Light Green"}, {0xFFB6C1, L"Light Pink"}, {0xFFA07A, L"Light Salmon"}, {0x20B2AA, L"Light Sea Green"},
    {0x87CEFA, L"Light Sky Blue"}, {0x778899, L"Light Slate Gray"}, {0xB0C4DE, L"Light Steel Blue"},
    {0xFFFFE0, L"Light Yellow"}, {0x00FF00, L"Lime"}, {0x32CD32, L"Lime Green"}, {0xFAF0E6, L"Linen"},
    {0x800000, L"Maroon"}, {0x66CDAA, L"Medium Aquamarine"}, {0x0000CD, L"Medium Blue"}, {0xBA55D3, L"Medium Orchid"},
    {0x9370DB, L"Medium Purple"}, {0x3CB371, L"Medium Sea Green"}, {0x7B68EE, L"Medium Slate Blue"},
    {0x00FA9A, L"Medium Spring Green"}, {0x48D1CC, L"Medium Turquoise"}, {0xBB3385, L"Medium Red Violet"},
    {0x191970, L"Bright Blue"}, {0xF5FFFA, L"Mint Cream"}, {0xFFE4E1, L"Misty Rose"}, {0xFFE4B5, L"Moccasin"},
    {0xFFDEAD, L"Light Peach"}, {0x000080, L"Navy"}, {0xFDF5E6, L"Old Lace"}, {0x808000, L"Olive"},
    {0x6B8E23, L"Drab olive"}, {0xFF681F, L"Orange"}, {0xFF4500, L"Orange Red"}, {0xDA70D6, L"Light magenta"},
    {0xEEE8AA, L"Pale Goldenrod"}, {0x98FB98, L"Pale Green"}, {0xAFEEEE, L"Pale Turquoise"},
    {0xDB7093, L"Pale Violet Red"}, {0xFFEFD5, L"Papaya Whip"}, {0xFFDAB9, L"Peach Puff"}, {0xCD853F, L"Peru"},
    {0xFFC0CB, L"Pink"}, {0xDDA0DD, L"Orchid"}, {0xB0E0E6, L"Powder Blue"}, {0x800080, L"Purple"}, {0xFF0000, L"Red"},
    {0xBC8F8F, L"Rosy Brown"}, {0x4169E1, L"Royal Blue"}, {0x8B4513, L"Saddle Brown"}, {0xFA8072, L"Salmon"},
    {0xF4A460, L"Sandy Brown"}, {0x2E8B57, L"Sea Green"}, {0xFFF5EE, L"Sea Shell"}, {0xA0522D, L"Sienna"},
    {0xC0C0C0, L"Silver"}, {0x87CEEB, L"Sky Blue"}, {0x6A5ACD, L"Slate Blue"}, {0x708090, L"Slate Grey"},
    {0xFFFAFA, L"Snow"}, {0x00FF7F, L"Spring Green"}, {0x4682B4, L"Steel Blue"}, {0xD2B48C, L"Tan"},
    {0x008080, L"Teal"}, {0xD8BFD8, L"Thistle"}, {0xFF6347, L"Tomato"}, {0x40E0D0, L"Turquoise"}, {0xEE82EE, L"Violet"},
    {0xF5DEB3, L"Wheat"}, {0xFFFFFF, L"White"}, {0xF5F5F5, L"White Smoke"}, {0xFFFF00, L"Yellow"},
    {0x9ACD32, L"Lemon Lime"},
};
// clang-format on

double ToFourDecimals(double value) { return std::nearbyint(value * 1e4) / 1e4; }

/// The light of an sRGB level, 0..100.
double LinearLight(int level) {
    const double value = level / 255.0;
    return 100 * (value > 0.04045 ? std::pow((value + 0.055) / 1.055, 2.4) : value / 12.92);
}

/// How strong a tristimulus value looks beside that of white.
double Perceived(double value, double white) {
    const double ratio = ToFourDecimals(value) / white;
    return ratio > 0.008856 ? std::cbrt(ratio) : 7.787 * ratio + 16.0 / 116;
}

const auto& NamedLabs() {
    static const auto labs = [] {
        std::array<TLab, std::size(kNamedColors)> result;
        std::ranges::transform(kNamedColors, result.begin(), ColorToLab, &TNamedColor::Color);
        return result;
    }();
    return labs;
}

}  // namespace

std::span<const TNamedColor> NamedColors() { return kNamedColors; }

TLab ColorToLab(TPixelColor color) {
    const double red = LinearLight(PixelRed(color));
    const double green = LinearLight(PixelGreen(color));
    const double blue = LinearLight(PixelBlue(color));
    const double x = Perceived(0.4123908 * red + 0.35758434 * green + 0.18048079 * blue, 95.047);
    const double y = Perceived(0.21263901 * red + 0.71516868 * green + 0.07219232 * blue, 100);
    const double z = Perceived(0.01933082 * red + 0.11919478 * green + 0.95053215 * blue, 108.883);
    return {ToFourDecimals(116 * y - 16), ToFourDecimals(500 * (x - y)), ToFourDecimals(200 * (y - z))};
}

std::wstring NearestColorName(TPixelColor color) {
    const TLab wanted = ColorToLab(color);
    double least = std::numeric_limits<double>::max();
    std::size_t nearest = 0;
    for (std::size_t row = 0; row < NamedLabs().size(); ++row) {
        const TLab& lab = NamedLabs()[row];
        const double distance = std::hypot(lab.L - wanted.L, lab.A - wanted.A, lab.B - wanted.B);
        if (distance > least) continue;
        least = distance;
        nearest = row;
    }
    return kNamedColors[nearest].Name;
}
