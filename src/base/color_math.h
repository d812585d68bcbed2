/// The colour arithmetic from which controls derive their shades, highlights and text colours.
/// Everything here is a pure function and may run on any thread.
#pragma once

#include <emmintrin.h>

#include <cstdint>

#include "abi/color.h"

namespace color_lanes {

/// The four bytes of a colour as 16-bit lanes, red first.
inline __m128i Widen(TColor color) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(color)), _mm_setzero_si128());
}

/// The way back, each lane saturated to 0..255.
inline TColor Narrow(__m128i lanes) { return static_cast<TColor>(_mm_cvtsi128_si32(_mm_packus_epi16(lanes, lanes))); }

inline __m128i Spread(int value) { return _mm_set1_epi16(static_cast<int16_t>(value)); }

/// byte * factor / 256 in each lane.
inline __m128i Scale(TColor color, int factor) {
    return _mm_mulhi_epu16(_mm_slli_epi16(Widen(color), 8), Spread(factor));
}

constexpr TColor KeepAlpha(TColor changed, TColor source) { return (changed & 0x00FFFFFF) | (source & 0xFF000000); }

}  // namespace color_lanes

/// The shares of red, green and blue in luminance, 0.299, 0.587 and 0.114, as whole fractions of one unit.
struct TLuminanceWeights {
    int Red, Green, Blue;
};
inline constexpr TLuminanceWeights kLuminanceIn65536ths{19595, 38470, 7471};

constexpr int WeighedChannels(TColor color, TLuminanceWeights weights) {
    return static_cast<int>((color & 0xFF) * weights.Red + (color >> 8 & 0xFF) * weights.Green +
                            (color >> 16 & 0xFF) * weights.Blue);
}

/// Luminance in 16.16 fixed point: 0 for black, 255 << 16 for white.
constexpr int ColorLuminanceFixed(TColor color) { return WeighedChannels(color, kLuminanceIn65536ths); }

/// 0..255.
constexpr int ColorLuminance(TColor color) { return ColorLuminanceFixed(color) >> 16; }

/// Lightens or darkens: adds `delta` (its low 16 bits, signed) to red, green and blue, saturating. Alpha stays.
inline TColor ColorAdd(TColor color, int delta) {
    using namespace color_lanes;
    return KeepAlpha(Narrow(_mm_adds_epi16(Widen(color), Spread(delta))), color);
}

/// Multiplies all four bytes by factor / 256, saturating. `factor` is 0..32767.
inline TColor ColorScaleAll(TColor color, int factor) { return color_lanes::Narrow(color_lanes::Scale(color, factor)); }

/// ColorScaleAll that leaves alpha alone.
inline TColor ColorScale(TColor color, int factor) {
    return color_lanes::KeepAlpha(ColorScaleAll(color, factor), color);
}

/// Four unsaturated 16-bit words of byte * factor / 256, red in the lowest. `factor` is 0..65535.
inline uint64_t ColorScaleToWords(TColor color, int factor) {
    return static_cast<uint64_t>(_mm_cvtsi128_si64(color_lanes::Scale(color, factor)));
}

/// Four 16-bit words holding the low half of byte * factor, red in the lowest.
inline uint64_t ColorMulToWords(TColor color, int factor) {
    using namespace color_lanes;
    return static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_mullo_epi16(Widen(color), Spread(factor))));
}

/// Mixes all four bytes, rounding down. `amount` is the weight of `first`: kFullLevel gives `first`, 0 gives `second`.
inline TColor ColorBlendAll(TColor first, TColor second, int amount) {
    using namespace color_lanes;
    const __m128i pairs = _mm_unpacklo_epi16(Widen(first), Widen(second));
    const __m128i weights = _mm_unpacklo_epi16(Spread(amount), Spread(kFullLevel - amount));
    const __m128i mixed = _mm_srai_epi32(_mm_madd_epi16(pairs, weights), 8);
    return Narrow(_mm_packs_epi32(mixed, mixed));
}

/// ColorBlendAll with the alpha of `second`.
inline TColor ColorBlend(TColor first, TColor second, int amount) {
    return color_lanes::KeepAlpha(ColorBlendAll(first, second, amount), second);
}

/// Moves a colour by amount / 256 of its own luminance; darker for a negative amount.
inline TColor ShadeByLuminance(TColor color, int amount) {
    return ColorAdd(color, static_cast<int>(int64_t{ColorLuminanceFixed(color)} * amount / (1 << 24)));
}

/// Darkens `color` until it is amount / 256 darker than itself and otherAmount / 256 darker than `other`. Opaque.
TColor DarkenColor(TColor color, TColor other, int amount, int otherAmount);

/// The translucent black that, laid over `color`, darkens it as far as DarkenColor would.
TColor DarkeningBlack(TColor color, TColor other, int amount, int otherAmount);

/// A colour with a darker and a lighter companion, `Offset` levels away.
struct TColorShades {
    TColor Color = 0;
    TColor Dark = 0;
    TColor Light = 0;
    float Offset = 0;
};

/// Shades that lie luminance (0..1) * `amount` levels from `color`; returns that distance. `amount` is 0..128.
float GetColorShades(TColor color, TColor& dark, TColor& light, int amount);
void GetColorShadesEx(TColor color, TColor& dark, TColor& light, int darkAmount, int lightAmount);
void InitColorShades(TColorShades& shades, TColor color, int amount);

/// The shade at `factor`: -1 is Dark, 0 is Color, 1 is Light.
TColor ShadeColor(const TColorShades& shades, float factor);

/// Red, green and blue, each 0..1.
struct TRGBF {
    float R = 0, G = 0, B = 0;
};

/// Hue, lightness and saturation, each 0..1.
struct THLS {
    float H = 0, L = 0, S = 0;
};

THLS RGBToHLS(float red, float green, float blue);
TRGBF HLSToRGB(float hue, float lightness, float saturation);
THLS ColorToHLS(TColor color);
/// Alpha is 0.
TColor HLSToColor(float hue, float lightness, float saturation);

/// `hue` is in degrees, 0..360; a hue off the colour wheel gives `fallback`.
TRGBF HSVToRGB(float hue, float saturation, float value, TRGBF fallback = {});

/// The hue and (capped) saturation of `tint` at the lightness of `base`.
TColor ColorizeColor(TColor base, TColor tint, float maxSaturation);

float PerceivedBrightness(float red, float green, float blue, float gamma);

/// A text colour of the same hue that stands out on `background`. Alpha is 0.
TColor ContrastColor(TColor background, bool strong);

/// Strong: the opaque contrast colour. Otherwise one part of it to weight - 1 parts of `background`, with alpha 0.
TColor ContrastColorMix(TColor background, bool strong, float weight);
