#include "base/fpu.h"

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <bit>

namespace {

int ConvertOnX87(float value) {
    int result;
    asm volatile("flds %1; fistpl %0" : "=m"(result) : "m"(value) : "st(7)");
    return result;
}

TEST(Fpu, DenormalsAreFlushedOnTheWayInAndOut) {
    const unsigned before = _mm_getcsr();
    ApplyMxcsr();
    volatile float small = 1e-30f, denormal = 1e-40f;
    volatile float underflow = small * 1e-10f, enlarged = denormal * 1e30f;
    _mm_setcsr(before);
    EXPECT_EQ(std::bit_cast<int>(+underflow), 0);
    EXPECT_EQ(std::bit_cast<int>(+enlarged), 0);
}

TEST(Fpu, RoundingModeSwitchesAndComesBack) {
    for (const auto restore : {SetFpuRoundNearest, ResetFpu}) {
        SetFpuRoundDown();
        EXPECT_EQ(ConvertOnX87(-0.5f), -1);
        restore();
        EXPECT_EQ(ConvertOnX87(-0.5f), 0);
    }
}

}  // namespace
