// The look of a vector form: its face, the light along its top, and its frame.
#include <algorithm>
#include <span>
#include <utility>

#include "base/color_math.h"
#include "controls/bases/control_tools.h"
#include "forms/window/vector_form.h"

namespace {

/// The opacity of the active face, and by how much that of the inactive one is lower.
struct TFaceOpacity {
    int Active;
    int Range;
};

/// By `TGlassState`.
constexpr TFaceOpacity kFaceOpacities[] = {{kFullLevel, 0}, {250, 8}, {kFullLevel, 0}, {234, 20}};

/// The lightness of an accent in the form's hue, and its least saturation.
struct TAccent {
    float Lightness;
    float Saturation;
};

constexpr TAccent kHighlight{0.7f, 0.9f};
constexpr TAccent kGlow{0.8f, 0.8f};

constexpr TPixelColor kTopLight = 0x0C0C0C;
/// The outline is darker than the face by this many 256ths of its luminance.
constexpr int kOutlineShade = -76;

/// How far the light of a dragged corner or side reaches, in widths and heights of the form.
constexpr double kCornerLightReach = 7.0 / 6;
constexpr double kSideLightReach = 2.0 / 3;
constexpr float kLightCurve = -0.5f;

TColor AccentOf(TColor color, TAccent accent) {
    const THLS hls = ColorToHLS(ColorToRGB(color));
    return HLSToColor(hls.H, accent.Lightness, std::max(hls.S, accent.Saturation)) | kOpaqueAlpha;
}

void AddPolygon(AggRenderer& renderer, std::initializer_list<TPoint> corners) {
    renderer.MoveTo(ToPointF(*corners.begin()));
    for (const TPoint corner : std::span(corners).subspan(1)) renderer.LineTo(ToPointF(corner));
    renderer.ClosePath();
}

void AddRing(AggRenderer& renderer, const TRect& outer, const TRect& inner) {
    AddPolygon(renderer, {outer.TopLeft(), {outer.Right, outer.Top}, outer.BottomRight(), {outer.Left, outer.Bottom}});
    AddPolygon(renderer, {inner.TopLeft(), {inner.Left, inner.Bottom}, inner.BottomRight(), {inner.Right, inner.Top}});
}

}  // namespace

void TVectorForm::SetStyle(TVectorFormStyle style) {
    if (std::exchange(FStyle, style) != style) Invalidate();
}

void TVectorForm::UpdateAccentColors() {
    FHighlightColor = SwapRedBlue(AccentOf(Color(), kHighlight));
    FGlowColor = AccentOf(Color(), kGlow);
}

TBackgroundFill TVectorForm::GetBackgroundFill() const {
    const float inactivity = 1 - FActiveFade;
    const TFaceOpacity opacity = kFaceOpacities[FGlassState.Bits()];
    return {ColorAdd(ColorToRGB(Color()), Round(inactivity * float(FColorDepth))),
            opacity.Active - Round(inactivity * float(opacity.Range))};
}

int TVectorForm::OutlineWidth() const {
    return NCBorder().Top == 0 && Options().Has(wpNoMaximizedBorder) ? 0 : Metrics().LineThin();
}

void TVectorForm::Paint() {
    TDIB* dib = CanvasDIB();
    if (!dib) return;
    const TRect face = ControlSizeRect(*this).Inflated(-OutlineWidth());
    const TBackgroundFill fill = GetBackgroundFill();
    const TPixelColor pixel = OpaquePixel(fill.Color);

    dib->FillRectAlpha(face, ColorScaleAll(pixel, fill.Opacity));
    if (OutlineWidth() > 0) {
        if (FStyle == fsSober && (NCBorder().Top != 0 || Parent())) PaintTopHighlight(*dib, face);
        if (!face.Contains(dib->GetClipRect()) || HasSizeGrip()) PaintFrame(*dib, face, pixel);
    }
    TUnpaintedWPForm::Paint();
}

void TVectorForm::PaintTopHighlight(TDIB& dib, const TRect& face) const {
    const TRect clip = dib.GetClipRect();
    if (dib.IntersectClipRect({face.Left, face.Top, face.Right, face.Top + Metrics().LineThin()})) {
        const TRectF band = ToRectF(face);
        dib.SetPixelMode(pmAdd);
        dib.FillRadialGlow(band.Center().X, band.Top, band.Width(), Metrics().LineThickF() / band.Width(), kTopLight,
                           1);
        dib.SetPixelMode(pmNormal);
    }
    dib.SetClipRect(clip);
}

void TVectorForm::PaintFrame(TDIB& dib, const TRect& face, TPixelColor fill) const {
    const TPixelColor shade = ShadeByLuminance(fill, kOutlineShade);
    const TPixelColor outline = ColorBlend(FHighlightColor, shade, Round(FHoverFade * kFullLevel));
    const bool isAnimated = FHoverFade > 0 || FBorderAnim < 1;

    if (isAnimated || HasSizeGrip()) {
        AggRenderer& renderer = dib.GetVectorRenderer();
        renderer.BeginPath();
        if (isAnimated) AddRing(renderer, ControlSizeRect(*this), face);
        if (HasSizeGrip()) AddSizeGrip(renderer, face);
        SetHoverPaint(dib, SwapRedBlue(outline), SwapRedBlue(shade));
        renderer.FillPath(TPathPaint::Fill);
        if (FBorderAnim < 1) {
            SetGlowPaint(dib);
            renderer.FillPath(TPathPaint::Fill);
        }
    }
    if (!isAnimated) dib.FrameRectAlpha(ControlSizeRect(*this), outline, kFullLevel, OutlineWidth());
}

void TVectorForm::AddSizeGrip(AggRenderer& renderer, const TRect& face) const {
    double side = std::min(NCBorder().Right, NCBorder().Bottom) - OutlineWidth();
    if (FHoverHit == TSizingEdge::BottomRight) side *= 1 + FHoverFade / 2;
    renderer.MoveTo(face.Right, face.Bottom);
    renderer.LineTo(face.Right - side, face.Bottom);
    renderer.LineTo(face.Right, face.Bottom - side);
    renderer.ClosePath();
}

void TVectorForm::SetHoverPaint(TDIB& dib, TColor lit, TColor unlit) const {
    AggRenderer& renderer = dib.GetVectorRenderer();
    if (FHoverFade == 0) return renderer.SetFillColor(lit);

    const double width = Width(), height = Height();
    const double x = PullsLeft(FHoverHit) ? 0 : PullsRight(FHoverHit) ? width : width / 2;
    const double y = PullsTop(FHoverHit) ? 0 : PullsBottom(FHoverHit) ? height : height / 2;
    const double reach = IsCorner(FHoverHit) ? kCornerLightReach : kSideLightReach;
    dib.SetGradient(lit, unlit, kLightCurve, {}, TPaintSlot::Fill);
    renderer.SetRadialGradient(x, y, reach * height, 0, width / height, TPaintSlot::Fill);
}

void TVectorForm::SetGlowPaint(TDIB& dib) const {
    const TColor glow = ColorScale(FGlowColor, Round((1 - FBorderAnim / 2) * kFullLevel));
    const TColor clear = WithAlpha(glow, 0);
    const double from = 2 * FBorderAnim - 1, to = from + 1;
    dib.SetGradient3(clear, glow, clear, kRampSize / 2, 0, 0, {}, TPaintSlot::Fill);
    dib.GetVectorRenderer().SetLinearGradient(from * Width(), from * Height(), to * Width(), to * Height(),
                                              TPaintSlot::Fill);
}
