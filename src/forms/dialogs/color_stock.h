// What the name editor and the palette editor both draw on: the recent choices, the safe ranges and the preset colours.
// The lists last while the library is loaded, and are not stored. UI thread only.
#pragma once

#include <array>
#include <string>

#include "base/color_math.h"

struct TNameColor {
    std::wstring Name = {};
    TColor Color = 0;  ///< 0 in an empty slot
    int Icon = 0;

    bool operator==(const TNameColor&) const = default;
};

inline constexpr int kRecentCount = 10;
/// The most recent comes first.
using TRecentList = std::array<TNameColor, kRecentCount>;

/// Only their colours are used.
TRecentList& RecentColors();
TRecentList& RecentNames();
/// Makes `entry` the first. If it is new to the list, the last one drops out.
void PushRecent(TRecentList& list, const TNameColor& entry);

/// The default colour of the name editor that was opened last; 0 for none.
inline TColor NameEditDefaultColor = 0;

/// Within these, a colour is neither garish nor murky, and text can be read on it.
inline constexpr float SafeLumMin = 0.25f;
inline constexpr float SafeLumMax = 0.77f;
inline constexpr float SafeSatMin = 0.075f;
inline constexpr float SafeSatMax = 0.499f;

/// The presets come in groups of one hue: five luminances, from light to dark, each in five falling saturations.
inline constexpr int kPresetHues = 21;
inline constexpr int kPresetsPerHue = 25;
inline constexpr int kPresetCount = kPresetHues * kPresetsPerHue;

struct TPresetColor {
    THLS Shade;
    TColor Color = 0;  ///< somewhat lighter than `Shade`
};

/// The palette editor's presets. They span the safe ranges, or else duller ones.
TPresetColor PresetColor(int index, bool safe);

/// The name editor's: the safe ones, beginning at another hue and lightened by `PresetColorOffset` levels.
TColor NamePresetColor(int index);
inline int PresetColorOffset = 0;
