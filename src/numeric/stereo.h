// A stereo frame in one SIMD register, and what keeps recursive audio code fast and finite.
#pragma once

#include <xmmintrin.h>

/// Left and right. The arithmetic operators work on both at once, also with a plain float on either side.
using TStereo = float __attribute__((vector_size(2 * sizeof(float))));
enum TSide { kLeft, kRight };

inline TStereo BothSides(float value) { return TStereo{value, value}; }

/// Far above any audio, yet far enough below the largest float that no filter overflows on it.
constexpr float kLoudestSample = 1e12f;

/// Silences a side that is NaN, infinite or absurdly loud: it would stay in a recursive filter for good.
inline TStereo Tamed(TStereo frame) { return frame * frame <= kLoudestSample * kLoudestSample ? frame : TStereo{}; }

/// While it lives, this thread takes denormal operands and results as zero, which keeps decaying tails fast.
class TFlushDenormals {
public:
    TFlushDenormals() { _mm_setcsr(FSaved | _MM_FLUSH_ZERO_ON | kDenormalsAreZero); }
    ~TFlushDenormals() { _mm_setcsr(FSaved); }
    TFlushDenormals(const TFlushDenormals&) = delete;
    TFlushDenormals& operator=(const TFlushDenormals&) = delete;

private:
    static constexpr unsigned kDenormalsAreZero = 0x40;
    const unsigned FSaved = _mm_getcsr();
};
