// A stereo frame in one SIMD register, and what keeps recursive audio code fast and finite.
#pragma once

#include <emmintrin.h>

#include <bit>

/// Left and right. The arithmetic operators work on both at once, also with a plain float on either side.
using TStereo = float __attribute__((vector_size(2 * sizeof(float))));
enum TSide { kLeft, kRight };

inline TStereo BothSides(float value) { return TStereo{value, value}; }

/// The frame twice over in a full vector: left, right, left, right.
inline __m128 Twice(TStereo frame) { return _mm_castpd_ps(_mm_set1_pd(std::bit_cast<double>(frame))); }
/// The first two lanes of a full vector.
inline TStereo FirstPair(__m128 lanes) { return std::bit_cast<TStereo>(_mm_cvtsd_f64(_mm_castps_pd(lanes))); }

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
