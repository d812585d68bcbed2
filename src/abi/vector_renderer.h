// The anti-aliased vector renderer that vecprims_v2_x64.dll makes through its export AggCreateInstance.
#pragma once

#include <cstdint>

#include "abi/color.h"
#include "abi/geometry.h"

/// A renderer holds two paints. Each is nothing, a solid colour or a gradient, whichever was set last.
enum class TPaintSlot : int { Line = 0, Fill = 1 };

/// What FillPath paints. The line is the centred stroke or the contour band, whichever was set last.
enum class TPathPaint : int {
    Fill = 0,          ///< The interior in the fill paint.
    Line = 1,          ///< The line in the line paint.
    FillThenLine = 2,  ///< An outlined shape.
    FillAsLine = 3,    ///< The interior in the line paint.
    LineThenFill = 5   ///< A face on top of its rim.
};

enum class TBlendMode : int {
    Screen = 15,
    Overlay = 16,
    HardLight = 21,
    Normal = 28,
    Replace = 129  ///< The paint takes the place of what was there, its transparency included.
};

/// A mitre longer than four half widths is cut off at that length; MiterOrBevel bevels such a corner instead.
enum class TLineJoin : int { Miter = 0, MiterOrBevel = 1, Round = 2 };

enum class TLineCap : int { Butt = 0, Square = 1, Round = 2 };

/// As seen on the screen.
enum class TPathDirection : int { CounterClockwise = 0, Clockwise = 1 };

/// One colour of a gradient, not premultiplied. The lanes are the bytes of a TColor in their order, each times
/// kRampUnit; what lies outside 0..255 levels is clamped when it is drawn.
struct TRampEntry {
    int16_t Red, Green, Blue, Alpha;
};
static_assert(sizeof(TRampEntry) == 8);

inline constexpr int kRampSize = 256;
inline constexpr int kRampUnit = 128;

/// Draws paths into a 32-bit pixel buffer that it borrows. One thread at a time; no operation throws.
///
/// Y runs down, pixel (x, y) covers x..x + 1 and y..y + 1, and angles are radians, clockwise on the screen. Colours
/// are colour values, not pixels: red in the low byte and alpha in the top one, so that alpha 0 draws nothing. Paths,
/// line widths and gradients all go through the transform as it stands when they are drawn. Interiors follow the
/// non-zero rule. A path with a number that is not finite draws nothing.
///
/// All state lasts until it is set again. At first: white fill, black line 1 wide, round joins and caps, normal blend.
class AggRenderer {
public:
    // The slots keep the order of the library's binary interface; a new one goes at the end.

    /// Destroys the renderer.
    virtual void Release() noexcept = 0;
    /// Bits is the top-left pixel: bytes B, G, R, A, premultiplied. The pitch may be negative. The clip box becomes
    /// the whole buffer; with no bits nothing is drawn.
    virtual void AttachBuffer(void* bits, int width, int height, int pitch) noexcept = 0;
    /// How paint is laid over what is there: the blend mode.
    virtual void SetRenderOption(TBlendMode mode) noexcept = 0;

    // Paints

    virtual void SetFillColor(TColor color) noexcept = 0;
    virtual void SetLineColor(TColor color) noexcept = 0;
    virtual void NoFill() noexcept = 0;
    virtual void NoLine() noexcept = 0;

    // Lines; see also SetContour.

    /// The line becomes a stroke centred on the path.
    virtual void SetLineWidth(double width) noexcept = 0;
    /// The corners of strokes and bands.
    virtual void SetDrawMode(TLineJoin join) noexcept = 0;
    virtual void SetLineCap(TLineCap cap) noexcept = 0;

    // Transform: each step acts after those before it.

    virtual void ResetTransform() noexcept = 0;
    virtual void Rotate(double angle) noexcept = 0;
    virtual void Scale(double sx, double sy) noexcept = 0;
    virtual void Translate(double dx, double dy) noexcept = 0;

    // The current path: it outlasts FillPath, so it can be painted again.

    virtual void BeginPath() noexcept = 0;
    virtual void MoveTo(double x, double y) noexcept = 0;
    virtual void LineTo(double x, double y) noexcept = 0;
    virtual void HorLineTo(double x) noexcept = 0;
    virtual void QuadTo(double cx, double cy, double x, double y) noexcept = 0;
    virtual void CurveTo(double x1, double y1, double x2, double y2, double x, double y) noexcept = 0;
    /// An elliptic arc to (x, y): the longer or the shorter one, running clockwise or not. Radii too small to reach
    /// are enlarged, and a radius of 0 gives a straight line.
    virtual void ArcTo(double rx, double ry, double rotation, bool largeArc, bool clockwise, double x,
                       double y) noexcept = 0;
    /// Adds a closed sub-path, or nothing unless both radii are positive. Against the direction of the outline around
    /// it, it cuts a hole.
    virtual void Ellipse(double cx, double cy, double rx, double ry, TPathDirection direction) noexcept = 0;
    virtual void ClosePath() noexcept = 0;
    virtual void FillPath(TPathPaint paint) noexcept = 0;

    // Gradients

    /// The kRampSize entries of the slot's gradient, for the caller to fill before drawing; valid until Release.
    /// Only the two calls below make the paint a gradient. Beyond its ends a gradient keeps their colours.
    virtual TRampEntry* GradientRamp(TPaintSlot slot) noexcept = 0;
    /// The ramp runs from the first point to the second.
    virtual void SetLinearGradient(double x1, double y1, double x2, double y2, TPaintSlot slot) noexcept = 0;
    /// The ramp runs from the centre out to an ellipse, turned by the angle, whose vertical radius is radius and whose
    /// horizontal one is radius x aspect. The signs of both are ignored.
    virtual void SetRadialGradient(double cx, double cy, double radius, double angle, double aspect,
                                   TPaintSlot slot) noexcept = 0;

    // The rest

    /// In pixels of the buffer, whatever the transform; x2 and y2 lie just outside.
    virtual void SetClipBox(int x1, int y1, int x2, int y2) noexcept = 0;
    /// Whether the point, in the path's own coordinates, is inside the current path. Left and top edges count as
    /// inside.
    virtual bool HitTest(double x, double y) noexcept = 0;
    /// How finely curves are followed: 2 at first, and dense screens can do with less.
    virtual void SetResolutionScale(double factor) noexcept = 0;
    /// The line becomes a band along the path, taken as closed. Its outer edge lies `outer` outside the path (inside
    /// when negative), and from there it reaches `width` inwards; with a negative width, all the way.
    virtual void SetContour(double outer, double width) noexcept = 0;

    // Shapes drawn at once, filled and then outlined (see NoFill and NoLine). The current path is left alone.

    virtual void DrawLine(double x1, double y1, double x2, double y2) noexcept = 0;
    virtual void DrawRectangle(double x1, double y1, double x2, double y2) noexcept = 0;
    virtual void DrawRoundedRect(double x1, double y1, double x2, double y2, double radius) noexcept = 0;
    virtual void DrawEllipse(double cx, double cy, double rx, double ry) noexcept = 0;
    /// From the point (cx + rx cos start, cy + ry sin start) on; its outline is open.
    virtual void DrawArc(double cx, double cy, double rx, double ry, double start, double sweep) noexcept = 0;

    // Shorthands

    void SetLinearGradient(TPointF from, TPointF to, TPaintSlot slot) {
        SetLinearGradient(from.X, from.Y, to.X, to.Y, slot);
    }
    void SetRadialGradient(double cx, double cy, double radius, TPaintSlot slot) {
        SetRadialGradient(cx, cy, radius, 0, 1, slot);
    }
    void MoveTo(TPointF to) { MoveTo(to.X, to.Y); }
    void LineTo(TPointF to) { LineTo(to.X, to.Y); }
    void QuadTo(TPointF control, TPointF to) { QuadTo(control.X, control.Y, to.X, to.Y); }
    void CurveTo(TPointF first, TPointF second, TPointF to) {
        CurveTo(first.X, first.Y, second.X, second.Y, to.X, to.Y);
    }
    void ArcTo(double radius, bool largeArc, bool clockwise, TPointF to) {
        ArcTo(radius, radius, 0, largeArc, clockwise, to.X, to.Y);
    }
    void DrawLine(TPointF from, TPointF to) { DrawLine(from.X, from.Y, to.X, to.Y); }
    void DrawRectangle(const TRectF& rect) { DrawRectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }

protected:
    ~AggRenderer() = default;
};
static_assert(sizeof(AggRenderer) == sizeof(void*));

/// The export AggCreateInstance: a new renderer for the caller to Release, or null when memory is short.
using TAggCreateInstance = AggRenderer* (*)();
