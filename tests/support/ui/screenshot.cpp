#include "support/ui/screenshot.h"

#include <zlib.h>

#include <string_view>

#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "platform/ui/handles.h"
#include "support/ui/pump.h"

namespace {

void AppendBigEndian(TBytes& bytes, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(std::uint8_t(value >> shift));
}

void AppendChunk(TBytes& png, std::string_view type, const TBytes& data) {
    AppendBigEndian(png, std::uint32_t(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    AppendBigEndian(png, crc32(0, &png[start], uInt(png.size() - start)));
}

TBytes Deflate(const TBytes& bytes) {
    uLongf size = compressBound(uLong(bytes.size()));
    TBytes packed(size);
    compress(packed.data(), &size, bytes.data(), uLong(bytes.size()));
    packed.resize(size);
    return packed;
}

}  // namespace

TScreenshot::TScreenshot(HWND window, TShotArea area) {
    const bool isWhole = area == TShotArea::Window;
    PumpMessages();
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN | (isWhole ? RDW_FRAME : 0));
    RECT bounds{};
    isWhole ? GetWindowRect(window, &bounds) : GetClientRect(window, &bounds);
    FSize = {bounds.right - bounds.left, bounds.bottom - bounds.top};

    const BITMAPINFO topDown{.bmiHeader = {sizeof(BITMAPINFOHEADER), Width(), -Height(), 1, 32}};
    void* bits = nullptr;
    const TBitmapHandle bitmap(CreateDIBSection(nullptr, &topDown, DIB_RGB_COLORS, &bits, nullptr, 0));
    const TMemoryDC copy(CreateCompatibleDC(nullptr));
    const TSelectedObject selected(copy.get(), bitmap.get());
    BitBlt(copy.get(), 0, 0, Width(), Height(), TWindowDC(window, DCX_CACHE | (isWhole ? DCX_WINDOW : 0)), 0, 0,
           SRCCOPY);
    GdiFlush();

    for (const RGBQUAD& pixel : std::span(static_cast<const RGBQUAD*>(bits), std::size_t(Width()) * Height())) {
        FPixels.push_back(RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue));
    }
}

void TScreenshot::Save(const std::string& name) const {
    constexpr std::uint8_t kBitsPerChannel = 8, kTrueColor = 2, kUnfiltered = 0;
    TBytes header;
    AppendBigEndian(header, Width());
    AppendBigEndian(header, Height());
    header.insert(header.end(), {kBitsPerChannel, kTrueColor, 0, 0, 0});

    TBytes rows;
    for (int y = 0; y < Height(); ++y) {
        rows.push_back(kUnfiltered);
        for (int x = 0; x < Width(); ++x) {
            rows.insert(rows.end(), {GetRValue(At(x, y)), GetGValue(At(x, y)), GetBValue(At(x, y))});
        }
    }

    TBytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", Deflate(rows));
    AppendChunk(png, "IEND", {});
    CreateDirectoryW(L"out", nullptr);
    WriteFileBytes(L"out/" + ToWide(name) + L".png", png);
}
