/*
 * Allocates and frees pixel memory, in a plain and a checked variant. The checked one puts the
 * pixels against an inaccessible page and fills the slack in front with a known byte, which the
 * deleter verifies before it releases the region.
 */
#include "graphics/pixel_buffer.h"

#ifndef CHECKED_BUILD

TPixelBuffer AllocatePixels(size_t size) { return {new uint8_t[size], {size}}; }

void TPixelBufferDeleter::operator()(uint8_t* pixels) const { delete[] pixels; }

#else

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "abi/win32.h"

namespace {

constexpr size_t kPageSize = 4096;
constexpr uint8_t kJunk = 0xCD;

/// The pixels end on a page boundary, so their first page has this many bytes in front of them.
size_t SlackFor(size_t size) { return (kPageSize - size % kPageSize) % kPageSize; }

}  // namespace

// For 1000 bytes the slack is 3096, so the pixels start at offset 7192 of the region and end at
// 8192, where the last guard page begins.
TPixelBuffer AllocatePixels(size_t size) {
    const size_t usable = SlackFor(size) + size;
    auto* region = static_cast<uint8_t*>(VirtualAlloc(nullptr, usable + 2 * kPageSize, MEM_RESERVE, PAGE_NOACCESS));
    if (!region || !VirtualAlloc(region + kPageSize, usable, MEM_COMMIT, PAGE_READWRITE)) throw std::bad_alloc();
    std::fill_n(region + kPageSize, usable, kJunk);
    return {region + kPageSize + SlackFor(size), {size}};
}

void TPixelBufferDeleter::operator()(uint8_t* pixels) const {
    // Size must be the allocated size, since the region's start is worked out from it.
    uint8_t* slack = pixels - SlackFor(Size);
    if (std::any_of(slack, pixels, [](uint8_t byte) { return byte != kJunk; })) {
        std::fputs("Something wrote in front of a pixel buffer\n", stderr);
        std::abort();
    }
    VirtualFree(slack - kPageSize, 0, MEM_RELEASE);
}

#endif
