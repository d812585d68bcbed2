#include "platform/ui/clock.h"

#include "abi/win32.h"

#include <mmsystem.h>

constinit TSeam<std::uint32_t()> MillisecondClock([]() -> std::uint32_t { return timeGetTime(); });
