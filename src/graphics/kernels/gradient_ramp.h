// The colour tables behind the vector renderer's gradients.
#pragma once

#include <span>

#include "abi/vector_renderer.h"
#include "graphics/dib_options.h"
#include "graphics/kernels/float_color.h"

/// Bends positions of 0..1 towards their cubes; a `bend` of 0 leaves them.
void ApplyCurve(std::span<float> positions, float bend);

/// Entry i becomes `start` + `change` × positions[i], rounded and saturated.
void RampToWords(std::span<const float> positions, TRampEntry* dest, const TFloatColor& start,
                 const TFloatColor& change);

/// Fills up to kRampSize entries from `start` to `start` + `change`. A negative curve mirrors the bend.
void BuildGradientRamp(std::span<TRampEntry> dest, const TFloatColor& start, const TFloatColor& change, float curve,
                       TRampFlags flags);
