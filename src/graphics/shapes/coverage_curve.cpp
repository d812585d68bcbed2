/*
 * Lifts partial coverage through tables of a power curve, built on the first call.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "graphics/shape_options.h"
#include "numeric/rounding.h"

namespace {

constexpr int kFullCoverage = 256;

using TCurveTable = std::array<uint16_t, kFullCoverage + 1>;

// Exponents below 1 raise the middle and leave 0 and 256 in place: with 0.5, coverage 64 becomes
// 128.
TCurveTable PowerCurve(double exponent) {
    TCurveTable table{};
    for (int i = 0; i <= kFullCoverage; ++i)
        table[i] = static_cast<uint16_t>(Round(kFullCoverage * std::pow(double(i) / kFullCoverage, exponent)));
    return table;
}

}  // namespace

int ApplyCoverageCurve(TCoverageCurve curve, int coverage) {
    static const std::array kTables = {PowerCurve(1), PowerCurve(5.0 / 6), PowerCurve(2.0 / 3), PowerCurve(0.5)};
    // A curve beyond cvStrong counts as cvStrong.
    return kTables[std::min(curve, cvStrong)][std::clamp(coverage, 0, kFullCoverage)];
}
