// The lines of the one report that all benchmarks write. scripts/bench counts their verdicts.
#pragma once

#include <fmt/core.h>

#include <optional>
#include <string_view>

inline void ReportHeading(std::string_view title) { fmt::print("\n{}\n", title); }

/// `target` is the most that the figure may be.
inline void ReportFigure(std::string_view what, double figure, std::string_view unit,
                         std::optional<double> target = {}) {
    fmt::print("  {:<52} {:8.3f} {}", what, figure, unit);
    if (target) fmt::print("  (target {:g}: {})", *target, figure <= *target ? "met" : "MISSED");
    fmt::print("\n");
}

inline void ReportRatio(std::string_view what, double ratio, std::string_view yardstick,
                        std::optional<double> target = {}) {
    ReportFigure(what, ratio, fmt::format("x {}", yardstick), target);
}
