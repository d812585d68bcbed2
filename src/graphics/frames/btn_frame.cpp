#include "graphics/frames/btn_frame.h"

#include <numbers>

#include "base/color_math.h"
#include "base/display_metrics.h"
#include "graphics/dib.h"
#include "graphics/frames/frame_look.h"
#include "graphics/shapes/pixel_writer.h"
#include "numeric/rect_conversions.h"

namespace {

/// Widens the ellipse within a rectangle to the one through its corners.
constexpr float RadialGradientScale = std::numbers::sqrt2_v<float>;

/// Colour levels added to a colour at the two ends of a gradient.
struct TShadeRamp {
    float From, To;
    float Curve = 0;
    TRampFlags Flags{};
};

/// A frame is one path, painted as three layers: the outline, the rim just inside it, and the face.
class TFramePainter {
public:
    TFramePainter(const TBtnFrameInfo& info, const TFrameLook& look, const TRectF& content, TDIB& dib)
        : FInfo(info),
          FLook(look),
          FDib(dib),
          FRenderer(dib.GetVectorRenderer()),
          FLine(info.Metrics->LineThickF()),
          FFaceRect(info.Rect.Inflated(-(look.Rim + look.Margin))),
          FContent(content) {}

    void Paint() {
        if (FLook.BlackFill) FDib.FillRectAlpha(Rounded(FInfo.Rect), kOpaqueAlpha, kFullLevel);
        if (FInfo.Corners != kCallersPath) AddFrameShapePath(InfoAt(FFaceRect), FDib);
        if (FLook.Outline) PaintOutline(*FLook.Outline);
        if (FLook.Rim == 0)
            PaintRimlessFace();
        else
            PaintRimAndFace();
        FRenderer.SetDrawMode(TLineJoin::Round);
    }

private:
    TBtnFrameInfo InfoAt(const TRectF& rect) const {
        TBtnFrameInfo info = FInfo;
        info.Rect = rect;
        return info;
    }
    TColor FaceShade(float levels) const { return ColorAdd(FLook.Face, Round(levels)); }
    void Mitre() { FRenderer.SetDrawMode(TLineJoin::Miter); }

    /// A band that starts `outer` pixels beyond the path.
    void PaintBand(float outer, float width) {
        FRenderer.SetContour(outer, width + kSeamOverlap);
        FRenderer.FillPath(TPathPaint::Line);
    }

    // Paints

    void SetOutlinePaint(std::optional<TColor> top, TColor bottom, float curve = 0, TRampFlags flags = {}) {
        if (!top) return FRenderer.SetLineColor(bottom);
        FDib.SetGradient(*top, bottom, curve, flags, TPaintSlot::Line);
        FRenderer.SetLinearGradient(FInfo.Rect.TopLeft(), {FInfo.Rect.Left, FInfo.Rect.Bottom}, TPaintSlot::Line);
    }

    void SetVertical(TPaintSlot slot, TColor color, const TShadeRamp& ramp) {
        const TRectF span = FFaceRect.Inflated(0, FLook.Rim / 2);
        FDib.SetShadeGradient(color, ramp.From, ramp.To, ramp.Curve, ramp.Flags, slot);
        FRenderer.SetLinearGradient(span.TopLeft(), {span.Left, span.Bottom}, slot);
    }

    /// From the middle of `rect` out to the corners of the rim's centre line.
    void PlaceRadial(TPaintSlot slot, const TRectF& rect) {
        const TRectF span = rect.Inflated(-FLook.Rim / 2);
        FRenderer.SetRadialGradient(span.Center().X, span.Center().Y, span.Height() / 2 * RadialGradientScale, 0,
                                    span.Width() / span.Height(), slot);
    }

    void SetRadial(TPaintSlot slot, const TRectF& rect, TColor color, const TShadeRamp& ramp) {
        FDib.SetShadeGradient(color, ramp.From, ramp.To, ramp.Curve, ramp.Flags, slot);
        PlaceRadial(slot, rect);
    }

    // Outline

    void PaintOutline(TFrameOutline outline) {
        if (FInfo.BorderEx.Has(bsxDoubleOutline)) {
            constexpr float kHaloUnderlap = 4;
            FRenderer.SetLineColor(Opaque(ShadeByLuminance(outline.HaloBase, 120)));
            PaintBand(outline.Width + FLook.Rim, outline.Width + kHaloUnderlap);
        } else {
            if (outline.Drop > 0) outline.Color = PaintSecondLine(outline);
            if (FInfo.BorderEx.Has(bsxMiter)) Mitre();
        }

        if (FLook.Pressed() && (FInfo.Style == FS_SoberCombo || FInfo.Style == FS_DistinctArrow))
            SetOutlinePaint(outline.Color, FaceShade(-48 * FLook.Luminance), 1, rfExponential);
        else
            SetOutlinePaint(outline.TopColor, outline.Color);
        PaintBand(FLine + FLook.Rim, FLine);
    }

    /// Returns the colour for the first line: a translucent one is thinned, as it lies over this.
    TColor PaintSecondLine(const TFrameOutline& outline) {
        const int alpha = static_cast<int>(outline.Color >> 24);
        const auto faint = [&](TColor color) { return WithAlpha(color, alpha * 3 / 8); };
        SetOutlinePaint(outline.TopColor ? std::optional(faint(*outline.TopColor)) : std::nullopt,
                        faint(outline.Color));
        FRenderer.Translate(0, outline.Drop);
        PaintBand(outline.Width + FLook.Rim, outline.Width + outline.Drop);
        FDib.SyncVectorOrigin();
        return alpha < 255 ? WithAlpha(outline.Color, alpha * 3 / 4) : outline.Color;
    }

    // Rim and face

    void PaintRimlessFace() {
        const float press = FLook.Press, luminance = FLook.Luminance;
        if (FInfo.Style == FS_TitleBar)
            SetRadial(TPaintSlot::Fill, FContent, FLook.Face,
                      {(64 * press - 24) * luminance, 24 * (press - 1) * luminance, 0.4f});
        else
            FRenderer.SetFillColor(FLook.Face);
        FRenderer.FillPath(TPathPaint::Fill);
    }

    void PaintRimAndFace() {
        if (IsOutlineFrameStyle(FInfo.Style)) return PaintRimOnly();
        FRenderer.SetContour(FLook.Rim, FLook.Rim + kSeamOverlap);
        ChooseRimAndFacePaints();
        FRenderer.FillPath(TPathPaint::LineThenFill);
        if (FInfo.Style == FS_DistinctArrow) PaintCaptionWell();
        if (FInfo.Style == FS_Pad2Color) PaintTwoPads();
    }

    void ChooseRimAndFacePaints() {
        const float pulse = FLook.RimShade * (FLook.Press / 2 + 1.0f / 3);
        switch (FInfo.Style) {
            case FS_Pad: return ChoosePad(FContent, FLook.Face, false);
            case FS_SoberCombo:
            case FS_DistinctArrow: return ChooseRaised(9, 0, 0);
            case FS_SoberFlat:
            case FS_SoberLight:
            case FS_ColorBtn: return ChooseFlat(FLook.Face, FLook.RimShade);
            case FS_SoberGlass: return ChooseFlat(WithAlpha(FLook.Face, 0xC0), pulse);
            case FS_DigiWheel: return ChooseDigitWindow();
            case FS_SoberSunken: return ChooseHollow();
            case FS_Channel:
            case FS_ChannelPulse:
                if (!FLook.Pressed()) return ChooseRaised(5.4f, 0, 0);
                return ChoosePressed(FInfo.Style == FS_ChannelPulse ? FaceShade(-pulse) : FLook.Face, -6.4f, -13.6f);
            default:
                if (FLook.Pressed() && FInfo.Style != FS_Pad2Color) return ChoosePressed(FLook.Face, -4, -16);
                return ChooseRaised(9, -0.2f, 0.1f);
        }
    }

    /// `swing`, `top` and `bottom` are in luminances.
    void ChooseRaised(float swing, float rimCurve, float faceCurve) {
        const float bias = FLook.FaceBias, luminance = FLook.Luminance;
        SetVertical(TPaintSlot::Line, FLook.Face, {FLook.RimTopShade, FLook.RimShade, rimCurve});
        SetVertical(TPaintSlot::Fill, FLook.Face, {(bias + swing) * luminance, (bias - swing) * luminance, faceCurve});
        Mitre();
    }

    void ChoosePressed(TColor face, float top, float bottom) {
        SetVertical(TPaintSlot::Line, face, {FLook.RimTopShade, FLook.RimShade, -0.1f});
        SetVertical(TPaintSlot::Fill, face, {top * FLook.Luminance, bottom * FLook.Luminance, 0.2f});
    }

    void ChooseFlat(TColor face, float rimShade) {
        FRenderer.SetFillColor(face);
        FRenderer.SetLineColor(FaceShade(rimShade));
        Mitre();
    }

    void ChooseHollow() {
        const float depth = -4 * FLook.Press * FLook.Luminance;
        SetRadial(TPaintSlot::Fill, FContent, FLook.Face, {depth + 6 * FLook.Luminance, depth, 0, rfEaseOut});
        FRenderer.SetLineColor(FaceShade(depth + FLook.RimShade));
        Mitre();
    }

    /// Lit from its left end; a highlight makes the rim glow.
    void ChooseDigitWindow() {
        constexpr int kGlowStart = 179;
        const float highlight = FInfo.Highlight, shade = FLook.RimShade;
        const TRectF twiceAsWide{FContent.Left - FContent.Width() + FLook.Rim / 2, FContent.Top,
                                 FContent.Right - FLook.Rim / 2, FContent.Bottom};
        SetRadial(TPaintSlot::Fill, twiceAsWide, FLook.Face, {12 * highlight + 18, 0});
        if (highlight == 0) {
            FRenderer.SetLineColor(FaceShade(shade));
        } else {
            const float glow = shade + (16 * FLook.Press - shade + 16) * highlight * highlight;
            FDib.SetShadeGradientFrom(FLook.Face, glow, shade, kGlowStart, -1.5f * highlight, TPaintSlot::Line);
            PlaceRadial(TPaintSlot::Line, FContent);
        }
        Mitre();
    }

    /// The rim of an `inverted` pad is bright at rest instead of when pressed.
    void ChoosePad(const TRectF& rect, TColor color, bool inverted) {
        const float press = FLook.Press, luminance = FaceLuminance(color), lit = inverted ? 1 - press : press;
        float inner = (FInfo.BorderEx.Has(bsxSingle) ? 172 : 32) * lit + 32, outer = 11 * lit - 14;
        if (FInfo.BorderEx.Has(bsxDouble)) {
            inner = 132 * lit + 56;
            outer = (inverted ? -26 : 26) * (1 - press);
        }
        SetRadial(TPaintSlot::Fill, rect, color, {(24 * press + 24) * luminance, -6 * luminance, 1.0f / 3});
        SetRadial(TPaintSlot::Line, rect, color, {inner * luminance, outer * luminance, 0, rfEaseOut});
    }

    void PaintRimOnly() {
        constexpr float kAllTheWay = -1;
        const float shrink = FLook.Press * FLine;
        Mitre();
        if (FInfo.Style == FS_SoberOutlineFill) {
            FRenderer.SetLineColor(WithAlpha(FInfo.BackColor, FLook.Face >> 24));
            FRenderer.SetContour(-shrink, kAllTheWay);
            FRenderer.FillPath(TPathPaint::Line);
        }
        FRenderer.SetLineColor(FLook.Face);
        PaintBand(FLook.Rim - shrink, FLook.Rim);
    }

    // Layers over the face

    /// Sets the caption off from the arrow at the right end.
    void PaintCaptionWell() {
        const TDispMetrics& metrics = *FInfo.Metrics;
        TRectF well = FContent.Inflated(-static_cast<float>(metrics.ScaleFloor()));
        well.Right -= static_cast<float>(metrics.ScaleInt(13));
        const TPixelColor color = SwapRedBlue(FaceShade(-16));
        FDib.FillRoundRectGradient(Rounded(well), metrics.ScaleInt(2), color, color, kFullLevel);
    }

    void PaintTwoPads() {
        PaintPadSeparator();
        const TRectF& frame = FInfo.Rect;
        const float middle = frame.Center().Y;
        if (FLook.Pressed()) {
            TRectF upper = TRectF{frame.Left, frame.Top, frame.Right, middle}.Inflated(-(2 * FLine + FLook.Margin));
            upper.Bottom += 1.5f * FLine;
            PaintHalfPad(upper, FInfo.Color, ciTopLeft, ciBottomLeft);
            FRenderer.SetDrawMode(TLineJoin::Round);
        }
        if (FLook.Press < 1) {
            TRectF lower = TRectF{frame.Left, middle - FLine - 1, frame.Right, frame.Bottom}.Inflated(-(2 * FLine + 2));
            lower.Bottom += FLine / 2;
            PaintHalfPad(lower, FInfo.Color2, ciBottomLeft, ciTopLeft);
        }
    }

    void PaintPadSeparator() {
        const auto inset = static_cast<float>(FInfo.Metrics->ScaleFloor());
        const float y = (FInfo.Rect.Top + FContent.Bottom) / 2;
        TRect row = Tamed(Rounded(TRectF{FContent.Left + inset, y, FContent.Right - 2 * inset, y}));
        ++row.Bottom;
        FDib.FillRectAlpha(row, SwapRedBlue(FaceShade(-8)), kFullLevel);
        FDib.FillRectAlpha(row.Moved(0, 1), SwapRedBlue(FLook.Face), kFullLevel);
    }

    void PaintHalfPad(TRectF rect, TColor color, TCornerIndex outerCorner, TCornerIndex innerCorner) {
        rect.Left -= FLine / 2;
        TBtnFrameInfo half = InfoAt(rect);
        GetFrameContentRect(half);
        TBtnCornerShapes shapes = ComputeCornerShapes(half);
        shapes.RadiusX[outerCorner] *= 2;
        shapes.RadiusY[outerCorner] *= 2;
        shapes.RadiusX[innerCorner] = shapes.RadiusY[innerCorner] = 0;
        shapes.Kind[innerCorner] = ckStraight;
        FDib.AddCornerShapePath(shapes);
        ChoosePad(half.Rect, Opaque(color), outerCorner == ciTopLeft);
        FRenderer.FillPath(TPathPaint::LineThenFill);
    }

    const TBtnFrameInfo& FInfo;
    const TFrameLook& FLook;
    TDIB& FDib;
    AggRenderer& FRenderer;
    float FLine;
    TRectF FFaceRect, FContent;
};

TRectF ContentOf(TBtnFrameInfo info, const TFrameLook& look) {
    const float line = info.Metrics->LineThickF();
    info.Rect = info.Rect.Inflated(-(line + look.Margin));
    GetFrameContentRect(info);
    return info.Rect.Inflated(line);
}

}  // namespace

void DrawBtnFrame(TBtnFrameInfo& info, TDIB& dib) {
    if (IsOutlineFrameStyle(info.Style) && info.BorderEx.IsEmpty()) return;
    const TFrameLook look = ComputeFrameLook(info);
    const TRectF content = ContentOf(info, look);
    if (look.Visible) TFramePainter(info, look, content, dib).Paint();
    const int wellInset = info.Style == FS_DistinctArrow ? info.Metrics->ScaleFloor() : 0;
    info.Rect = content.Inflated(-static_cast<float>(wellInset));
}
