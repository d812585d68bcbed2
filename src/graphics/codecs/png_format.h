// What the PNG reader and writer share.
#pragma once

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>

#include "abi/four_cc.h"
#include "platform/core/stream.h"

namespace png {

inline constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

inline constexpr uint32_t kHeaderChunk = FourCC("IHDR");
inline constexpr uint32_t kPaletteChunk = FourCC("PLTE");
inline constexpr uint32_t kDensityChunk = FourCC("pHYs");
inline constexpr uint32_t kDataChunk = FourCC("IDAT");
inline constexpr uint32_t kEndChunk = FourCC("IEND");

inline constexpr uint8_t kUnitMetre = 1;

enum TColorType : uint8_t { kGrey = 0, kRgb = 2, kIndexed = 3, kGreyAlpha = 4, kRgba = 6 };
enum TFilter : uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

/// The checksum over a chunk's type and data.
inline uint32_t Checksum(TByteSpan bytes) { return uint32_t(crc32_z(0, bytes.data(), bytes.size())); }

/// What `filter` expects the byte at `i` of a row to be, from its neighbours `step` bytes to the left and above.
inline int Predict(TFilter filter, const uint8_t* row, const uint8_t* above, size_t i, size_t step) {
    const int left = i >= step ? row[i - step] : 0, up = above[i];
    switch (filter) {
        case kNone: return 0;
        case kSub: return left;
        case kUp: return up;
        case kAverage: return (left + up) / 2;
        case kPaeth: break;
    }
    const int corner = i >= step ? above[i - step] : 0;
    const auto miss = [estimate = left + up - corner](int value) { return std::abs(estimate - value); };
    if (miss(left) <= miss(up) && miss(left) <= miss(corner)) return left;
    return miss(up) <= miss(corner) ? up : corner;
}

}  // namespace png
