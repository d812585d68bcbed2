// Fills whose rows repeat four pixels: dithered gradients and patterns.
#include <array>

#include "graphics/dib.h"
#include "graphics/kernels/float_color.h"
#include "graphics/kernels/row_kernels.h"
#include "graphics/shapes/pixel_writer.h"

namespace {

// Paints rectangles whose colours repeat every four columns, so one TPixelPattern describes a
// whole row. Both fills work out a fresh pattern for each row, with entry 0 meant for the column
// area.Left, and hand it to WritePatternRow. That picks the byte loop here for 24 bits and the row
// kernels for 32. Gradients get their pattern from an ordered dither, pattern fills from a 4 × 4
// tile. Adding and subtracting are done in int and clamped, since a byte would wrap.
void WritePatternRow24(uint8_t* row, int count, const TPixelPattern& pattern, TDIBPixelMode mode) {
    for (int x = 0; x < count; ++x) {
        for (int channel = 0; channel < 3; ++channel, ++row) {
            const int value = pattern[x & 3] >> (8 * channel) & 0xFF;
            const int result = mode == pmAdd ? *row + value : mode == pmSubtract ? *row - value : value;
            *row = static_cast<uint8_t>(std::clamp(result, 0, 255));
        }
    }
}

// Modes that sort after pmSubtract draw nothing, and `area` must already be clipped, as the row is
// written without further checks.
void WritePatternRow(TDIB& dib, const TRect& area, int y, const TPixelPattern& pattern, TDIBPixelMode mode) {
    if (mode > pmSubtract) return;
    if (dib.BitCount() == 24) return WritePatternRow24(dib.PixelPtr(area.Left, y), area.Width(), pattern, mode);
    TPixelColor* row = dib.Pixel32(area.Left, y);
    if (mode == pmNormal) return StorePatternRow(pattern, row, area.Width());
    (mode == pmAdd ? AddPatternRow : SubPatternRow)(row, row, area.Width(), pattern);
}

/// Four pixels that average `color`, from `phase` of a 4 × 4 ordered dither on. Each channel takes another row of the
/// matrix, which keeps the brightness even.
TPixelPattern Dithered(const TFloatColor& color, TPoint phase) {
    // With the row's sixteenths added, the matrix holds each of 0/16 to 15/16 once, so the share
    // of pixels rounded up equals the fraction. In row 0 a level of 100.5 gives 100, 100, 101,
    // 101.
    constexpr std::array kColumnThresholds = {0.25, 0.0, 0.75, 0.5};
    constexpr double kRowThreshold = 1.0 / 16;
    TPixelPattern pattern{};
    for (int channel = 0; channel < 4; ++channel) {
        const int row = (phase.Y + channel) & 3;
        for (int i = 0; i < 4; ++i) {
            // Odd rows are shifted by two columns. The mask also wraps a negative phase correctly:
            // -1 & 3 is 3.
            const double threshold = kRowThreshold * row + kColumnThresholds[(phase.X + 2 * row + i) & 3];
            const int value = std::clamp(TolerantFloor(color.Lanes[channel] + threshold), 0, 255);
            pattern[i] |= static_cast<TPixelColor>(value) << (8 * channel);
        }
    }
    return pattern;
}

/// Which of the three colours each pixel takes. Rows run upwards from the pattern origin.
using TPatternTile = std::array<std::array<uint8_t, 4>, 4>;

// Indexed by TPatternKind, so the order must follow that enum. Entries count from 1, and
// FillPatternRect subtracts 1.
constexpr std::array<TPatternTile, pkStuds + 1> kTiles = {{
    {{{1, 2, 1, 2}, {2, 1, 2, 1}, {1, 2, 1, 2}, {2, 1, 2, 1}}},  // pkCheckerboard
    {{{1, 3, 2, 3}, {3, 2, 3, 1}, {2, 3, 1, 3}, {3, 1, 3, 2}}},  // pkStripes
    {{{2, 3, 1, 3}, {3, 2, 3, 2}, {1, 3, 2, 3}, {3, 2, 3, 2}}},  // pkLattice
    {{{1, 3, 1, 1}, {3, 2, 3, 1}, {1, 3, 1, 1}, {1, 1, 1, 1}}},  // pkDots
    {{{1, 1, 1, 1}, {1, 2, 3, 1}, {1, 3, 3, 1}, {1, 1, 1, 1}}},  // pkStuds
}};

}  // namespace

void TDIB::FillGradientRect(const TRect& rect, TPixelColor topColor, TPixelColor bottomColor, int opacity,
                            TGradientFlags flags) {
    // Colours and dither are measured from `whole` while only `area` is painted, so clipping
    // doesn't shift the gradient.
    const TRect whole = Tamed(rect), area = DrawableArea(*this, whole);
    if (opacity <= 0) return;
    opacity = std::min(opacity, kFullLevel);

    // A translucent gradient is the picture darkened by its opacity, plus its own share of light.
    TDIBPixelMode mode = PixelMode();
    if (mode == pmNormal && opacity < kFullLevel) {
        FillRectAlpha(area, 0, opacity);
        mode = pmAdd;
    }

    // The extra row puts the pure colours just outside the rectangle. For rows 10 to 13, t runs 0,
    // 1/3, 2/3, 1 without it and 1/5 to 4/5 with it.
    const int firstRow = flags.Has(grExtraRow) ? whole.Top - 1 : whole.Top;
    const int lastRow = flags.Has(grExtraRow) ? whole.Bottom : whole.Bottom - 1;
    const TPoint origin = flags.Has(grKeepPatternOrigin) ? PatternOrigin() : whole.TopLeft();
    const TFloatColor top = TFloatColor::FromPixel(topColor), change = TFloatColor::FromPixel(bottomColor) - top;
    for (int y = area.Top; y < area.Bottom; ++y) {
        // The lower limit of 1 avoids dividing by zero in a rectangle of one row, which then takes
        // topColor.
        const float t = static_cast<float>(y - firstRow) / static_cast<float>(std::max(lastRow - firstRow, 1));
        const TFloatColor color = top + change * (flags.Has(grQuadratic) ? t * t : t);
        const TFloatColor share = color * (static_cast<float>(opacity) / kFullLevel);
        WritePatternRow(*this, area, y, Dithered(share, TPoint{area.Left, y} - origin), mode);
    }
}

void TDIB::FillPatternRect(const TRect& rect, TPixelColor first, TPixelColor second, TPixelColor third,
                           TPatternKind kind) {
    const TRect area = DrawableArea(*this, rect);
    const std::array colors = {first, second, third};
    const TPatternTile& tile = kTiles[kind < kTiles.size() ? kind : pkCheckerboard];
    for (int y = area.Top; y < area.Bottom; ++y) {
        // The origin's own row takes tile row 0, the one above it row 1 and the one below it row
        // 3.
        const auto& tileRow = tile[(PatternOrigin().Y - y) & 3];
        TPixelPattern pattern{};
        for (int i = 0; i < 4; ++i) pattern[i] = colors[tileRow[(area.Left + i - PatternOrigin().X) & 3] - 1];
        WritePatternRow(*this, area, y, pattern, PixelMode());
    }
}
