// A colour as the palette editor holds it, and as text.
//
// The editor keeps colours in the order of a pixel, and hands them to `ColorToHLS` and `HLSToColor` as they are. Its
// hue is therefore that of the colour with red and blue exchanged: an ordinary hue of h degrees is (240 - h) / 360.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/color_math.h"
#include "graphics/pixel_color.h"

enum TPaletteEditorMode : int { pemCircle, pemBox, pemPresets };

/// Snapping knows this many hues, and this many steps of saturation.
inline constexpr int kSnapHues = 16;
inline constexpr int kSnapSaturations = 6;

/// Three views of one colour. While it is being edited they may disagree: snapping and the safe lock move hue,
/// saturation and luminance without touching a colour that was given exactly.
struct TStoredColor {
    TPixelColor Color = 0;                         ///< without alpha
    int Red = 0, Green = 0, Blue = 0;              ///< 0..255
    float Hue = 0, Saturation = 0, Luminance = 0;  ///< 0..1

    static TStoredColor Of(TPixelColor color);

    TPixelColor ColorOfChannels() const { return MakePixel(Red, Green, Blue, 0); }
    TPixelColor ColorOfHLS() const;
    TPixelColor SafeColor() const;

    /// Sets `Color` and the channels.
    void SetColor(TPixelColor color);
    void SetHLS(const THLS& shade);
    void ClampToSafe();
    /// The circle has its sectors half-way between the columns of the box. The channels follow; `Color` does not.
    void SnapHueSat(TPaletteEditorMode mode);

private:
    void SetChannels(TPixelColor color);
};

/// "#RRGGBB"
std::wstring FormatHexColor(TPixelColor color);
/// The last six hexadecimal digits of the text, blanks aside. Fewer count only when nothing else stands before them.
std::optional<TPixelColor> ParseTypedColor(std::wstring_view text);

/// "ColorA=FFBBGGRR" for the first entry of a palette, "ColorB=..." for the second.
std::wstring FormatPaletteLine(int index, TPixelColor color);
/// Nothing for a line without "=", and grey when no number follows that.
std::optional<TPixelColor> ParsePaletteLine(std::wstring_view line);
