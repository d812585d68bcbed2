// The record that describes the audio of a WAVE file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

enum class TWaveFormatTag : uint16_t { Pcm = 1, Float = 3, Extensible = 0xFFFE };

struct TWaveFormat {
    TWaveFormatTag FormatTag;
    uint16_t Channels;
    uint32_t SamplesPerSec;
    uint32_t AvgBytesPerSec;
    uint16_t BlockAlign;
    uint16_t BitsPerSample;
    uint16_t ExtraSize;  ///< How many bytes of what follows are in use.
    uint16_t ValidBitsPerSample;
    uint32_t ChannelMask;
    std::array<uint8_t, 16> SubFormat;

    /// The bytes that go into a file: without ExtraSize itself when that is 0.
    constexpr size_t StoredSize() const {
        return ExtraSize == 0 ? offsetof(TWaveFormat, ExtraSize)
                              : offsetof(TWaveFormat, ValidBitsPerSample) + ExtraSize;
    }
};
static_assert(sizeof(TWaveFormat) == 40);

/// The extensible form stands for 32-bit floats on the two front speakers.
constexpr void FillFormatEx(TWaveFormat& format, TWaveFormatTag tag, uint32_t rate, int bits, int channels) {
    const auto blockAlign = static_cast<uint16_t>(channels * bits / 8);
    format = {tag, static_cast<uint16_t>(channels), rate, rate * blockAlign, blockAlign, static_cast<uint16_t>(bits)};
    if (tag != TWaveFormatTag::Extensible) return;

    constexpr uint32_t kFrontLeftAndRight = 3;
    constexpr std::array<uint8_t, 16> kFloatGuid{3, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    format.ExtraSize = sizeof format - offsetof(TWaveFormat, ValidBitsPerSample);
    format.ValidBitsPerSample = 32;
    format.ChannelMask = kFrontLeftAndRight;
    format.SubFormat = kFloatGuid;
}

constexpr void FillPcmFormat(TWaveFormat& format, uint32_t rate, int bits, int channels) {
    FillFormatEx(format, TWaveFormatTag::Pcm, rate, bits, channels);
}
