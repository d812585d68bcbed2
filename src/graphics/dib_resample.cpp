// Rescaling and blurring a bitmap.
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "base/vector_primitives.h"
#include "graphics/dib.h"
#include "graphics/image_strip.h"

namespace {

/// How far the widest filter reaches, in source pixels.
constexpr int kFilterReach = 3;
constexpr TInterpolation kAnyBorder = ifZeroBorder | ifRepeatedBorder;

TInterpolation ChooseInterpolation(double xFactor, double yFactor, TResampleFlags flags) {
    if (flags.Has(rsNearest)) return ifNearest;
    const bool superSamples = std::min(xFactor, yFactor) < 1 && !flags.Has(rsNoSuperSampling);
    return (superSamples ? ifSuperSampling : ifLanczos) | (TInterpolation::FromBits(flags.Bits()) & kAnyBorder);
}

auto ResizerFor(int bitCount) {
    return bitCount == 8    ? ippiResizeSqrPixel_8u_C1R
           : bitCount == 24 ? ippiResizeSqrPixel_8u_C3R
                            : ippiResizeSqrPixel_8u_C4R;
}

}  // namespace

void TDIB::SetPPI(int ppi, TResampleFlags flags) {
    if (ppi == FPPI) return;
    const int oldPPI = std::exchange(FPPI, std::max(ppi, kDesignPPI));
    Rescale(double(FPPI) / oldPPI, flags);
}

int TDIB::ScaledSize(int size, double factor) { return std::max(Round(size * factor), 1); }

void TDIB::Resample(double xFactor, double yFactor, TResampleFlags flags) {
    if (Empty()) return;
    ResampleCells(1, ScaledSize(FWidth, xFactor), xFactor, yFactor, flags);
    Changed();
}

void TDIB::ResampleCells(int cellCount, int cellWidth, double xFactor, double yFactor, TResampleFlags flags) {
    const TInterpolation interpolation = ChooseInterpolation(xFactor, yFactor, flags);
    const bool isNearest = flags.Has(rsNearest);
    TDIB old(FImage);
    if (!IsTrueColor() && !(isNearest && FBitCount == 8)) old.SetBitCount(24);

    TDIB scaled(MakeImage(Trunc(double(cellWidth) * cellCount), ScaledSize(FHeight, yFactor), old.Format()));
    std::memset(scaled.Buffer(), 0, scaled.GetImageSize());  // rounding may leave the last row or column uncovered
    if (!flags.Has(rsKeepFactors)) {
        xFactor = double(scaled.FWidth) / FWidth;
        yFactor = double(scaled.FHeight) / FHeight;
    }

    const int count = isNearest ? 1 : cellCount;
    for (int cell = 0; cell < count; ++cell) {
        old.ResampleTo(scaled, StripCell(old, count, cell), StripCell(scaled, count, cell), xFactor, yFactor, 0, 0,
                       interpolation.With(ifSubpixelEdge, count > 1));
    }
    SetImage(scaled.FImage);
}

void TDIB::ResampleTo(TDIB& dest, const TRect& sourceRect, const TRect& destRect, double xFactor, double yFactor,
                      double xShift, double yShift, TInterpolation interpolation) const {
    const TRect source = sourceRect.Intersect(PixelBounds()), target = destRect.Intersect(dest.FClipRect);
    if (source.IsEmpty() || target.IsEmpty() || dest.FBitCount != FBitCount || !(IsTrueColor() || FBitCount == 8))
        return;

    // From here on the shifts lead from the corner of `source` to that of `target`.
    xShift += (double(source.Left) - sourceRect.Left) * xFactor + destRect.Left - target.Left;
    yShift += (double(source.Top) - sourceRect.Top) * yFactor + destRect.Top - target.Top;
    const TInterpolation filter = interpolation.Without(kAnyBorder);

    if (interpolation.HasAny(kAnyBorder) && IsTrueColor()) {
        const TRect framed = source.Inflated(kFilterReach);
        TDIB bordered(framed.Width(), framed.Height(), FBitCount, true);
        CopyWithBorder(bordered, 0, 0, source, {kFilterReach, kFilterReach, kFilterReach, kFilterReach},
                       !interpolation.Has(ifZeroBorder));
        return bordered.ResampleTo(dest, bordered.GetBounds(), target, xFactor, yFactor,
                                   xShift - kFilterReach * xFactor, yShift - kFilterReach * yFactor, filter);
    }

    const TImageArea from{0, 0, source.Width(), source.Height()}, to{0, 0, target.Width(), target.Height()};
    int workSize = 0;
    if (ippiResizeGetBufSize(from, to, BytesPerPixel(), filter.Bits(), &workSize) != TVecStatus::Ok) return;
    std::vector<uint8_t> work(workSize);
    ResizerFor(FBitCount)(GetPixelPtr(source.Left, source.Top), {from.Width, from.Height}, FPitch, from,
                          dest.GetPixelPtr(target.Left, target.Top), dest.FPitch, to, xFactor, yFactor, xShift, yShift,
                          filter.Bits(), work.data());
}

void TDIB::BoxBlurRect(TRect rect, TSize mask, TPoint anchor) {
    if (!IsTrueColor() || !TRect{0, 0, mask.Width, mask.Height}.Contains(anchor) || !IntersectWithClip(rect)) return;
    const TSize size{rect.Width() - mask.Width + 1, rect.Height() - mask.Height + 1};
    if (size.Width < 1 || size.Height < 1) return;
    const auto blur = FBitCount == 32 ? ippiFilterBox_8u_C4IR : ippiFilterBox_8u_C3IR;
    blur(GetPixelPtr(rect.Left + anchor.X, rect.Top + anchor.Y), FPitch, size, mask, anchor);
}
