#include "base/huge_memory_stream.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/core/exception.h"

namespace {

constexpr int64_t kGrowthStep = 1 << 20;
/// More than any machine has, and small enough that no sum overflows.
constexpr int64_t kLargestSize = int64_t{1} << 56;

[[noreturn]] void RaiseOutOfMemory() { throw Exception("Out of memory in THugeMemoryStream"); }

}  // namespace

int64_t THugeMemoryStream::Read(void* buffer, int64_t count) {
    if (FPosition < 0 || FPosition >= FSize || count <= 0) return 0;
    count = std::min(count, FSize - FPosition);
    std::memcpy(buffer, FMemory + FPosition, count);
    FPosition += count;
    return count;
}

int64_t THugeMemoryStream::Write(const void* buffer, int64_t count) {
    if (FPosition < 0 || count <= 0) return 0;
    if (count > kLargestSize - FPosition) RaiseOutOfMemory();
    const int64_t end = FPosition + count;
    if (end > FCapacity) SetCapacity(end);
    ZeroFillTo(FPosition);
    std::memcpy(FMemory + FPosition, buffer, count);
    FPosition = end;
    FSize = std::max(FSize, end);
    return count;
}

int64_t THugeMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
    switch (origin) {
        case soBeginning: FPosition = offset; break;
        case soCurrent: FPosition += offset; break;
        case soEnd: FPosition = FSize + offset; break;
    }
    return FPosition;
}

void THugeMemoryStream::SetSize(int64_t size) {
    size = std::max<int64_t>(size, 0);
    SetCapacity(size);
    ZeroFillTo(size);
    FSize = size;
    FPosition = std::min(FPosition, size);
}

void THugeMemoryStream::SetCapacity(int64_t capacity) {
    if (capacity > kLargestSize) RaiseOutOfMemory();
    capacity = std::max<int64_t>(capacity, 0);
    if (capacity != FSize) capacity = (capacity + kGrowthStep - 1) / kGrowthStep * kGrowthStep;
    if (capacity != FCapacity) Realloc(capacity);
}

void THugeMemoryStream::Clear() {
    Realloc(0);
    FPosition = 0;
}

void THugeMemoryStream::Realloc(int64_t capacity) {
    if (capacity == 0) {
        std::free(FMemory);
        FMemory = nullptr;
    } else if (void* block = std::realloc(FMemory, capacity)) {
        FMemory = static_cast<uint8_t*>(block);
    } else {
        RaiseOutOfMemory();
    }
    FCapacity = capacity;
    FSize = std::min(FSize, capacity);
}

void THugeMemoryStream::ZeroFillTo(int64_t size) {
    if (size > FSize) std::memset(FMemory + FSize, 0, size - FSize);
}
