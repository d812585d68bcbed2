#pragma once

/// The product of two levels of 0..255, of which 255 stands for 1, rounded.
constexpr unsigned MultiplyLevels(unsigned a, unsigned b) {
    const unsigned product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}
