// Making and reading the pixels of small bitmaps without the drawing code under test.
#pragma once

#include <cstring>
#include <vector>

#include "graphics/dib.h"

using TPixels = std::vector<TPixelColor>;

/// Every pixel of a true-colour bitmap, row by row; those of 24 bits have alpha 0.
inline TPixels PixelsOf(const TDIB& dib) {
    const TRect all = dib.PixelBounds();
    TPixels pixels;
    for (int y = all.Top; y < all.Bottom; ++y) {
        for (int x = all.Left; x < all.Right; ++x)
            std::memcpy(&pixels.emplace_back(), dib.GetPixelPtr(x, y), dib.BytesPerPixel());
    }
    return pixels;
}

/// The colours of a bitmap of any depth, without alpha.
inline TPixels ColorsOf(const TDIB& dib) {
    TDIB copy = TDIB::CreateCopy(dib, true);
    copy.SetBitCount(24);
    return PixelsOf(copy);
}

/// Gives a bitmap this size and depth, and repeats `pixels` over it.
inline void SetPixels(TDIB& dib, int width, int height, const TPixels& pixels, int bitCount = 32) {
    dib.Allocate(width, height, bitCount);
    for (int i = 0; i < width * height; ++i) {
        std::memcpy(dib.GetPixelPtr(i % width, i / width), &pixels[i % pixels.size()], dib.BytesPerPixel());
    }
}

/// A memory-only bitmap, which lies between guard pages.
struct TPixelsDIB : TDIB {
    TPixelsDIB(int width, int height, const TPixels& pixels, int bitCount = 32) {
        SetPixels(*this, width, height, pixels, bitCount);
    }
};

/// The smallest rectangle around the pixels that are not `background`, counted from the buffer's corner.
inline TRect InkOf(const TDIB& dib, TPixelColor background = 0) {
    const TPixels pixels = PixelsOf(dib);
    TRect ink{};
    for (int i = 0; i < std::ssize(pixels); ++i) {
        if (pixels[i] != background) ink = ink.Union(TRect::FromSize(i % dib.Width(), i / dib.Width(), 1, 1));
    }
    return ink;
}
