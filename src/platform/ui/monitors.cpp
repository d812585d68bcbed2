#include "platform/ui/monitors.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

BOOL CALLBACK AddMonitor(HMONITOR handle, HDC, RECT*, LPARAM list) {
    auto& monitors = *reinterpret_cast<std::vector<TMonitor>*>(list);
    MONITORINFO info{.cbSize = sizeof info};
    if (GetMonitorInfoW(handle, &info)) {
        const auto place = (info.dwFlags & MONITORINFOF_PRIMARY) ? monitors.begin() : monitors.end();
        monitors.insert(place, {AsRect(info.rcMonitor), AsRect(info.rcWork), handle});
    }
    return TRUE;
}

std::vector<TMonitor> SystemMonitors() {
    std::vector<TMonitor> monitors;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    if (monitors.empty()) {
        const TRect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        monitors.push_back({screen, screen});
    }
    return monitors;
}

double SquaredGap(const TRect& a, const TRect& b) {
    const double dx = std::max({0.0, double(a.Left) - b.Right, double(b.Left) - a.Right});
    const double dy = std::max({0.0, double(a.Top) - b.Bottom, double(b.Top) - a.Bottom});
    return dx * dx + dy * dy;
}

}  // namespace

constinit TSeam<std::vector<TMonitor>()> ListMonitors(SystemMonitors);

TMonitor NearestMonitor(const TRect& rect) {
    return std::ranges::min(ListMonitors(), {}, [&](const TMonitor& monitor) {
        const TRect shown = monitor.BoundsRect.Intersect(rect);
        return std::pair(-std::int64_t(shown.Width()) * shown.Height(), SquaredGap(monitor.BoundsRect, rect));
    });
}
