// Conversions to integers that are defined for every input: they saturate, and NaN gives 0.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <limits>

namespace detail {

/// The processor answers the lowest integer for whatever does not fit.
template <class TInteger>
inline TInteger Saturated(TInteger converted, double value) {
    using TLimits = std::numeric_limits<TInteger>;
    if (converted != TLimits::min()) [[likely]]
        return converted;
    return value > 0 ? TLimits::max() : value < 0 ? TLimits::min() : 0;
}

}  // namespace detail

/// To the nearest integer; a half goes to the even neighbour.
inline int Round(double value) { return detail::Saturated(_mm_cvtsd_si32(_mm_set_sd(value)), value); }
inline std::int64_t Round64(double value) {
    return detail::Saturated<std::int64_t>(_mm_cvtsd_si64(_mm_set_sd(value)), value);
}

/// Towards zero.
inline int Trunc(double value) { return detail::Saturated(_mm_cvttsd_si32(_mm_set_sd(value)), value); }
inline std::int64_t Trunc64(double value) {
    return detail::Saturated<std::int64_t>(_mm_cvttsd_si64(_mm_set_sd(value)), value);
}

inline int Floor(double value) {
    const int whole = Trunc(value);
    return whole - (whole > value && whole != std::numeric_limits<int>::min());
}

inline int Ceil(double value) {
    const int whole = Trunc(value);
    return whole + (whole < value && whole != std::numeric_limits<int>::max());
}

/// A half, less one step of a float.
constexpr double kAlmostHalf = 0.4999999701976776;

/// Floors, but forgives float error: 2.99999999 scaled pixels are 3.
inline int TolerantFloor(double value) { return Round(value - kAlmostHalf); }
inline int TolerantCeil(double value) { return Round(value + kAlmostHalf); }

/// `size` with the lowest bit of `model`: the one can be centred on the other without half pixels.
constexpr int WithParityOf(int size, int model) { return (size & ~1) | (model & 1); }
