#include "host/wave_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "numeric/rounding.h"

namespace {

using TBytes = std::span<const std::uint8_t>;

constexpr std::uint16_t kIntegerTag = 1, kFloatTag = 3, kExtensibleTag = 0xFFFE;
constexpr std::size_t kSubFormatOffset = 24;
constexpr std::uint32_t kLowestRate = 4000, kHighestRate = 768000;
/// What a program that writes to a pipe leaves in a size field.
constexpr std::uint32_t kUnknownSize = 0xFFFFFFFF;

struct TChunkHeader {
    char Id[4];
    std::uint32_t Size;

    bool Is(std::string_view id) const { return id == std::string_view(Id, sizeof Id); }
};

struct TFormatChunk {
    std::uint16_t Tag;
    std::uint16_t Channels;
    std::uint32_t SampleRate;
    std::uint32_t BytesPerSecond;
    std::uint16_t BytesPerFrame;
    std::uint16_t Bits;
};
static_assert(sizeof(TChunkHeader) == 8 && sizeof(TFormatChunk) == 16);

constexpr std::string_view kWaveId = "WAVE";
constexpr std::size_t kFirstChunk = sizeof(TChunkHeader) + kWaveId.size();

void Require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

TBytes Slice(TBytes bytes, std::size_t offset, std::size_t size) {
    Require(offset <= bytes.size() && size <= bytes.size() - offset, "the file is cut short");
    return bytes.subspan(offset, size);
}

template <class T>
T RecordAt(TBytes bytes, std::size_t offset) {
    T record;
    std::memcpy(&record, Slice(bytes, offset, sizeof record).data(), sizeof record);
    return record;
}

void Append(std::vector<std::uint8_t>& file, const void* bytes, std::size_t size) {
    file.resize(file.size() + size);
    std::memcpy(&file[file.size() - size], bytes, size);
}

TBytes FindChunk(TBytes file, std::string_view id) {
    for (std::size_t at = kFirstChunk; at < file.size();) {
        const auto header = RecordAt<TChunkHeader>(file, at);
        at += sizeof header;
        if (header.Is(id)) return header.Size == kUnknownSize ? file.subspan(at) : Slice(file, at, header.Size);
        at += std::size_t{header.Size} + header.Size % 2;
    }
    throw std::runtime_error(fmt::format("the file has no \"{}\" chunk", id));
}

TFormatChunk ReadFormat(TBytes chunk) {
    auto format = RecordAt<TFormatChunk>(chunk, 0);
    if (format.Tag == kExtensibleTag) format.Tag = RecordAt<std::uint16_t>(chunk, kSubFormatOffset);

    const bool isInteger = format.Tag == kIntegerTag && (format.Bits == 16 || format.Bits == 24 || format.Bits == 32);
    Require(isInteger || (format.Tag == kFloatTag && format.Bits == 32),
            "only uncompressed sound of 16, 24 or 32 bits can be read");
    Require(format.Channels == 1 || format.Channels == 2,
            fmt::format("the file has {} channels; only mono and stereo can be read", format.Channels));
    Require(format.SampleRate >= kLowestRate && format.SampleRate <= kHighestRate,
            fmt::format("a sample rate of {} Hz cannot be played", format.SampleRate));
    Require(format.BytesPerFrame == format.Channels * format.Bits / 8, "the file's format contradicts itself");
    return format;
}

float DecodeSample(const std::uint8_t* bytes, TSampleCoding coding) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, coding.Bits / 8);
    return coding.IsFloat ? std::bit_cast<float>(word) : float(std::int32_t(word << (32 - coding.Bits))) * 0x1p-31f;
}

/// In the low bytes.
std::uint32_t EncodeSample(float sample, TSampleCoding coding) {
    if (coding.IsFloat) return std::bit_cast<std::uint32_t>(sample);
    const double fullScale = double(std::int64_t{1} << (coding.Bits - 1));
    return std::uint32_t(Round(std::clamp(sample * fullScale, -fullScale, fullScale - 1)));
}

}  // namespace

TSound DecodeWave(TBytes file) {
    Require(file.size() >= kFirstChunk && RecordAt<TChunkHeader>(file, 0).Is("RIFF") &&
                std::ranges::equal(file.subspan(sizeof(TChunkHeader), kWaveId.size()), kWaveId),
            "this is not a WAV file");
    const TFormatChunk format = ReadFormat(FindChunk(file, "fmt "));
    const TBytes data = FindChunk(file, "data");

    TSound sound{.SampleRate = int(format.SampleRate), .Coding = {format.Bits, format.Tag == kFloatTag}};
    const std::size_t toRight = format.BytesPerFrame - format.Bits / 8;
    sound.Samples.reserve(data.size() / format.BytesPerFrame * TSound::kChannels);
    for (std::size_t at = 0; at + format.BytesPerFrame <= data.size(); at += format.BytesPerFrame) {
        sound.Samples.push_back(DecodeSample(&data[at], sound.Coding));
        sound.Samples.push_back(DecodeSample(&data[at + toRight], sound.Coding));
    }
    return sound;
}

std::vector<std::uint8_t> EncodeWave(const TSound& sound) {
    const std::size_t sampleSize = sound.Coding.Bits / 8, frameSize = sampleSize * TSound::kChannels;
    const std::size_t dataSize = sound.Samples.size() * sampleSize;
    const std::size_t fileSize = kFirstChunk + 2 * sizeof(TChunkHeader) + sizeof(TFormatChunk) + dataSize;
    Require(fileSize < kUnknownSize, "the sound is too long for a WAV file");

    const TChunkHeader riff{{'R', 'I', 'F', 'F'}, std::uint32_t(fileSize - sizeof riff)};
    const TChunkHeader formatHeader{{'f', 'm', 't', ' '}, sizeof(TFormatChunk)};
    const TChunkHeader dataHeader{{'d', 'a', 't', 'a'}, std::uint32_t(dataSize)};
    const TFormatChunk format{.Tag = sound.Coding.IsFloat ? kFloatTag : kIntegerTag,
                              .Channels = TSound::kChannels,
                              .SampleRate = std::uint32_t(sound.SampleRate),
                              .BytesPerSecond = std::uint32_t(sound.SampleRate * frameSize),
                              .BytesPerFrame = std::uint16_t(frameSize),
                              .Bits = std::uint16_t(sound.Coding.Bits)};

    std::vector<std::uint8_t> file;
    file.reserve(fileSize);
    Append(file, &riff, sizeof riff);
    Append(file, kWaveId.data(), kWaveId.size());
    Append(file, &formatHeader, sizeof formatHeader);
    Append(file, &format, sizeof format);
    Append(file, &dataHeader, sizeof dataHeader);
    for (const float sample : sound.Samples) {
        const std::uint32_t word = EncodeSample(sample, sound.Coding);
        Append(file, &word, sampleSize);
    }
    return file;
}
