/*
 * Hands out one glyph cache for each face and set of parameters, and lays text out through it. One
 * lock guards the cache list, the faces and the line buffer that the caches share. Release only
 * lowers a count; an unused cache is freed later, by an Acquire that finds too many or by CleanUp.
 */
#include "runtime/glyph_vault/font_cache.h"

#include <algorithm>

#include "runtime/glyph_vault/text/text_block.h"

namespace {

constexpr int kUnusedCachesKept = 24;

TRectD AskedExtent(const TTextBlock& block, TTextFlags flags) {
    if (!flags.Has(tfInkExtent)) return block.Extent();
    return flags.Has(tfExtent) ? block.Extent().Union(block.InkExtent()) : block.InkExtent();
}

}  // namespace

IGlyphCache* TFontCache::Acquire(const std::filesystem::path& file, const TFontParams& params) {
    const std::lock_guard lock(FLock);
    std::shared_ptr<TFace> face = FFaces.Open(file);
    const TFontParams sanitized = Sanitized(params);
    const auto known = std::ranges::find_if(FCaches, [&](const TGlyphCache& cache) {
        return &cache.Font.Face() == face.get() && cache.Font.Params() == sanitized;
    });
    if (known != FCaches.end()) {
        // Splicing leaves the node where it is, so pointers handed out before stay valid.
        FCaches.splice(FCaches.begin(), FCaches, known);
    } else {
        FCaches.emplace_front(*this, std::move(face), sanitized);
    }
    ++FCaches.front().Users;
    DropUnused(kUnusedCachesKept);
    return &FCaches.front();
}

void TFontCache::CleanUp() {
    const std::lock_guard lock(FLock);
    // Caches go first, as each holds a share of its face.
    DropUnused(0);
    FFaces.CloseUnused();
}

TFontCacheStats TFontCache::Stats() {
    const std::lock_guard lock(FLock);
    const auto inUse = std::ranges::count_if(FCaches, [](const TGlyphCache& cache) { return cache.Users > 0; });
    return {FFaces.FaceCount(), static_cast<int32_t>(FCaches.size()), static_cast<int32_t>(inUse)};
}

void TFontCache::DropUnused(int keep) {
    // The walk starts at the latest acquired, so with 24 to keep, the 25th unused one and those
    // after it go. Caches in use are not counted.
    FCaches.remove_if([&](const TGlyphCache& cache) { return cache.Users == 0 && --keep < 0; });
}

void TFontCache::TGlyphCache::Release() noexcept {
    const std::lock_guard lock(FOwner.FLock);
    --Users;
}

void TFontCache::TGlyphCache::Layout(TTextLayout& layout) noexcept {
    if (!layout.Text) layout.Text = L"";
    const TTextFlags flags = layout.Flags;
    const std::lock_guard lock(FOwner.FLock);
    try {
        FOwner.FLines.Build(Font, layout);
        const TTextBlock block(Font, FOwner.FLines, layout);
        if (!flags.Has(tfNoDraw) && layout.Bits && layout.Opacity > 0) block.Draw();
        if (flags.Has(tfPositions) && layout.Positions) block.WritePositions();
        if (flags.HasAny(tfExtent | tfInkExtent)) layout.Rect = AskedExtent(block, flags);
    } catch (const std::exception&) {
        // Out of memory: the text stays undrawn.
    }
    // Done last, as the block works with glyphs and masks that this may drop.
    Font.Trim();
}
