#include "base/fpu.h"

#include <xmmintrin.h>

#include <cstdint>

#include "platform/core/cpu_info.h"

namespace {

constexpr uint16_t kX87RoundNearest = 0x033F;
constexpr uint16_t kX87RoundDown = 0x073F;
constexpr unsigned kSseMaskedFlushToZero = 0x9F80;
constexpr unsigned kSseDenormalsAreZero = 0x40;

void LoadX87ControlWord(uint16_t word) { asm volatile("fldcw %0" : : "m"(word) : "memory"); }

unsigned SseControlValue() {
    static const unsigned value = kSseMaskedFlushToZero | (CPUInfo().DenormalsAreZero ? kSseDenormalsAreZero : 0);
    return value;
}

}  // namespace

void ResetFpu() {
    asm volatile("fnclex");
    LoadX87ControlWord(kX87RoundNearest);
    asm volatile("emms");
}

void SetFpuRoundNearest() { LoadX87ControlWord(kX87RoundNearest); }

void SetFpuRoundDown() { LoadX87ControlWord(kX87RoundDown); }

void ApplyMxcsr() { _mm_setcsr(SseControlValue()); }
