/*
 * Shares GDI palettes between users with equal colour tables, and reads a palette back into a
 * table. Acquiring searches the list by content, releasing searches it by handle, and the last
 * release deletes the GDI object together with its item.
 */
#include "graphics/palette_manager.h"

#include <algorithm>

namespace {

using TPaletteEntries = std::array<PALETTEENTRY, TColorTable().size()>;

// Lays out a LOGPALETTE with room for 256 entries, as the Windows type declares just one. `colors`
// must not be longer than that, or the copy runs past the array.
HPALETTE MakePalette(std::span<const TPixelColor> colors) {
    struct {
        WORD Version = 0x300;
        WORD Count;
        TPaletteEntries Entries{};
    } description{.Count = WORD(colors.size())};
    std::ranges::transform(colors, description.Entries.begin(), [](TPixelColor color) {
        return PALETTEENTRY{BYTE(PixelRed(color)), BYTE(PixelGreen(color)), BYTE(PixelBlue(color)), 0};
    });
    return CreatePalette(reinterpret_cast<const LOGPALETTE*>(&description));
}

// Initialised before any bitmap, so that it also outlives the static ones.
constinit TPaletteManager gManager;

}  // namespace

TPaletteManager& TPaletteManager::Instance() { return gManager; }

HPALETTE TPaletteManager::AcquirePalette(std::span<const TPixelColor> entries) {
    for (TPaletteItem& item : FItems) {
        // Compares whole pixel values, so tables that differ only in alpha get separate palettes.
        if (!std::ranges::equal(item.Entries, entries)) continue;
        ++item.RefCount;
        return item.Palette;
    }
    FItems.push_back({{entries.begin(), entries.end()}, MakePalette(entries), 1});
    return FItems.back().Palette;
}

void TPaletteManager::ReleasePalette(HPALETTE& palette) {
    if (!palette) return;
    const auto item = std::ranges::find(FItems, palette, &TPaletteItem::Palette);
    // A handle that is not in the list stays as it is, neither deleted nor set to null.
    if (item == FItems.end()) return;
    if (--item->RefCount == 0) {
        DeleteObject(palette);
        FItems.erase(item);
    }
    palette = nullptr;
}

void TPaletteManager::Clear() {
    // Handles still held by users are dead after this; releasing one later finds no item.
    for (const TPaletteItem& item : FItems) DeleteObject(item.Palette);
    FItems.clear();
}

TColorTable ReadPalette(HPALETTE palette) {
    // Zeroed first, so that entries the palette does not fill come out black.
    TPaletteEntries entries{};
    GetPaletteEntries(palette, 0, UINT(entries.size()), entries.data());
    TColorTable table;
    std::ranges::transform(entries, table.begin(),
                           [](PALETTEENTRY entry) { return MakePixel(entry.peRed, entry.peGreen, entry.peBlue, 0); });
    return table;
}
