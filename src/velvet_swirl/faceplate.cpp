/*
 * Draws the editor's background once into an image, which each paint then copies out. The
 * constructor works from the bottom up, metal first, then sections with their separators, then the
 * striped band; captions are added later through DrawControlCaption. For dimming, PaintTo draws
 * the custom-only sections again on the target, so the stored image keeps its full brightness. The
 * tables hold design pixels, which are scaled only at the moment of drawing.
 */
#include "velvet_swirl/faceplate.h"

#include <algorithm>
#include <numbers>

#include "base/color_math.h"
#include "numeric/random.h"
#include "velvet_swirl/editor_fonts.h"

// Lengths are design pixels.

struct TFaceplate::TSection {
    const wchar_t* Title;
    int Left;
    int Right;
    TPixelColor BarColor;
    TPixelColor TitleColor;
    bool CustomOnly = false;
    /// Each has a line at its left; the last also closes the row.
    bool SeparatorRight = false;
};

namespace {

constexpr TPixelColor kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;
constexpr TPixelColor kMetal = 0xFF1C1C1C;
constexpr TPixelColor kBlue = 0xFF3280AD, kRed = 0xFFB14C3E, kCream = 0xFFE5E4D6;

constexpr int kSectionTop = 46, kSectionBottom = 206;
constexpr int kTitleBarHeight = 18, kFootBarHeight = 5;
// Used twice: as the opacity of the black laid over a section's bars, and as what its title loses
// in opacity.
constexpr int kDimming = 70;
/// How far the shades of a row of noise spread, for the sheet and for a section's foot.
constexpr int kMetalNoise = 1, kFootBarNoise = 3;
constexpr int kSeparatorTopGap = 20, kSeparatorBottomGap = 7;
constexpr TPixelColor kSeparatorColor = 0xFFC3BFB9;
constexpr int kSeparatorOpacity = 200;

constexpr int kTopEdgeHeight = 8;
/// Above the fold the sheet lightens towards it; the lit line along the fold and the shadow on it darken downwards.
constexpr int kFoldShade = 32, kFoldOpacity = 20;
constexpr int kLightInset = 2, kLightFade = -64, kLightOpacity = 10;
constexpr int kShadowLeftInset = 20, kShadowRightInset = 60, kShadowShade = 64, kShadowOpacity = 40;

struct TStripe {
    int Left;
    int Width;
};

/// A band that breaks up into ever thinner stripes towards the title.
constexpr TStripe kBand{11, 310};
// Each starts 4 after the one before it ends: 11 + 310 + 4 = 325, then 325 + 25 + 4 = 354. A
// changed width therefore moves all that follow.
constexpr TStripe kStripes[] = {{325, 25}, {354, 22}, {380, 18}, {402, 14}, {420, 10}, {434, 6}, {444, 6}, {454, 4}};
constexpr int kStripeTop = 18, kStripeBottom = 36, kStripeSlant = 10;
constexpr TColor kStripeColor = 0xFF223C79;

/// Gives each row its own shade of `color`: the same one every time, so that a part that is drawn again fits the rest.
void DrawNoiseLines(TDIB& dib, const TRect& rect, TPixelColor color, int strength) {
    constexpr int kShades = 6;
    TRandom random;
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        // Draws from 0 to 5 give shades from 3 down to -2, so a strength of 3 spreads them from +9
        // to -6.
        const int shade = kShades / 2 - random.Below(kShades);
        dib.FillRectAlpha({rect.Left, y, rect.Right, y + 1}, ColorAdd(color, shade * strength));
    }
}

}  // namespace

const TFaceplate::TSection TFaceplate::kSections[] = {
    {L"MODE", 8, 186, kBlue, kWhite},
    {L"DELAYS", 185, 363, kRed, kWhite, true},
    {L"MODULATION", 363, 560, kRed, kWhite, true},
    {.Title = L"LEVELS", .Left = 560, .Right = 739, .BarColor = kCream, .TitleColor = kBlack, .SeparatorRight = true},
};

TFaceplate::TFaceplate(TSize size, const TDispMetrics& metrics)
    : FMetrics(metrics), FImage(TDIB::CreateSize(size.Width, size.Height, 32, true)) {
    // DrawSection writes the titles with this font, so it is set before anything is drawn.
    SetSectionFont(FLabelFont, metrics);

    // Comes before the sections, because its glow changes the pixels already there and would tint
    // their bars.
    DrawMetal();
    for (const TSection& section : kSections) {
        DrawSection(FImage, section, false);
        DrawSeparators(section);
    }
    DrawWaveDecoration(kBand.Left, kBand.Width, 0);
    for (const auto& [left, width] : kStripes) DrawWaveDecoration(left, width, kStripeSlant);
    // Only the stripes are drawn as paths here, so the renderer can go once they are done.
    FImage.FreeVectorRenderer();
}

void TFaceplate::DrawControlCaption(const TQuickFont& font, const std::wstring& text, const TRect& place,
                                    TColor color) {
    // Goes into the stored image for good: a changed caption needs a new faceplate, or it would
    // lie over the old one.
    FImage.DrawText(font, text, place, tfCenter | tfBottom, OpaquePixel(color));
}

void TFaceplate::PaintTo(TDIB& target, bool dimmed) const {
    // Copies the whole image first, which also clears any dimming left from an earlier paint.
    FImage.CopyTo(target, 0, 0, FImage.GetBounds());
    for (const TSection& section : kSections) {
        if (dimmed && section.CustomOnly) DrawSection(target, section, true);
    }
}

// The metal

void TFaceplate::DrawMetal() {
    DrawNoiseLines(FImage, FImage.GetBounds(), kMetal, kMetalNoise);
    DrawTopEdge();
    DrawGlow();
    // The glow scales alpha along with the colours.
    FImage.SetAlphaOpaque(FImage.GetBounds());
}

/// A fold in the sheet, which catches the light except where a shadow lies on it.
void TFaceplate::DrawTopEdge() {
    const int fold = Scaled(kTopEdgeHeight), unit = FMetrics.ScaleFloor();
    // Straddles the fold by one unit each way: at scale 1 the fold is at 8, and the line covers
    // rows 7 and 8.
    const TRect light{Scaled(kLightInset), fold - unit, FImage.Width() - Scaled(kLightInset), fold + unit};
    const TRect shadow{light.Left + Scaled(kShadowLeftInset), light.Top, light.Right - Scaled(kShadowRightInset),
                       light.Bottom};
    FImage.FillGradientRect({0, 0, FImage.Width(), fold}, kBlack, ColorAdd(kBlack, kFoldShade), kFoldOpacity);
    FImage.FillGradientRect(light, kWhite, ColorAdd(kWhite, kLightFade), kLightOpacity);
    // Has to come last, since it darkens part of the lit line just drawn.
    FImage.FillGradientRect(shadow, ColorAdd(kBlack, kShadowShade), kBlack, kShadowOpacity);
}

void TFaceplate::DrawGlow() {
    constexpr TPointF kLightSource{400, 20};
    constexpr TPixelColor kAmbient = 0xA0A0A0A0;
    constexpr float kStrength = 0.62f;
    // Kept at 1 or more because the height is divided by it below.
    const float halfWidth = std::max(1.0f, FImage.Width() * 0.5f);
    FImage.DrawRadialGlow(FImage.GetBounds(), FMetrics.ScaleF(kLightSource.X), FMetrics.ScaleF(kLightSource.Y),
                          halfWidth * std::numbers::sqrt2_v<float>, FImage.Height() / halfWidth, kAmbient, kStrength);
}

// The right edge always leans by `kStripeSlant`, the left one by `leftSlant`. The band passes 0
// and so starts upright; the stripes pass the full slant, which keeps the gaps even: the band's
// right edge runs from 321 to 331, the first stripe's left from 325 to 335.
void TFaceplate::DrawWaveDecoration(int left, int width, int leftSlant) {
    const int top = Scaled(kStripeTop), bottom = Scaled(kStripeBottom);
    AggRenderer& renderer = FImage.GetVectorRenderer();
    renderer.SetFillColor(kStripeColor);
    renderer.BeginPath();
    renderer.MoveTo(Scaled(left), top);
    renderer.LineTo(Scaled(left + width), top);
    renderer.LineTo(Scaled(left + width + kStripeSlant), bottom);
    renderer.LineTo(Scaled(left + leftSlant), bottom);
    renderer.ClosePath();
    renderer.FillPath(TPathPaint::Fill);
}

// The sections

TRect TFaceplate::SectionBounds(const TSection& section) const {
    // Scales each edge rather than a width, so that sections sharing an edge still meet after
    // rounding.
    return {Scaled(section.Left), Scaled(kSectionTop), Scaled(section.Right), Scaled(kSectionBottom)};
}

void TFaceplate::DrawSeparators(const TSection& section) {
    const TRect bounds = SectionBounds(section);
    const auto drawAt = [&](int x) {
        const TRect line{x, bounds.Top + Scaled(kSeparatorTopGap), x + Scaled(1),
                         bounds.Bottom - Scaled(kSeparatorBottomGap)};
        FImage.FillRectAlpha(line, kSeparatorColor, kSeparatorOpacity);
    };
    drawAt(bounds.Left);
    // Pulled back by its own thickness to stay inside the section: at scale 1 the last line starts
    // at 738, not 739.
    if (section.SeparatorRight) drawAt(bounds.Right - Scaled(1));
}

void TFaceplate::DrawSection(TDIB& target, const TSection& section, bool dimmed) const {
    const int unit = FMetrics.ScaleFloor();
    // Leaves room for the separators: at scale 1 the bars on either side of 363 end at 361 and
    // start again at 365, with the line between them.
    const TRect inner = SectionBounds(section).Inflated(-2 * unit, 0);
    const TRect titleBar{inner.Left, inner.Top, inner.Right, inner.Top + Scaled(kTitleBarHeight)};
    const TRect footBar{inner.Left, inner.Bottom - Scaled(kFootBarHeight), inner.Right, inner.Bottom};

    // When dimming, this also covers the bright title copied from the image, which would otherwise
    // show behind the fainter one.
    target.FillRectAlpha(titleBar, section.BarColor);
    // Spares the text drawing when the part being repainted does not touch the title bar.
    if (target.ClipIntersects(titleBar)) {
        target.DrawText(FLabelFont, section.Title, titleBar.Moved(0, unit), tfCenter | tfMiddle, section.TitleColor,
                        dimmed ? kFullLevel - kDimming : kFullLevel);
    }
    DrawNoiseLines(target, footBar, section.BarColor, kFootBarNoise);
    // Dimming touches the two bars alone; the metal and the captions between them stay as copied.
    if (!dimmed) return;
    // Laid over the finished bar, so the title, already fainter, is darkened along with it.
    target.FillRectAlpha(titleBar, kBlack, kDimming);
    target.FillRectAlpha(footBar, kBlack, kDimming);
}
