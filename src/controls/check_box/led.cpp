/*
 * Paints one lamp per call of `DrawLed`, at any stage between off and on. A short-lived painter
 * first derives the blended colour and the radii from the look, the square, the level and the
 * scale, and the method for the style then stacks shapes from back to front. Rings and plain
 * rectangles go straight to the bitmap, while beads, crescents and gradients go through its vector
 * renderer. Both draw on the same pixels, so the order of the calls decides what covers what.
 */
#include "controls/check_box/led.h"

#include <numbers>

#include "base/color_math.h"
#include "graphics/dib.h"
#include "graphics/frames/corners.h"

namespace {

constexpr TColor kBlack = 0, kWhite = 0xFFFFFF;

// Amounts for `ColorAdd`; a negative one darkens.
constexpr int kBezelShade = -176, kLensShade = -8;
constexpr float kBezelOpacity = 0.8f, kRimOpacity = 0.3f, kHaloOpacity = 0.2f;
/// A bezel starts half a pixel's diagonal under the lens, or the background would show through the seam.
constexpr float kSeam = std::numbers::sqrt2_v<float> / 2;
/// A bead is a little narrower than high, and its face lies a little inside it.
constexpr float kBeadAspect = 0.95f, kFaceInset = 0.22f;
constexpr float kFaceCurve = 1.4f;

class TLedPainter {
public:
    // The bitmap and the look are held by reference, so both must outlive the painter.
    TLedPainter(TDIB& dib, const TLedLook& look, const TRectF& square, float level, float scale)
        : FDIB(dib), FLook(look), FSquare(square), FLevel(level), FScale(scale) {}

    void DrawRoundLed() {
        DrawBezel(FBody + 0.1f);
        // One pixel less than the body, so that a narrow edge of the darker lens stays visible
        // around the bead.
        DrawBead(FBody - 1);
    }

    void DrawRoundLed2() {
        DrawBezel(FBody - 0.1f);
        const TColor light = ColorAdd(FColor, 64 + Round(FLevel * 160));
        const float radius = FBody - 1, face = radius - kFaceInset;
        // The face runs from the lamp's colour at the top to the lighter one at the bottom. The
        // crescent then puts the lighter colour on the top edge as well.
        SetVerticalGradient(FColor, -radius, light, face);
        FillBead(0, face, face);
        DrawCrescent(radius, std::max(1.0f, FRadius / 7), light);
    }

    void DrawRoundLed3() {
        if (FLook.RingColor == clNone) {
            // The socket is a thin dark seam around the lens and a faint black rim farther out.
            // With a ring colour this style is drawn just like `DrawRoundLed`.
            FillRing(FBody + 0.1f - kSeam, FBody + 0.3f, ColorAdd(FColor, kBezelShade), kBezelOpacity);
            FillRing(0, FBody + 0.1f, ColorAdd(FColor, kLensShade), 1);
            FillRing(FBezel + 0.2f, FRadius + 1, kBlack, kRimOpacity);
        } else {
            DrawBezel(FBody + 0.1f);
        }
        DrawBead(FBody - 1);
    }

    void DrawGlissa() {
        // The bead grows by the bezel's width as the level rises: in a square of 14 at scale 1 the
        // body goes from 5 to 7, the lamp's full radius.
        const float body = FBody + FBezelWidth * FAmount / kFullLevel;
        DrawBezel(body + 0.1f);
        FillRing(FBezel + FBezelWidth + 0.8f, FRadius + FBezelWidth + 1.3f, kWhite, kHaloOpacity);
        DrawBead(body - 1);

        const float halfWidth = 0.2f * FRadius, halfHeight = 0.6f * FRadius;
        // The stroke is laid out around the origin and then moved to the centre. Its opacity
        // follows the level, so it is absent when the lamp is off.
        const TRectF stroke{-halfWidth, -halfHeight, halfWidth - 0.5f, halfHeight - 0.5f};
        FDIB.FillRectF(stroke.Moved(FCenter), SwapRedBlue(Opaque(FLook.OffColor)), FAmount);
    }

    void DrawFlat() {
        // With a side of 20 at scale 1 the shape shrinks by up to 1 pixel on each side and its
        // line is 2 wide.
        const float side = 2 * FRadius, shrink = float(Round(0.8f * FScale)), lineWidth = std::max(1.2f, side / 10);
        const TRectF shape = FSquare.Inflated(-FLevel * shrink);
        if (FLook.Style == VCS_Flat) {
            AddTurningSquare(shape);
        } else {
            FRenderer.BeginPath();
            FRenderer.Ellipse(FCenter.X, FCenter.Y, shape.Width() / 2, shape.Height() / 2, TPathDirection::Clockwise);
        }
        // The weight of `OffColor` rises from 64 to 256, so the outline loses the on colour while
        // the dot gains it.
        FRenderer.SetLineColor(Opaque(ColorBlend(FLook.OffColor, FLook.OnColor, Round(64 + 192 * FLevel))));
        FRenderer.SetContour(0, lineWidth);
        FRenderer.FillPath(TPathPaint::Line);
        // The renderer belongs to the bitmap, so a line left switched on would outlast this lamp.
        FRenderer.NoLine();
        FDIB.SyncVectorOrigin();

        // For a side of 20 at scale 1 the dot grows from radius 3.7, still invisible, to 4.5 at
        // full level.
        FillRing(0, (side - 5 * lineWidth - 2 * shrink) / 2 * (0.8f + 0.2f * FLevel) + 0.5f, FLook.OnColor, FLevel);
    }

    void DrawBar() {
        // Rounds to whole pixels, which keeps the bar's long edges sharp. Edges at 0 and 20 with
        // the middle at 10 give 4.75 and 14.75, so the bar runs from 5 to 15.
        const auto halfway = [](float edge, float middle) { return float(Round((edge + middle - 0.5f) / 2)); };
        TRectF bar = FSquare;
        if (FLook.Style == VCS_RectangleLed) {
            bar = {bar.Left, halfway(bar.Top, FCenter.Y), bar.Right, halfway(bar.Bottom, FCenter.Y)};
        } else {
            bar = {halfway(bar.Left, FCenter.X), bar.Top, halfway(bar.Right, FCenter.X), bar.Bottom};
        }
        FDIB.FillRectF(bar, SwapRedBlue(ColorAdd(FColor, kBezelShade)));
        FDIB.FillRectF(bar.Inflated(-FScale / 2), SwapRedBlue(ColorAdd(FColor, kLensShade)));

        const TColor light = ColorAdd(FColor, 32 + Round(FLevel * 32));
        FillDiagonalGradient(bar.Inflated(-FScale), FColor, light);
        // The second pass is opaque at the top left and clear at the bottom right, where the first
        // is already light. Both corners come out light, and the lamp's own colour shows between
        // them.
        FillDiagonalGradient(bar.Inflated(-FScale), light, WithAlpha(light, 0));
    }

private:
    void FillRing(float inner, float outer, TColor color, float opacity) {
        // Discs are placed half a pixel lower than vector shapes. The swap turns a `TColor` into
        // the bitmap's byte order; the gradients take their colours unswapped.
        FDIB.FillRingAA(FCenter.X - 0.5f, FCenter.Y - 0.5f, inner, outer, SwapRedBlue(Opaque(color)), opacity);
    }

    void DrawBezel(float lens) {
        if (FLook.RingColor != clNone) return FillRing(lens - kSeam, FBezel + 0.5f, FLook.RingColor, kBezelOpacity);
        FillRing(lens - kSeam, FBezel + 0.5f, ColorAdd(FColor, kBezelShade), kBezelOpacity);
        FillRing(0, lens, ColorAdd(FColor, kLensShade), 1);
        FillRing(FBezel, FRadius + 0.5f, kWhite, kRimOpacity);
    }

    /// Light gathers at the bottom of the face, and glints on the sliver that the face leaves free at the top.
    void DrawBead(float radius) {
        // The off colour is brightened by its own luminance, so a dark lamp gets hardly any gloss
        // and a black one none.
        const TColor offGloss = ColorAdd(FLook.OffColor, Round(ColorLuminanceFixed(FLook.OffColor) / 65536.0));
        const TColor gloss = Opaque(ColorBlend(FLook.GlossColor, offGloss, FAmount));
        SetVerticalGradient(FColor, radius, gloss, -radius);
        FillBead(0, radius, radius);

        // The face keeps its bottom edge while its top sinks by twice the drop. A radius of 10.22
        // gives a face of 10 and a drop of 0.65, so the face ends 8.7 above the centre and the
        // bead 10.22.
        const float face = radius - kFaceInset, drop = std::max(0.5f, 0.065f * face);
        SetVerticalGradient(FColor, -face, gloss, face, kFaceCurve);
        FillBead(drop, face, face - drop);
    }

    void DrawCrescent(float radius, float thickness, TColor light) {
        const float middle = radius - thickness / 2, inner = radius - thickness;
        // A tiny lamp has no room for a crescent: a square of 8 at scale 1 has radius 1 and
        // thickness 1, which leaves an inner radius of 0.
        if (inner <= 0) return;
        // The light is gone halfway down to the centre, so the crescent's ends at the centre's
        // height do not show.
        SetVerticalGradient(light, -middle, WithAlpha(light, 0), -middle / 2);
        FRenderer.BeginPath();
        FRenderer.MoveTo(FCenter.X - radius, FCenter.Y);
        FRenderer.ArcTo(radius, false, true, {FCenter.X + radius, FCenter.Y});
        FRenderer.HorLineTo(FCenter.X + inner);
        FRenderer.ArcTo(inner, false, false, {FCenter.X - inner, FCenter.Y});
        FRenderer.ClosePath();
        FRenderer.FillPath(TPathPaint::Fill);
    }

    /// The heights count down from the centre.
    void SetVerticalGradient(TColor first, float firstY, TColor last, float lastY, float curve = 0) {
        FDIB.SetGradient(first, last, curve, {}, TPaintSlot::Fill);
        FRenderer.SetLinearGradient(FCenter.X, FCenter.Y + firstY, FCenter.X, FCenter.Y + lastY, TPaintSlot::Fill);
    }

    void FillBead(float drop, float radiusX, float radiusY) {
        FRenderer.BeginPath();
        FRenderer.Ellipse(FCenter.X, FCenter.Y + drop, kBeadAspect * radiusX, radiusY, TPathDirection::Clockwise);
        FRenderer.FillPath(TPathPaint::Fill);
    }

    void AddTurningSquare(const TRectF& rect) {
        TBtnCornerShapes shapes{.Rect = rect};
        shapes.RadiusX.fill(rect.Width() / 2);
        shapes.RadiusY.fill(rect.Height() / 2);
        shapes.Curve.fill(0.5f + FLevel / 2);
        shapes.Kind.fill(ckArc);
        FDIB.AddCornerShapePath(shapes);
        // Turns the path that was just added, by 45 degrees at full level.
        if (FLevel > 0) FDIB.VectorRotateAt(FCenter.X, FCenter.Y, FLevel * std::numbers::pi_v<float> / 4);
    }

    void FillDiagonalGradient(const TRectF& rect, TColor first, TColor last) {
        // The insets can use up a thin bar completely.
        if (rect.IsEmpty()) return;
        FDIB.SetGradient(first, last, 0, {}, TPaintSlot::Fill);
        FRenderer.SetLinearGradient(rect.TopLeft(), rect.BottomRight(), TPaintSlot::Fill);
        FRenderer.NoLine();
        FRenderer.DrawRectangle(rect);
    }

    TDIB& FDIB;
    const TLedLook& FLook;
    const TRectF FSquare;
    const float FLevel;
    const float FScale;

    // Members are initialised in the order of their declaration, and these build on one another:
    // the amount comes before the colour, and the radius before the bezel's width and the body. A
    // square of 14 at scale 1 gives radius 7, width 2, body 5 and bezel 6.
    AggRenderer& FRenderer = FDIB.GetVectorRenderer();
    const int FAmount = Trunc(FLevel * kFullLevel);
    const TColor FColor = Opaque(ColorBlend(FLook.OnColor, FLook.OffColor, FAmount));
    const TPointF FCenter = FSquare.Center();
    const float FRadius = std::min(FSquare.Width(), FSquare.Height()) / 2;
    const float FBezelWidth = std::min(float(std::max(2, Round(FRadius * 2 / 7))), 3 * FScale);
    /// The radii at which the bezel begins, and at which it gives way to the rim.
    const float FBody = FRadius - FBezelWidth;
    const float FBezel = FRadius + 0.5f - std::max(1.5f, FBezelWidth / 2 + 0.25f);
};

}  // namespace

void DrawLed(TDIB& dib, const TLedLook& look, const TRectF& square, float level, float scale) {
    if (square.IsEmpty()) return;
    TLedPainter painter(dib, look, square, level, scale);
    switch (look.Style) {
        case VCS_RoundLed: return painter.DrawRoundLed();
        case VCS_RoundLed2: return painter.DrawRoundLed2();
        case VCS_RoundLed3: return painter.DrawRoundLed3();
        case VCS_Glissa: return painter.DrawGlissa();
        case VCS_Flat:
        case VCS_FlatRound: return painter.DrawFlat();
        case VCS_RectangleLed:
        case VCS_RectangleLedVert: return painter.DrawBar();
    }
}
