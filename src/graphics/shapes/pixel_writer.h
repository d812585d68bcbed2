// What every primitive draws through: the pixel mode, the depth and the clip rectangle, settled once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "graphics/dib.h"

/// Far beyond any bitmap, yet small enough that sums and differences of coordinates cannot overflow.
inline constexpr int kFarAway = 1 << 28;

constexpr int Tamed(int coordinate) { return std::clamp(coordinate, -kFarAway, kFarAway); }
constexpr TRect Tamed(const TRect& rect) {
    return {Tamed(rect.Left), Tamed(rect.Top), Tamed(rect.Right), Tamed(rect.Bottom)};
}

/// Puts one colour into a bitmap in its pixel mode. Lives for one primitive. Levels are 0..kFullLevel.
class TPixelWriter {
public:
    TPixelWriter(TDIB& dib, TPixelColor color);

    /// Empty for a depth that cannot be drawn on.
    const TRect& Clip() const { return FClip; }

    /// Does nothing outside the clip.
    void Blend(int x, int y, int32_t level) const {
        if (FClip.Contains(TPoint{x, y})) BlendRow(x, y, {&level, 1});
    }
    /// One level a pixel, rightwards or downwards from (x, y). All of them must lie inside the clip.
    void BlendRow(int x, int y, std::span<const int32_t> levels) const {
        FBlendRun(FDib.PixelPtr(x, y), FDib.BytesPerPixel(), levels, FColor, FLaneMask);
    }
    void BlendColumn(int x, int y, std::span<const int32_t> levels) const {
        FBlendRun(FDib.PixelPtr(x, y), FDib.Pitch(), levels, FColor, FLaneMask);
    }
    /// Clips. Does nothing in pmWholeClip.
    void Fill(const TRect& rect, int level) const;

private:
    using TBlendRun = void (*)(uint8_t* pixel, ptrdiff_t step, std::span<const int32_t> levels, TPixelColor color,
                               uint64_t laneMask);

    void Store(const TRect& area) const;
    void Mix(const TRect& area, int level) const;
    void AddOrSubtract(const TRect& area, int level) const;

    TDIB& FDib;
    TPixelColor FColor;
    TRect FClip;
    uint64_t FLaneMask;  ///< 16 set bits for each byte of a pixel that the mode writes
    TBlendRun FBlendRun;
};

/// The part of `rect` that may be drawn on, which is none below 24 bits. GDI has finished with it on return.
TRect DrawableArea(const TDIB& dib, const TRect& rect);

/// Narrows a bitmap's clip rectangle, but not its renderer's, while it lives.
class TPixelClipScope {
public:
    TPixelClipScope(TDIB& dib, const TRect& rect) : FDib(dib), FSaved(dib.GetClipRect()) {
        dib.IntersectClipRect(rect, cfPixelsOnly);
    }
    ~TPixelClipScope() { FDib.SetClipRect(FSaved, cfPixelsOnly); }
    TPixelClipScope(const TPixelClipScope&) = delete;
    TPixelClipScope& operator=(const TPixelClipScope&) = delete;

private:
    TDIB& FDib;
    TRect FSaved;
};
