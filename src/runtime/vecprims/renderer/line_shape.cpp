#include "runtime/vecprims/renderer/line_shape.h"

#include <agg2/agg_math_stroke.h>

#include <utility>

namespace {

/// Wider lines are narrowed to this, which bounds the number of edges in their round joins.
constexpr double kWidestLine = 1e4;
constexpr double kMiterLimit = 4;
/// A sub-path that ends this near to its start needs no edge to close it.
constexpr double kNoGap = 1e-7;
/// The cosine of the sharpest turn that still counts as part of a curve: there every join is a plain mitre.
constexpr double kGentleTurn = 0.98;

static_assert(int(TLineJoin::Miter) == agg::miter_join && int(TLineJoin::MiterOrBevel) == agg::miter_join_revert &&
              int(TLineJoin::Round) == agg::round_join);
static_assert(int(TLineCap::Butt) == agg::butt_cap && int(TLineCap::Square) == agg::square_cap &&
              int(TLineCap::Round) == agg::round_cap);

/// The vertices of a sub-path in one of their two orders.
struct TWalk {
    std::span<const TVertex> Vertices;
    bool Backwards = false;

    size_t Size() const { return Vertices.size(); }
    TVertex operator[](size_t index) const { return Vertices[Backwards ? Size() - 1 - index : index]; }
};

/// Draws polygons at a distance to the left of a walk, as seen on the screen.
class TOffsetter {
public:
    TOffsetter(const TLineStyle& style, double tolerance, TPath& shape) : FPen{shape} {
        constexpr double kToleranceAtScaleOne = 0.125;
        FMath.line_join(agg::line_join_e(style.Join));
        FMath.line_cap(agg::line_cap_e(style.Cap));
        FMath.miter_limit(kMiterLimit);
        FMath.approximation_scale(kToleranceAtScaleOne / tolerance);
    }

    /// One polygon beside a closed walk.
    void AddLoop(TWalk walk, double distance) {
        Begin(distance);
        const size_t last = walk.Size() - 1;
        for (size_t i = 0; i <= last; ++i) AddJoin(walk[i > 0 ? i - 1 : last], walk[i], walk[i < last ? i + 1 : 0]);
    }

    /// One polygon out along an open sub-path and back on its other side.
    void AddRoundTrip(std::span<const TVertex> vertices, double distance) {
        Begin(distance);
        for (const TWalk walk : {TWalk{vertices, false}, TWalk{vertices, true}}) {
            FMath.calc_cap(FPen, ForMath(walk[0]), ForMath(walk[1]), Length(walk[1] - walk[0]));
            for (size_t i = 1; i + 1 < walk.Size(); ++i) AddJoin(walk[i - 1], walk[i], walk[i + 1]);
        }
    }

private:
    /// Receives the vertices, under the names that the stroke maths calls.
    struct TPen {
        using value_type = TVertex;

        void add(TVertex vertex) { std::exchange(Down, true) ? Shape.LineTo(vertex) : Shape.MoveTo(vertex); }
        void remove_all() {}

        TPath& Shape;
        bool Down = false;
    };

    static agg::vertex_dist ForMath(TVertex vertex) { return {vertex.X, vertex.Y}; }

    void Begin(double distance) {
        FDistance = std::clamp(distance, -kWidestLine, kWidestLine);
        FMath.width(2 * FDistance);
        FPen.Down = false;
    }

    void AddJoin(TVertex before, TVertex at, TVertex after) {
        if (FDistance == 0) return FPen.add(at);
        const double lengthIn = Length(at - before), lengthOut = Length(after - at);
        const TVertex in = (at - before) * (1 / lengthIn), out = (after - at) * (1 / lengthOut);
        const double cosine = Dot(in, out);
        if (cosine > kGentleTurn)
            FPen.add(at + TVertex{in.Y + out.Y, -in.X - out.X} * (FDistance / (1 + cosine)));
        else
            FMath.calc_join(FPen, ForMath(before), ForMath(at), ForMath(after), lengthIn, lengthOut);
    }

    agg::math_stroke<TPen> FMath;
    TPen FPen;
    double FDistance = 0;
};

/// Positive when the polygon runs clockwise.
double SignedArea(std::span<const TVertex> polygon) {
    double twice = 0;
    for (size_t i = 2; i < polygon.size(); ++i) twice += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return twice / 2;
}

/// Whether moving its edges by the distance, outwards on a clockwise polygon, would turn it inside out.
bool Vanishes(std::span<const TVertex> polygon, double distance) {
    if (distance * SignedArea(polygon) >= 0) return false;
    const auto [left, right] = std::ranges::minmax(polygon, {}, &TVertex::X);
    const auto [top, bottom] = std::ranges::minmax(polygon, {}, &TVertex::Y);
    return 2 * std::abs(distance) >= std::min(right.X - left.X, bottom.Y - top.Y);
}

enum class TEdge { Outer, Inner };

/// One of the two edges of a ring around a polygon, unless it has shrunk to nothing.
void AddRingEdge(TOffsetter& offsetter, std::span<const TVertex> polygon, TEdge edge, double distance) {
    if (Length(polygon.front() - polygon.back()) < kNoGap) polygon = polygon.first(polygon.size() - 1);
    if (polygon.size() < 2 || Vanishes(polygon, distance)) return;
    const bool backwards = edge == TEdge::Inner;
    offsetter.AddLoop({polygon, backwards}, backwards ? -distance : distance);
}

void AddStroke(TOffsetter& offsetter, const TPath& path, double width) {
    if (width <= 0) return;
    for (const TPath::TSubPath& subPath : path.SubPaths()) {
        if (subPath.Closed) {
            AddRingEdge(offsetter, path.Vertices(subPath), TEdge::Outer, width / 2);
            AddRingEdge(offsetter, path.Vertices(subPath), TEdge::Inner, -width / 2);
        } else if (subPath.Count > 1) {
            offsetter.AddRoundTrip(path.Vertices(subPath), width / 2);
        }
    }
}

void AddBand(TOffsetter& offsetter, const TPath& path, double outer, double width) {
    // Holes run against the outline around them, so one sign serves all sub-paths and a hole's band grows into it.
    double area = 0;
    for (const TPath::TSubPath& subPath : path.SubPaths()) area += SignedArea(path.Vertices(subPath));
    const double outwards = area < 0 ? -1 : 1;
    for (const TPath::TSubPath& subPath : path.SubPaths()) {
        AddRingEdge(offsetter, path.Vertices(subPath), TEdge::Outer, outwards * outer);
        if (width >= 0) AddRingEdge(offsetter, path.Vertices(subPath), TEdge::Inner, outwards * (outer - width));
    }
}

}  // namespace

void BuildLineShape(const TPath& path, const TLineStyle& style, double tolerance, TPath& shape) {
    shape.Clear();
    shape.SetTolerance(tolerance);
    if (!std::isfinite(style.Width + style.BandOuter.value_or(0))) return;
    TOffsetter offsetter(style, tolerance, shape);
    if (style.BandOuter)
        AddBand(offsetter, path, *style.BandOuter, style.Width);
    else
        AddStroke(offsetter, path, style.Width);
}
