/*
 * Scales a face's outlines to one size and look and renders them into coverage masks at
 * quarter-pixel places. A glyph is made at its first lookup: scaled, fitted to rows, emboldened,
 * then slanted. Place renders its masks on first need and picks one by the fraction of the
 * position. Glyphs and masks gather in FGlyphs until Trim drops them all at once, so no reference
 * may be held across it.
 */
#include "runtime/glyph_vault/font/scaled_font.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numeric/rounding.h"
#include "runtime/glyph_vault/font/row_fit.h"

namespace {

constexpr float kWeightPerEm = 1.0f / 20;
constexpr float kSteepestSlant = 1;
// Above these heights the pixel grid no longer shows in a letter's shape, and in its place.
constexpr float kLargestFittedHeight = 40;
constexpr float kLargestPhasedHeight = 64;
constexpr size_t kMaskBudget = 4 << 20;
constexpr double kWorthANudge = 1.04;       // the gain in crispness
constexpr double kFarthestPlace = 1 << 28;  // pixels; quarters of them fit an int

constexpr bool IsMark(wchar_t ch) { return ch >= 0xE400 && ch < 0xE600; }

void Limit(float& value, float lowest, float highest, float otherwise) {
    // std::clamp would hand a NaN back, since every comparison with it is false.
    value = std::isnan(value) ? otherwise : std::clamp(value, lowest, highest);
}

/// In phases. Halves always go the same way, so that text keeps its look wherever it stands.
int Quantized(double place, bool wholePixels) {
    const double bounded = std::clamp(place, -kFarthestPlace, kFarthestPlace);
    return wholePixels ? Floor(bounded + 0.5) * kPhases : Floor(bounded * kPhases + 0.5);
}

// Holds below zero too, as kPhases is a power of two: -1 is phase 3, and PixelOf gives (-1 - 3) /
// 4 = -1 where plain division would give 0.
int PhaseOf(int quantized) { return quantized & (kPhases - 1); }
int PixelOf(int quantized) { return (quantized - PhaseOf(quantized)) / kPhases; }

// Phases wrap round: left of phase 0 is phase 3 of the pixel before. Each moves one step at most,
// to its crisper neighbour, and only for a gain above 4%. Crispness 1.00, 1.03, 1.10, 1.00 gives
// the nudges 0, 1, 0, -1.
std::array<int, kPhases> NudgesTowardsCrispness(const std::array<TGlyphMask, kPhases>& masks) {
    std::array<double, kPhases> crispness;
    std::ranges::transform(masks, crispness.begin(), &TGlyphMask::Crispness);
    std::array<int, kPhases> nudges{};
    for (int phase = 0; phase < kPhases; ++phase) {
        const int better = crispness[PhaseOf(phase - 1)] > crispness[PhaseOf(phase + 1)] ? -1 : 1;
        if (crispness[PhaseOf(phase + better)] > crispness[phase] * kWorthANudge) nudges[phase] = better;
    }
    return nudges;
}

}  // namespace

TFontParams Sanitized(TFontParams params) {
    const TFontParams usual;
    params.Reserved = 0;
    Limit(params.Height, 1, 1000, usual.Height);
    Limit(params.Aspect, 0.05f, 8, usual.Aspect);
    Limit(params.Weight, -2, 8, usual.Weight);
    Limit(params.WeightAspect, 0, 4, usual.WeightAspect);
    Limit(params.Italic, -1.5f, 1.5f, usual.Italic);
    Limit(params.Sharpness, 0.25f, 8, usual.Sharpness);
    if (params.Filter > QFF_OutGlow) params.Filter = usual.Filter;
    if (params.Hinting > QFH_LCD) params.Hinting = usual.Hinting;
    return params;
}

// MeasureFace runs among the initializers and reads FFace and FParams, so those must stay declared
// before FMetrics.
TScaledFont::TScaledFont(TFaceLibrary& library, std::shared_ptr<TFace> face, const TFontParams& sanitized)
    : FLibrary(library),
      FFace(std::move(face)),
      FParams(sanitized),
      FMetrics(MeasureFace()),
      FRasterizer(sanitized),
      FOnWholePixels(sanitized.Hinting == QFH_Internal || sanitized.Height > kLargestPhasedHeight) {}

// Asked by both MeasureFace and Shape, so that the reported capitals and the drawn ones are fitted
// under the same conditions.
bool TScaledFont::FitsRows() const {
    return FParams.Hinting != QFH_None && FParams.Hinting != QFH_Internal && !FParams.GlyphFlags.Has(gfSymbols) &&
           FParams.Height <= kLargestFittedHeight;
}

TFontMetrics TScaledFont::MeasureFace() const {
    const TFaceMetrics& face = FFace->Metrics();
    const int ascent = Round(face.Ascent * FParams.Height);
    const int descent = Round(face.Descent * FParams.Height);
    // What a picture font keeps under "H" is no capital.
    float capitals = (FParams.GlyphFlags.Has(gfSymbols) ? TFaceMetrics{} : face).CapHeight * FParams.Height;
    if (FitsRows()) capitals = FittedHeight(capitals);
    return {.IntMetric = ascent,
            .LineHeight = static_cast<float>(std::max(ascent + descent, 1)),
            .TextHeight = capitals,
            .SlantBase = capitals};
}

TGlyph& TScaledFont::FindOrMakeGlyph(wchar_t ch) {
    auto entry = FGlyphs.find(ch);
    if (entry == FGlyphs.end()) entry = FGlyphs.emplace(ch, MakeGlyph(ch)).first;
    // An unordered_map does not move its elements as it grows, so the pointer holds until the map
    // is cleared.
    if (ch < FLatin.size()) FLatin[ch] = &entry->second;
    return entry->second;
}

TGlyph TScaledFont::MakeGlyph(wchar_t ch) {
    TGlyph glyph{.Char = ch, .IsMark = IsMark(ch) || ch < L' '};
    // Control characters are not looked up and become empty marks. Without a glyph, other marks
    // stay invisible too, while ordinary characters show the default face's missing glyph.
    TGlyphSource source = ch < L' ' ? TGlyphSource{} : FLibrary.FindGlyph(*FFace, ch);
    if (!source.Glyph) {
        if (glyph.IsMark) return glyph;
        source = {FLibrary.DefaultFace().get(), &FLibrary.DefaultFace()->MissingGlyph()};
    }

    glyph.Outline = Shape(source);
    if (!glyph.IsMark) glyph.Advance = source.Glyph->Advance * FParams.Height * FParams.Aspect;
    // Moves the ink to start at 0 and makes its width the advance: ink from 1.5 to 8 gives 6.5. A
    // glyph without ink keeps the face's advance.
    if (const TRectF ink = glyph.Outline.Bounds(); FParams.GlyphFlags.Has(gfInkAdvance) && !ink.IsEmpty()) {
        glyph.Outline.Transform([&](TPointF point) { return TPointF{point.X - ink.Left, point.Y}; });
        if (!glyph.IsMark) glyph.Advance = ink.Width();
    }
    const TRectF ink = glyph.Outline.Bounds();
    // Outlines grow upwards, so the edges swap: Y from -2 to 9 becomes a top of -9 and a bottom of
    // 2.
    glyph.Ink = {ink.Left, -ink.Bottom, ink.Right, -ink.Top};
    if (!FParams.GlyphFlags.Has(gfSymbols)) glyph.Kerning = source.Glyph->Kerning;
    return glyph;
}

TOutline TScaledFont::Shape(const TGlyphSource& source) const {
    const float em = FParams.Height;
    TOutline outline = source.Glyph->Outline;
    outline.Transform([&](TPointF point) { return TPointF{point.X * em * FParams.Aspect, point.Y * em}; });

    const TFaceMetrics& face = source.Face->Metrics();
    // Done before the weight is added, as the heights given are those of the plain face.
    if (FitsRows() && !source.IsPicture) FitToRows(outline, {em, face.XHeight * em, face.CapHeight * em});

    const float weight = FParams.Weight * em * kWeightPerEm;
    outline.Embolden(weight, weight * FParams.WeightAspect);

    // An Italic of 1 gives tan(1) / pi, about 0.5, so a point 10 pixels above the baseline moves
    // right by 5.
    const float slant =
        std::clamp(std::tan(FParams.Italic) / std::numbers::pi_v<float>, -kSteepestSlant, kSteepestSlant);
    outline.Transform([&](TPointF point) { return TPointF{point.X + point.Y * slant, point.Y}; });
    return outline;
}

float TScaledFont::Kerning(const TGlyph& first, const TGlyph& second) const {
    // The search needs the pairs sorted by their second character.
    const auto pair = std::ranges::lower_bound(first.Kerning, second.Char, {}, &TKerningPair::Second);
    if (pair == first.Kerning.end() || pair->Second != second.Char) return 0;
    return pair->Amount * FParams.Height * FParams.Aspect;
}

TPlacedMask TScaledFont::Place(TGlyph& glyph, double x, double baseline, bool greyscale) {
    const bool perChannel = FParams.Hinting == QFH_LCD && FParams.Filter != QFF_Greyscale && !greyscale;
    // With any hinting but QFH_None the baseline keeps to whole pixels, or edges fitted to rows
    // would blur again.
    const int down = Quantized(baseline, FOnWholePixels || FParams.Hinting != QFH_None);
    std::unique_ptr<TGlyph::TPhases>& phases = glyph.Phases[PhaseOf(down)][perChannel];
    if (!phases) phases = RenderPhases(glyph, PhaseOf(down), perChannel);

    int across = Quantized(x, FOnWholePixels);
    // Nudged before the split, as a nudge can cross into another pixel: 40 with -1 is 39, pixel 9
    // and phase 3.
    across += phases->Nudge[PhaseOf(across)];
    return {&phases->Masks[PhaseOf(across)], {PixelOf(across), PixelOf(down)}};
}

std::unique_ptr<TGlyph::TPhases> TScaledFont::RenderPhases(const TGlyph& glyph, int phaseY, bool perChannel) {
    auto phases = std::make_unique<TGlyph::TPhases>();
    // All horizontal phases are rendered together because the nudges compare them; on whole pixels
    // only phase 0 is asked for.
    for (int phaseX = 0; phaseX < (FOnWholePixels ? 1 : kPhases); ++phaseX) {
        const TPointF offset{float(phaseX) / kPhases, float(phaseY) / kPhases};
        phases->Masks[phaseX] = FRasterizer.Render(glyph.Outline, offset, perChannel);
        FMaskBytes += phases->Masks[phaseX].Bytes();
    }
    if (FParams.Hinting == QFH_Default && !FOnWholePixels) phases->Nudge = NudgesTowardsCrispness(phases->Masks);
    return phases;
}

void TScaledFont::Trim() {
    if (FMaskBytes <= kMaskBudget) return;
    FGlyphs.clear();
    // These point into FGlyphs and would dangle if they were kept.
    FLatin = {};
    FMaskBytes = 0;
}
