/// The high-resolution clock. Any thread may read it.
#pragma once

#include <cstdint>

/// Counts per second; 0 on a machine without a performance counter.
int64_t PerfFrequency();

/// The time in 1 / `factor` seconds (1000 gives milliseconds); 0 without a counter.
int64_t PerfTime(int factor);
