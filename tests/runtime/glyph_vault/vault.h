// The shipped library, as its callers see it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "abi/glyph_vault.h"
#include "abi/win32.h"

// A relative path, so the tests depend on being started where the loader can find the `Shared`
// directory.
constexpr wchar_t kVaultPath[] = L"Shared\\GlyphVault_x64.dll";

/// `VAULT(FontCache_CleanUp)()`
#define VAULT(entry) FindExport<decltype(&entry)>(LoadLibraryW(kVaultPath), #entry)

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// Pixels are 32 bits with the alpha on top, in rows from the top down without padding. `At` does
// not check its coordinates.
struct TTestImage {
    explicit TTestImage(int width = 200, int height = 60, uint32_t background = 0)
        : Width(width), Height(height), Pixels(size_t(width) * height, background) {}

    uint32_t At(int x, int y) const { return Pixels[y * Width + x]; }
    int GreenAt(int x, int y) const { return At(x, y) >> 8 & 0xFF; }

    /// Of what white text has left on a black or transparent image.
    TRect InkBounds() const {
        TRect bounds;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                // The alpha is masked out, so an opaque black background doesn't count as ink, but
                // neither does black text. An image without ink gives the default rectangle.
                if (At(x, y) & 0xFFFFFF) bounds = bounds.Union(TRect::FromSize(x, y, 1, 1));
            }
        }
        return bounds;
    }
    double InkArea() const {
        double area = 0;
        // A partly covered pixel adds only its share: white text at half coverage on black counts
        // about 0.5. Changes smaller than a pixel can thus be measured over a whole letter.
        for (const uint32_t pixel : Pixels) area += (pixel >> 8 & 0xFF) / 255.0;
        return area;
    }

    int Width, Height;
    std::vector<uint32_t> Pixels;
};

// Holds one reference to a glyph cache from the library and releases it when destroyed. Copying is
// ruled out, as a copy would release the same reference again.
class TTestFont {
public:
    explicit TTestFont(const TFontParams& params = {}, const char* file = "OpenSans-Regular.ttf")
        : FCache(VAULT(FontCache_AcquireFont)(file, &params)) {}
    TTestFont(const TTestFont&) = delete;
    ~TTestFont() { FCache->Release(); }

    IGlyphCache* Cache() const { return FCache; }

    TFontMetrics Metrics() const {
        TFontMetrics metrics;
        FCache->GetMetrics(metrics);
        return metrics;
    }

    /// Answers the rectangle that comes back.
    TRectD Draw(TTestImage& image, const std::wstring& text, const TRectD& rect, TTextFlags flags = {},
                uint32_t color = kWhite, int opacity = 256) const {
        TTextLayout layout = Request(text, rect, flags);
        layout.Bits = image.Pixels.data();
        // The pitch is in bytes, four for each pixel.
        layout.Pitch = image.Width * 4;
        layout.Width = image.Width;
        layout.Height = image.Height;
        layout.Color = color;
        layout.Opacity = opacity;
        FCache->Layout(layout);
        return layout.Rect;
    }

    TTestImage Picture(const std::wstring& text, TTextFlags flags = {}, const TRectD& rect = {10, 10, 190, 50}) const {
        TTestImage image;
        Draw(image, text, rect, flags);
        return image;
    }

    TRectD Extent(const std::wstring& text, TTextFlags flags = {}, const TRectD& rect = {0, 0, 1000, 1000}) const {
        // No target is set, so `tfNoDraw` has to be among the flags.
        TTextLayout layout = Request(text, rect, flags | tfNoDraw | tfExtent);
        FCache->Layout(layout);
        return layout.Rect;
    }
    double Width(const std::wstring& text) const { return Extent(text).Width(); }

    std::vector<TGlyphPosition> Positions(const std::wstring& text, TTextFlags flags, const TRectD& rect) const {
        // One entry more than there are characters, for the position behind the last one, so even
        // an empty text has one. The -1 values stand out if an entry is never written.
        std::vector<TGlyphPosition> positions(text.size() + 1, {-1, -1, -1});
        TTextLayout layout = Request(text, rect, flags | tfNoDraw | tfPositions);
        layout.Positions = positions.data();
        FCache->Layout(layout);
        return positions;
    }

    // The request only points at the characters of `text`, which must live until the layout is
    // done. Target, colour and opacity are left for the caller to fill in.
    TTextLayout Request(const std::wstring& text, const TRectD& rect, TTextFlags flags) const {
        return {.Rect = rect,
                .Text = text.c_str(),
                .Flags = flags,
                .XSpacing = XSpacing,
                .YSpacing = YSpacing,
                .MaxXSpacing = MaxXSpacing};
    }

    // Read anew for each request, so a test can change them between two calls on the same font.
    // `YSpacing` multiplies the line height, while the other two are in pixels.
    double XSpacing = 0, YSpacing = 1, MaxXSpacing = 8;

private:
    IGlyphCache* FCache;
};

constexpr char kGlyphFont[] = "QNGlyphsEx.qnfont";
constexpr char kCursorFont[] = "QNCursors.qnfont";

// At a height of 16, full-width glyphs of the picture fonts advance by 16 pixels with these
// parameters, which several tests rely on.
inline TFontParams PictureParams(float height) {
    return {.Height = height, .Filter = QFF_Sharper, .Hinting = QFH_Internal, .GlyphFlags = gfSymbols};
}
