// Timing on a machine that may be busy: whatever disturbs a round only makes it slower, so the best round counts.
#pragma once

#include <algorithm>
#include <chrono>
#include <limits>

#include "support/report.h"

inline double SecondsFor(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The least of the times that it is given.
struct TBestTime {
    double Seconds = std::numeric_limits<double>::infinity();

    void Add(double seconds) { Seconds = std::min(Seconds, seconds); }
};

/// The seconds that one call of `work` takes in the best of `rounds` rounds of `calls` calls.
inline double BestSeconds(auto&& work, int calls = 20, int rounds = 40) {
    TBestTime best;
    for (int round = 0; round < rounds; ++round) {
        best.Add(SecondsFor([&] {
            for (int call = 0; call < calls; ++call) work();
        }));
    }
    return best.Seconds / calls;
}
