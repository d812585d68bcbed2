#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "abi/glyph_cache.h"
#include "runtime/glyph_vault/font/face_library.h"
#include "runtime/glyph_vault/font/glyph_rasterizer.h"

/// A glyph can stand at this many places within a pixel, along each axis.
constexpr int kPhases = 4;

/// A character in one font at one size, in pixels.
struct TGlyph {
    wchar_t Char = 0;
    float Advance = 0;
    bool IsMark = false;  ///< Takes no room at all, not even spacing.
    TOutline Outline;
    TRectF Ink;  ///< Around the outline, with Y growing downwards.
    std::span<const TKerningPair> Kerning;

    /// By vertical phase and by whether coverage is per channel: the masks of every horizontal phase, once needed.
    struct TPhases {
        std::array<TGlyphMask, kPhases> Masks;
        std::array<int, kPhases> Nudge{};  // the phases by which to move from each to a crisper one
    };
    std::unique_ptr<TPhases> Phases[kPhases][2];
};

/// A mask and the pixel at which its origin goes.
struct TPlacedMask {
    const TGlyphMask* Mask;
    TPoint Origin;

    TRect Bounds() const { return Mask->Bounds().Moved(Origin); }
};

/// The parameters within the ranges that can be drawn, so that equal looks have equal parameters.
TFontParams Sanitized(TFontParams params);

/// A face at one size and shape, with the glyphs that have been used so far.
class TScaledFont {
public:
    TScaledFont(TFaceLibrary& library, std::shared_ptr<TFace> face, const TFontParams& sanitized);

    const TFace& Face() const { return *FFace; }
    const TFontParams& Params() const { return FParams; }
    const TFontMetrics& Metrics() const { return FMetrics; }

    /// Glyphs and masks stay valid until Trim.
    TGlyph& Glyph(wchar_t ch) { return ch < FLatin.size() && FLatin[ch] ? *FLatin[ch] : FindOrMakeGlyph(ch); }
    float Kerning(const TGlyph& first, const TGlyph& second) const;

    /// The glyph with its origin at (x, baseline), or as near as the hinting allows.
    TPlacedMask Place(TGlyph& glyph, double x, double baseline, bool greyscale);

    /// Forgets all glyphs when their masks have grown large.
    void Trim();

private:
    bool FitsRows() const;
    TFontMetrics MeasureFace() const;
    TGlyph& FindOrMakeGlyph(wchar_t ch);
    TGlyph MakeGlyph(wchar_t ch);
    TOutline Shape(const TGlyphSource& source) const;
    std::unique_ptr<TGlyph::TPhases> RenderPhases(const TGlyph& glyph, int phaseY, bool perChannel);

    TFaceLibrary& FLibrary;
    std::shared_ptr<TFace> FFace;
    TFontParams FParams;
    TFontMetrics FMetrics;
    TGlyphRasterizer FRasterizer;
    bool FOnWholePixels;
    std::unordered_map<wchar_t, TGlyph> FGlyphs;
    std::array<TGlyph*, 256> FLatin{};  // a short cut into FGlyphs
    size_t FMaskBytes = 0;
};
