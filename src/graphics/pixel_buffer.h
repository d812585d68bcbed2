#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct TPixelBufferDeleter {
    size_t Size = 0;
    void operator()(uint8_t* pixels) const;
};

using TPixelBuffer = std::unique_ptr<uint8_t[], TPixelBufferDeleter>;

/// Memory of undefined content. In a checked build it lies between guard pages, and any access beyond its end, or any
/// write in front of it, stops the program.
TPixelBuffer AllocatePixels(size_t size);
