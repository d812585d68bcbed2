// Pictures for people to look at, from tests that have no bitmap class of their own. They go to out/, below the folder
// that the tests run in, as PNG files whose data are stored without compression unless the caller packs them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plain_picture {

using TBytes = std::vector<uint8_t>;

constexpr auto kCrcTable = [] {
    constexpr uint32_t kReversedPolynomial = 0xEDB88320;
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < table.size(); ++n) {
        uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = c & 1 ? kReversedPolynomial ^ c >> 1 : c >> 1;
        table[n] = c;
    }
    return table;
}();

inline uint32_t Crc(std::span<const uint8_t> bytes) {
    uint32_t c = 0xFFFFFFFF;
    for (const uint8_t byte : bytes) c = kCrcTable[(c ^ byte) & 0xFF] ^ c >> 8;
    return ~c;
}

inline uint32_t Adler(std::span<const uint8_t> bytes) {
    constexpr uint32_t kModulus = 65521;
    uint32_t a = 1, b = 0;
    for (const uint8_t byte : bytes) {
        a = (a + byte) % kModulus;
        b = (b + a) % kModulus;
    }
    return b << 16 | a;
}

inline void AppendBigEndian(TBytes& bytes, uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(uint8_t(value >> shift));
}

inline void AppendChunk(TBytes& file, std::string_view type, std::span<const uint8_t> data) {
    AppendBigEndian(file, uint32_t(data.size()));
    const size_t start = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), data.begin(), data.end());
    AppendBigEndian(file, Crc(std::span(file).subspan(start)));
}

/// A zlib stream of stored blocks.
inline TBytes Stored(std::span<const uint8_t> data) {
    constexpr size_t kLongestBlock = 65535;
    TBytes stream{0x78, 0x01};
    size_t at = 0;
    do {
        const size_t length = std::min(kLongestBlock, data.size() - at);
        const bool isLast = at + length == data.size();
        stream.insert(stream.end(), {uint8_t(isLast), uint8_t(length), uint8_t(length >> 8), uint8_t(~length),
                                     uint8_t(~length >> 8)});
        stream.insert(stream.end(), data.begin() + at, data.begin() + at + length);
        at += length;
    } while (at < data.size());
    AppendBigEndian(stream, Adler(data));
    return stream;
}

}  // namespace plain_picture

/// Turns the rows of a picture into a zlib stream.
using TPacker = plain_picture::TBytes (*)(std::span<const uint8_t> rows);

/// Writes out/<name>.png from pixels 0x??RRGGBB, rows from the top; the top byte is not shown.
inline bool SavePlainPicture(const std::string& name, int width, int height, std::span<const uint32_t> pixels,
                             TPacker pack = plain_picture::Stored) {
    using namespace plain_picture;
    constexpr uint8_t kDepth = 8, kTrueColour = 2, kNoFilter = 0;
    TBytes header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    header.insert(header.end(), {kDepth, kTrueColour, 0, 0, 0});

    TBytes rows;
    for (int y = 0; y < height; ++y) {
        rows.push_back(kNoFilter);
        for (const uint32_t pixel : pixels.subspan(size_t(y) * width, width))
            rows.insert(rows.end(), {uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel)});
    }

    TBytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    AppendChunk(file, "IHDR", header);
    AppendChunk(file, "IDAT", pack(rows));
    AppendChunk(file, "IEND", {});
    std::filesystem::create_directories("out");
    std::ofstream stream("out/" + name + ".png", std::ios::binary);
    stream.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    return stream.good();
}
