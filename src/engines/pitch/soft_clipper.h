#pragma once

#include <array>
#include <atomic>

#include "engines/pitch/engine_basics.h"

/// Bends a signal along a tabulated tanh so that it stays below a ceiling.
class TSoftClipper {
public:
    TSoftClipper();

    /// Any thread.
    void SetCeiling(float ceiling) { FCeiling = ceiling; }

    void Process(TRun frames) const;

private:
    static constexpr int kSteps = 1000;

    std::array<float, kSteps + 1> FCurve;
    std::atomic<float> FCeiling = 1;
};
