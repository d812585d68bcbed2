#pragma once

#include <cstdint>

#include "platform/ui/seam.h"

/// Milliseconds since some moment. The count wraps after 49 days, so use only differences. Any thread.
extern TSeam<std::uint32_t()> MillisecondClock;
