// Wine has no WebP codec, so other formats show the road that a WebP file takes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "abi/video.h"
#include "abi/win32.h"

namespace {

// 3 x 2: red, green, blue; white, half-transparent 0x102030, transparent black.
constexpr unsigned char kPng[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
                                  0x44, 0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00,
                                  0x00, 0x9D, 0x74, 0x66, 0x1A, 0x00, 0x00, 0x00, 0x1A, 0x49, 0x44, 0x41, 0x54, 0x78,
                                  0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x0C, 0x19, 0xFE, 0x03, 0x49, 0x20, 0x10,
                                  0x50, 0x30, 0x68, 0x60, 0x00, 0x02, 0x00, 0xA0, 0x7E, 0x0A, 0xD7, 0xAF, 0x34, 0x03,
                                  0x7C, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

struct TReceived {
    int Calls = 0, Width = 0, Height = 0, BitCount = 0;
    std::vector<uint32_t> Pixels;
};

// Reads the pixels as width * height adjacent 32-bit values and copies them, so the test does not
// depend on the pointer after the callback returns.
void Receive(void* userData, int32_t width, int32_t height, int32_t, int32_t bitCount, const void* pixels) {
    auto& received = *static_cast<TReceived*>(userData);
    const auto* first = static_cast<const uint32_t*>(pixels);
    received = {received.Calls + 1, width, height, bitCount, {first, first + width * height}};
}

int Load(const std::filesystem::path& path, void* userData, TVideoBitmapCallback callback = Receive) {
    // The path is relative, so the tests depend on the working directory.
    const HMODULE library = LoadLibraryW(L"Shared\\ffmpeg\\x64\\qnvideo_x64.dll");
    const auto load = FindExport<decltype(&QNVideo_LoadBitmap)>(library, "QNVideo_LoadBitmap");
    // The path goes over as UTF-8. The temporary string lives until the whole expression ends, so
    // the pointer holds throughout the call.
    return load(reinterpret_cast<const char*>(path.u8string().c_str()), userData, callback);
}

// Fewer bytes than the array has make a truncated picture. The stream is a temporary, closed at
// the end of its statement, so the file is complete before it is loaded.
std::filesystem::path Write(const wchar_t* name, size_t bytes) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(kPng), bytes);
    return path;
}

TEST(LoadBitmap, HandsOverRowsFromTheTopWithStraightAlpha) {
    TReceived received;
    // The name mixes German and Cyrillic letters to show that the path survives as Unicode.
    ASSERT_EQ(Load(Write(L"Größe тон.png", sizeof kPng), &received), 0);
    EXPECT_EQ(std::tuple(received.Calls, received.Width, received.Height, received.BitCount), std::tuple(1, 3, 2, 32));
    // The half-transparent pixel keeps its full colour; premultiplied, it would be about
    // 0x80081018.
    EXPECT_EQ(received.Pixels, (std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0x80102030, 0}));
}

TEST(LoadBitmap, ReportsWhatItCannotDeliver) {
    TReceived received;
    EXPECT_NE(Load(L"C:\\nowhere.webp", &received), 0);
    EXPECT_NE(Load(Write(L"cut.png", 20), &received), 0);
    EXPECT_EQ(received.Calls, 0);

    // An exception from the callback has to come back as an error code and not leave the library.
    const auto refuse = [](void*, int32_t, int32_t, int32_t, int32_t, const void*) { throw std::bad_alloc(); };
    EXPECT_NE(Load(Write(L"refused.png", sizeof kPng), nullptr, refuse), 0);
}

}  // namespace
