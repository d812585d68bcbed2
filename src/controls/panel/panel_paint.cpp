/*
 * Paints the panel from back to front: background, border and focus ring, caption band and text,
 * and the collapse arrow last. `Paint` picks the parts by the clip and the options, and the
 * helpers draw from fields such as `FCaptionRect` and `FCollapseLevel` without changing them, so
 * these must be up to date beforehand. The border and the outline of the band share `BorderColor`,
 * so that they meet without a seam.
 */
#include <numbers>

#include "base/number_tools.h"
#include "controls/panel/vector_panel.h"
#include "graphics/frames/arrow_glyph.h"

namespace {

/// How much darker the border is than the colour on its other side, in 256ths of that one's luminance.
constexpr int kBorderContrast = 50;
constexpr int kOuterLineOpacity = 64;
/// In thin lines: how far the band reaches out over the border at its top-left corner.
constexpr int kBandOverhang = 5;
// They follow the caption one by one as the panel collapses.
constexpr int kCollapsedDots = 3;

}  // namespace

void TCustomVectorPanel::Paint() {
    TDIB* dib = CanvasDIB();
    if (!dib || ControlSizeRect(*this).IsEmpty()) return;
    PaintBackground(*dib);
    // The border lies outside the area below the caption, so a clip within that area cannot touch
    // it.
    if (DrawsBorder() && !AreaBelowCaption().Contains(dib->GetClipRect())) {
        if (HasBorder()) PaintBorder(*dib);
        PaintFocusRing(*dib);
    }
    if (!FCaptionRect.IsEmpty() && dib->ClipIntersects(FCaptionRect)) {
        if (HasBorder()) PaintCaptionBand(*dib);
        PaintCaptionText(*dib);
    }
    if (Has(sbCollapsible)) PaintCollapseArrow(*dib);
}

void TCustomVectorPanel::PaintBackground(TDIB& dib) const {
    const int opacity = Has(sbParentAlphaAlt) ? kFullLevel : FFillAlpha;
    if (opacity == 0) return;
    if (FGradColor == clNone) return dib.FillRectAlpha(ControlSizeRect(*this), SwapRedBlue(FBackColor), opacity);
    dib.FillGradientRect(ControlSizeRect(*this), SwapRedBlue(FBackColor), SwapRedBlue(FBottomColor), opacity);
}

TColor TCustomVectorPanel::BorderColor() const {
    const float focus = ShownFocusLevel();
    // At full focus the first amount falls to a third and the second changes its sign: 50 and 30
    // become 17 and -30. At half focus the second is 0.
    const auto darken = [focus](TColor color, TColor other, int amount, int otherAmount) {
        return DarkenColor(color, other, Round(float(amount) * (1 - 2 * focus / 3)),
                           Round(float(otherAmount) * (1 - 2 * focus)));
    };
    const TColor parent = ParentFill().Color;
    // The style decides which colour is the starting point. Each colour keeps its amount:
    // `kBorderContrast` goes with the parent's fill, `FBorderDarken` with the panel's own.
    return FBorderStyle == bsOpaqueSingle ? darken(parent, FBackColor, kBorderContrast, FBorderDarken)
                                          : darken(FBackColor, parent, FBorderDarken, kBorderContrast);
}

void TCustomVectorPanel::PaintBorder(TDIB& dib) const {
    const int thin = Metrics().LineThin();
    // The frame lies just outside the panel. With lines of 1, a panel of 200 by 100 gets it from
    // -1, -1 to 201, 101, and a second, fainter one a line further out.
    const TRect line = ControlSizeRect(*this).Inflated(thin);
    const TPixelColor color = SwapRedBlue(BorderColor());
    if (BorderLines() == 2) dib.FrameRoundRectAlpha(line.Inflated(thin), 2 * thin, thin, color, kOuterLineOpacity);
    dib.FrameRectAlpha(line, color, kFullLevel, thin);
}

void TCustomVectorPanel::PaintFocusRing(TDIB& dib) const {
    const int opacity = Round(ShownFocusLevel() * kFullLevel);
    if (opacity <= 0) return;
    // The ring gets what the border's width leaves beside the thin line of the frame.
    const int width = FBorderWidth - Metrics().LineThin();
    dib.FrameRoundRectAlpha(GetRect_Outside(), width + Metrics().LineThick(), width, OpaquePixel(FFocusRingColor),
                            opacity);
}

void TCustomVectorPanel::AddCaptionPath(AggRenderer& renderer) const {
    const float thin = Metrics().LineThinF();
    // Half a line further in, so that a line drawn along the path stays within `FCaptionRect`.
    const auto [left, top, right, bottom] = ToRectF(FCaptionRect).Inflated(-thin / 2);
    // Only the corner point moves out, so the top and left edges run to it at a slight slant.
    const float overhang = Has(sbSolidBorder) ? 0 : kBandOverhang * thin;
    renderer.BeginPath();
    renderer.MoveTo(left - overhang, top - overhang);
    renderer.LineTo(right, top);
    if (Has(sbFullCaption)) {
        renderer.LineTo(right, bottom);
    } else {
        // The slanted end straightens as the tab spreads.
        const float height = bottom - top;
        // With a height of 20 and no spread, the slant is 10 and the rounding 0.25: the line ends
        // 7.5 left of the right edge and 15 down, and the curve meets the bottom 15 left of the
        // edge. At full spread all these points fall on the bottom right corner.
        const float slant = height / 2 * (1 - TabSpread()), rounding = 0.25f * (1 - TabSpread());
        renderer.LineTo(right - slant * (1 - rounding), top + height * (1 - rounding));
        renderer.CurveTo(right - slant, bottom, right - slant, bottom, right - slant - height * rounding, bottom);
    }
    renderer.LineTo(left, bottom);
    renderer.ClosePath();
}

void TCustomVectorPanel::PaintCaptionBand(TDIB& dib) const {
    const float thin = Metrics().LineThinF();
    AggRenderer& renderer = dib.GetVectorRenderer();
    renderer.SetFillColor(FCaptionColor);
    renderer.SetLineColor(BorderColor());
    AddCaptionPath(renderer);

    const TRect formerClip = dib.GetClipRect();
    // Keeps the line around the overhanging corner from showing outside the band. The fill below
    // has to reach out there, so the former clip is restored before it.
    dib.IntersectClipRect(FCaptionRect);
    renderer.SetContour(thin, thin + kInvSqrt2);
    renderer.SetDrawMode(TLineJoin::MiterOrBevel);
    renderer.FillPath(TPathPaint::Line);
    // The renderer belongs to the bitmap, and whoever draws next finds it as it is left here.
    renderer.SetDrawMode(TLineJoin::Round);
    dib.SetClipRect(formerClip);

    const bool isTranslucent = FCaptionColor >> 24 < 255;
    // Mixed in the normal way, a translucent fill would let the background and the inner half of
    // the line show through.
    renderer.SetRenderOption(isTranslucent ? TBlendMode::Replace : TBlendMode::Normal);
    renderer.FillPath(TPathPaint::Fill);
    renderer.SetRenderOption(TBlendMode::Normal);
}

void TCustomVectorPanel::PaintCaptionText(TDIB& dib) const {
    // A level of 0.4 gives one dot, and 1 gives all three.
    const std::wstring text = Caption() + std::wstring(Round(kCollapsedDots * FCollapseLevel), L'.');
    TRect rect = FCaptionRect;
    rect.Left += FTextLeft;
    dib.DrawText(QuickFont(), text, rect, kCaptionFlags, OpaquePixel(QuickFont().Color()), kFullTextOpacity);
}

void TCustomVectorPanel::PaintCollapseArrow(TDIB& dib) const {
    const float level = FCollapseLevel;
    // Serves as height and as distance from the right edge. A band from -1 to 21 puts the arrow's
    // centre 10 down and 10 in.
    const float middle = float(FCaptionRect.Top + FCaptionRect.Bottom) / 2;
    const TColor color = WithAlpha(ColorToRGB(QuickFont().Color()), 80 + Round(175 * level));
    // From open to collapsed the arrow makes half a turn, from a half to one and a half pi, while
    // its line grows from 4/3 to 5/3 of a thin line.
    DrawArrowGlyph(dib, float(Width()) - middle, middle, 0.9f * middle, 1, Metrics().LineThinF() * (4 + level) / 3,
                   (level + 0.5f) * std::numbers::pi_v<float>, SwapRedBlue(color), agOutlined);
}
