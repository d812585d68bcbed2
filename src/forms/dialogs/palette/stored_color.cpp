/*
 * Keeps the pixel, the channels and the hue, saturation and luminance of a colour, and converts
 * pixels to text and back. Of sets all of these alike, but the later setters touch only a part:
 * SetHLS and ClampToSafe leave the pixel and the channels alone, and SetColor leaves the rest.
 * Whoever changes one part has to carry it over to the others.
 */
#include "forms/dialogs/palette/stored_color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ranges>

#include "forms/dialogs/color_stock.h"
#include "numeric/rounding.h"
#include "platform/core/text.h"

namespace {

constexpr float kLeastSnappedSaturation = 0.1666f;
constexpr double kCircleHueOffset = 13.5 / 360;
constexpr std::size_t kHexColorDigits = 6;
constexpr TPixelColor kUnreadableColor = 0x808080;

// from_chars knows no "0x" and stops at the first strange character, so the end has to be reached.
// Empty text and more than 32 bits fail.
std::optional<std::uint32_t> ParseHex(std::wstring_view text) {
    const std::string digits = ToUtf8(text);
    const char* end = digits.data() + digits.size();
    std::uint32_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

TStoredColor TStoredColor::Of(TPixelColor color) {
    TStoredColor stored;
    stored.SetHLS(ColorToHLS(color));
    stored.SetColor(color);
    return stored;
}

TPixelColor TStoredColor::ColorOfHLS() const { return HLSToColor(Hue, Luminance, Saturation); }

TPixelColor TStoredColor::SafeColor() const {
    TStoredColor safe = *this;
    safe.ClampToSafe();
    return safe.ColorOfHLS();
}

void TStoredColor::SetColor(TPixelColor color) {
    Color = WithAlpha(color, 0);
    SetChannels(color);
}

void TStoredColor::SetChannels(TPixelColor color) {
    Red = PixelRed(color);
    Green = PixelGreen(color);
    Blue = PixelBlue(color);
}

void TStoredColor::SetHLS(const THLS& shade) {
    Hue = shade.H;
    Saturation = shade.S;
    Luminance = shade.L;
}

void TStoredColor::ClampToSafe() {
    Saturation = std::clamp(Saturation, SafeSatMin, SafeSatMax);
    Luminance = std::clamp(Luminance, SafeLumMin, SafeLumMax);
}

void TStoredColor::SnapHueSat(TPaletteEditorMode mode) {
    while (Hue < 0) Hue += 1;
    // PickFromDisc can leave the hue below 0, hence the loop above. A circle hue of 0.6625 falls
    // in step 10, and 10/16 + 0.0375 gives 0.6625 again, so snapping twice changes nothing.
    Hue = float(double(Trunc(Hue * kSnapHues)) / kSnapHues + (mode == pemCircle ? kCircleHueOffset : 0));
    Saturation = std::max(float(Round(Saturation * kSnapSaturations)) / kSnapSaturations, kLeastSnappedSaturation);
    SetChannels(ColorOfHLS());
}

// Text

std::wstring FormatHexColor(TPixelColor color) { return ToWide(fmt::format("#{:06X}", WithAlpha(color, 0))); }

std::optional<TPixelColor> ParseTypedColor(std::wstring_view text) {
    std::wstring digits;
    // Read from the end, "#12 34 56" yields 123456 before the "#" is met, while "#123" keeps it
    // and fails.
    for (const wchar_t character : text | std::views::reverse) {
        if (character <= L' ') continue;
        digits.insert(digits.begin(), character);
        if (digits.size() == kHexColorDigits) break;
    }
    return ParseHex(digits);
}

std::wstring FormatPaletteLine(int index, TPixelColor color) {
    // Red, FF0000 as a pixel, is written as FF0000FF.
    return L"Color" + std::wstring{wchar_t(L'A' + index)} + ToWide(fmt::format("={:08X}", Opaque(SwapRedBlue(color))));
}

std::optional<TPixelColor> ParsePaletteLine(std::wstring_view line) {
    const std::size_t equals = line.find(L'=');
    if (equals == line.npos) return std::nullopt;
    return WithAlpha(SwapRedBlue(ParseHex(Trim(line.substr(equals + 1))).value_or(kUnreadableColor)), 0);
}
