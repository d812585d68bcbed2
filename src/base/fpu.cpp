#include "base/fpu.h"

#include <xmmintrin.h>

#include <cstdint>
#include <cstring>

namespace {

constexpr uint16_t kX87RoundNearest = 0x033F;
constexpr uint16_t kX87RoundDown = 0x073F;
constexpr unsigned kSseMaskedFlushToZero = 0x9F80;
constexpr unsigned kSseDenormalsAreZero = 0x40;

void LoadX87ControlWord(uint16_t word) { asm volatile("fldcw %0" : : "m"(word) : "memory"); }

/// The processor names the control bits it accepts in the state that FXSAVE stores; setting another one faults.
bool HasDenormalsAreZero() {
    constexpr size_t kMaskOffset = 28;
    constexpr uint32_t kMaskOfOlderProcessors = 0xFFBF;  // stored as 0 by those that predate the field
    alignas(16) uint8_t state[512] = {};
    asm volatile("fxsave %0" : "=m"(state));
    uint32_t mask;
    std::memcpy(&mask, state + kMaskOffset, sizeof mask);
    return (mask ? mask : kMaskOfOlderProcessors) & kSseDenormalsAreZero;
}

unsigned SseControlValue() {
    static const unsigned value = kSseMaskedFlushToZero | (HasDenormalsAreZero() ? kSseDenormalsAreZero : 0);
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
