/*
 * Checks how an asked PPI becomes a display scale, and how lengths and line widths follow from it.
 * Some settings are shared beyond one metrics object, so a test that changes them affects later
 * calls.
 */
#include "base/display_metrics.h"

#include <gtest/gtest.h>

namespace {

TDispMetrics At(int ppi, int truePPI = 96) {
    TDispMetrics metrics;
    metrics.SetPPI(ppi, truePPI);
    return metrics;
}

TEST(DisplayMetrics, ScaleSnapsToStepsWithTiesToEven) {
    const struct {
        int Asked, PPI;
        float Scale;
        int Floor, Thick, Thin;
    } cases[] = {{50, 96, 1, 1, 1, 1},   {108, 96, 1, 1, 1, 1},  {120, 120, 1.25, 1, 1, 1}, {132, 144, 1.5, 1, 1, 1},
                 {216, 192, 2, 2, 2, 1}, {264, 288, 3, 3, 3, 1}, {500, 384, 4, 4, 4, 2}};
    // Steps are a quarter up to 2 and a half above: 108 is 4.5 quarters and goes to 4, while 132
    // is 5.5 and goes to 6. The PPI stays within 96 to 384.
    for (const auto& row : cases) {
        const TDispMetrics metrics = At(row.Asked);
        EXPECT_EQ(
            std::tuple(metrics.PPI(), metrics.Scale(), metrics.ScaleFloor(), metrics.LineThick(), metrics.LineThin()),
            std::tie(row.PPI, row.Scale, row.Floor, row.Thick, row.Thin))
            << row.Asked;
    }
}

TEST(DisplayMetrics, WholePixelsRoundDown) {
    EXPECT_EQ(At(120).ScaleInt(10), 12);
    // -4.5 goes down to -5, not toward zero.
    EXPECT_EQ(At(144).ScaleInt(-3), -5);
    EXPECT_EQ(At(144).ScaleInt(2), 3);
    EXPECT_EQ(At(96, 500).TrueScaleInt(10), 52);
    // Follows the true PPI set by the line before, 2 * 500 / 96 = 10.4, so the next line sets it
    // back.
    EXPECT_EQ(TrueTwoPixels(), 10);
    At(96, 96);
}

TEST(DisplayMetrics, LinesMayTakeHalfTheScale) {
    SetPPIFlags({});
    // Half of 1.25 would be below one pixel, so 1 is the least.
    EXPECT_EQ(At(120).LineScale(), 1);
    EXPECT_EQ(At(288).LineScale(), 1.5);
    SetPPIFlags(ppiScaleLines);
    EXPECT_EQ(At(288).LineScale(), 3);
    EXPECT_EQ(At(288).LineScaleHalf(), 1.5);
}

}  // namespace
