#include "base/frame_interval.h"

#include <algorithm>
#include <optional>

#include "base/newer_windows.h"
#include "base/perf_clock.h"
#include "numeric/rounding.h"

namespace {

constexpr int kShortestFrameMs = 8;
constexpr int kLongestFrameMs = 20;
constexpr int kSlowestTrustedHz = 50;
constexpr int kTooFastHz = 120;
constexpr int kAssumedHz = 60;
constexpr int kMsPastRefresh = 2;
constexpr int kMsPerSecond = 1000;
/// A delay that waits for a refresh is at most this share of the interval.
constexpr int64_t kLongestDelayPart = 3, kLongestDelayOf = 2;

std::optional<DWM_TIMING_INFO> CompositorTiming() {
    DWM_TIMING_INFO timing{.cbSize = sizeof timing};
    if (FAILED(GetDwmTimingInfo(nullptr, &timing))) return std::nullopt;
    return timing;
}

std::optional<int> CompositorInterval(int frames) {
    const auto timing = CompositorTiming();
    if (!timing || timing->rateRefresh.uiNumerator == 0) return std::nullopt;
    int interval =
        Floor(double{kMsPerSecond} * frames * timing->rateRefresh.uiDenominator / timing->rateRefresh.uiNumerator);
    if (interval <= 0) return std::nullopt;
    while (interval < kShortestFrameMs * frames) interval *= 2;
    return interval <= kLongestFrameMs * frames ? std::optional(interval) : std::nullopt;
}

int EstimatedFrameRate() {
    DEVMODEW mode{.dmSize = sizeof mode};
    int rate = EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode) ? mode.dmDisplayFrequency : 0;
    if (rate < kSlowestTrustedHz) return kAssumedHz;
    while (rate >= kTooFastHz) rate /= 2;
    return rate;
}

}  // namespace

int GetAnimFrameInterval(int extraFrames) {
    const int frames = extraFrames + 1;
    if (const auto interval = CompositorInterval(frames)) return *interval;
    return -(kMsPerSecond * frames / EstimatedFrameRate());
}

int DelayToRefresh(int interval) {
    const auto timing = CompositorTiming();
    const int64_t frequency = PerfFrequency();
    const auto refresh = static_cast<int64_t>(timing ? timing->qpcRefreshPeriod : 0);
    LARGE_INTEGER now;
    if (refresh <= 0 || frequency == 0 || !QueryPerformanceCounter(&now)) return interval;

    const int64_t periodCounts = frequency * interval / kMsPerSecond;
    const int64_t untilBlank = static_cast<int64_t>(timing->qpcVBlank) - now.QuadPart;
    const int64_t untilTarget = untilBlank + refresh * ((periodCounts + refresh / 2 - untilBlank) / refresh);
    const int64_t delay = std::max<int64_t>(untilTarget * kMsPerSecond / frequency + kMsPastRefresh, 1);
    return static_cast<int>(std::min(delay, interval * kLongestDelayPart / kLongestDelayOf));
}
