/// The factory of the vector renderer, which lives in the vector-primitives library.
#pragma once

#include "abi/vector_renderer.h"

/// Null without that library.
inline namespace vecprims_table {
inline TAggCreateInstance AggCreateInstance = nullptr;
}

/// Looks the factory up afresh; true when it was found.
bool BindAggCreateInstance();
