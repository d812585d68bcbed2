/*
 * Renders an outline by covering an area of pixels, toning each covered value through a table, and
 * blurring the result when the filter asks for it. The constructor settles everything that depends
 * on the font alone: the tone table, the blur kernel and the drop. Render then makes one plane of
 * floats, or three shifted ones for separate colour channels, and packs them into a mask trimmed
 * to the ink. Outlines have Y upwards and planes have it downwards, so the flip happens on the way
 * in.
 */
#include "runtime/glyph_vault/font/glyph_rasterizer.h"

#include <agg2/agg_rasterizer_scanline_aa_nogamma.h>
#include <agg2/agg_scanline_u.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "numeric/rounding.h"

namespace {

/// What remains of the sharp glyph in its blurred copy.
enum class TCore { None, Kept, CutOut };

struct TFilterStyle {
    float Steepness = 1;
    // Below 1 it strengthens partial coverage: 0.82 raises 0.5 to about 0.57.
    float Gamma = 1;
    float Blur = 0;  // the standard deviation, in ems
    float Gain = 1;  // of the blurred copy
    float Drop = 0;  // in ems
    TCore Core = TCore::None;
};

constexpr float kTextGamma = 0.82f;

/// In the order of TQFFilter.
constexpr TFilterStyle kFilterStyles[] = {
    {},
    {.Steepness = 1.15f, .Gamma = kTextGamma},
    {.Steepness = 1.35f, .Gamma = 0.95f},
    {.Steepness = 0.75f, .Gamma = kTextGamma},
    {.Steepness = 1.15f, .Gamma = kTextGamma},
    {.Blur = 0.06f},
    {.Blur = 0.07f, .Gain = 0.6f, .Drop = 0.06f},
    {.Blur = 0.07f, .Gain = 1.8f, .Drop = 0.06f},
    {.Blur = 0.12f, .Gain = 1.6f, .Core = TCore::Kept},
    {.Blur = 0.12f, .Gain = 1.6f, .Core = TCore::CutOut},
};
// The filter's value indexes the table directly, so each filter needs its row.
static_assert(std::size(kFilterStyles) == QFF_OutGlow + 1);

constexpr float kWidestBlur = 8;  // pixels
constexpr float kChannelOffset = 1.0f / 3;

/// An S-curve through (0.5, 0.5), then a power.
float Tone(float area, float steepness, float gamma) {
    // Areas of 0 and 1 stay put for a positive steepness. With a steepness of 2, an area of 0.25
    // becomes 0.0625 / (0.0625 + 0.5625) = 0.1.
    const float inside = std::pow(area, steepness);
    return std::pow(inside / (inside + std::pow(1 - area, steepness)), gamma);
}

std::vector<float> GaussianKernel(float deviation) {
    constexpr float kDeviationsReached = 2.5f;
    // A deviation of 2 reaches 5 pixels each way, which makes 11 weights. They are scaled to a sum
    // of 1 below, so that a solid region keeps its level.
    const int reach = Ceil(kDeviationsReached * deviation);
    std::vector<float> kernel;
    for (int i = -reach; i <= reach; ++i) kernel.push_back(std::exp(-0.5f * i * i / (deviation * deviation)));
    const float sum = std::accumulate(kernel.begin(), kernel.end(), 0.0f);
    for (float& weight : kernel) weight /= sum;
    return kernel;
}

uint32_t ToByte(float coverage) { return Round(coverage * 255); }

}  // namespace

struct TGlyphRasterizer::TPlane {
    TRect Area;
    // Sized from Area, which must therefore be declared first.
    std::vector<float> Values = std::vector<float>(size_t(Area.Width()) * Area.Height());

    size_t IndexOf(TPoint at) const { return size_t(at.Y - Area.Top) * Area.Width() + (at.X - Area.Left); }
    float At(TPoint at) const { return Area.Contains(at) ? Values[IndexOf(at)] : 0; }

    void ForEachPixel(auto&& visit) const {
        for (int y = Area.Top; y < Area.Bottom; ++y) {
            for (int x = Area.Left; x < Area.Right; ++x) visit(TPoint{x, y});
        }
    }

    // Returns a new plane because each sum needs its neighbours unblurred. Pixels beyond the area
    // count as blank.
    TPlane Convolved(const std::vector<float>& kernel, TPoint along) const {
        const int reach = static_cast<int>(kernel.size() / 2);
        TPlane result{Area};
        ForEachPixel([&](TPoint at) {
            float& sum = result.Values[IndexOf(at)];
            for (int i = -reach; i <= reach; ++i) sum += kernel[i + reach] * At(at + TPoint{along.X * i, along.Y * i});
        });
        return result;
    }

    TRect InkBounds() const {
        TRect bounds;
        ForEachPixel([&](TPoint at) {
            // Judged after rounding to a byte, so the faint tail of a blur does not widen the
            // mask.
            if (ToByte(At(at))) bounds = bounds.Union(TRect::FromSize(at.X, at.Y, 1, 1));
        });
        return bounds;
    }
};

TGlyphRasterizer::TGlyphRasterizer(const TFontParams& params) : FFilter(params.Filter) {
    const TFilterStyle& style = kFilterStyles[FFilter];
    for (size_t area = 0; area < FTone.size(); ++area) {
        FTone[area] = Tone(area / 255.0f, style.Steepness * params.Sharpness, style.Gamma);
    }
    // An em of 100 pixels with a blur of 0.12 would deviate by 12 and is held to 8, which also
    // limits the kernel to 41 weights.
    if (style.Blur > 0) FBlurKernel = GaussianKernel(std::min(style.Blur * params.Height, kWidestBlur));
    FDrop = style.Drop * params.Height;
}

TGlyphMask TGlyphRasterizer::Render(const TOutline& outline, TPointF offset, bool perChannel) const {
    if (outline.Contours.empty()) return {};
    offset.Y += FDrop;
    const TRectF bounds = outline.Bounds();
    // Top is the lowest Y of the outline, so Bottom gives the first row. The margin holds the
    // reach of the blur, and one pixel more for the channels' sideways shift.
    const TRect area = TRect{Floor(bounds.Left + offset.X), Floor(offset.Y - bounds.Bottom),
                             Ceil(bounds.Right + offset.X), Ceil(offset.Y - bounds.Top)}
                           .Inflated(1 + static_cast<int>(FBlurKernel.size() / 2));

    const TPlane green = Cover(outline, offset, area);
    // Moving the outline right samples it a third of a pixel further left, where red lies; blue is
    // the reverse.
    const TPlane red = perChannel ? Cover(outline, offset + TPointF{kChannelOffset, 0}, area) : green;
    const TPlane blue = perChannel ? Cover(outline, offset - TPointF{kChannelOffset, 0}, area) : green;

    TGlyphMask mask(perChannel ? red.InkBounds().Union(blue.InkBounds()) : green.InkBounds());
    green.ForEachPixel([&](TPoint at) {
        if (!mask.Bounds().Contains(at)) return;
        const uint32_t middle = ToByte(green.At(at));
        // The top byte repeats green, so the target's alpha follows the middle channel.
        mask.At(at.X, at.Y) = middle << 24 | ToByte(red.At(at)) << 16 | middle << 8 | ToByte(blue.At(at));
    });
    return mask;
}

TGlyphRasterizer::TPlane TGlyphRasterizer::Cover(const TOutline& outline, TPointF offset, const TRect& area) const {
    agg::rasterizer_scanline_aa_nogamma<> rasterizer;
    for (const TContour& contour : outline.Contours) {
        unsigned command = agg::path_cmd_move_to;
        for (const TPointF point : Flatten(contour)) {
            // Coordinates become relative to the area's corner, which the spans below add back.
            // The rasterizer closes each polygon itself at the next move or at the rewind.
            rasterizer.add_vertex(point.X + offset.X - area.Left, offset.Y - point.Y - area.Top, command);
            command = agg::path_cmd_line_to;
        }
    }

    TPlane plane{area};
    if (!rasterizer.rewind_scanlines()) return plane;
    agg::scanline_u8 scanline;
    scanline.reset(rasterizer.min_x(), rasterizer.max_x());
    while (rasterizer.sweep_scanline(scanline)) {
        for (const auto& span : std::span(scanline.begin(), scanline.num_spans())) {
            float* values = &plane.Values[plane.IndexOf(area.TopLeft() + TPoint{span.x, scanline.y()})];
            for (int i = 0; i < span.len; ++i) values[i] = FTone[span.covers[i]];
        }
    }
    if (!FBlurKernel.empty()) ApplyHalo(plane);
    return plane;
}

void TGlyphRasterizer::ApplyHalo(TPlane& plane) const {
    const TFilterStyle& style = kFilterStyles[FFilter];
    // A Gaussian blur splits into a pass along rows and one along columns, which costs far less
    // than a square kernel.
    const TPlane blurred = plane.Convolved(FBlurKernel, {1, 0}).Convolved(FBlurKernel, {0, 1});
    for (size_t i = 0; i < plane.Values.size(); ++i) {
        // The gain can lift a value past 1, and more than 255 after scaling would spill into the
        // next channel's byte.
        const float halo = std::min(blurred.Values[i] * style.Gain, 1.0f);
        const float core = style.Core == TCore::None ? 0 : plane.Values[i];
        // With a halo of 0.4 over a core of 0.5, Kept gives 0.2 + 0.5 = 0.7, CutOut gives 0.2, and
        // None gives the plain 0.4.
        plane.Values[i] = halo * (1 - core) + (style.Core == TCore::Kept ? core : 0);
    }
}
