#include <cstring>
#include <new>

#include "runtime/vecprims/arguments.h"
#include "runtime/vecprims/entries.h"

namespace {

constexpr std::align_val_t kBlockAlignment{64};

template <class T>
TVecStatus Move(const T* src, T* dst, int len) {
    return Checked(len, {src, dst}, [&] { std::memmove(dst, src, len * sizeof(T)); });
}

template <class T>
TVecStatus Zero(T* dst, int len) {
    return Checked(len, {dst}, [&] { std::memset(dst, 0, len * sizeof(T)); });
}

template <class T>
TVecStatus Set(T value, T* dst, int len) {
    // Byte-wise stores: a 64-bit value often stands for four words, which lie only on a word's boundary.
    // Unrolled, the vector loop makes four stores a turn: at one a turn, its own upkeep held a bitmap fill to less
    // than half the speed of memset.
    return Checked(len, {dst}, [&] {
#pragma GCC unroll 4
        for (int i = 0; i < len; ++i) std::memcpy(static_cast<void*>(dst + i), &value, sizeof(T));
    });
}

}  // namespace

void* ippMalloc(int size) noexcept { return size > 0 ? operator new(size, kBlockAlignment, std::nothrow) : nullptr; }
void ippFree(void* block) noexcept { operator delete(block, kBlockAlignment); }

TVecStatus ippsCopy_8u(const uint8_t* src, uint8_t* dst, int len) noexcept { return Move(src, dst, len); }
TVecStatus ippsCopy_32f(const float* src, float* dst, int len) noexcept { return Move(src, dst, len); }
TVecStatus ippsCopy_32s(const int32_t* src, int32_t* dst, int len) noexcept { return Move(src, dst, len); }
TVecStatus ippsMove_8u(const uint8_t* src, uint8_t* dst, int len) noexcept { return Move(src, dst, len); }
TVecStatus ippsMove_32f(const float* src, float* dst, int len) noexcept { return Move(src, dst, len); }

TVecStatus ippsZero_8u(uint8_t* dst, int len) noexcept { return Zero(dst, len); }
TVecStatus ippsZero_32f(float* dst, int len) noexcept { return Zero(dst, len); }
TVecStatus ippsZero_32s(int32_t* dst, int len) noexcept { return Zero(dst, len); }

TVecStatus ippsSet_32s(int32_t value, int32_t* dst, int len) noexcept { return Set(value, dst, len); }
TVecStatus ippsSet_32f(float value, float* dst, int len) noexcept { return Set(value, dst, len); }
TVecStatus ippsSet_64s(int64_t value, int64_t* dst, int len) noexcept { return Set(value, dst, len); }
