#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/core/exception.h"
#include "platform/core/stream.h"

/// `value` with its bytes in the opposite order.
template <class T>
constexpr T ByteSwapped(T value) {
    auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
    std::reverse(bytes.begin(), bytes.end());
    return std::bit_cast<T>(bytes);
}

/// Walks bytes that came from outside. Whatever would leave them raises `EStreamError`; a negative count, converted
/// to the unsigned type, is such a thing too. The bytes are borrowed.
class TByteReader {
public:
    explicit TByteReader(TByteSpan bytes) : FBytes(bytes) {}

    std::size_t Size() const { return FBytes.size(); }
    std::size_t Position() const { return FPosition; }
    std::size_t Remaining() const { return Size() - FPosition; }

    void Seek(std::uint64_t position) {
        Require(position <= Size());
        FPosition = position;
    }

    void Skip(std::uint64_t count) { Take(count); }

    /// The next `count` bytes.
    TByteSpan Take(std::uint64_t count) {
        Require(count <= Remaining());
        FPosition += count;
        return FBytes.subspan(FPosition - count, count);
    }

    /// A little-endian number, or a packed record of them.
    template <class T>
    T Read() {
        static_assert(std::is_trivially_copyable_v<T>);
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    template <class T>
    T ReadBigEndian() {
        return ByteSwapped(Read<T>());
    }

private:
    static void Require(bool isInside) {
        if (!isInside) throw EStreamError("Stream read error");
    }

    TByteSpan FBytes;
    std::size_t FPosition = 0;
};
