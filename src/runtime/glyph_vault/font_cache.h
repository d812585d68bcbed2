#pragma once

#include <filesystem>
#include <list>
#include <mutex>

#include "abi/glyph_vault.h"
#include "runtime/glyph_vault/font/face_library.h"
#include "runtime/glyph_vault/font/scaled_font.h"
#include "runtime/glyph_vault/text/text_lines.h"

/// All the glyph caches of the process, behind one lock. Equal fonts share one, and the latest that were released are
/// kept, since a font lets go of its cache at every change and is often changed back.
class TFontCache {
public:
    explicit TFontCache(std::filesystem::path shippedFonts) : FFaces(std::move(shippedFonts)) {}

    IGlyphCache* Acquire(const std::filesystem::path& file, const TFontParams& params);
    void CleanUp();
    TFontCacheStats Stats();

private:
    class TGlyphCache final : public IGlyphCache {
    public:
        TGlyphCache(TFontCache& owner, std::shared_ptr<TFace> face, const TFontParams& params)
            : Font(owner.FFaces, std::move(face), params), FOwner(owner) {}

        void Release() noexcept override;
        void Layout(TTextLayout& layout) noexcept override;
        void GetMetrics(TFontMetrics& metrics) noexcept override { metrics = Font.Metrics(); }

        TScaledFont Font;
        int Users = 0;

    private:
        TFontCache& FOwner;
    };

    void DropUnused(int keep);

    std::mutex FLock;
    TFaceLibrary FFaces;
    std::list<TGlyphCache> FCaches;  // the one acquired last comes first
    TTextLines FLines;
};
