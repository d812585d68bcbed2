/*
 * Builds small WAV files byte by byte and checks what DecodeWave reads from them and what
 * EncodeWave writes. The helpers nest: numbers go into a format body, bodies into chunks, and
 * chunks into one RIFF file. A file that cannot be read has to end in a std::runtime_error, as
 * another exception fails the test.
 */
#include "host/wave_file.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace std::string_literals;
using TBytes = std::vector<std::uint8_t>;

// Takes the low bytes straight from memory, which is right on a little-endian machine: 0xFFFE in 2
// bytes gives FE FF.
std::string Little(std::uint32_t value, int size) { return {reinterpret_cast<const char*>(&value), std::size_t(size)}; }

std::string Chunk(const std::string& id, const std::string& body) {
    // The size leaves out the padding byte: "odd" is stored with size 3 and takes 4 bytes.
    return id + Little(body.size(), 4) + body + std::string(body.size() % 2, '\0');
}

std::string Format(int tag, int channels, int bits, int rate = 48000) {
    const int frame = channels * bits / 8;
    return Little(tag, 2) + Little(channels, 2) + Little(rate, 4) + Little(rate * frame, 4) + Little(frame, 2) +
           Little(bits, 2);
}

TBytes Wave(const std::string& format, const std::string& data) {
    // The odd-sized LIST chunk makes the reader skip a chunk it has no use for, padding included,
    // before it meets the format.
    const std::string file = Chunk("RIFF", "WAVE" + Chunk("LIST", "odd") + Chunk("fmt ", format) + Chunk("data", data));
    return {file.begin(), file.end()};
}

const std::string kExtensibleFloat =
    Format(0xFFFE, 2, 32) + Little(22, 2) + std::string(6, 0) + "\3"s + std::string(15, 0);

TEST(WaveFile, ReadsEveryCodingAndWritesItBack) {
    // Mono comes back on both channels. The third byte of the second case is half a sample and is
    // dropped; 0x4000 is 16384 / 32768 = 0.5.
    const std::tuple<std::string, std::string, std::vector<float>> cases[] = {
        {Format(1, 2, 16), "\x00\x40\x00\x80"s, {0.5f, -1}},
        {Format(1, 1, 16), "\xFF\x7F\x01"s, {32767 / 32768.0f, 32767 / 32768.0f}},
        {Format(1, 1, 24), "\xFF\xFF\xFF"s, {-0x1p-23f, -0x1p-23f}},
        {Format(1, 2, 32), "\0\0\0\x20\0\0\0\xC0"s, {0.25f, -0.5f}},
        {Format(3, 1, 32), "\0\0\0\x40"s, {2, 2}},
        {kExtensibleFloat, "\0\0\x80\x3F\0\0\0\xBF"s, {1, -0.5f}},
    };
    for (const auto& [format, data, samples] : cases) {
        const TSound sound = DecodeWave(Wave(format, data)), again = DecodeWave(EncodeWave(sound));
        EXPECT_EQ(sound.Samples, samples);
        EXPECT_EQ(again.Samples, samples);
        EXPECT_EQ(again.Coding, sound.Coding);
        EXPECT_EQ(again.SampleRate, 48000);
    }
}

TEST(WaveFile, IntegersClipInsteadOfWrapping) {
    const std::string file =
        Chunk("RIFF", "WAVE" + Chunk("fmt ", Format(1, 2, 16, 44100)) + Chunk("data", "\xFF\x7F\x00\x80\0\0\xFF\x7F"s));
    // 1 becomes 32767, -3 becomes -32768, NAN becomes 0 and INFINITY 32767.
    EXPECT_EQ(EncodeWave({.Samples = {1, -3, NAN, INFINITY}}), TBytes(file.begin(), file.end()));
}

TEST(WaveFile, RefusesWhatItCannotPlay) {
    for (const auto& format : {Format(1, 2, 8), Format(2, 2, 16), Format(3, 1, 64), Format(1, 6, 16), Format(1, 0, 16),
                               Format(1, 2, 16, 0), Format(0xFFFE, 2, 16)}) {
        EXPECT_THROW(DecodeWave(Wave(format, "12345678")), std::runtime_error);
    }
}

TEST(WaveFile, SurvivesEveryCutAndEveryDamagedByte) {
    const TBytes whole = Wave(kExtensibleFloat, std::string(16, 'x'));
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // Even a cut inside the samples is refused, not read as a shorter sound.
        EXPECT_THROW(DecodeWave(TBytes(whole.begin(), whole.begin() + at)), std::runtime_error) << at;
        for (const int byte : {0x00, 0x01, 0x7F, 0xFF}) {
            TBytes damaged = whole;
            damaged[at] = byte;
            try {
                // 16 bytes at 8 a frame are two frames. Damage may be refused or go unnoticed, but
                // it must not add frames.
                EXPECT_LE(DecodeWave(damaged).Frames(), 2u);
            } catch (const std::runtime_error&) {
            }
        }
    }
}

}  // namespace
