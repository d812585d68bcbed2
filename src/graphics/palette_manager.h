#pragma once

#include <span>
#include <vector>

#include "abi/win32.h"
#include "graphics/pixel_format.h"

/// Hands out one GDI palette for each distinct colour table, and counts its users. UI thread only.
class TPaletteManager {
public:
    static TPaletteManager& Instance();

    /// A palette of up to 256 entries, for the caller to release.
    HPALETTE AcquirePalette(std::span<const TPixelColor> entries);
    /// Sets `palette` to null, unless it is not one of ours.
    void ReleasePalette(HPALETTE& palette);
    /// Deletes every palette, in use or not.
    void Clear();

private:
    struct TPaletteItem {
        std::vector<TPixelColor> Entries;
        HPALETTE Palette;
        int RefCount;
    };

    std::vector<TPaletteItem> FItems;
};

/// The colours of any palette; entries that it lacks are black.
TColorTable ReadPalette(HPALETTE palette);
