// Anti-aliased lines, thin and thick, and the faded column of a waveform.
#include <array>
#include <cmath>
#include <utility>

#include "graphics/dib.h"
#include "graphics/shapes/shading.h"

namespace {

// Thin lines walk in fixed point. Positions are told along the major axis, on which the line takes one step a pixel,
// and across it.

constexpr int kFractionBits = 12;
constexpr int kOne = 1 << kFractionBits;
// Brings a share of kOne, 4096, down to a level of 256.
constexpr int kFixedToLevelShift = 4;

struct TLinePoint {
    int64_t Along, Across;
};

// Clamped before scaling, so that huge coordinates cannot overflow the fixed-point arithmetic.
int64_t ToFixed(float coordinate) { return Round64(std::clamp<double>(coordinate, -kFarAway, kFarAway) * kOne); }
// The shift rounds down for negative positions too: -1 lies in pixel -1 with fraction 4095, so
// pixel and fraction always add up to the position.
int PixelOf(int64_t fixed) { return static_cast<int>(fixed >> kFractionBits); }
int FractionOf(int64_t fixed) { return static_cast<int>(fixed & (kOne - 1)); }

/// A cross-section gives the levels of the pixels of one step, from the position's fraction and the share of the step
/// that the line covers.
struct TTwoPixelSection {
    std::array<int, 2> operator()(int fraction, int share) const {
        // Splits the share between two neighbours without losing any: fraction 1024 of a full step
        // gives levels 192 and 64.
        const int second = fraction * share / kOne;
        return {(share - second) >> kFixedToLevelShift, second >> kFixedToLevelShift};
    }
};

struct TThreePixelSection {
    int Falloff;  ///< coverage lost over one pixel across the line

    std::array<int, 3> operator()(int fraction, int share) const {
        // With a falloff of 2731, fraction 2048 gives levels 85, 256 and 85, and fraction 0 gives
        // 170, 170 and 0. The falloff must not exceed about two thirds of kOne, or the outer
        // levels turn negative.
        const int half = Falloff >> 1, shift = fraction * Falloff >> kFractionBits;
        const auto level = [share](int coverage) { return coverage * share >> (kFractionBits + kFixedToLevelShift); };
        return {level(kOne - half - shift), level(kOne - std::abs(half - shift)),
                level(kOne - (3 * Falloff >> 1) + shift)};
    }
};

template <class TSection>
void WalkThinLine(const TPixelWriter& writer, bool steep, TLinePoint from, TLinePoint to, TSection section) {
    const auto plot = [&](int step, int64_t across, int share) {
        // The section's first level belongs to the pixel that holds the position, and the others
        // follow it across the line.
        int pixel = PixelOf(across);
        for (const int level : section(FractionOf(across), share)) {
            writer.Blend(steep ? pixel : step, steep ? step : pixel, level);
            ++pixel;
        }
    };
    const int clipFirst = steep ? writer.Clip().Top : writer.Clip().Left;
    const int clipEnd = steep ? writer.Clip().Bottom : writer.Clip().Right;

    // The move across for one step along. The caller must rule out equal Along values; swapping
    // the ends later does not change the slope.
    const int64_t slope = (to.Across - from.Across) * kOne / (to.Along - from.Along);
    if (from.Along > to.Along) {
        // Moved on by a step, so that in either direction a line has its first pixel and lacks its last.
        std::swap(from, to);
        for (TLinePoint* end : {&from, &to}) *end = {end->Along + kOne, end->Across + slope};
    }
    int step = PixelOf(from.Along);
    const int last = PixelOf(to.Along);
    if (step >= clipEnd || last < clipFirst) return;

    // The end pixel gets only the part that the line reaches into. From 2.25 to 5.5, pixel 2 has
    // share 3072, pixels 3 and 4 are full, and pixel 5 has 2048. If both ends lie in one pixel,
    // the share is the distance between them.
    plot(last, to.Across - slope, step == last ? static_cast<int>(to.Along - from.Along) : FractionOf(to.Along));
    if (step == last) return;

    int64_t across = from.Across;
    if (step >= clipFirst) {
        const int share = kOne - FractionOf(from.Along);
        plot(step++, across, share);
        // Advances by the covered part only, which puts `across` at the next whole pixel, where
        // the full steps begin.
        across += share * slope / kOne;
    } else {
        // Jumps straight to the clip's edge along the slope, so that a line from far outside costs
        // no steps there.
        across += (int64_t{clipFirst} * kOne - from.Along) * slope / kOne;
        step = clipFirst;
    }
    for (; step < std::min(last, clipEnd); ++step, across += slope) plot(step, across, kOne);
}

struct TSegment {
    TPointF From, To;

    TPointF Delta() const { return To - From; }
    float Length() const { return std::hypot(Delta().X, Delta().Y); }
    TRectF Bounds() const {
        return {std::min(From.X, To.X), std::min(From.Y, To.Y), std::max(From.X, To.X), std::max(From.Y, To.Y)};
    }
};

/// Neither end moves past the middle.
TSegment WithInsets(const TSegment& line, float halfWidth, uint32_t flags) {
    if (flags == 0) return line;
    const float length = line.Length();
    // A line without length has no direction to pull in along, and would divide by zero below.
    if (!(length > 0)) return line;
    const auto inset = [&](uint32_t amount) {
        // As a share of the length: amount 255 with half-width 3 moves an end of a 12-pixel line
        // by a quarter. On a 4-pixel line the 0.75 is cut to 0.5, and two such ends meet in the
        // middle.
        const float share = std::min(0.5f, halfWidth * static_cast<float>(amount & 0xFF) / 255 / length);
        return TPointF{line.Delta().X * share, line.Delta().Y * share};
    };
    return {line.From + inset(flags >> 8), line.To - inset(flags >> 24)};
}

/// The columns of a row that a thick line can touch.
class TLineBand {
public:
    TLineBand(const TSegment& line, float halfWidth, const TRect& box) : FFrom(line.From), FBox(box) {
        constexpr float kLevelRise = 1.0f / 65536;
        const TPointF delta = line.Delta();
        // For an almost level line the reach stays infinite, so that its rows span the whole box.
        if (std::abs(delta.Y) <= kLevelRise) return;
        FShiftPerRow = double{delta.X} / delta.Y;
        // The half-width measured along a row: for a delta of (3, 4) and half-width 2 it is 2 * 5
        // / 4 = 2.5 columns.
        FReach = double{halfWidth} * line.Length() / std::abs(delta.Y);
    }

    TColumns Row(int y) const {
        // Follows the endless line through both points. Its strip contains the round caps as well,
        // and the box cuts it off past the ends.
        const double middle = FFrom.X + (y - double{FFrom.Y}) * FShiftPerRow;
        return {std::max(RoundCoordinate(middle - FReach + 0.5), FBox.Left),
                std::min(RoundCoordinate(middle + FReach - 0.5) + 1, FBox.Right)};
    }

private:
    TPointF FFrom;
    TRect FBox;
    double FShiftPerRow = 0;
    double FReach = HUGE_VAL;
};

}  // namespace

void TDIB::DrawLineAA(float x1, float y1, float x2, float y2, int style, TPixelColor color) {
    const TPixelWriter writer(*this, color);
    TLinePoint from{ToFixed(y1), ToFixed(x1)}, to{ToFixed(y2), ToFixed(x2)};
    // Chooses the axis with the larger change, so that the line moves across by at most one pixel
    // a step. The points start out with y as Along, which suits steep lines; others are swapped.
    const bool steep = std::abs(to.Across - from.Across) <= std::abs(to.Along - from.Along);
    if (!steep) {
        std::swap(from.Along, from.Across);
        std::swap(to.Along, to.Across);
    }
    // The larger change is 0, so both are: there is nothing to draw and no slope to compute.
    if (from.Along == to.Along) return;
    if (style != kThreePixelLine) return WalkThinLine(writer, steep, from, to, TTwoPixelSection{});

    const auto along = static_cast<double>(to.Along - from.Along),
               across = static_cast<double>(to.Across - from.Across);
    // A slanted line is wider when measured across the major axis than at right angles to itself,
    // so its coverage has to fall off more slowly.
    const double cosine = std::abs(along) / std::sqrt(along * along + across * across);
    // Centres the three pixels on the line: position 10 becomes 9.5 and lights pixels 9, 10 and 11
    // with levels 85, 256 and 85.
    from.Across -= kOne / 2;
    to.Across -= kOne / 2;
    WalkThinLine(writer, steep, from, to, TThreePixelSection{Round(kOne * 2.0 / 3 * cosine)});
}

void TDIB::DrawThickLineAA(float x1, float y1, float x2, float y2, float halfWidth, TPixelColor color, uint32_t flags,
                           float opacity) {
    const TPixelWriter writer(*this, color);
    const TSegment line = WithInsets({{x1, y1}, {x2, y2}}, halfWidth, flags);
    const TPointF delta = line.Delta();
    const float squaredLength = delta.X * delta.X + delta.Y * delta.Y;
    // Without length the nearest point is always the start, and the line becomes a disc.
    const float inverseSquaredLength = squaredLength > 0 ? 1 / squaredLength : 0;
    const auto shade = [&](TFloat4 x, TFloat4 y) {
        const TFloat4 dx = x - line.From.X, dy = y - line.From.Y;
        // Clamping the projection to the segment makes the caps round: for a line from (0, 0) to
        // (10, 0), point (13, 4) is measured from the end, at distance 5.
        const TFloat4 nearest = Clamped((dx * delta.X + dy * delta.Y) * inverseSquaredLength, 0, 1);
        const TFloat4 distance = Distance(dx - nearest * delta.X, dy - nearest * delta.Y);
        return EdgeCoverage(halfWidth - distance) * (opacity * kFullLevel);
    };

    const TRect box = BoundingBox(line.Bounds(), halfWidth, halfWidth, writer.Clip());
    // Narrows each row to the columns near the line, which spares a long diagonal from shading its
    // whole box.
    const TLineBand band(line, halfWidth, box);
    for (int y = box.Top; y < box.Bottom; ++y) ShadeRow(writer, band.Row(y), y, shade);
}

void TDIB::DrawFadedVSpan(int x, float top1, float top2, float bottom1, float bottom2, TPixelColor color,
                          TCoverageCurve curve, int opacity) {
    const TPixelWriter writer(*this, color);
    const TRect& clip = writer.Clip();
    if (x < clip.Left || x >= clip.Right) return;

    // The pairs may come in either order: the column fades in between its two tops and out between
    // its two bottoms.
    const float start = std::min(top1, top2), solidFrom = std::max(top1, top2);
    const float solidTo = std::min(bottom1, bottom2), end = std::max(bottom1, bottom2);
    // The added 1 keeps the divisors at 1 or more when both edges are equal. Tops of 10 and 13
    // give a rate of 0.25, so the rise reaches 1 at row 13.
    const float riseRate = 1 / (solidFrom - start + 1), fallRate = 1 / (end + 1 - solidTo);
    // The run goes down the column, so the first argument is the row and the second, the fixed x,
    // is not needed.
    const auto coverage = [&](TFloat4 y, TFloat4) {
        const TFloat4 rise = EdgeCoverage((y - start + 1.0f) * riseRate);
        return ToLevels(rise * EdgeCoverage(1.0f - (y - solidTo) * fallRate) * float{kFullLevel});
    };

    opacity = std::clamp(opacity, 0, kFullLevel);
    const int firstRow = std::max(TolerantFloor(start), clip.Top);
    const int lastRow = std::min(TolerantCeil(end), clip.Bottom - 1);
    ForEachRun<int32_t>({firstRow, lastRow + 1}, x, coverage, [&](int y, std::span<int32_t> levels) {
        // The curve is applied before the opacity, so that it shapes the coverage alone. Linear
        // skips the lookup, as its table returns each level unchanged.
        for (int32_t& level : levels)
            level = (curve == cvLinear ? level : ApplyCoverageCurve(curve, level)) * opacity / kFullLevel;
        writer.BlendColumn(x, y, levels);
    });
}
