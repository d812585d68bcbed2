#pragma once

#include <cstdint>

/// A colour value, 0xAABBGGRR: red in the low byte. Only the vector renderer reads the alpha byte.
using TColor = std::uint32_t;
