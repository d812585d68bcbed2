// What the image readers give and the writers take. Readers raise EInvalidGraphic for nonsense and EStreamError for
// bytes that end early, before they allocate the pixels.
#pragma once

#include "graphics/pixel_format.h"
#include "platform/core/exception.h"
#include "platform/core/stream.h"

/// The largest image that a file may claim when its length proves nothing, as with run lengths.
inline constexpr int64_t kMaxUnbackedPixels = 1 << 26;

/// Borrowed pixels: top-down rows, `Pitch` bytes apart.
struct TImageView {
    int Width;
    int Height;
    TPixelFormat Format;
    const uint8_t* Pixels;
    ptrdiff_t Pitch;

    const uint8_t* Row(int y) const { return Pixels + y * Pitch; }
};

/// A decoded image: top-down rows, padded to four bytes.
struct TImageData {
    /// All zeros. The caller has checked IsPossibleImage().
    TImageData(int width, int height, const TPixelFormat& format)
        : Width(width), Height(height), Format(format), Pixels(size_t(Pitch()) * height) {}

    ptrdiff_t Pitch() const { return RowPitch(Width, Format.BitCount); }
    uint8_t* Row(int y) { return Pixels.data() + y * Pitch(); }
    TImageView View() const { return {Width, Height, Format, Pixels.data(), Pitch()}; }

    int Width;
    int Height;
    TPixelFormat Format;
    TBytes Pixels;
    uint32_t PixelsPerMetre = 0;  ///< 0 when the file does not say
};
