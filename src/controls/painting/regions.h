// GDI regions as the painting code uses them.
#pragma once

#include <vector>

#include "platform/ui/handles.h"

TRegionHandle CopyRegion(HRGN region, TPoint movedBy = {});
/// All zeros for an empty region.
TRect RegionBounds(HRGN region);
void SubtractRect(HRGN region, const TRect& rect);
std::vector<TRect> GetRegionRects(HRGN region);

/// What waits to be painted in a window's client area.
TRegionHandle GetUpdateRegion(HWND window);

enum class TClipSource {
    Selected,  ///< the clip region that was selected into the device context
    System,    ///< what Windows lets a window's device context reach
};
/// In logical coordinates; null when there is none.
TRegionHandle GetDCClipRegion(HDC dc, TClipSource source);
/// `region` is in logical coordinates.
void IntersectClipRegion(HDC dc, HRGN region);
