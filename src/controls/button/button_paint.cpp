#include <cmath>
#include <limits>

#include "base/settings.h"
#include "controls/button/custom_button.h"
#include "graphics/frames/arrow_glyph.h"
#include "graphics/frames/classic_frame.h"
#include "numeric/rect_conversions.h"
#include "platform/ui/system_colors.h"

namespace {

constexpr int kBorderShadeAmount = 86;
/// An unlit pad has the font's colour, this much darker.
constexpr int kUnlitPadDarkening = -144;

constexpr int kLitCaptionDarkening = -68;
constexpr int kCaptionLightening = 32;
/// Past kFullLevel: beyond the caption's colour, away from the face.
constexpr int kHighlightBlend = 352;
constexpr int kEngravedDarkAmount = 96;
constexpr int kEngravedLightAmount = 60;
constexpr int kDisabledCaptionOpacity = 100;

constexpr int kArrowRestingAlpha = 112;
constexpr int kArrowAlphaRange = 132;
constexpr float kArrowBounce = 3.3f;
constexpr double kQuarterTurn = std::numbers::pi / 2;

/// Rounds a half downwards.
int RoundHalfDown(double value) { return Round(value - 1.0 / 65536); }

bool LightsUpLikePad(TBtnFrameStyle style) {
    return style == FS_Pad || style == FS_TitleBar || style == FS_SoberOutlineColor || style == FS_Pad2Color;
}

bool CaptionFadesToFace(TBtnFrameStyle style) {
    return style == FS_SoberOutlineColor || style == FS_SoberOutlineTransparent || style == FS_SoberOutlineFill;
}

}  // namespace

struct TCustomQuickBtn::TDropArrow {
    double X = 0, Y = 0;
    double Size = 0;
    int Margin = 0;
    double Angle = kArrowDown;
    /// The share of its size by which its back lies off the pixel grid.
    double SnapOffset = 0;
};

void TCustomQuickBtn::Paint() {
    if (!CanvasDIB()) return;
    PaintButton(ControlSizeRect(*this));
    OnPaint.Fire(this);
}

void TCustomQuickBtn::PaintButton(TRect rect) {
    const TPoint offset = PressOffset();
    const TRectD content = PaintFrame(rect).Moved(offset.X, offset.Y);
    if (FStyle == FS_Bitmap) return PaintGlyph(rect.Inflated(-BorderWidth()));

    const TRect glyphRect = GetGlyphRect(content);
    PaintGlyph(glyphRect);
    if (FOptions.Has(tbDownArrow) && Enabled()) {
        PaintContentWithArrow(content, glyphRect);
    } else {
        DrawCaption(content, glyphRect, CaptionColor());
    }
}

// The frame

/// Answers the room that is left inside.
TRectD TCustomQuickBtn::PaintFrame(TRect rect) {
    TDIB& dib = *CanvasDIB();
    if (FStyle == FS_VectorTransparent) return ToRectD(rect);
    if (IsVectorFrameStyle(FStyle)) {
        TBtnFrameInfo info = FillFrameInfo(rect);
        DrawBtnFrame(info, dib);
        return FOptions.Has(tbNoAutoMargins) ? ToRectD(rect) : ToRectD(info.Rect);
    }

    if (FOptions.Has(tbBorder)) {
        TColorShades shades;
        InitColorShades(shades, ColorToRGB(GetParentBackColor(*this)), kBorderShadeAmount);
        DrawQuickBorderDIB(BorderStyle(), dib, rect, shades);
        rect = rect.Inflated(-BorderWidth());
    }
    DrawClassicBtnFrame(FStyle, dib, rect, FFrameShades, FDown);
    return ToRectD(rect);
}

TBtnFrameInfo TCustomQuickBtn::FillFrameInfo(const TRect& rect) const {
    TBtnFrameInfo info{.Color = FaceColor(),
                       .BackColor = ColorToRGB(IsOutlineFrameStyle(FStyle) ? FExtraColor : GetParentBackColor(*this)),
                       .Color2 = ColorToRGB(FExtraColor),
                       .DownLevel = FFXType == FX_Blend ? FXLevel() : float(FDown),
                       .FlashLevel = FPressFlash,
                       .Rect = ToRectF(rect),
                       .Corners = FCorners,
                       .Style = FStyle,
                       .BorderEx = FBorderStyleEx,
                       .Metrics = &Metrics()};
    if (FStyle == FS_SoberOutlineSwitch && !FDown) info.Color = FontColor();
    if (LightsUpLikePad(FStyle)) {
        const TColor unlit = ColorAdd(FontColor(), kUnlitPadDarkening);
        info.Color = ColorBlend(info.Color, unlit, Round(info.DownLevel * kFullLevel));
        if (FStyle == FS_Pad2Color)
            info.Color2 = ColorBlend(info.Color2, unlit, Round((1 - info.DownLevel) * kFullLevel));
    }
    return info;
}

TPoint TCustomQuickBtn::PressOffset() const {
    if (!FDown || !FOptions.Has(tbShowPressed) || FStyle > FS_PanelTab) return {};
    return {IsVectorFrameStyle(FStyle) ? 0 : 1, (Metrics().LineThick() + 1) / 2};
}

// The caption

TColor TCustomQuickBtn::CaptionColor() const {
    if (FStyle == FS_SoberOutlineSwitch && FDown) return FaceColor();
    const bool fadesToFace = CaptionFadesToFace(FStyle);
    if (!fadesToFace && !LightsUpLikePad(FStyle)) return FontColor();

    const TColor lit = fadesToFace ? FaceColor() : ColorAdd(FaceColor(), kLitCaptionDarkening);
    const bool staysLit = fadesToFace && FDown && StayDown() && FFXWhen == FX_OnOver;
    const float level = staysLit ? 1 : FXLevel();
    if (FOptions.Has(tbLightenCaption)) return ColorAdd(lit, Round(level * kCaptionLightening));
    return ColorBlend(lit, FontColor(), Round(level * kFullLevel));
}

bool TCustomQuickBtn::CaptionIsHighlighted() const {
    if (FOptions.Has(tbHighlight) && (FDown || (FHover && FOptions.Has(tbOnOver)))) return true;
    return FOptions.Has(tbDownArrow) && FDown && FStyle != FS_Pad && FStyle != FS_Pad2Color;
}

TTextFlags TCustomQuickBtn::CaptionFlags() const {
    const TTextFlags flags = (tfExtent | (FOptions.Has(tbTextMidEllipsis) ? tfMiddleEllipsis : tfEndEllipsis))
                                 .With(tfFillWidth, FOptions.Has(tbTextFillWidth));
    const TTextFlag middle = FOptions.Has(tbTextCenterGlyph)   ? tfMiddleGlyph
                             : FOptions.Has(tbTextCenterUpper) ? tfMiddleCaps
                                                               : tfMiddle;
    switch (FTextAlign) {
        case ttaTopLeft: return flags;
        case ttaTop: return flags | tfCenter;
        case ttaTopRight: return flags | tfRight;
        case ttaBottomLeft: return flags | tfBottom;
        case ttaBottom: return flags | tfBottom | tfCenter;
        case ttaBottomRight: return flags | tfBottom | tfRight;
        case ttaLeft:
        case ttaBitmapRight: return flags | middle;
        case ttaRight:
        case ttaBitmapLeft: return flags | middle | tfRight;
        default: return flags | middle | tfCenter;
    }
}

TRectD TCustomQuickBtn::CaptionRect(const TRectD& content, const TRect& glyphRect) const {
    TRectD rect = content.Inflated(-FSpacing);
    if (FTextAlign <= ttaTopRight) rect.Bottom = glyphRect.Top - FSpacing;
    if (FTextAlign == ttaBitmapLeft) rect.Right = glyphRect.Left - FSpacing;
    if (FTextAlign == ttaBitmapRight) rect.Left = glyphRect.Right + FSpacing;
    return rect;
}

/// Answers the space that the text took.
TRectD TCustomQuickBtn::DrawCaption(const TRectD& content, const TRect& glyphRect, TColor color) {
    const TRectD rect = CaptionRect(content, glyphRect);
    OnPaintCaption.Fire(this);
    if (OnPaintCaption || Caption().empty()) return rect;

    const auto draw = [this](const TRectD& where, TColor ink, int opacity = kFullTextOpacity) {
        return CanvasDIB()->DrawTextF(QuickFont(), Caption(), where, CaptionFlags(), OpaquePixel(ink), opacity);
    };
    if (!LooksDisabled()) {
        if (!CaptionIsHighlighted()) return draw(rect, color);
        const bool hasOwnHighlight = HasTransparentStyle() && FExtraColor != 0;
        return draw(rect, hasOwnHighlight ? ColorToRGB(FExtraColor) : ColorBlend(color, FaceColor(), kHighlightBlend));
    }
    if (IsVectorFrameStyle(FStyle) || FStyle == FS_Glass) return draw(rect, color, kDisabledCaptionOpacity);

    TColor dark, light;
    GetColorShadesEx(FaceColor(), dark, light, kEngravedDarkAmount, kEngravedLightAmount);
    const int drop = (Metrics().LineThick() + 1) / 2;
    draw(rect.Moved(Metrics().ScaleF(1.0f / 3), drop), light);
    return draw(rect, dark);
}

// The drop-down arrow

TCustomQuickBtn::TDropArrow TCustomQuickBtn::LayOutArrow(const TRectD& content) const {
    const TDispMetrics& metrics = Metrics();
    TDropArrow arrow{.X = (content.Left + content.Right - 1) / 2, .Y = (content.Top + content.Bottom - 1) / 2};
    if (!IsVectorFrameStyle(FStyle)) {
        arrow.Size = metrics.ScaleF(content.Height() > metrics.ScaleF(16) ? 8 : 6);
        arrow.Margin = metrics.ScaleInt(4);
        return arrow;
    }

    arrow.Size = Round(std::min(metrics.ScaleF(9), QuickFont().GetTextHeight() + 1));
    arrow.Margin = FSpacing;
    arrow.SnapOffset = 0.09;
    // As the effect rises it makes a quarter turn, and ends up pointing to where the menu opens.
    const bool turns = FancyAnimationLevel() >= 1 && FTextAlign != ttaBitmapTop;
    const double turn = kQuarterTurn * (turns ? FXLevel() : 1);
    arrow.Angle = FPopupAlign == Popup_Right ? kArrowDown + turn : FPopupAlign == Popup_Top ? turn : -turn;
    return arrow;
}

void TCustomQuickBtn::PaintContentWithArrow(const TRectD& content, const TRect& glyphRect) {
    TDropArrow arrow = LayOutArrow(content);
    const TColor color = CaptionColor();
    // Without a caption the arrow sits in the middle, and a vector style shows it at full strength.
    const bool hasCaption = !Caption().empty();
    const int effectPos = !hasCaption && IsVectorFrameStyle(FStyle) ? kFXFull : FFXPos;
    double textRight = 0;
    if (hasCaption) {
        textRight = DrawCaptionBesideArrow(content, glyphRect, color, arrow);
    } else {
        DrawCaption(content, glyphRect, color);
    }

    arrow.Size = 2 * Round((arrow.Size + 1) / 2);
    if (IsVectorFrameStyle(FStyle)) arrow.Y = RoundHalfDown(arrow.Y);
    if (textRight < content.Right - arrow.Size || effectPos > 0) PaintArrow(arrow, color, effectPos);
}

/// Places the arrow at the end of the caption, and answers where the text ends; infinity when it lies below it.
double TCustomQuickBtn::DrawCaptionBesideArrow(const TRectD& content, const TRect& glyphRect, TColor color,
                                               TDropArrow& arrow) {
    TRectD textArea = content;
    if (FTextAlign == ttaBitmapTop) {
        textArea.Bottom -= 2 * FSpacing + arrow.Size / 2;
        arrow.X = (content.Left + content.Right) / 2;
        arrow.Y = content.Bottom - arrow.Size / 2 - FSpacing;
        DrawCaption(textArea, glyphRect, color);
        return std::numeric_limits<double>::infinity();
    }

    const int arrowRight = Round(content.Right) - arrow.Margin;
    // A caption on the left makes room only as the effect rises.
    const double rest = FTextAlign == ttaLeft ? 1 - FXLevel() : 0;
    textArea.Right -= (Round(arrow.Size) + arrow.Margin - Metrics().LineThick()) * (1 - rest * rest * rest);
    if (FTextAlign == ttaRight) textArea.Right = arrowRight - Round(arrow.Size + 1) - Metrics().ScaleFloor();
    arrow.X = arrowRight - Round((arrow.Size + 1) / 2);
    return DrawCaption(textArea, glyphRect, color).Right;
}

void TCustomQuickBtn::PaintArrow(const TDropArrow& arrow, TColor color, int effectPos) {
    const double offGrid = arrow.Size * arrow.SnapOffset;
    const auto snap = [&](double center) {
        const double back = center + offGrid - arrow.Size / 4 + 0.5;
        return offGrid + RoundHalfDown(back) - back;
    };
    double x = arrow.X + std::sin(arrow.Angle + kQuarterTurn) * snap(arrow.X);
    double y = arrow.Y + std::cos(arrow.Angle + kQuarterTurn) * snap(arrow.Y);
    (FPopupAlign == Popup_Right ? x : y) += (0.5 - std::abs(FArrowFlash - 0.5)) * Metrics().ScaleF(kArrowBounce);

    const int alpha = kArrowRestingAlpha + (LooksDisabled() ? 0 : effectPos * kArrowAlphaRange / kFXFull);
    const float widthFactor = IsVectorFrameStyle(FStyle) ? 1 - 0.1f * FXLevel() : 1;
    DrawArrowGlyph(*CanvasDIB(), float(x), float(y), float(arrow.Size), widthFactor, 0, float(arrow.Angle),
                   SwapRedBlue(WithAlpha(color, alpha)), agUnsnapped);
}
