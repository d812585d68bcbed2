/*
 * Keeps the two recent lists as function-local statics shared by their callers, and computes
 * preset colours on demand instead of storing them. A preset's index alone settles its saturation
 * step, luminance step and hue group; the two public preset functions differ in ranges, hue shift
 * and lightening.
 */
#include "forms/dialogs/color_stock.h"

#include <algorithm>
#include <cmath>

namespace {

struct TPresetRanges {
    float SatMin, SatMax, LumMin, LumMax;
};

constexpr TPresetRanges kSafeRanges{SafeSatMin, SafeSatMax, SafeLumMin, SafeLumMax};
constexpr TPresetRanges kDullRanges{0.075f, 0.4f, 0.25f, 0.45f};

constexpr int kSteps = 5;
constexpr double kLuminanceBase = 3.5;
constexpr double kFirstHue = 0.2428571;
constexpr int kPaletteHueShift = 5;
constexpr int kPaletteLightening = 20;

TPresetColor MakePreset(int index, const TPresetRanges& ranges, int hueShift, int lightening) {
    const double paleness = index % kSteps / double(kSteps - 1);
    const double darkness = index / kSteps % kSteps / double(kSteps - 1);
    // Bends the even steps so that they crowd towards the dark end: darkness 0, 0.5 and 1 give a
    // lightness of 1, about 0.35 and 0.
    const double lightness = (std::pow(kLuminanceBase, 1 - darkness) - 1) / (kLuminanceBase - 1);
    const int group = (index / kPresetsPerHue + hueShift) % kPresetHues;

    const THLS shade{.H = float(std::fmod(double(group) / kPresetHues + kFirstHue, 1)),
                     .L = float(std::lerp(ranges.LumMin, ranges.LumMax, lightness)),
                     .S = float(std::lerp(ranges.SatMax, ranges.SatMin, paleness))};
    return {shade, ColorAdd(HLSToColor(shade.H, shade.L, shade.S), lightening)};
}

}  // namespace

TRecentList& RecentColors() {
    static TRecentList list;
    return list;
}

TRecentList& RecentNames() {
    static TRecentList list;
    return list;
}

void PushRecent(TRecentList& list, const TNameColor& entry) {
    // The search leaves out the last slot, so an entry not found lands there, overwriting the
    // oldest before the rotation brings it to the front.
    const auto slot = std::find(list.begin(), list.end() - 1, entry);
    *slot = entry;
    std::rotate(list.begin(), slot, slot + 1);
}

TPresetColor PresetColor(int index, bool safe) {
    return MakePreset(index, safe ? kSafeRanges : kDullRanges, kPaletteHueShift, kPaletteLightening);
}

TColor NamePresetColor(int index) { return MakePreset(index, kSafeRanges, 0, PresetColorOffset).Color; }
