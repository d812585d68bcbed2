#include <algorithm>
#include <cstring>
#include <limits>

#include "base/vector_primitives.h"

namespace {

/// The library's lengths have 32 bits.
constexpr int64_t kLongestBlock = std::numeric_limits<int>::max();

}  // namespace

void MoveBytes(const void* source, void* destination, int64_t count) {
    if (count <= 0) return;
    if (ippsMove_8u && count < kLongestBlock) {
        ippsMove_8u(static_cast<const uint8_t*>(source), static_cast<uint8_t*>(destination), static_cast<int>(count));
    } else {
        std::memmove(destination, source, count);
    }
}

void MoveSingles(const float* source, float* destination, int64_t count) {
    if (count <= 0) return;
    if (ippsMove_32f && count < kLongestBlock) {
        ippsMove_32f(source, destination, static_cast<int>(count));
    } else {
        std::memmove(destination, source, count * sizeof(float));
    }
}

void ZeroBytes(void* destination, int64_t count) {
    if (count <= 0) return;
    if (ippsZero_8u && count < kLongestBlock) {
        ippsZero_8u(static_cast<uint8_t*>(destination), static_cast<int>(count));
    } else {
        std::memset(destination, 0, count);
    }
}

void MulSingles(float factor, float* data, int64_t count) {
    if (!ippsMulC_32f_I) {
        for (int64_t i = 0; i < count; ++i) data[i] *= factor;
        return;
    }
    for (int64_t done = 0; done < count; done += kLongestBlock) {
        ippsMulC_32f_I(factor, data + done, static_cast<int>(std::min(count - done, kLongestBlock)));
    }
}
