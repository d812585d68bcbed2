#pragma once

#include <cstdint>

/// A small, repeatable noise source. Each user owns one, so a test can seed it.
class TRandom {
public:
    explicit constexpr TRandom(std::uint32_t seed = 1) : FState(seed) {}

    constexpr std::uint32_t Next() { return FState = FState * kMultiplier + kIncrement; }

    /// 0 up to but not including `limit`.
    constexpr int Below(int limit) { return static_cast<int>((std::int64_t{Next()} * limit) >> kStateBits); }

    /// 0 up to but not including 1.
    constexpr double Unit() { return Next() * kToUnit; }

private:
    /// A linear congruential generator of full period modulo 2^32.
    static constexpr std::uint32_t kMultiplier = 1664525u, kIncrement = 1013904223u;
    static constexpr int kStateBits = 32;
    static constexpr double kToUnit = 0x1p-32;

    std::uint32_t FState;
};
