/*
 * The two directions in which a control can lie or a drag can run.
 */
#pragma once

#include <cstdint>

enum TTrackBarOrientation : std::uint8_t { trHorizontal, trVertical };
