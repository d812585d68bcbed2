/*
 * Draws a slider handle as a level or dished face among bevels, or as an upward arrow, and reports
 * where a pointer may go on it. The constructor settles the side bevels' width and the face's
 * rectangle, and the painting steps work from these. Paint then picks the bevelled body or the
 * arrow, and either is laid over its own drop shadow. Ramp and path are state of the shared scene
 * and renderer: a step sets the ramp's colours, lays it between two coordinates and then fills, so
 * the order of the calls matters.
 */
#include <algorithm>

#include "controls/slider/handles.h"

namespace {

struct TBevelLook {
    TShade Top;
    TShade Sides;
    /// A face that dips under the finger and bulges at its sides, instead of a level one.
    bool Dished;
};

constexpr TBevelLook kFlatBevels{{8, 104}, {-32, 8}, false};
constexpr TBevelLook kMixerBevels{{8, 96, {-0.4f}}, {-24, 24}, true};
// Both looks share it, so it stands outside TBevelLook.
constexpr TShade kBottomBevel{-24, -80, {0.25f}};
// In levels before the relief: a nearly white handle, with a relief of about 1.8, gains some 86,
// and a black one nothing.
constexpr float kLevelFaceLift = 48;
constexpr TShade kDishedFace{-16, 48, {0.8f}};
constexpr TColor kHighlight = 0x1AFFFFFF;
constexpr TColor kFaintHighlight = 0x10FFFFFF;

constexpr TShade kArrowRamp{-4, -52};
constexpr int kArrowOutlineShade = -16;
/// The share of the arrow's height that its tip takes.
constexpr float kArrowTip = 0.4f;

/// The rounding of the shadow's corners, as a share of the handle's width.
constexpr float kShadowRounding = 0.1f;
constexpr int kReflectionAlpha = 0x40;

class TFlatHandle {
public:
    explicit TFlatHandle(const THandleScene& scene);

    THandleFace Paint() const;

private:
    void PaintShadow(const TRectF& body) const;
    void PaintBevelled(const TBevelLook& look) const;
    void PaintFace(const TBevelLook& look) const;
    void PaintSideBevel(const TBevelLook& look, float edge, float faceEdge, float outwards) const;
    void PaintHighlight(const TBevelLook& look) const;
    void PaintArrow() const;
    void PaintReflections() const;
    void PaintReflection(float edge, float faceEdge, float fillEnd, float inwards) const;

    // Both are references, so the scene must outlive the painter.
    const THandleScene& FScene;
    const TRectF& FRect;
    /// The width of the side bevels.
    float FPinch;
    TRectF FFace;
};

// A press narrows the face across the rail.
TFlatHandle::TFlatHandle(const THandleScene& scene) : FScene(scene), FRect(scene.Rect) {
    const bool horizontal = scene.Layout.Horizontal;
    const float width = FRect.Width(), height = FRect.Height();
    // The press goes into the side bevels of a vertical slider's handle, and into the top and
    // bottom ones of a horizontal slider's. A width of 40 with a pinch of 0.1 and a squeeze of 2
    // gives bevels of 6 and a face of 28.
    FPinch = Round(width * scene.Look.HandlePinch) + (horizontal ? 0 : scene.Squeeze(width));
    // HandleMiddle is the share that both bevels take together, hence the half: 0.6 of a height of
    // 30 makes 9 above and 9 below, and leaves a face of 12.
    const float bevelHeight = Round(height * scene.Look.HandleMiddle / 2) + (horizontal ? scene.Squeeze(height) : 0);
    FFace = FRect.Inflated(-FPinch, -bevelHeight);
}

THandleFace TFlatHandle::Paint() const {
    const TVectorSliderHandleStyle style = FScene.Look.HandleStyle;
    if (style == VSH_PointUp) {
        PaintArrow();
        PaintReflections();
    } else {
        PaintBevelled(style == VSH_Mixer ? kMixerBevels : kFlatBevels);
    }

    // Only a carved line reaches on into the bevels, by the border and then by the overhang.
    const float border = style == VSH_Flat ? 0 : FPinch * FScene.Look.HandleBorder;
    // Capped by the bevel, so without side bevels both spans are just the handle's width. With a
    // bevel of 6 and a thin line of 1 it is 2: a Flat handle's carved span passes the face by 2
    // pixels at each end, and the full span stops 1 short of the handle's edge.
    const float overhang = std::min(FPinch, 2 * FScene.Thin);
    return {hfFlat, FFace, TSliderSpan{FFace.Left, FFace.Right}.Inflated(border + overhang),
            TSliderSpan{FRect.Left, FRect.Right}.Inflated(-overhang / 2)};
}

void TFlatHandle::PaintShadow(const TRectF& body) const {
    const float rounding = kShadowRounding * body.Width();
    // At half the width the bottom edge shrinks to nothing; any more and its ends would cross. A
    // width of 40 and a bevel of 6 give a rounding of 4, a taper of 14 and a bottom edge of 12.
    const float taper = std::min(body.Width() / 2, FPinch + 2 * rounding);
    const float bottom = body.Bottom + FScene.Params.ShadowExtent;
    const TPointF left{body.Left + taper - rounding, bottom}, right{body.Right - taper + rounding, bottom};

    FScene.TraceLines({{body.Left, body.Bottom}, body.BottomRight()});
    // Both control points coincide, a rounding's width outside the end of the curve, which turns
    // the slanting side into a rounded corner.
    FScene.Renderer.CurveTo(right, right, {body.Right - taper, bottom});
    FScene.Renderer.LineTo(body.Left + taper, bottom);
    FScene.Renderer.CurveTo(left, left, {body.Left, body.Bottom});
    FScene.Renderer.SetFillColor(kDropShadowColor);
    FScene.CloseAndFill();
}

// Each piece reaches a pixel under those that follow, so that no seam shows.
void TFlatHandle::PaintBevelled(const TBevelLook& look) const {
    PaintShadow(FRect);
    FScene.SetReliefRamp(look.Top);
    FScene.LayRamp(FRect.Top, FFace.Top);
    FScene.FillRect({FRect.Left, FRect.Top, FRect.Right, FFace.Top + 1});
    FScene.SetReliefRamp(kBottomBevel);
    FScene.LayRamp(FFace.Bottom, FRect.Bottom);
    FScene.FillRect({FRect.Left, FFace.Bottom - 1, FRect.Right, FRect.Bottom});
    PaintFace(look);
    PaintReflections();

    if (FPinch > 0) {
        // Set after the reflections, which load a ramp of their own. PaintSideBevel lays the
        // gradient but sets no colours, so both sides depend on this call.
        FScene.SetReliefRamp(look.Sides);
        PaintSideBevel(look, FRect.Left, FFace.Left, -1);
        PaintSideBevel(look, FRect.Right, FFace.Right, 1);
    }
    PaintHighlight(look);
}

void TFlatHandle::PaintFace(const TBevelLook& look) const {
    if (look.Dished) {
        FScene.SetReliefRamp(kDishedFace);
        // Spans the whole handle, because the curved side bevels leave some of the face bare
        // beyond FFace.
        FScene.FillRampRect({FRect.Left, FFace.Top, FRect.Right, FFace.Bottom});
    } else {
        // A pixel more at each side goes under the side bevels; the intersection keeps it inside
        // the handle where there are none.
        FScene.FillRect(FFace.Inflated(1, 0).Intersect(FRect), FScene.Lightened(kLevelFaceLift));
    }
}

void TFlatHandle::PaintSideBevel(const TBevelLook& look, float edge, float faceEdge, float outwards) const {
    // A quadratic curve gets only halfway to its control point, hence the factor of 2. With a
    // bevel of 10 and a border of 0.3 the control point lies 6 outside the face and the curve
    // reaches 3, the same border that Paint adds to the carved span.
    const float bulge = look.Dished ? 2 * FPinch * FScene.Look.HandleBorder : 0;
    FScene.TraceLines({{edge, FRect.Bottom}, {edge, FRect.Top}, {faceEdge, FFace.Top}});
    FScene.Renderer.QuadTo(faceEdge + outwards * bulge, FFace.Center().Y, faceEdge, FFace.Bottom);
    FScene.Renderer.SetLinearGradient(edge, FRect.Bottom, faceEdge, FRect.Top, TPaintSlot::Fill);
    FScene.CloseAndFill();
}

/// Light on the edges of the top bevel, and on those of the face.
void TFlatHandle::PaintHighlight(const TBevelLook& look) const {
    const auto [left, top, right, bottom] = FFace;
    const float thick = FScene.Thick;
    // One outline serves both looks: slivers along the slanted corners and a strip above the face.
    // For a level face it goes on down the right side and back inside by a pixel, which adds a
    // thin frame at the top and sides. For a dished one it closes along the face's top.
    FScene.TraceLines({{left, top},
                       FRect.TopLeft(),
                       {left + thick, top - thick},
                       {right - thick, top - thick},
                       {FRect.Right, FRect.Top},
                       {right, top}});
    if (!look.Dished) {
        const TPointF aroundFace[] = {{right, bottom},     {right - 1, bottom}, {right - 1, top + 1},
                                      {left + 1, top + 1}, {left + 1, bottom},  {left, bottom}};
        for (const TPointF point : aroundFace) FScene.Renderer.LineTo(point);
    }
    FScene.Renderer.SetFillColor(kHighlight);
    FScene.CloseAndFill();
    if (look.Dished) FScene.FillRect({left, bottom - 1, right, bottom}, kFaintHighlight);
}

void TFlatHandle::PaintArrow() const {
    // Slack is 0 at 96 PPI, where the base fills the handle, and 2 at 192, where it stands in by 4
    // pixels. The tip is still measured from the handle's own top.
    const TRectF base = FRect.Inflated(-2 * FScene.Slack());
    const float shoulder = FRect.Top + kArrowTip * FRect.Height();
    // Where the arrow stands in from the handle's edges, its shadow hangs from its own base.
    PaintShadow(base);
    FScene.TraceLines({{base.Left, base.Bottom},
                       {base.Left, shoulder},
                       {base.Center().X, FRect.Top + 1},
                       {base.Right, shoulder},
                       base.BottomRight()});
    FScene.SetShade(kArrowRamp, FScene.Color);
    FScene.LayRamp(FRect.Top, FRect.Bottom);

    AggRenderer& renderer = FScene.Renderer;
    renderer.ClosePath();
    renderer.SetLineColor(ColorAdd(FScene.Color, kArrowOutlineShade));
    renderer.SetContour(0, FScene.Thin);
    renderer.FillPath(TPathPaint::FillThenLine);
    // The renderer is shared and the reflections are traced next, so the outline must not stay
    // switched on.
    renderer.NoLine();
}

/// The fill, mirrored in the bevels that face it.
void TFlatHandle::PaintReflections() const {
    if (!FScene.Fill || !FScene.Has(vwReflection) || FScene.Layout.Horizontal) return;
    PaintReflection(FRect.Top, FFace.Top, FScene.Fill->Rect.Top, 1);
    PaintReflection(FRect.Bottom, FFace.Bottom, FScene.Fill->Rect.Bottom, -1);
}

void TFlatHandle::PaintReflection(float edge, float faceEdge, float fillEnd, float inwards) const {
    // The direction makes both distances positive: the bevel's height, and how far the fill runs
    // on beyond the handle. With the handle's top at 50, the face's at 58 and the fill's at 45,
    // the depth is 5; a fill that ends at 50 or lower leaves nothing to mirror.
    const float depth = std::min((faceEdge - edge) * inwards, (edge - fillEnd) * inwards);
    if (depth <= 0) return;

    const auto& [fill, cap] = *FScene.Fill;
    const float end = edge + inwards * depth;
    FScene.TraceLines({{fill.Left, end}, {fill.Left, edge}, {fill.Right, edge}, {fill.Right, end}});
    FScene.Renderer.QuadTo(fill.Center().X, end + inwards * cap, fill.Left, end);
    FScene.SetRamp(WithAlpha(FScene.Params.FillColor, kReflectionAlpha), WithAlpha(FScene.Params.FillColor, 0), -0.5f);
    // Laid over the whole bevel rather than the depth, so the colour fades out towards the face
    // however short the reflection is.
    FScene.LayRamp(edge, faceEdge);
    FScene.CloseAndFill();
}

}  // namespace

THandleFace PaintFlatHandle(const THandleScene& scene) { return TFlatHandle(scene).Paint(); }
