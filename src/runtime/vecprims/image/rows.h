#pragma once

#include <cstddef>
#include <cstdint>

/// The rows of an image: its first byte and its pitch, which may be negative.
template <class TByte>
struct TRows {
    TByte* First;
    int Pitch;

    TByte* operator[](ptrdiff_t y) const { return First + y * Pitch; }
};

using TSourceRows = TRows<const uint8_t>;
using TTargetRows = TRows<uint8_t>;
