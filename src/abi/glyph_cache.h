// The glyph cache of GlyphVault: measures, lays out and draws text in one font at one size.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/flags.h"
#include "abi/geometry.h"
#include "abi/text_flags.h"

/// What is done to a glyph's coverage. From QFF_Blur on, the result reaches beyond the outline.
enum TQFFilter : uint16_t {
    QFF_None,       ///< The exact covered area.
    QFF_Default,    ///< Partial coverage is lifted a little, so that small text keeps its colour.
    QFF_Sharper,    ///< Steeper edges.
    QFF_Smoother,   ///< Softer edges.
    QFF_Greyscale,  ///< As QFF_Default, and never per colour channel.
    QFF_Blur,
    QFF_LightShadow,
    QFF_StrongShadow,
    QFF_Glow,     ///< The glyph with a halo.
    QFF_OutGlow,  ///< The halo alone.
};

/// How glyphs are fitted to the pixel grid.
enum TQFHinting : uint16_t {
    QFH_None,      ///< Not at all; the baseline may lie between pixel rows.
    QFH_Default,   ///< As QFH_Light, and a glyph moves by up to a quarter pixel to where its stems are crispest.
    QFH_Light,     ///< Horizontal edges are snapped to pixel rows.
    QFH_Internal,  ///< The font was drawn for the grid: its outlines are kept and put on whole pixels.
    QFH_LCD,       ///< As QFH_Light, with a coverage for each colour channel.
};

enum TGlyphFlag : uint32_t {
    gfSymbols = 0x20,      ///< Pictures, not letters: no kerning and no snapping of edges.
    gfInkAdvance = 0x100,  ///< A glyph is as wide as its outline, without side bearings.
};
FLAG_SET(TGlyphFlags, TGlyphFlag);

/// Everything but the file that decides the shape of a font's glyphs.
struct TFontParams {
    uint32_t Reserved = 0;
    float Height = 16;       ///< Pixels to the em, 1..1000.
    float Aspect = 1;        ///< Horizontal scale.
    float Weight = 0;        ///< Each side of a stem moves out by Weight x Height / 20; advances stay.
    float WeightAspect = 0;  ///< The share of Weight that applies vertically.
    float Italic = 0;        ///< The slant is tan(Italic) / pi; 0.5 is an ordinary italic.
    float Sharpness = 1;     ///< Scales the steepness of edges.
    TQFFilter Filter = QFF_Default;
    TQFHinting Hinting = QFH_Default;
    TGlyphFlags GlyphFlags{};

    bool operator==(const TFontParams&) const = default;
};
static_assert(sizeof(TFontParams) == 36 && offsetof(TFontParams, Filter) == 28);

/// In pixels.
struct TFontMetrics {
    int32_t Reserved = 0;
    int32_t IntMetric = 0;  ///< From the top of a line to its baseline.
    float LineHeight = 0;
    float TextHeight = 0;  ///< Of the capital letters.
    float SlantBase = 0;   ///< The height over which slanted text is taken to lean.
};
static_assert(sizeof(TFontMetrics) == 20 && offsetof(TFontMetrics, LineHeight) == 8);

/// Where a character stands, in the coordinates of the text rectangle. Top is that of its line.
struct TGlyphPosition {
    double Left = 0, Right = 0, Top = 0;
};

#pragma pack(push, 4)
/// One request to a glyph cache. Its pointers need to live only for the call. Copy Rect out before using it: the
/// record is packed.
///
/// CR, LF and CR LF end a line; one that ends the text adds no line to the extent. U+E400..U+E5FF are marks that
/// take no room.
struct TTextLayout {
    int32_t Reserved = 0;
    void* Bits = nullptr;  ///< The target's top-left pixel: 32 bits, blue low. Nothing outside the target is touched.
    int32_t Pitch = 0;     ///< Bytes a row; may be negative.
    int32_t Width = 0;
    int32_t Height = 0;
    TRectD Rect{};                  ///< In: where the text goes. Out, with tfExtent or tfInkExtent: where it went.
    const wchar_t* Text = nullptr;  ///< Zero-terminated.
    uint32_t Color = 0;             ///< In pixel order. Its alpha is ignored; the target's alpha gains the coverage.
    int32_t Opacity = 0;            ///< Scales the coverage; 256 is solid, and more firms up the edges.
    TTextFlags Flags{};
    double XSpacing = 0;     ///< Pixels added between characters.
    double YSpacing = 1;     ///< Scales the distance between lines, which is then rounded.
    double MaxXSpacing = 0;  ///< The most that tfFillWidth may raise XSpacing to.
    /// With tfPositions: room for one entry a character and one more, which stands where the next character would.
    TGlyphPosition* Positions = nullptr;
};
#pragma pack(pop)
static_assert(sizeof(TTextLayout) == 108 && offsetof(TTextLayout, Bits) == 4 && offsetof(TTextLayout, Rect) == 24);
static_assert(offsetof(TTextLayout, Text) == 56 && offsetof(TTextLayout, Flags) == 72);
static_assert(offsetof(TTextLayout, XSpacing) == 76 && offsetof(TTextLayout, Positions) == 100);

/// May be called from any thread.
class IGlyphCache {
public:
    virtual void Release() noexcept = 0;
    virtual void Reserved1() noexcept {}
    virtual void Reserved2() noexcept {}
    virtual void Layout(TTextLayout& layout) noexcept = 0;
    virtual void GetMetrics(TFontMetrics& metrics) noexcept = 0;

protected:
    ~IGlyphCache() = default;
};
