/*
 * Draws thin lines, thick lines and faded vertical spans into small bitmaps and compares their
 * blue levels with hand-worked lists or a distance formula. Blues flattens a strip one pixel wide
 * or high into a list, so a whole cross-section is compared at once. The scope span check draws
 * nothing: it sends one span through three updates that build on each other, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/dib.h"
#include "graphics/scope_span.h"
#include "shape_probe.h"

namespace {

constexpr TPixelColor kWhite = 0xFFFFFFFF;

std::vector<int> Blues(const TTestBitmap& dib, const TRect& area) {
    std::vector<int> values;
    ForEachPoint(area, [&](TPoint p) { values.push_back(dib.Blue(p)); });
    return values;
}

// Black on white, so darker means more weight. At 10.5 the line splits evenly over pixels 10 and
// 11; the three-pixel style at 10 gives each neighbour a third, leaving 255 * 2 / 3 = 170.
TEST(ThinLines, ShareTheirWeightBetweenNeighbouringPixels) {
    const struct {
        float Position;
        int Style;
        std::vector<int> Across;
    } cases[] = {
        {10, kTwoPixelLine, {255, 0, 255, 255}},
        {10.5f, kTwoPixelLine, {255, 127, 127, 255}},
        {10, kThreePixelLine, {170, 0, 170, 255}},
    };
    for (const auto& c : cases) {
        TTestBitmap steep(20, 20, kWhite), flat(20, 20, kWhite);
        steep.DrawLineAA(c.Position, 2, c.Position, 18, c.Style, 0);
        flat.DrawLineAA(2, c.Position, 18, c.Position, c.Style, 0);
        EXPECT_EQ(Blues(steep, {9, 7, 13, 8}), c.Across);
        EXPECT_EQ(Blues(flat, {7, 9, 8, 13}), c.Across);
    }
}

TEST(ThinLines, HaveTheirFirstPixelAndLackTheirLast) {
    const struct {
        float From, To;
        // End pixels are dimmed by their share: from 0.5 to 3.25, pixel 0 is half covered (127)
        // and pixel 3 a quarter (63).
        std::vector<int> Along;
    } cases[] = {
        {1, 4, {0, 255, 255, 255, 0, 0}},
        {4, 1, {0, 0, 255, 255, 255, 0}},
        {0.5f, 3.25f, {127, 255, 255, 63, 0, 0}},
        {2.25f, 2.75f, {0, 0, 127, 0, 0, 0}},
        {2, 2, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        TTestBitmap dib(3, 6);
        dib.DrawLineAA(1, c.From, 1, c.To, kTwoPixelLine, kWhite);
        EXPECT_EQ(Blues(dib, {1, 0, 2, 6}), c.Along) << c.From << " to " << c.To;
    }
}

TEST(ThinLines, KeepTheirCourseWhenTheyStartOutside) {
    for (const int style : {kTwoPixelLine, kThreePixelLine}) {
        TTestBitmap dib(20, 20);
        dib.DrawLineAA(-20, -100, 30, 100, style, kWhite);
        for (int y = 0; y < 20; ++y) {
            double weight = 0, moment = 0;
            for (int x = 0; x < 20; ++x) weight += dib.Blue({x, y}), moment += x * dib.Blue({x, y});
            // In row y the line is at x = -20 + (y + 100) / 4 = 5 + y / 4. A row left dark gives 0
            // / 0, and NaN fails the comparison too.
            EXPECT_NEAR(moment / weight, 5 + y / 4.0, 0.12) << y;
        }
    }
}

TEST(ThickLines, CoverEveryPixelByItsDistanceFromTheSegment) {
    const struct {
        TPointF From, To;
        uint32_t Flags;
        // Insetting moves an end by the width of 3, but on the four-pixel line only by 2, half its
        // length.
        TPointF DrawnFrom, DrawnTo;
    } cases[] = {
        {{5, 6}, {24.5f, 19}, 0, {5, 6}, {24.5f, 19}},      {{20, 4}, {17, 25}, 0, {20, 4}, {17, 25}},
        {{4, 10}, {25, 10.001f}, 0, {4, 10}, {25, 10}},     {{10, 10}, {10, 10.00001f}, 0, {10, 10}, {10, 10}},
        {{5, 9}, {25, 9}, kInsetLineEnds, {8, 9}, {22, 9}}, {{10, 9}, {14, 9}, kInsetLineStart, {12, 9}, {14, 9}},
    };
    for (const auto& c : cases) {
        TTestBitmap dib(30, 30);
        dib.DrawThickLineAA(c.From.X, c.From.Y, c.To.X, c.To.Y, 3, kWhite, c.Flags, 0.5f);
        ForEachPoint(dib.GetBounds(), [&](TPoint p) {
            const TPointF offset = ToPointF(p) - c.DrawnFrom, delta = c.DrawnTo - c.DrawnFrom;
            float squared = 1e9f;
            for (int step = 0; step <= 200; ++step) {
                const float dx = offset.X - delta.X * step / 200, dy = offset.Y - delta.Y * step / 200;
                squared = std::min(squared, dx * dx + dy * dy);
            }
            // Full up to distance 2 and gone at 3; half opacity makes 127.5 the peak.
            ASSERT_NEAR(dib.Blue(p), 127.5 * std::clamp(3 - std::sqrt(squared), 0.0f, 1.0f), 1.6)
                << "case " << &c - cases << " at " << p.X << "," << p.Y;
        });
    }
}

TEST(FadedSpans, RampInAndOut) {
    TTestBitmap dib(3, 10);
    dib.DrawFadedVSpan(0, 2, 2, 5, 5, kWhite, cvLinear, 256);
    dib.DrawFadedVSpan(1, 4, 1, 6, 7, kWhite, cvLinear, 256);
    // The solid and the faded bound of each end may come in either order: here rows 4 to 6 are
    // solid and the fades reach rows 1 and 7. Three fading rows take quarter steps, and cvStrong
    // gives their square roots: 127 * sqrt(1 / 4) = 63.
    dib.DrawFadedVSpan(2, 1, 4, 7, 6, kWhite, cvStrong, 128);
    EXPECT_EQ(Blues(dib, {0, 0, 1, 10}), (std::vector{0, 0, 255, 255, 255, 255, 0, 0, 0, 0}));
    EXPECT_EQ(Blues(dib, {1, 0, 2, 10}), (std::vector{0, 63, 127, 191, 255, 255, 255, 127, 0, 0}));
    EXPECT_EQ(Blues(dib, {2, 0, 3, 10}), (std::vector{0, 63, 89, 110, 127, 127, 127, 89, 0, 0}));
}

TEST(ScopeSpans, JoinTheColumnBeforeAndNeverTurnInsideOut) {
    TScopeColumnSpan span;
    const auto rows = [&] { return std::vector{span.PreviousTop, span.Top, span.PreviousBottom, span.Bottom}; };
    UpdateScopeColumnSpan(span, 12, 10, 3, spanRestart);
    EXPECT_EQ(rows(), (std::vector{9.75f, 9.75f, 12.25f, 12.25f}));
    UpdateScopeColumnSpan(span, 20, 21, 1);
    // Top reaches back to 10, the second level of the call before, to close the gap between the
    // columns.
    EXPECT_EQ(rows(), (std::vector{9.75f, 10.0f, 12.25f, 21.0f}));
    UpdateScopeColumnSpan(span, 5, 5.125f, 0, spanNoJoin);
    // Without joining, a span that would invert collapses to the midpoint of 5 and 5.125.
    EXPECT_EQ(rows(), (std::vector{10.0f, 5.0625f, 21.0f, 5.0625f}));
}

}  // namespace
