#pragma once

#include <cstddef>
#include <memory>

/// Working memory that only grows, so that steady processing stops allocating.
struct TScratchBuffer {
    std::unique_ptr<std::byte[]> Data;
    int Capacity = 0;  ///< Bytes.
};

/// At least `size` bytes. Growing does not keep the contents.
inline void* GetScratchBuffer(TScratchBuffer& buffer, int size) {
    constexpr int kHeadroom = 512;
    if (size > buffer.Capacity) {
        buffer = {};
        buffer.Data = std::make_unique_for_overwrite<std::byte[]>(static_cast<size_t>(size) + kHeadroom);
        buffer.Capacity = size + kHeadroom;
    }
    return buffer.Data.get();
}

inline void FreeScratchBuffer(TScratchBuffer& buffer) { buffer = {}; }
