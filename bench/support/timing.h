// Timing on a machine that may be busy: whatever disturbs a round only makes it slower, so the best round counts.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

inline double SecondsFor(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The seconds that one call of `work` takes in the best of `rounds` rounds of `calls` calls.
inline double BestSeconds(auto&& work, int calls = 20, int rounds = 40) {
    double best = std::numeric_limits<double>::infinity();
    for (int round = 0; round < rounds; ++round) {
        best = std::min(best, SecondsFor([&] {
                            for (int call = 0; call < calls; ++call) work();
                        }));
    }
    return best / calls;
}

/// One line of the report: a ratio, what it is a multiple of, and the target if there is one.
inline void ReportRatio(const char* what, double ratio, const char* yardstick, double target = 0) {
    std::printf("%-52s %8.3f x %s", what, ratio, yardstick);
    if (target > 0) std::printf("  (target %.4g: %s)", target, ratio <= target ? "met" : "MISSED");
    std::printf("\n");
}
