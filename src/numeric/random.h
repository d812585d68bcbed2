#pragma once

#include <cstdint>

/// A small, repeatable noise source. Each user owns one, so a test can seed it.
class TRandom {
public:
    explicit constexpr TRandom(std::uint32_t seed = 1) : FState(seed) {}

    constexpr std::uint32_t Next() { return FState = FState * 1664525u + 1013904223u; }

    /// 0 up to but not including `limit`.
    constexpr int Below(int limit) { return static_cast<int>((std::int64_t{Next()} * limit) >> 32); }

    /// 0 up to but not including 1.
    constexpr double Unit() { return Next() * 0x1p-32; }

private:
    std::uint32_t FState;
};
