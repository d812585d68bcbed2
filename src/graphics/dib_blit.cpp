// Copying and blending areas between bitmaps.
#include <algorithm>

#include "base/vector_primitives.h"
#include "graphics/dib.h"
#include "graphics/kernels/row_kernels.h"
#include "numeric/rect_conversions.h"

namespace {

// Copies, blends and composes rectangles between bitmaps. Apart from CopyWithBorder, which refuses
// an area that does not fit, the public operations cut the rectangle and its target position
// together with ClipToDest and give what is left to a routine chosen by bit depth. Equal depths
// mostly go to IPP functions or row kernels working on the pixel memory; BlendTo turns to GDI when
// the depths differ, and CopyTo falls back to ConvertTo, which converts row by row. Pixel pointers
// must be taken after the clipping, since it moves the coordinates.
uint8_t ToAlpha(int opacity) { return uint8_t(std::min(opacity, 255)); }

/// Where GDI finds the pixel at `x`, `y`, whatever the origins of the bitmap and of its device context.
TPoint LogicalPoint(const TDIB& dib, int x, int y) {
    // The origin turns the point into a device coordinate; DPtoLP then undoes whatever mapping the
    // device context applies, so that GDI, which takes logical points, lands on the same pixel.
    POINT point = AsPOINT(dib.Origin() + TPoint{x, y});
    DPtoLP(dib.GetDC(), &point, 1);
    return AsPoint(point);
}

// Both sources and the destination must have the same depth, 24 or 32 bits, because only the first
// one's depth selects the function. The callers check this.
void Compose(const TDIB& first, TPoint firstAt, uint8_t alpha1, const TDIB& second, TPoint secondAt, uint8_t alpha2,
             TDIB& dest, TPoint destAt, TSize size, TAlphaOp op) {
    const auto compose = first.BitCount() == 32 ? ippiAlphaCompC_8u_C4R : ippiAlphaCompC_8u_C3R;
    compose(first.GetPixelPtr(firstAt.X, firstAt.Y), first.Pitch(), alpha1, second.GetPixelPtr(secondAt.X, secondAt.Y),
            second.Pitch(), alpha2, dest.GetPixelPtr(destAt.X, destAt.Y), dest.Pitch(), size, op);
}

// Relies on the enumeration listing the premultiplied operators in the same order as the plain
// ones: operator number 2 becomes OverPremul + 2. One that is already premultiplied stays as it
// is.
TAlphaOp Premultiplied(TAlphaOp op) {
    return op < TAlphaOp::OverPremul ? TAlphaOp(int(op) + int(TAlphaOp::OverPremul)) : op;
}

}  // namespace

void TDIB::CopyTo(TDIB& dest, int x, int y, TRect sourceRect) const {
    if (!ClipToDest(dest, x, y, sourceRect)) return;
    const uint8_t* from = GetPixelPtr(sourceRect.Left, sourceRect.Top);
    uint8_t* to = dest.GetPixelPtr(x, y);
    const TSize size = SizeOf(sourceRect);

    if (FBitCount == 32 && dest.FBitCount == 32) {
        ippiCopy_8u_C4R(from, FPitch, to, dest.FPitch, size);
    } else if (FBitCount == 32 && dest.FBitCount == 24) {
        ippiCopy_8u_AC4C3R(from, FPitch, to, dest.FPitch, size);
    } else if (FBitCount == 24 && dest.FBitCount == 32) {
        // This function skips the fourth byte of each destination pixel, so the alpha has to be
        // set separately.
        ippiCopy_8u_C3AC4R(from, FPitch, to, dest.FPitch, size);
        dest.SetAlphaOpaque(TRect::FromSize(x, y, size.Width, size.Height));
    } else if (FBitCount == 24 && dest.FBitCount == 24) {
        ippiCopy_8u_C3R(from, FPitch, to, dest.FPitch, size);
    } else if (FBitCount == dest.FBitCount && FBitCount >= 8 && ColorMasks() == dest.ColorMasks()) {
        // Pixels of whole bytes in the same layout are copied as raw bytes, with the width given
        // in bytes: 10 pixels of 16 bits make 20 per row. Palette indices pass through unchanged.
        ippiCopyManaged_8u_C1R(from, FPitch, to, dest.FPitch, {size.Width * BytesPerPixel(), size.Height}, 0);
    } else {
        ConvertTo(dest, x, y, sourceRect);
    }
}

// Counts from the buffers' corners, because an origin may lie inside a byte.
void TDIB::ConvertTo(TDIB& dest, int x, int y, const TRect& sourceRect) const {
    const TPixelFormat sourceFormat = Format(), destFormat = dest.Format();
    const TPoint from = sourceRect.TopLeft() + FOrigin, to = TPoint{x, y} + dest.FOrigin;
    for (int row = 0; row < sourceRect.Height(); ++row) {
        ConvertRow(sourceFormat, Buffer() + (from.Y + row) * FPitch, from.X, destFormat,
                   dest.Buffer() + (to.Y + row) * dest.FPitch, to.X, sourceRect.Width());
    }
}

void TDIB::CopyBoundsTo(TDIB& dest, int x, int y, int left, int top, int width, int height) const {
    CopyTo(dest, x, y, TRect::FromSize(left, top, width, height));
}

void TDIB::CopyWithBorder(TDIB& dest, int x, int y, const TRect& area, const TRect& border, bool replicate) const {
    if (!IsTrueColor() || dest.FBitCount != FBitCount || !PixelBounds().Contains(area)) return;
    const TSize size{border.Left + area.Width() + border.Right, border.Top + area.Height() + border.Bottom};
    // Nothing is clipped here: an area 10 wide with borders of 2 and 3 needs 15 free columns
    // inside the destination's clip rectangle, or nothing is drawn.
    if (!dest.FClipRect.Contains(TRect::FromSize(x, y, size.Width, size.Height))) return;

    // The constant-border functions take one more argument than the replicating ones, the border's
    // value; the pack is empty for the latter.
    const auto copyWith = [&](auto copy, auto... value) {
        copy(GetPixelPtr(area.Left, area.Top), FPitch, SizeOf(area), dest.GetPixelPtr(x, y), dest.FPitch, size,
             border.Top, border.Left, value...);
    };
    constexpr uint8_t kZeros[4]{};
    const bool hasAlpha = FBitCount == 32;
    if (replicate) {
        copyWith(hasAlpha ? ippiCopyReplicateBorder_8u_C4R : ippiCopyReplicateBorder_8u_C3R);
    } else {
        copyWith(hasAlpha ? ippiCopyConstBorder_8u_C4R : ippiCopyConstBorder_8u_C3R, kZeros);
    }
}

void TDIB::BlendTo(TDIB& dest, int x, int y, TRect sourceRect, int opacity) {
    if (opacity == 0 || !dest.IsTrueColor() || !ClipToDest(dest, x, y, sourceRect)) return;
    if (FBitCount == dest.FBitCount) {
        // The destination is also the second source, at full alpha, so the result is composed in
        // place.
        return Compose(*this, sourceRect.TopLeft(), ToAlpha(opacity), dest, {x, y}, 255, dest, {x, y},
                       SizeOf(sourceRect), TAlphaOp::Over);
    }
    // GDI blends between device contexts, so both bitmaps need sections before LogicalPoint asks
    // for their DCs.
    MakeDIBSection();
    dest.MakeDIBSection();
    const TPoint from = LogicalPoint(*this, sourceRect.Left, sourceRect.Top), to = LogicalPoint(dest, x, y);
    AlphaBlendToDC(dest.GetDC(), to.X, to.Y, sourceRect.Moved(from - sourceRect.TopLeft()), ToAlpha(opacity));
}

void TDIB::AlphaDrawTo(TDIB& dest, int x, int y, TRect sourceRect, int opacity) const {
    if (opacity == 0 || FBitCount != 32 || dest.FBitCount != 32 || !ClipToDest(dest, x, y, sourceRect)) return;
    // The kernels below access the pixels directly, so both images are flushed first.
    FImage->Flush();
    dest.FImage->Flush();
    const TPixelColor* from = Pixel32(sourceRect.Left, sourceRect.Top);
    TPixelColor* to = dest.Pixel32(x, y);
    const auto [width, height] = SizeOf(sourceRect);

    // The sign selects the operation: positive levels blend premultiplied pixels, with a shorter
    // path from kFullLevel up, while negative ones crossfade by their size, so -1 gives level 1
    // and anything below -kFullLevel counts as kFullLevel.
    if (opacity >= kFullLevel) {
        BlendRowsPremul(from, to, width, height, FPitch, dest.FPitch);
    } else if (opacity > 0) {
        BlendRowsPremulOpacity(from, to, width, height, FPitch, dest.FPitch, opacity);
    } else {
        CrossfadeRows(from, to, width, height, FPitch, dest.FPitch, -std::max(opacity, -kFullLevel));
    }
}

void TDIB::AlphaComposeTo(const TDIB& second, int secondX, int secondY, TDIB& dest, int x, int y, TRect sourceRect,
                          TAlphaOp op, int alpha1, int alpha2) const {
    if (!IsTrueColor() || second.FBitCount != FBitCount || dest.FBitCount != FBitCount) return;
    // Taken before clipping moves `x` and `y`. With `x` 10 and `secondX` 50 the offset is 40; if
    // clipping moves `x` to 15, the second source is read from 55. The 64-bit type keeps the
    // difference from overflowing.
    const int64_t toSecondX = int64_t{secondX} - x, toSecondY = int64_t{secondY} - y;
    if (!ClipToDest(dest, x, y, sourceRect)) return;

    // What is left of the destination, seen from the second source.
    const TRect destArea = TRect::FromSize(x, y, sourceRect.Width(), sourceRect.Height());
    TRect secondArea{Trunc(destArea.Left + toSecondX), Trunc(destArea.Top + toSecondY),
                     Trunc(destArea.Right + toSecondX), Trunc(destArea.Bottom + toSecondY)};
    if (!second.ClipToDest(dest, x, y, secondArea)) return;

    // Clipping the second source may have moved `x` and `y` again, and the first source must
    // advance by the same amount: if `x` went from 15 to 18, it starts 3 pixels further right.
    const TPoint firstAt = sourceRect.TopLeft() + (TPoint{x, y} - destArea.TopLeft());
    Compose(*this, firstAt, ToAlpha(alpha1), second, secondArea.TopLeft(), ToAlpha(alpha2), dest, {x, y},
            SizeOf(secondArea), FAlphaFormat ? op : Premultiplied(op));
}
