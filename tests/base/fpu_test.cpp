/*
 * Checks the floating-point modes of both units: SSE, set through MXCSR, and x87, with its own
 * rounding control.
 */
#include "base/fpu.h"

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <bit>
#include <cmath>

namespace {

int ConvertOnX87(float value) {
    int result;
    // The store rounds by the x87 control word, which a plain cast would not do. Naming st(7)
    // keeps a register free for the load.
    asm volatile("flds %1; fistpl %0" : "=m"(result) : "m"(value) : "st(7)");
    return result;
}

TEST(Fpu, DenormalsAreFlushedOnTheWayInAndOutAndNothingTraps) {
    const unsigned before = _mm_getcsr();
    // Unmasks all exceptions, so the divisions below would trap unless ApplyMxcsr masks them
    // again.
    _mm_setcsr(before & ~_MM_MASK_MASK);
    ApplyMxcsr();
    // Volatile makes the processor do the arithmetic at run time, under the mode being tested.
    volatile float small = 1e-30f, denormal = 1e-40f, zero = 0;
    volatile float underflow = small * 1e-10f, enlarged = denormal * 1e30f;
    volatile float infinite = 1 / zero, invalid = zero / zero;
    _mm_setcsr(before);
    EXPECT_EQ(std::bit_cast<int>(+underflow), 0);
    // If the denormal were honoured, this would be about 1e-10.
    EXPECT_EQ(std::bit_cast<int>(+enlarged), 0);
    EXPECT_TRUE(std::isinf(infinite));
    EXPECT_TRUE(std::isnan(invalid));
}

TEST(Fpu, RoundingModeSwitchesAndComesBack) {
    for (const auto restore : {SetFpuRoundNearest, ResetFpu}) {
        SetFpuRoundDown();
        EXPECT_EQ(ConvertOnX87(-0.5f), -1);
        EXPECT_EQ(ConvertOnX87(0.5f), 0);
        restore();
        // A tie goes to the even neighbour, so -0.5 now gives 0.
        EXPECT_EQ(ConvertOnX87(-0.5f), 0);
        EXPECT_EQ(ConvertOnX87(0.5f), 0);
    }
}

}  // namespace
