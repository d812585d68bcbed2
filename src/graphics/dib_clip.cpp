// A bitmap's clip rectangle and drawing origin.
#include <algorithm>

#include "graphics/dib.h"

namespace {

/// One axis of a copy: cuts `from`..`to`, which lands at `position`, to what both bitmaps allow.
bool ClipAxis(int& position, int& from, int& to, int sourceFrom, int sourceTo, int destFrom, int destTo) {
    // Adding `shift` turns a source coordinate into a destination one. Copying 0..10 to position 5
    // with the destination limited to 8..12 gives shift 5, leaves 3..7 of the source and moves the
    // position to 8. The sums are 64-bit so extreme coordinates cannot overflow.
    const int64_t shift = int64_t{position} - from;
    const int64_t first = std::max<int64_t>({from, sourceFrom, destFrom - shift});
    const int64_t end = std::min<int64_t>({to, sourceTo, destTo - shift});
    if (first >= end) return false;
    position = int(first + shift);
    from = int(first);
    to = int(end);
    return true;
}

}  // namespace

void TDIB::SetClipRect(const TRect& rect, TClipFlags flags) {
    // Keeps the clip rectangle within the bitmap's pixels, which direct pixel access depends on.
    FClipRect = rect.Intersect(PixelBounds());
    if (flags.Has(cfRenderer)) SyncVectorClip();
}

bool TDIB::SetClipIntersection(const TRect& first, const TRect& second, TClipFlags flags) {
    SetClipRect(first.Intersect(second), flags);
    return !ClipIsEmpty();
}

bool TDIB::IntersectClipRect(const TRect& rect, TClipFlags flags) {
    return SetClipIntersection(rect, FClipRect, flags);
}

void TDIB::ResetClipRect() { SetClipRect(PixelBounds()); }

bool TDIB::IntersectWithClip(TRect& rect) const {
    // Stores the intersection even when it is empty and the result is false.
    rect = rect.Intersect(FClipRect);
    return !rect.IsEmpty();
}

bool TDIB::ClipIntersects(const TRect& rect) const {
    return !ClipIsEmpty() && rect.Left < FClipRect.Right && rect.Right > FClipRect.Left &&
           rect.Top < FClipRect.Bottom && rect.Bottom > FClipRect.Top;
}

bool TDIB::RectCoversClip(const TRect& rect) const { return rect.Contains(FClipRect); }

bool TDIB::ClipToDest(const TDIB& dest, int& x, int& y, TRect& sourceRect) const {
    const TRect own = PixelBounds(), clip = dest.FClipRect;
    // If only the vertical axis fails, `x` and the horizontal edges have already been cut, so
    // callers must discard them all.
    return ClipAxis(x, sourceRect.Left, sourceRect.Right, own.Left, own.Right, clip.Left, clip.Right) &&
           ClipAxis(y, sourceRect.Top, sourceRect.Bottom, own.Top, own.Bottom, clip.Top, clip.Bottom);
}

void TDIB::OffsetOrigin(int dx, int dy, TClipFlags flags) {
    FOrigin += {dx, dy};
    // Moved the opposite way, the clip still covers the same pixels: after an offset of 10, 0..100
    // becomes -10..90.
    FClipRect = FClipRect.Moved(-dx, -dy);
    UpdateBits();
    if (flags.Has(cfRenderer)) SyncVectorOrigin();
}
