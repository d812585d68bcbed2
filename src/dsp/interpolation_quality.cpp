/*
 * Keeps one process-wide setting in an atomic and maps it to a number of points through a table.
 */
#include "dsp/interpolation_quality.h"

#include <array>
#include <atomic>

namespace {

constexpr std::array kPointsOfSetting{1, 3, 8, 12, 16, 32, 64, 128, 256, 256};

constexpr int kStartSetting = 4;  // 12 points

constinit std::atomic<int> currentSetting = kStartSetting;

}  // namespace

int InterpolationPointsOf(int setting) {
    // Settings start at 1, so setting 4 reads index 3, 12 points. SetInterpolationQuality stores
    // any number unchecked; this test is what keeps the index inside the table.
    const bool known = setting >= kLowestInterpolationQuality && setting <= kHighestInterpolationQuality;
    return kPointsOfSetting[known ? setting - kLowestInterpolationQuality : 0];
}

int InterpolationQuality() { return currentSetting; }

int InterpolationPoints() { return InterpolationPointsOf(currentSetting); }

void SetInterpolationQuality(int setting) { currentSetting = setting; }
