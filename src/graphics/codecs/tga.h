#pragma once

#include "graphics/codecs/image_data.h"

/// Reads an uncompressed true-colour TGA file; alpha stays as stored. Any other type gives a black image of its size.
/// A file that ends early raises `EInOutError`.
TImageData ReadTGA(TByteSpan file);
