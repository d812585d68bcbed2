#pragma once

#include <cstddef>

/// How often this thread has called `new` in this program; a DLL has a `new` of its own.
size_t AllocationCount();
