/// Wide integer arithmetic and a few shared constants.
#pragma once

#include <cstdint>
#include <numbers>

inline constexpr float kInv255 = 1.0f / 255;
inline constexpr double kInvSqrt2 = std::numbers::sqrt2 / 2;
inline constexpr double kInvSqrt3 = std::numbers::inv_sqrt3;

/// a * b / c without overflow of the product, truncated towards zero. A zero divisor gives 0.
constexpr int64_t MulDiv64(int64_t a, int64_t b, int64_t c) {
    __extension__ using TWide = __int128;
    return c == 0 ? 0 : static_cast<int64_t>(TWide{a} * b / c);
}

constexpr uint32_t DivRem(uint32_t dividend, uint32_t divisor, uint32_t& remainder) {
    remainder = dividend % divisor;
    return dividend / divisor;
}

/// Arithmetic shift by the low six bits of `shift`.
constexpr int64_t Sar64(int64_t value, int shift) { return value >> (shift & 63); }
