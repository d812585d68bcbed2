// Looking at the editor's window.
#pragma once

#include <algorithm>

#include "support/ui/screenshot.h"

inline constexpr wchar_t kSettingsKey[] = L"Software\\Quillon\\Shared\\General";
// 256 pixels each way, as the right and bottom edges are exclusive: 299 - 43 and 268 - 12.
inline constexpr TRect kPad{43, 12, 299, 268};

// The margin keeps out greys, whose channels are nearly equal.
inline bool IsBlue(TColor color) { return GetBValue(color) > GetRValue(color) + 50; }
inline bool IsGreen(TColor color) { return GetGValue(color) > GetBValue(color) + 40; }

inline std::vector<TColor> PixelsIn(const TScreenshot& shot, const TRect& area) {
    // Row by row, so two lists from the same area can be compared pixel for pixel.
    std::vector<TColor> pixels;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) pixels.push_back(shot.At(x, y));
    return pixels;
}

inline int CountPixels(const TScreenshot& shot, const TRect& area, auto counts) {
    return int(std::ranges::count_if(PixelsIn(shot, area), counts));
}
