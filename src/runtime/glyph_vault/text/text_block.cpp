/*
 * Places laid-out lines in the layout's rectangle, then draws them, measures them or reports where
 * each character stands. The block's top is fixed once, in the constructor, and a line's left edge
 * is worked out when needed. Draw and InkExtent both go through ForEachMask, so ink is measured
 * from the same masks, at the same pixels, that are drawn. Y grows downwards.
 */
#include "runtime/glyph_vault/text/text_block.h"

#include <algorithm>
#include <cmath>

#include "numeric/rounding.h"

namespace {

constexpr double kUnderlinesPerEm = 14;  // its thickness, and its distance from the baseline
constexpr double kFarthestInk = 4;       // ems from a line's baseline

TGlyphMask UnderlineMask(double advance, float em) {
    // At 28 pixels per em this is 2, and rows 2 and 3 from the baseline are filled.
    const int thickness = std::max(1, Round(em / kUnderlinesPerEm));
    const TRect bounds = TRect::FromSize(0, thickness, std::max(1, Round(advance)), thickness);
    TGlyphMask mask(bounds);
    constexpr uint32_t kFullCoverage = 0xFFFFFFFF;  // in every channel
    for (int y = bounds.Top; y < bounds.Bottom; ++y) std::fill_n(&mask.At(0, y), bounds.Width(), kFullCoverage);
    return mask;
}

}  // namespace

TTextBlock::TTextBlock(TScaledFont& font, const TTextLines& lines, const TTextLayout& layout)
    : FFont(font),
      FLines(lines),
      FLayout(layout),
      FRect(layout.Rect),
      FFlags(layout.Flags),
      FLinePitch(Round(font.Metrics().LineHeight * layout.YSpacing)) {
    FTop = AlignedTop();
}

// The last line counts without its spacing: three lines of height 15 at a YSpacing of 1.2 give 2 *
// 18 + 15 = 51. Needs at least one line, as the size is unsigned and 0 - 1 would wrap.
double TTextBlock::BlockHeight() const { return (FLines.Lines().size() - 1) * FLinePitch + FFont.Metrics().LineHeight; }

double TTextBlock::AlignedTop() const {
    const TFontMetrics& metrics = FFont.Metrics();
    const double middle = FRect.Center().Y;
    switch (VerticalAlignment(FFlags)) {
        case tfBottom: return FRect.Bottom - BlockHeight();
        case tfMiddle: return middle - BlockHeight() / 2;
        case tfMiddleCaps: {
            const double firstCapTop = metrics.IntMetric - metrics.TextHeight;
            const double lastBaseline = metrics.IntMetric + BlockHeight() - metrics.LineHeight;
            // Centres the span from the first line's capital tops to the last baseline. With an
            // ascent of 12, capitals of 9 and one line, that is 3 to 12, so the top goes 7.5 above
            // the middle.
            return middle - (firstCapTop + lastBaseline) / 2;
        }
        case tfMiddleGlyph: {
            const TRectD ink = OutlineBounds();
            return middle - (ink.IsEmpty() ? BlockHeight() / 2 : ink.Center().Y);
        }
        default: return FRect.Top;
    }
}

/// Of all the outlines, each from its line's start and the block's present top.
TRectD TTextBlock::OutlineBounds() const {
    TRectD bounds;
    for (const TLine& line : FLines.Lines()) {
        for (const TCell& cell : FLines.CellsOf(line)) {
            const TRectF& ink = cell.Glyph->Ink;
            const double baseline = TopOf(line) + FFont.Metrics().IntMetric;
            bounds = bounds.Union(TRectD{ink.Left, ink.Top, ink.Right, ink.Bottom}.Moved(cell.X, baseline));
        }
    }
    return bounds;
}

double TTextBlock::AlignedLeft(double width) const {
    switch (HorizontalAlignment(FFlags)) {
        case tfRight: return FRect.Right - width;
        case tfCenter: return FRect.Center().X - width / 2;
        default: return FRect.Left;
    }
}

double TTextBlock::LeftOf(const TLine& line) const {
    const double left = AlignedLeft(line.Width);
    const std::span<const TCell> cells = FLines.CellsOf(line);
    if (!FFlags.Has(tfKeepInside) || cells.empty()) return left;

    switch (HorizontalAlignment(FFlags)) {
        // Moves by whole pixels, so that the glyphs keep their phases: ink that starts 1.3 left of
        // the origin shifts the line by 2.
        case tfLeft: return left + std::ceil(std::max(0.0f, -cells.front().Glyph->Ink.Left));
        case tfRight: return left - std::ceil(std::max(0.0, cells.back().Glyph->Ink.Right - cells.back().Advance));
        default: return left;
    }
}

// The index comes from the address, so the line must be the element itself, not a copy.
double TTextBlock::TopOf(const TLine& line) const { return FTop + (&line - FLines.Lines().data()) * FLinePitch; }

void TTextBlock::ForEachMask(const TLine& line, auto&& visit) const {
    const double left = LeftOf(line);
    const double baseline = TopOf(line) + FFont.Metrics().IntMetric;
    for (const TCell& cell : FLines.CellsOf(line)) {
        const TPlacedMask glyph = FFont.Place(*cell.Glyph, left + cell.X, baseline, FFlags.Has(tfGreyscale));
        visit(glyph);
        if (cell.Underlined) {
            // The mask lives only for this step, so a visitor must not keep the pointer.
            const TGlyphMask underline = UnderlineMask(cell.Advance, FFont.Params().Height);
            // The underline has no phases and goes to the nearest pixel: for a cell at 10.6 whose
            // glyph has its origin at 10, that is 11.
            const bool nearerNextPixel = left + cell.X >= glyph.Origin.X + 0.5;
            visit(TPlacedMask{&underline, glyph.Origin + TPoint{nearerNextPixel ? 1 : 0, 0}});
        }
    }
}

void TTextBlock::Draw() const {
    const TTextTarget target{static_cast<uint8_t*>(FLayout.Bits), FLayout.Pitch, FLayout.Width, FLayout.Height};
    const double reach = kFarthestInk * FFont.Params().Height;
    for (const TLine& line : FLines.Lines()) {
        const double baseline = TopOf(line) + FFont.Metrics().IntMetric;
        // Skips the line before any of its masks is rendered. At a height of 20, ink is taken to
        // reach 80 pixels from the baseline.
        if (baseline + reach < 0 || baseline - reach > target.Height) continue;
        ForEachMask(line, [&](const TPlacedMask& placed) {
            placed.Mask->Draw(target, placed.Origin, FLayout.Color, FLayout.Opacity);
        });
    }
}

/// A character that is not shown stands, without width, where the one before it ends.
void TTextBlock::WritePositions() const {
    // Needs room for one entry more than there are characters, for the end of the text.
    TGlyphPosition* const positions = FLayout.Positions;
    size_t next = 0;
    double x = 0, top = 0;
    for (const TLine& line : FLines.Lines()) {
        const std::span<const TCell> cells = FLines.CellsOf(line);
        const double left = LeftOf(line);
        x = left;
        top = TopOf(line);
        for (size_t i = 0; i < cells.size(); ++i) {
            while (next < cells[i].Source) positions[next++] = {x, x, top};
            // A cell ends where the next begins, so that spacing and kerning leave no gap between
            // them.
            x = left + (i + 1 < cells.size() ? cells[i + 1].X : cells[i].X + cells[i].Advance);
            positions[next++] = {left + cells[i].X, x, top};
        }
        while (next < line.EndSource) positions[next++] = {x, x, top};
    }

    // After a final line break the end stands at the start of the line below.
    if (next > 0 && (FLayout.Text[next - 1] == L'\r' || FLayout.Text[next - 1] == L'\n')) {
        x = AlignedLeft(0);
        top += FLinePitch;
    }
    positions[next] = {x, x, top};
}

TRectD TTextBlock::Extent() const {
    TRectD extent{INFINITY, FTop, -INFINITY, FTop + BlockHeight()};
    for (const TLine& line : FLines.Lines()) {
        extent.Left = std::min(extent.Left, LeftOf(line));
        extent.Right = std::max(extent.Right, LeftOf(line) + line.Width);
    }
    return extent;
}

TRectD TTextBlock::InkExtent() const {
    TRect ink;
    for (const TLine& line : FLines.Lines()) {
        ForEachMask(line, [&](const TPlacedMask& placed) { ink = ink.Union(placed.Bounds()); });
    }
    // Without ink, the result is an empty rectangle where a line of no width would start.
    if (ink.IsEmpty()) return TRectD::FromSize(AlignedLeft(0), FTop, 0, 0);
    return {double(ink.Left), double(ink.Top), double(ink.Right), double(ink.Bottom)};
}
