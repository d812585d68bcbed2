/*
 * Draws paths and simple shapes into a borrowed pixel buffer. Setters store paints, line style and
 * transform; path calls collect edges in FPath, while the shape calls rebuild FShape and leave the
 * caller's path alone. Both end in Draw, which has the surface fill the path through the
 * transform; a line is first turned into an outline of its own, FLineShape, and that is filled
 * with the line paint. Curves are flattened as they are added, with the tolerance of that moment,
 * so the resolution scale and the transform belong before the path.
 */
#include <exception>
#include <new>

#include "runtime/vecprims/entries.h"
#include "runtime/vecprims/renderer/line_shape.h"
#include "runtime/vecprims/renderer/surface.h"

namespace {

constexpr TColor kWhite = 0xFFFFFFFF;
constexpr TColor kBlack = 0xFF000000;

constexpr double kDefaultResolution = 2;
/// In pixels, how far an edge may stray from its curve at a resolution scale of 1.
constexpr double kFlatness = 0.05;
/// The resolution scale times the transform's magnification is held within these.
constexpr double kLeastDetail = 1e-3;
constexpr double kMostDetail = 1e3;

class TRenderer final : public AggRenderer {
public:
    void Release() noexcept override { delete this; }

    // The pitch counts bytes, not pixels. Attaching resets the clip to the whole buffer, so a clip
    // box has to be set after it.
    void AttachBuffer(void* bits, int width, int height, int pitch) noexcept override {
        FSurface.Attach(bits, {width, height}, pitch);
    }
    void SetClipBox(int x1, int y1, int x2, int y2) noexcept override { FSurface.SetClip({x1, y1, x2, y2}); }
    // Edges already in FPath keep the flatness they were added with.
    void SetResolutionScale(double factor) noexcept override {
        FResolution = factor;
        UpdateTolerance();
    }
    void SetRenderOption(TBlendMode mode) noexcept override { FSurface.SetRenderOption(mode); }

    void SetFillColor(TColor color) noexcept override { SetSolid(FFillPaint, color); }
    void SetLineColor(TColor color) noexcept override { SetSolid(FLinePaint, color); }
    void NoFill() noexcept override { FFillPaint.Kind = TPaint::TKind::None; }
    void NoLine() noexcept override { FLinePaint.Kind = TPaint::TKind::None; }
    // Points into the paint itself, for the caller to write to. The paint's kind stays as it is
    // until one of the gradient setters changes it.
    TRampEntry* GradientRamp(TPaintSlot slot) noexcept override { return PaintIn(slot).Ramp.data(); }
    void SetLinearGradient(double x1, double y1, double x2, double y2, TPaintSlot slot) noexcept override {
        PaintIn(slot).Kind = TPaint::TKind::Linear;
        // The vector from start to end, the same vector turned by a quarter, and the start. From
        // (10, 20) to (40, 60) that is {30, 40}, {-40, 30} and {10, 20}: two axes of equal length
        // at a right angle, so the gradient is not skewed.
        PaintIn(slot).Placement = {{x2 - x1, y2 - y1}, {y1 - y2, x2 - x1}, {x1, y1}};
    }
    void SetRadialGradient(double cx, double cy, double radius, double angle, double aspect,
                           TPaintSlot slot) noexcept override {
        PaintIn(slot).Kind = TPaint::TKind::Radial;
        PaintIn(slot).Placement = TAffine::OntoEllipse({cx, cy}, radius * aspect, radius, angle);
    }

    // Ends the effect of an earlier SetContour: without the reset the line would still carry that
    // band's outer value.
    void SetLineWidth(double width) noexcept override {
        FLineStyle.Width = width;
        FLineStyle.BandOuter.reset();
    }
    void SetContour(double outer, double width) noexcept override {
        FLineStyle.Width = width;
        FLineStyle.BandOuter = outer;
    }
    void SetDrawMode(TLineJoin join) noexcept override { FLineStyle.Join = join; }
    void SetLineCap(TLineCap cap) noexcept override { FLineStyle.Cap = cap; }

    void ResetTransform() noexcept override { SetTransform({}); }
    void Rotate(double angle) noexcept override { SetTransform(FTransform.Then(TAffine::Rotation(angle))); }
    void Scale(double sx, double sy) noexcept override { SetTransform(FTransform.Then(TAffine::Scaling(sx, sy))); }
    // A shift changes no sizes, so the tolerance stays valid and SetTransform is not needed. It
    // acts on points already mapped: after Scale(2, 2), Translate(5, 0) takes x = 3 to 11.
    void Translate(double dx, double dy) noexcept override { FTransform.Origin += {dx, dy}; }

    void BeginPath() noexcept override { FPath.Clear(); }
    void MoveTo(double x, double y) noexcept override {
        Extend(FPath, [&] { FPath.MoveTo({x, y}); });
    }
    void LineTo(double x, double y) noexcept override {
        Extend(FPath, [&] { FPath.LineTo({x, y}); });
    }
    // The height comes from the path's current point, so this continues whatever call came before
    // it.
    void HorLineTo(double x) noexcept override { LineTo(x, FPath.Current().Y); }
    void QuadTo(double cx, double cy, double x, double y) noexcept override {
        Extend(FPath, [&] { FPath.QuadTo({cx, cy}, {x, y}); });
    }
    void CurveTo(double x1, double y1, double x2, double y2, double x, double y) noexcept override {
        Extend(FPath, [&] { FPath.CurveTo({x1, y1}, {x2, y2}, {x, y}); });
    }
    void ArcTo(double rx, double ry, double rotation, bool largeArc, bool clockwise, double x,
               double y) noexcept override {
        Extend(FPath, [&] { FPath.ArcTo(rx, ry, rotation, largeArc, clockwise, {x, y}); });
    }
    void Ellipse(double cx, double cy, double rx, double ry, TPathDirection direction) noexcept override {
        Extend(FPath, [&] { FPath.AddEllipse({cx, cy}, rx, ry, direction); });
    }
    void ClosePath() noexcept override { FPath.Close(); }
    void FillPath(TPathPaint paint) noexcept override { Draw(FPath, paint); }
    // The point is in the units of the path, before the transform. Line width and clip box play no
    // part.
    bool HitTest(double x, double y) noexcept override { return FPath.Contains({x, y}); }

    // Asks for the line alone, as a single edge encloses nothing to fill.
    void DrawLine(double x1, double y1, double x2, double y2) noexcept override {
        DrawShape(TPathPaint::Line, [&] {
            FShape.MoveTo({x1, y1});
            FShape.LineTo({x2, y2});
        });
    }
    void DrawRectangle(double x1, double y1, double x2, double y2) noexcept override {
        DrawRoundedRect(x1, y1, x2, y2, 0);
    }
    void DrawRoundedRect(double x1, double y1, double x2, double y2, double radius) noexcept override {
        DrawShape(TPathPaint::FillThenLine, [&] { FShape.AddRoundedRect({x1, y1}, {x2, y2}, radius); });
    }
    void DrawEllipse(double cx, double cy, double rx, double ry) noexcept override {
        DrawShape(TPathPaint::FillThenLine, [&] { FShape.AddEllipse({cx, cy}, rx, ry, TPathDirection::Clockwise); });
    }
    void DrawArc(double cx, double cy, double rx, double ry, double start, double sweep) noexcept override {
        DrawShape(TPathPaint::FillThenLine, [&] { FShape.AddArc({cx, cy}, rx, ry, start, sweep); });
    }

private:
    TPaint& PaintIn(TPaintSlot slot) { return slot == TPaintSlot::Fill ? FFillPaint : FLinePaint; }

    static void SetSolid(TPaint& paint, TColor color) {
        paint.Kind = TPaint::TKind::Solid;
        paint.Color = color;
    }

    void SetTransform(const TAffine& transform) {
        FTransform = transform;
        UpdateTolerance();
    }

    // Converts the flatness from pixels to path units. At resolution 2 and magnification 4 the
    // detail is 8, so edges may stray by 0.05 / 8 = 0.00625. Not-a-number is caught first because
    // clamp would pass it through; the bounds keep the result between 0.00005 and 50.
    void UpdateTolerance() {
        const double detail = FResolution * FTransform.Magnification();
        FTolerance = kFlatness / (std::isnan(detail) ? 1 : std::clamp(detail, kLeastDetail, kMostDetail));
    }

    /// A path for which memory runs out draws nothing rather than a part of itself.
    void Extend(TPath& path, auto addEdges) noexcept {
        try {
            // The path has a tolerance of its own, so it is brought up to date before each
            // addition.
            path.SetTolerance(FTolerance);
            addEdges();
        } catch (const std::exception&) {
            path.Spoil();
        }
    }

    void DrawShape(TPathPaint paint, auto addEdges) noexcept {
        // Also lifts the spoiling that an earlier shape may have left behind.
        FShape.Clear();
        Extend(FShape, addEdges);
        Draw(FShape, paint);
    }

    // The order decides what covers what: with LineThenFill the fill hides the inner part of the
    // line, with FillThenLine the line stays whole. FillAsLine fills the interior with the line
    // paint and draws no line.
    void Draw(const TPath& path, TPathPaint paint) noexcept {
        using enum TPathPaint;
        try {
            if (paint == LineThenFill) DrawLineAlong(path);
            if (paint != Line) FSurface.Fill(path, paint == FillAsLine ? FLinePaint : FFillPaint, FTransform);
            if (paint == Line || paint == FillThenLine) DrawLineAlong(path);
        } catch (const std::exception&) {
            // Out of memory: the shape is missing from this one picture.
        }
    }

    void DrawLineAlong(const TPath& path) {
        // The surface would skip such a paint too; returning here saves building the outline.
        if (FLinePaint.Kind == TPaint::TKind::None) return;
        BuildLineShape(path, FLineStyle, FTolerance, FLineShape);
        // The outline is made in path units and transformed afterwards, so the line's width scales
        // with the drawing.
        FSurface.Fill(FLineShape, FLinePaint, FTransform);
    }

    TSurface FSurface;
    TPaint FFillPaint{.Color = kWhite};
    TPaint FLinePaint{.Color = kBlack};
    TLineStyle FLineStyle;
    TAffine FTransform;
    double FResolution = kDefaultResolution;
    // Has to agree with what UpdateTolerance gives for the default resolution and no transform,
    // 0.05 / 2 = 0.025, as nothing calls it on construction.
    double FTolerance = kFlatness / kDefaultResolution;  ///< The flatness in the units of paths.

    TPath FPath;
    TPath FShape;  ///< That of the last shape drawn at once; like the next, kept for its memory.
    TPath FLineShape;
};

}  // namespace

// Gives null when memory runs out. The caller owns the object and ends it with Release, which
// deletes it.
AggRenderer* AggCreateInstance() noexcept { return new (std::nothrow) TRenderer; }
