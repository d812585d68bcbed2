// What a line of text costs once its glyphs are cached, against filling the rectangle that it takes.
#include <emmintrin.h>

#include <vector>

#include "abi/glyph_vault.h"
#include "abi/win32.h"
#include "support/timing.h"

namespace {

constexpr int kWidth = 1024, kHeight = 64, kCalls = 200;
constexpr int kBytesPerPixel = 4, kPixelsPerStore = 4;
constexpr std::uint32_t kBackground = 0x31373B, kTextColor = 0xC9CFD3;

/// Sixteen bytes a store, as the bitmaps fill.
[[gnu::noinline]] void Fill(uint32_t* pixels, int width, int height) {
    // Rows lie kWidth pixels apart whatever the width. A width is filled in whole stores of four
    // pixels, so 190 would write 192.
    const __m128i color = _mm_set1_epi32(kBackground);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; x += kPixelsPerStore)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + y * kWidth + x), color);
    }
}

// Measures the line first, then times drawing it and filling the same rectangle in the same
// pixels. A ratio of 2 means that the text costs twice the fill.
void Compare(const char* what, IGlyphCache& font) {
    std::vector<uint32_t> pixels(kWidth * kHeight);
    // Pitch is in bytes, 1024 x 4 = 4096, whereas Fill steps its rows in pixels.
    TTextLayout layout{.Bits = pixels.data(),
                       .Pitch = kWidth * kBytesPerPixel,
                       .Width = kWidth,
                       .Height = kHeight,
                       .Rect = {0, 0, kWidth, kHeight},
                       .Text = L"Pitch +12.00 semitones, formant -3.50",
                       .Color = kTextColor,
                       .Opacity = kFullTextOpacity,
                       .Flags = tfExtent};
    // This call is for the measurement: with tfExtent it leaves the text's extent in Rect. The
    // flag is cleared before the timed calls.
    font.Layout(layout);
    const TRectD extent = layout.Rect;
    layout.Flags = {};

    const double text = BestSeconds([&] { font.Layout(layout); }, kCalls);
    // The rectangle began at 0, 0, so its right and bottom edges serve as width and height, with
    // fractions dropped.
    const double fill = BestSeconds([&] { Fill(pixels.data(), int(extent.Right), int(extent.Bottom)); }, kCalls);
    ReportRatio(what, text / fill, "a plain fill of its rectangle");
}

}  // namespace

int main() {
    ReportHeading("Text");
    const HMODULE library = LoadLibraryW(L"Shared\\GlyphVault_x64.dll");
    const auto acquire = FindExport<decltype(&FontCache_AcquireFont)>(library, "FontCache_AcquireFont");
    if (!acquire) return 1;

    // Only the first element spells out its type, from which the list's type is deduced.
    for (const auto& [what, height] :
         {std::pair{"cached line of text, 11 pixels", 11.0f}, {"cached line of text, 22 pixels", 22.0f}}) {
        const TFontParams params{.Height = height};
        IGlyphCache* font = acquire("OpenSans-Regular.ttf", &params);
        Compare(what, *font);
        // Compare merely borrows the font, so it is released here.
        font->Release();
    }
}
