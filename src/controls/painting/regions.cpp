/*
 * Converts between GDI regions and rectangles, and between the coordinates that regions come in.
 * GDI keeps clip regions in device or screen units while the callers work in logical ones, so the
 * functions shift by the origins involved. They move but do not scale, which needs a context whose
 * logical unit is one pixel.
 */
#include "controls/painting/regions.h"

namespace {

/// Where logical (0, 0) lies on the device.
TPoint DeviceOrigin(HDC dc) {
    POINT origin{};
    LPtoDP(dc, &origin, 1);
    return AsPoint(origin);
}

}  // namespace

TRegionHandle CopyRegion(HRGN region, TPoint movedBy) {
    TRegionHandle copy = MakeRegion();
    CombineRgn(copy.get(), region, nullptr, RGN_COPY);
    OffsetRgn(copy.get(), movedBy.X, movedBy.Y);
    return copy;
}

TRect RegionBounds(HRGN region) {
    RECT bounds{};
    return GetRgnBox(region, &bounds) > NULLREGION ? AsRect(bounds) : TRect{};
}

void SubtractRect(HRGN region, const TRect& rect) {
    if (!rect.IsEmpty()) CombineRgn(region, region, MakeRegion(rect).get(), RGN_DIFF);
}

std::vector<TRect> GetRegionRects(HRGN region) {
    // The header that comes first is as large as two rectangles.
    constexpr std::size_t kHeaderSlots = sizeof(RGNDATAHEADER) / sizeof(TRect);
    static_assert(kHeaderSlots * sizeof(TRect) == sizeof(RGNDATAHEADER));

    const DWORD size = GetRegionData(region, 0, nullptr);
    // Three rectangles take 32 + 48 = 80 bytes, so five slots, of which the header's two are
    // erased below. An empty region has just the header and gives no rectangles.
    std::vector<TRect> rects(size / sizeof(TRect));
    if (rects.size() <= kHeaderSlots || !GetRegionData(region, size, reinterpret_cast<RGNDATA*>(rects.data())))
        return {};
    rects.erase(rects.begin(), rects.begin() + kHeaderSlots);
    return rects;
}

TRegionHandle GetUpdateRegion(HWND window) {
    TRegionHandle region = MakeRegion();
    GetUpdateRgn(window, region.get(), FALSE);
    return region;
}

TRegionHandle GetDCClipRegion(HDC dc, TClipSource source) {
    TRegionHandle region = MakeRegion();
    POINT screenOrigin{};
    if (source == TClipSource::System) {
        if (GetRandomRgn(dc, region.get(), SYSRGN) != 1) return nullptr;
        // The system region is in screen coordinates. The selected one is in device coordinates,
        // so there screenOrigin stays zero.
        GetDCOrgEx(dc, &screenOrigin);
    } else if (GetClipRgn(dc, region.get()) != 1) {
        return nullptr;
    }
    const TPoint origin = AsPoint(screenOrigin) + DeviceOrigin(dc);
    OffsetRgn(region.get(), -origin.X, -origin.Y);
    return region;
}

void IntersectClipRegion(HDC dc, HRGN region) {
    // Windows copies the region it is given, so the temporary may go at once.
    ExtSelectClipRgn(dc, CopyRegion(region, DeviceOrigin(dc)).get(), RGN_AND);
}
