/*
 * Keeps a bitmap's pixels in plain memory or in a DIB section that GDI can draw into; FBits points
 * at them in both cases. The bitmap info is built before the pixels, since the section is created
 * from it. Code that reads a section's pixels must call Flush first, as Copy does. A new colour
 * table reaches the section at once, but the palette is only remade when Palette is next called.
 */
#include "graphics/shared_image.h"

#include <cstring>

#include "graphics/codecs/bmp.h"
#include "graphics/palette_manager.h"

namespace {

[[noreturn]] void RaiseCannotBeMade() { throw EOutOfResources("DIB cannot be made"); }

}  // namespace

std::shared_ptr<TDIBSharedImage> TDIBSharedImage::SharedEmpty() {
    static const auto empty = std::make_shared<TDIBSharedImage>(true);
    return empty;
}

TDIBSharedImage::TDIBSharedImage(int width, int height, const TPixelFormat& format, bool memoryOnly)
    : FWidth(width), FHeight(height), FFormat(format), FMemoryOnly(memoryOnly) {
    if (!IsPossibleImage(width, height, format.BitCount)) RaiseCannotBeMade();
    FBitmapInfo = MakeBitmapInfo(width, height, format);
    if (memoryOnly) {
        FMemory = AllocatePixels(ImageSize());
        FBits = FMemory.get();
    } else {
        CreateSection();
    }
}

void TDIBSharedImage::CreateSection() {
    void* bits = nullptr;
    FDC.reset(CreateCompatibleDC(nullptr));
    FSection.reset(CreateDIBSection(DC(), BitmapInfo(), DIB_RGB_COLORS, &bits, nullptr, 0));
    // The exception leaves the constructor, so the destructor does not run, but the handle members
    // still free whichever of the two was made.
    if (!FDC || !FSection) RaiseCannotBeMade();
    FBits = static_cast<uint8_t*>(bits);
    SelectObject(DC(), FSection.get());
}

TDIBSharedImage::~TDIBSharedImage() { TPaletteManager::Instance().ReleasePalette(FPalette); }

std::shared_ptr<TDIBSharedImage> TDIBSharedImage::Copy(bool memoryOnly) const {
    if (Empty()) return std::make_shared<TDIBSharedImage>(memoryOnly);
    auto copy = std::make_shared<TDIBSharedImage>(FWidth, FHeight, FFormat, memoryOnly);
    Flush();
    std::memcpy(copy->FBits, FBits, ImageSize());
    return copy;
}

void TDIBSharedImage::Flush() const {
    if (FSection) GdiFlush();
}

void TDIBSharedImage::SetColorTable(const TColorTable& entries) {
    FFormat.ColorTable = entries;
    FPaletteChanged = true;
    // With no colours in the format there is nothing to rebuild, so the table is just kept.
    if (FFormat.ColorCount() == 0) return;
    FBitmapInfo = MakeBitmapInfo(FWidth, FHeight, FFormat);
    if (FSection) SetDIBColorTable(DC(), 0, FFormat.ColorCount(), reinterpret_cast<const RGBQUAD*>(entries.data()));
}

HPALETTE TDIBSharedImage::Palette() {
    if (FPaletteChanged && FFormat.ColorCount() > 0) {
        TPaletteManager& manager = TPaletteManager::Instance();
        manager.ReleasePalette(FPalette);
        FPalette = manager.AcquirePalette(std::span(FFormat.ColorTable).first(FFormat.ColorCount()));
        FPaletteChanged = false;
    }
    return FPalette;
}
