#pragma once

#include "graphics/codecs/image_data.h"

/// Reads every colour type and depth, interlaced or not. 8-bit RGBA gives 32-bit pixels with straight alpha; all
/// others give 24 bits and lose their transparency.
TImageData ReadPNG(TByteSpan file);

/// Writes pixels of any depth as 8-bit RGB.
void WritePNG(TStream& stream, const TImageView& image, uint32_t pixelsPerMetre, bool compress);
