/*
 * Pins down how doubles become ints in each rounding direction, and how much error the tolerant
 * forms forgive.
 */
#include "numeric/rounding.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

TEST(Rounding, EachDirectionSaturatesAndTakesNaNAsZero) {
    // Ties go to the even neighbour: 2.5 gives 2, but 3.5 gives 4. Below and Above differ from
    // Truncated by sign, as -2.5 shows with -3 and -2.
    const struct {
        double Value;
        int Nearest, Truncated, Below, Above;
    } cases[] = {
        {2.5, 2, 2, 2, 3},
        {3.5, 4, 3, 3, 4},
        {-2.5, -2, -2, -3, -2},
        {7, 7, 7, 7, 7},
        {1e30, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {-INFINITY, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {NAN, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(Round(c.Value), c.Nearest);
        EXPECT_EQ(Trunc(c.Value), c.Truncated);
        EXPECT_EQ(Floor(c.Value), c.Below);
        EXPECT_EQ(Ceil(c.Value), c.Above);
    }
}

TEST(Rounding, TolerantFormsKeepWholeNumbersAndForgiveFloatError) {
    EXPECT_EQ(TolerantFloor(3), 3);
    // An error of 1e-8 is forgiven, one of 1e-3 is not.
    EXPECT_EQ(TolerantFloor(2.99999999), 3);
    EXPECT_EQ(TolerantFloor(2.999), 2);
    EXPECT_EQ(TolerantCeil(3.00000001), 3);
    EXPECT_EQ(TolerantCeil(3.001), 4);
}
