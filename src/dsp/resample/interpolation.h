// The routines that compute a frame between stored frames, one for each kind of interpolation and frame layout.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "dsp/sample/sample_format.h"

enum class TInterpolationKind { Nearest, Linear, Hermite, Sinc };

/// The frames to compute. Each lies its fraction, 0..1, past a stored frame whose neighbours can all be read.
struct TInterpolationBlock {
    static constexpr int kCapacity = 256;

    int Count = 0;
    std::array<const std::byte*, kCapacity> Frames;
    std::array<double, kCapacity> Fractions;
};

/// The parts of a windowed sinc that do not depend on the fraction. With them a tap costs a few multiplications, and
/// a frame four sines.
struct TSincTable {
    /// `points` is the window's half-width in frames, `cutoff` in radians per frame. Does nothing if neither changed.
    void Setup(int points, double cutoff);

    int Points = 0;
    double Cutoff = 0;
    int TapsPerSide = 0;  ///< Even.

    // For every whole offset from -TapsPerSide to TapsPerSide: itself, and where it puts the sinc and the window.
    std::vector<float> Offsets, SincCos, SincSin, WindowCos, WindowSin;
};

/// Writes block.Count interleaved float frames of as many channels as the source has.
using TInterpolationKernel = void (*)(const TInterpolationBlock& block, const TSincTable& sinc, float* destination);

TInterpolationKernel ChooseKernel(TInterpolationKind interpolation, TFrameLayout layout);
