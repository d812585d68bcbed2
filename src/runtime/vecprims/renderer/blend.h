// Lays pixels of a paint, which are not premultiplied, on those of a premultiplied buffer.
#pragma once

#include <cstdint>
#include <span>

#include "abi/vector_renderer.h"

inline constexpr uint8_t kFullCover = 255;

/// Each pixel with a coverage of its own, as along an edge.
void BlendEdge(TBlendMode mode, std::span<const uint32_t> paint, const uint8_t* covers, uint32_t* target);

/// All pixels with the same coverage.
void BlendRun(TBlendMode mode, std::span<const uint32_t> paint, uint8_t cover, uint32_t* target);
