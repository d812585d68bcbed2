#include "base/fpu.h"

#include <xmmintrin.h>

#include <cstdint>

namespace {

constexpr uint16_t kX87RoundNearest = 0x033F;
constexpr uint16_t kX87RoundDown = 0x073F;
constexpr unsigned kSseMaskedFlushToZero = 0x9F80;
constexpr unsigned kSseDenormalsAreZero = 0x40;  // Every 64-bit processor has it.

void LoadX87ControlWord(uint16_t word) { asm volatile("fldcw %0" : : "m"(word) : "memory"); }

}  // namespace

void ResetFpu() {
    asm volatile("fnclex");
    LoadX87ControlWord(kX87RoundNearest);
    asm volatile("emms");
}

void SetFpuRoundNearest() { LoadX87ControlWord(kX87RoundNearest); }

void SetFpuRoundDown() { LoadX87ControlWord(kX87RoundDown); }

void ApplyMxcsr() { _mm_setcsr(kSseMaskedFlushToZero | kSseDenormalsAreZero); }
