#include "base/perf_clock.h"

#include "abi/win32.h"
#include "base/number_tools.h"

int64_t PerfFrequency() {
    static const int64_t frequency = [] {
        LARGE_INTEGER counts;
        return QueryPerformanceFrequency(&counts) ? counts.QuadPart : 0;
    }();
    return frequency;
}

int64_t PerfTime(int factor) {
    LARGE_INTEGER now;
    return QueryPerformanceCounter(&now) ? MulDiv64(now.QuadPart, factor, PerfFrequency()) : 0;
}
