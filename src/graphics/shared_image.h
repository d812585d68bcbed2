#pragma once

#include <memory>

#include "graphics/pixel_buffer.h"
#include "graphics/pixel_format.h"
#include "platform/core/stream.h"
#include "platform/ui/handles.h"

/// The pixels behind one or more TDIBs: plain memory, or a DIB section selected into a device context of its own.
class TDIBSharedImage {
public:
    /// What every new or cleared bitmap holds.
    static std::shared_ptr<TDIBSharedImage> SharedEmpty();

    /// No pixels; it only passes its colour table and memory-only state on to the next allocation.
    explicit TDIBSharedImage(bool memoryOnly) : FMemoryOnly(memoryOnly) {}
    /// Pixels of undefined value. Raises EOutOfResources when there can be no such image.
    TDIBSharedImage(int width, int height, const TPixelFormat& format, bool memoryOnly);
    TDIBSharedImage(const TDIBSharedImage&) = delete;
    TDIBSharedImage& operator=(const TDIBSharedImage&) = delete;
    ~TDIBSharedImage();

    std::shared_ptr<TDIBSharedImage> Copy(bool memoryOnly) const;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    const TPixelFormat& Format() const { return FFormat; }
    ptrdiff_t Pitch() const { return RowPitch(FWidth, FFormat.BitCount); }
    int ImageSize() const { return int(Pitch() * FHeight); }
    bool Empty() const { return FBits == nullptr; }
    bool MemoryOnly() const { return FMemoryOnly; }
    uint8_t* Bits() const { return FBits; }
    HDC DC() const { return FDC.get(); }
    const BITMAPINFO* BitmapInfo() const { return reinterpret_cast<const BITMAPINFO*>(FBitmapInfo.data()); }

    /// Waits for what GDI may still be drawing into the pixels.
    void Flush() const;
    void SetColorTable(const TColorTable& entries);
    /// Null until a colour table has been set.
    HPALETTE Palette();

private:
    void CreateSection();

    int FWidth = 0, FHeight = 0;
    TPixelFormat FFormat;
    bool FMemoryOnly;
    TBytes FBitmapInfo;
    uint8_t* FBits = nullptr;
    TPixelBuffer FMemory;
    TBitmapHandle FSection;
    TMemoryDC FDC;  ///< ends first, which lets go of the section
    HPALETTE FPalette = nullptr;
    bool FPaletteChanged = false;
};
