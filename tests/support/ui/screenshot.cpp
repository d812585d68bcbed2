/*
 * Copies a window's pixels into a bitmap in memory and keeps them as a list of colours, row by row
 * from the top. Saving repacks that list and hands it to the picture writer along with a zlib
 * packer.
 */
#include "support/ui/screenshot.h"

#include <zlib.h>

#include "platform/ui/handles.h"
#include "support/plain_picture.h"
#include "support/ui/pump.h"

namespace {

plain_picture::TBytes Deflate(std::span<const std::uint8_t> rows) {
    // The buffer starts at the worst case that zlib can produce, and is cut to the packed size
    // afterwards.
    uLongf size = compressBound(uLong(rows.size()));
    plain_picture::TBytes packed(size);
    compress(packed.data(), &size, rows.data(), uLong(rows.size()));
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

    // The negative height puts the top row first in memory, which is the order that At() counts
    // on.
    const BITMAPINFO topDown{.bmiHeader = {sizeof(BITMAPINFOHEADER), Width(), -Height(), 1, 32}};
    void* bits = nullptr;
    const TBitmapHandle bitmap(CreateDIBSection(nullptr, &topDown, DIB_RGB_COLORS, &bits, nullptr, 0));
    const TMemoryDC copy(CreateCompatibleDC(nullptr));
    const TSelectedObject selected(copy.get(), bitmap.get());
    BitBlt(copy.get(), 0, 0, Width(), Height(), TWindowDC(window, DCX_CACHE | (isWhole ? DCX_WINDOW : 0)), 0, 0,
           SRCCOPY);
    // GDI may batch its drawing, so the copy must be finished before the bits are read directly.
    GdiFlush();

    for (const RGBQUAD& pixel : std::span(static_cast<const RGBQUAD*>(bits), std::size_t(Width()) * Height())) {
        FPixels.push_back(RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue));
    }
}

void TScreenshot::Save(const std::string& name) const {
    std::vector<std::uint32_t> pixels;
    // A TColor has red in its lowest byte and the picture wants it highest: 0x3B3731 becomes
    // 0x31373B.
    for (const TColor color : FPixels)
        pixels.push_back(GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color));
    SavePlainPicture(name, Width(), Height(), pixels, Deflate);
}
