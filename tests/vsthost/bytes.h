#pragma once

#include <string_view>

#include "platform/core/byte_reader.h"

/// A number that is stored with its highest byte first.
template <class T>
T Big(T value) {
    return ByteSwapped(value);
}

/// Text in a field of `size` bytes.
inline TBytes Field(std::string_view text, std::size_t size) {
    TBytes field(text.begin(), text.end());
    field.resize(size);
    return field;
}

/// Lays a file out by hand: numbers as they lie in memory, texts without their zero.
template <class... TPieces>
TBytes BytesOf(const TPieces&... pieces) {
    TMemoryStream stream;
    const auto write = [&stream]<class T>(const T& piece) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            stream.WriteBytes(Field(piece, std::string_view(piece).size()));
        } else if constexpr (std::is_same_v<T, TBytes>) {
            stream.WriteBytes(piece);
        } else {
            stream.WriteValue(piece);
        }
    };
    (write(pieces), ...);
    return {stream.Bytes().begin(), stream.Bytes().end()};
}

/// A .vstpreset with one chunk, by default the component's state.
inline TBytes VstPreset(std::string_view classId, std::string_view state, std::string_view chunkId = "Comp") {
    const std::int64_t size = std::ssize(state);
    return BytesOf("VST3", 1, classId, 48 + size, state, "List", 1, chunkId, std::int64_t{48}, size);
}

/// Calls `visit` with every beginning of `whole`, and with `whole` damaged in each place in several ways.
inline void ForEachDamage(const TBytes& whole, auto&& visit) {
    for (std::size_t at = 0; at < whole.size(); ++at) {
        visit(TBytes(whole.begin(), whole.begin() + at));
        for (const std::uint8_t byte : {0x00, 0x7F, 0x80, 0xFF}) {
            TBytes damaged = whole;
            damaged[at] = byte;
            visit(damaged);
        }
    }
}
