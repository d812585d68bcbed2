/*
 * Computes shades, tints and contrast colours from a TColor, whose low byte is red, followed by
 * green and blue. Darkening and shading work on integer fixed-point luminance and shift all three
 * channels equally through ColorAdd. Tinting and contrast go through floating-point HLS instead,
 * changing lightness or hue there and converting back.
 */
#include "base/color_math.h"

#include <algorithm>
#include <cmath>

#include "base/number_tools.h"
#include "numeric/rounding.h"

namespace {

constexpr float kFixedLuminanceToUnit = 1.0f / (1 << 24);
// 14 bits come from the 16384ths of the weights and 8 from the 256ths of the amounts.
constexpr int kDropFractionBits = 22;  // of LuminanceDrop
constexpr TLuminanceWeights kLuminanceIn16384ths{4899, 9617, 1868};
/// Rec. 709's shares of linear red, green and blue in brightness.
constexpr float kRedBrightness = 0.212655f, kGreenBrightness = 0.715158f, kBlueBrightness = 0.072187f;
/// A background at most this bright, 0..1, takes a lighter contrast colour; and how far its lightness then moves.
constexpr float kStrongContrastDarkest = 0.5f, kStrongContrastStep = 0.7f;
constexpr float kWeakContrastDarkest = 0.7f, kWeakContrastStep = 0.5f;

/// The channels of a colour as 0..255.
TRGBF LevelsOf(TColor color) {
    return {static_cast<float>(color & 0xFF), static_cast<float>(color >> 8 & 0xFF),
            static_cast<float>(color >> 16 & 0xFF)};
}

TColor FromLevels(float red, float green, float blue) {
    // The mask wraps instead of saturating: a level of 256 would turn into 0. Callers must
    // therefore keep levels within 0..255.
    const auto byte = [](float level) { return static_cast<TColor>(Round(level)) & 0xFF; };
    return byte(red) | byte(green) << 8 | byte(blue) << 16;
}

/// Luminance * 16384, coarse enough to leave room for a factor of 256.
int CoarseLuminance(TColor color) { return WeighedChannels(color, kLuminanceIn16384ths); }

/// In 256ths of CoarseLuminance: how far `color` must fall to be darker than itself and `other` by these amounts.
int LuminanceDrop(TColor color, TColor other, int amount, int otherAmount) {
    const int own = CoarseLuminance(color);
    // The lower of the two targets wins. With luminances of 200 and 100, amount 64 and otherAmount
    // 0, the targets are 200 * 192 = 38400 and 100 * 256 = 25600, so the drop is 51200 - 25600 =
    // 25600, or 100 levels. As long as amount is not negative, the drop is not either.
    return own * 256 - std::min(own * (256 - amount), CoarseLuminance(other) * (256 - otherAmount));
}

float WrapHue(float hue) {
    // One turn is enough, because callers shift a hue in 0..1 by no more than a third.
    if (hue < 0) return hue + 1;
    return hue > 1 ? hue - 1 : hue;
}

// One channel's course around the colour wheel: it climbs during the first sixth, stays high until
// a half, falls until two thirds and then stays low. HLSToRGB reads all three channels from this
// curve, a third of a turn apart.
float ChannelAtHue(float hue, float low, float high) {
    hue = WrapHue(hue);
    if (hue < 1.0f / 6) return low + (high - low) * hue * 6;
    if (hue < 1.0f / 2) return high;
    if (hue < 2.0f / 3) return low + (high - low) * (2.0f / 3 - hue) * 6;
    return low;
}

}  // namespace

TColor DarkenColor(TColor color, TColor other, int amount, int otherAmount) {
    // Since the luminance weights add up to one, taking the same number of levels from each
    // channel lowers the luminance by that number, unless a channel stops at 0.
    return Opaque(ColorAdd(color, -(LuminanceDrop(color, other, amount, otherAmount) >> kDropFractionBits)));
}

TColor DarkeningBlack(TColor color, TColor other, int amount, int otherAmount) {
    const int own = CoarseLuminance(color);
    // Drop divided by own luminance is the share to cover, in 256ths: a drop of 25600 at luminance
    // 200 gives 128, about half. A total drop would give 256, which does not fit the alpha byte,
    // hence the cap. Black is handled apart to avoid dividing by zero.
    return WithAlpha(0, own == 0 ? 255 : std::min(LuminanceDrop(color, other, amount, otherAmount) / own, 255));
}

float GetColorShades(TColor color, TColor& dark, TColor& light, int amount) {
    const float offset = static_cast<float>(int64_t{ColorLuminanceFixed(color)} * amount) * kFixedLuminanceToUnit;
    dark = ColorAdd(color, -Round(offset));
    light = ColorAdd(color, Round(offset));
    // Returned unrounded so that ShadeColor rounds just once, after applying its factor. White
    // with amount 32 gives 31.875, while Dark and Light are set with 32.
    return offset;
}

void GetColorShadesEx(TColor color, TColor& dark, TColor& light, int darkAmount, int lightAmount) {
    const float luminance = static_cast<float>(ColorLuminanceFixed(color)) * kFixedLuminanceToUnit;
    dark = ColorAdd(color, -Round(luminance * static_cast<float>(darkAmount)));
    light = ColorAdd(color, Round(luminance * static_cast<float>(lightAmount)));
}

void InitColorShades(TColorShades& shades, TColor color, int amount) {
    shades.Color = color;
    shades.Offset = GetColorShades(color, shades.Dark, shades.Light, amount);
}

TColor ShadeColor(const TColorShades& shades, float factor) {
    return ColorAdd(shades.Color, Round(shades.Offset * factor));
}

THLS RGBToHLS(float red, float green, float blue) {
    const auto [low, high] = std::minmax({red, green, blue});
    const float sum = high + low;
    const float range = high - low;
    const float lightness = sum * 0.5f;
    // Grey has no hue, and a range of 0 would be divided by below.
    if (range == 0) return {0, lightness, 0};

    const auto distance = [&](float channel) { return ((high - channel) / 6 + range / 2) / range; };
    // The strongest channel picks the third of the wheel, and the other two shift the hue by up to
    // a sixth either way. For (1, 0.5, 0) the distances are 0.667 for blue and 0.583 for green, so
    // the hue is 0.083, an orange. For (1, 0, 0.5) it is -0.083, which WrapHue turns into 0.917.
    const float hue = red == high     ? distance(blue) - distance(green)
                      : green == high ? 1.0f / 3 + distance(red) - distance(blue)
                                      : 2.0f / 3 + distance(green) - distance(red);
    // The divisor is the widest range possible at this lightness, which keeps saturation within
    // 0..1.
    return {WrapHue(hue), lightness, range / (lightness < 0.5f ? sum : 2 - sum)};
}

TRGBF HLSToRGB(float hue, float lightness, float saturation) {
    // Written as a negation so that a NaN saturation also gives grey.
    if (!(saturation > 0)) return {lightness, lightness, lightness};
    const float high =
        lightness <= 0.5f ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const float low = 2 * lightness - high;
    return {ChannelAtHue(hue + 1.0f / 3, low, high), ChannelAtHue(hue, low, high),
            ChannelAtHue(hue - 1.0f / 3, low, high)};
}

THLS ColorToHLS(TColor color) {
    const auto [red, green, blue] = LevelsOf(color);
    return RGBToHLS(red * kInv255, green * kInv255, blue * kInv255);
}

TColor HLSToColor(float hue, float lightness, float saturation) {
    const auto [red, green, blue] = HLSToRGB(hue, lightness, saturation);
    return FromLevels(red * 255, green * 255, blue * 255);
}

TRGBF HSVToRGB(float hue, float saturation, float value, TRGBF fallback) {
    // Tested before the hue, so a grey comes out even when the hue is off the wheel.
    if (saturation == 0) return {value, value, value};
    // 360 degrees is the same red as 0, but would otherwise land in sector 6 and give the
    // fallback. A hue of 90 at full saturation and value is sector 1 with fraction 0.5, giving
    // (0.5, 1, 0).
    const float position = hue == 360 ? 0 : hue / 60;
    const int sector = Trunc(position);
    const float fraction = position - static_cast<float>(sector);
    const float low = value * (1 - saturation);
    const float falling = value * (1 - saturation * fraction);
    const float rising = value * (1 - saturation * (1 - fraction));
    switch (sector) {
        case 0: return {value, rising, low};
        case 1: return {falling, value, low};
        case 2: return {low, value, rising};
        case 3: return {low, falling, value};
        case 4: return {rising, low, value};
        case 5: return {value, low, falling};
        default: return fallback;
    }
}

TColor ColorizeColor(TColor base, TColor tint, float maxSaturation) {
    const THLS shade = ColorToHLS(tint);
    return HLSToColor(shade.H, ColorToHLS(base).L, std::min(shade.S, maxSaturation));
}

float PerceivedBrightness(float red, float green, float blue, float gamma) {
    const auto weigh = [](float r, float g, float b) {
        return kRedBrightness * r + kGreenBrightness * g + kBlueBrightness * b;
    };
    if (gamma == 1) return weigh(red, green, blue);  // Spares every caption four slow powers.
    return std::pow(weigh(std::pow(red, gamma), std::pow(green, gamma), std::pow(blue, gamma)), 1 / gamma);
}

TColor ContrastColor(TColor background, bool strong) {
    const auto [red, green, blue] = LevelsOf(background);
    const float darkest = strong ? kStrongContrastDarkest : kWeakContrastDarkest;
    const bool isDark = PerceivedBrightness(red / 255, green / 255, blue / 255, 1) <= darkest;
    const float step = strong ? kStrongContrastStep : kWeakContrastStep;
    const auto [hue, lightness, saturation] = ColorToHLS(background);
    // Brightness picks the direction, but it is lightness that moves. Pure blue has lightness 0.5
    // yet a brightness of only 0.07, so the strong form raises it to 1.2, clamped to 1, which is
    // white.
    return HLSToColor(hue, std::clamp(isDark ? lightness + step : lightness - step, 0.0f, 1.0f), saturation);
}

TColor ContrastColorMix(TColor background, bool strong, float weight) {
    const TColor contrast = ContrastColor(background, strong);
    if (strong) return Opaque(contrast);
    // With weight 4, a background level of 100 and a contrast level of 200 give (300 + 200) / 4 =
    // 125. A weight of at least 1 keeps the result between the two, as FromLevels needs.
    const auto mix = [weight](float back, float front) { return (back * (weight - 1) + front) / weight; };
    const TRGBF back = LevelsOf(background);
    const TRGBF front = LevelsOf(contrast);
    return FromLevels(mix(back.R, front.R), mix(back.G, front.G), mix(back.B, front.B));
}
