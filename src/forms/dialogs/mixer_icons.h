// The icons that a name can carry, in the order of their menu. `MixerIconGlyph` gives the picture of one.
#pragma once

#include <span>

struct TMixerIcon {
    /// In place of an icon's number: a header that begins a column, and one further down in it.
    static constexpr int kColumn = -1;
    static constexpr int kSection = -2;

    int Index;
    const wchar_t* Caption;  ///< not translated
};

std::span<const TMixerIcon> MixerIcons();
