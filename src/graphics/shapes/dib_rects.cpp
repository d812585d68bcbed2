// Rectangles: fills, frames and operations on their pixels.
#include <array>

#include "base/vector_primitives.h"
#include "graphics/dib.h"
#include "graphics/kernels/rect_kernels.h"
#include "graphics/shapes/pixel_writer.h"
#include "numeric/rounding.h"

namespace {

// Paints solid, framed and fractional rectangles through a TPixelWriter, and alters pixels already
// there by scaling them or converting their alpha. Frames are cut into four bands, and a
// fractional rectangle into up to nine blocks of even coverage, each a plain fill. Painting,
// scaling and SetAlphaOpaque keep to the clip. The two premultiplication methods ignore it and
// work on 32-bit bitmaps alone.
constexpr int kSubpixelBits = 8;
constexpr int kSubpixels = 1 << kSubpixelBits;

/// Columns or rows that a fractional rectangle covers alike.
struct TCoveredRange {
    // `To` is exclusive, and a range with From equal to To paints nothing. Coverage counts in
    // 1/256 of a pixel.
    int From, To;
    int Coverage;
};

/// The partly covered pixel at each end of a side, and the whole ones between them.
std::array<TCoveredRange, 3> SplitSide(float from, float to) {
    // From 1.25 to 3.5 becomes 320 to 896: pixel 1 gets 255 - 64 = 191, pixel 2 gets 256 and pixel
    // 3 gets 128.
    const int start = Tamed(TolerantFloor(from * kSubpixels)), end = Tamed(TolerantFloor(to * kSubpixels));
    const int first = start >> kSubpixelBits, last = end >> kSubpixelBits;
    // An empty or reversed side yields three zero ranges, which Fill skips.
    if (end <= start) return {};
    if (first == last) return {{{first, first + 1, end - start - 1}}};
    return {{{first, first + 1, kSubpixels - 1 - (start & (kSubpixels - 1))},
             {first + 1, last, kSubpixels},
             {last, last + 1, end & (kSubpixels - 1)}}};
}

/// The part of `rect` that a 32-bit bitmap has, whatever its clip.
TRect AlphaArea(const TDIB& dib, const TRect& rect) {
    const TRect area = rect.Intersect(dib.PixelBounds());
    return dib.BitCount() == 32 && dib.GetBits() ? area : TRect{};
}

// Nothing is clipped here, so `area` must lie inside a 32-bit bitmap; AlphaArea sees to that. An
// empty area runs no rows.
template <class TChange>
void ChangePixels32(TDIB& dib, const TRect& area, TChange change) {
    for (int y = area.Top; y < area.Bottom; ++y)
        for (TPixelColor& pixel : std::span(dib.Pixel32(area.Left, y), area.Width())) pixel = change(pixel);
}

// Divides each colour channel by alpha, rounding down: 64 at alpha 128 becomes 127. Alpha 0 is
// left out because it can't be divided by, and the limit of 255 catches channels larger than their
// alpha, which would spill into the next one.
TPixelColor Unpremultiplied(TPixelColor pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    const auto channel = [&](int shift) { return std::min((pixel >> shift & 0xFF) * 255 / alpha, 255u) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

void TDIB::FillRectAlpha(const TRect& rect, TPixelColor color, int opacity) {
    TPixelWriter(*this, color).Fill(rect, opacity);
}

void TDIB::FrameRectAlpha(const TRect& rect, TPixelColor color, int opacity, int thickness) {
    const TPixelWriter writer(*this, color);
    const TRect outer = Tamed(rect), inner = outer.Inflated(-Tamed(thickness));
    if (thickness <= 0) return;
    // A frame too thick to leave an inside is one solid fill. Otherwise the side bands stop at
    // inner.Top and inner.Bottom, so a translucent colour reaches the corners once.
    if (inner.IsEmpty()) return writer.Fill(outer, opacity);
    writer.Fill({outer.Left, outer.Top, outer.Right, inner.Top}, opacity);
    writer.Fill({outer.Left, inner.Bottom, outer.Right, outer.Bottom}, opacity);
    writer.Fill({outer.Left, inner.Top, inner.Left, inner.Bottom}, opacity);
    writer.Fill({inner.Right, inner.Top, outer.Right, inner.Bottom}, opacity);
}

void TDIB::FrameRectBevel(const TRect& rect, TPixelColor light, TPixelColor dark, int opacity, int thickness) {
    const TRect outer = Tamed(rect), inner = outer.Inflated(-Tamed(thickness));
    // Cutting each band to `outer` keeps a frame thicker than the rectangle from painting outside
    // it.
    const auto fill = [&](const TRect& band, TPixelColor color) {
        FillRectAlpha(band.Intersect(outer), color, opacity);
    };
    // The light band stops at inner.Right, which leaves the top right corner to the dark side; the
    // bottom left one goes to the dark band as well.
    fill({outer.Left, outer.Top, inner.Right, inner.Top}, light);
    fill({outer.Left, inner.Top, inner.Left, inner.Bottom}, light);
    fill({outer.Left, inner.Bottom, outer.Right, outer.Bottom}, dark);
    fill({inner.Right, outer.Top, outer.Right, inner.Bottom}, dark);
}

void TDIB::FillFramedRect(const TRect& rect, TPixelColor frameColor, TPixelColor fillColor, int opacity,
                          int thickness) {
    FrameRectAlpha(rect, frameColor, opacity, thickness);
    FillRectAlpha(Tamed(rect).Inflated(-Tamed(thickness)), fillColor, opacity);
}

void TDIB::FillRectF(const TRectF& rect, TPixelColor color, int opacity, TCoverageCurve curve) {
    const TPixelWriter writer(*this, color);
    opacity = std::clamp(opacity, 0, kFullLevel);
    const auto columnRanges = SplitSide(rect.Left, rect.Right);
    for (const TCoveredRange& rows : SplitSide(rect.Top, rect.Bottom)) {
        for (const TCoveredRange& columns : columnRanges) {
            // The product of both coverages is the part of the pixel covered: 191 across and 128
            // down give 95 of 256. The curve is applied before the opacity, so it shapes the edges
            // alike at any opacity.
            const int level = ApplyCoverageCurve(curve, columns.Coverage * rows.Coverage / kSubpixels);
            writer.Fill({columns.From, rows.From, columns.To, rows.To}, level * opacity / kFullLevel);
        }
    }
}

void TDIB::MultiplyRect(const TRect& rect, float factor) {
    const TRect area = DrawableArea(*this, rect);
    if (area.IsEmpty()) return;
    // The factor in 1/256 steps, so 1.5 becomes 384. The upper limit also matters to the halving
    // below: 0xFFFF takes eight halvings to reach 255, which brings the shift to 0 and no lower.
    int scale = std::clamp(Round(factor * 256), 0, 0xFFFF);
    if (BitCount() == 32) return ScaleRect32(*this, area, scale);

    // The three-channel multiply takes its factors as bytes.
    int shift = 8;
    // Halving the factor and dropping one bit of shift cancel out: 384 with shift 8 becomes 192
    // with shift 7, still 1.5.
    for (; scale > 0xFF; scale /= 2) --shift;
    const auto byte = static_cast<uint8_t>(scale);
    const std::array factors = {byte, byte, byte};
    ippiMulC_8u_C3IRSfs(factors.data(), PixelPtr(area.Left, area.Top), static_cast<int>(Pitch()),
                        {area.Width(), area.Height()}, shift);
}

void TDIB::PremultiplyRect(const TRect& rect) {
    const TRect area = AlphaArea(*this, rect);
    if (area.IsEmpty()) return;
    ippiAlphaPremul_8u_AC4IR(PixelPtr(area.Left, area.Top), static_cast<int>(Pitch()), {area.Width(), area.Height()});
}

// Undoes PremultiplyRect up to rounding: 100 at alpha 128 is stored as 50 and comes back as 99.
void TDIB::UnpremultiplyRect(const TRect& rect) { ChangePixels32(*this, AlphaArea(*this, rect), Unpremultiplied); }

void TDIB::SetAlphaOpaque(const TRect& rect) {
    ChangePixels32(*this, AlphaArea(*this, rect.Intersect(GetClipRect())),
                   [](TPixelColor pixel) { return pixel | kOpaqueAlpha; });
}
