/*
 * Builds paths out of straight edges: curves and arcs are flattened as they are added, finely
 * enough for the path's tolerance. Every vertex enters through MoveTo or LineTo, which keep the
 * current point, merge points that nearly coincide and reject wild coordinates. One bad point
 * empties the path and blocks further points until Clear. Sub-paths are ranges of one shared
 * vertex array, and only the last of them grows.
 */
#include "runtime/vecprims/renderer/path.h"

#include <numbers>

#include "numeric/rounding.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLargestCoordinate = 1e12;
constexpr int kMostEdgesPerCurve = 2048;
/// However small a circle is, it keeps enough corners to stay round once it is widened into a line.
constexpr double kWidestArcStep = kTurn / 16;
/// Points closer than this part of the tolerance are one: the direction between them is only rounding noise.
constexpr double kCoincidence = 1.0 / 32;

// At least one edge, so that even a curve with no bend reaches its end.
int EdgeCount(double wanted) { return std::clamp(Ceil(wanted), 1, kMostEdgesPerCurve); }

TVertex UnitVector(double angle) { return TAffine::Rotation(angle).XAxis; }

}  // namespace

void TPath::Clear() {
    FVertices.clear();
    FSubPaths.clear();
    FCurrent = {};
    FSpoiled = false;
}

void TPath::Spoil() {
    Clear();
    // Has to follow Clear, which resets the flag.
    FSpoiled = true;
}

bool TPath::Accepts(TVertex point) {
    // Written as a negated comparison so that NaN is refused as well.
    if (!(std::abs(point.X) + std::abs(point.Y) < kLargestCoordinate)) Spoil();
    return !FSpoiled;
}

bool TPath::Coincide(TVertex a, TVertex b) const {
    return std::abs(a.X - b.X) + std::abs(a.Y - b.Y) <= FTolerance * kCoincidence;
}

void TPath::MoveTo(TVertex to) {
    if (!Accepts(to)) return;
    FVertices.push_back(to);
    FSubPaths.push_back({.First = FVertices.size() - 1, .Count = 1});
    FCurrent = to;
}

void TPath::LineTo(TVertex to) {
    if (!Accepts(to)) return;
    if (FSubPaths.empty()) return MoveTo(to);
    // Drawing on after Close starts a new sub-path at the closed one's first vertex, where Close
    // left the current point.
    if (FSubPaths.back().Closed) MoveTo(FCurrent);
    FCurrent = to;
    // Compares with the last stored vertex, not the last point given, so a series of tiny steps
    // adds up until one is stored. The current point has moved regardless.
    if (Coincide(to, FVertices.back())) return;
    FVertices.push_back(to);
    ++FSubPaths.back().Count;
}

void TPath::Close() {
    if (FSubPaths.empty()) return;
    TSubPath& subPath = FSubPaths.back();
    subPath.Closed = true;
    FCurrent = FVertices[subPath.First];
    // A closed sub-path does not repeat its start at the end, yet it keeps at least one vertex,
    // which Contains relies on.
    while (subPath.Count > 1 && Coincide(FVertices.back(), FCurrent)) {
        FVertices.pop_back();
        --subPath.Count;
    }
}

void TPath::QuadTo(TVertex control, TVertex to) {
    constexpr double kTwoThirds = 2.0 / 3;
    // The cubic with these control points is the same curve. In one dimension, from 0 by way of 3
    // to 6, they are 2 and 4.
    CurveTo(FCurrent + (control - FCurrent) * kTwoThirds, to + (control - to) * kTwoThirds, to);
}

// The number of edges grows with the square root of the bend: a larger second difference of 12 at
// a tolerance of 0.25 gives sqrt(0.75 * 12 / 0.25) = 6.
void TPath::CurveTo(TVertex first, TVertex second, TVertex to) {
    if (!Accepts(first) || !Accepts(second)) return;
    if (FSubPaths.empty()) return LineTo(to);
    // A copy, because each LineTo below moves FCurrent.
    const TVertex from = FCurrent;
    const TVertex startBend = from - first * 2 + second, endBend = first - second * 2 + to;
    // n chords stray from a cubic by at most 3/4 of its larger second difference over n squared.
    const int edges = EdgeCount(std::sqrt(0.75 * std::max(Length(startBend), Length(endBend)) / FTolerance));
    for (int i = 1; i < edges; ++i) {
        const double t = double(i) / edges;
        LineTo(from + ((first - from) * 3 + (startBend * 3 + (endBend - startBend) * t) * t) * t);
    }
    LineTo(to);
}

// Expects the path to stand at the image of `from`, a point on the unit circle, and adds only what
// follows. A radius of 100 at a tolerance of 0.125 gives steps of 0.1, so a quarter turn takes 16
// edges.
void TPath::FollowEllipse(const TAffine& ellipse, TVertex from, double sweep) {
    // A chord over the angle a lies r a^2 / 8 inside a circle.
    const double step = std::min(std::sqrt(8 * FTolerance / ellipse.Magnification()), kWidestArcStep);
    const int edges = EdgeCount(std::abs(sweep) / step);
    const TAffine advance = TAffine::Rotation(sweep / edges);
    for (int i = 0; i < edges; ++i) {
        from = advance.MapVector(from);
        LineTo(ellipse.Map(from));
    }
}

void TPath::ArcTo(double rx, double ry, double rotation, bool largeArc, bool clockwise, TVertex to) {
    if (FSubPaths.empty() || rx == 0 || ry == 0 || Coincide(FCurrent, to)) return LineTo(to);

    // Seen from where the ellipse is a circle and the middle of the chord is the origin.
    const TAffine frame = TAffine::OntoEllipse((FCurrent + to) * 0.5, std::abs(rx), std::abs(ry), rotation);
    // The chord runs from -end to end in this frame, where the ellipse has radius 1.
    const TVertex end = frame.Inverse().MapVector((to - FCurrent) * 0.5);
    const double halfChord = Length(end);
    // Radii too short to span the chord are scaled up until they just do. For radius 5 and a chord
    // of 16, halfChord is 1.6, the centre falls on the chord and the arc is a half turn.
    const double radius = std::max(halfChord, 1.0);
    const double centerDistance = std::sqrt(radius * radius - halfChord * halfChord);
    // The centre lies on the chord's perpendicular, and the two flags choose the side. The early
    // return for coinciding ends keeps halfChord from being zero.
    const TVertex center = TVertex{-end.Y, end.X} * ((largeArc == clockwise ? -1 : 1) * centerDistance / halfChord);
    const double shortSweep = 2 * std::atan2(halfChord, centerDistance);
    const double sweep = largeArc ? kTurn - shortSweep : shortSweep;

    const TAffine ellipse = TAffine::OntoEllipse(center, radius, radius).Then(frame);
    FollowEllipse(ellipse, (-end - center) * (1 / radius), clockwise ? sweep : -sweep);
    // Ends exactly on the given point, whatever rounding the repeated rotation has gathered.
    LineTo(to);
}

void TPath::AddArc(TVertex center, double rx, double ry, double start, double sweep) {
    if (rx <= 0 || ry <= 0) return;
    const TAffine ellipse = TAffine::OntoEllipse(center, rx, ry);
    const TVertex from = UnitVector(start);
    MoveTo(ellipse.Map(from));
    FollowEllipse(ellipse, from, std::clamp(sweep, -kTurn, kTurn));
    // Close also drops the last vertex of a full turn, which falls on the first.
    if (std::abs(sweep) >= kTurn) Close();
}

void TPath::AddEllipse(TVertex center, double rx, double ry, TPathDirection direction) {
    AddArc(center, rx, ry, 0, direction == TPathDirection::Clockwise ? kTurn : -kTurn);
}

void TPath::AddRoundedRect(TVertex corner, TVertex opposite, double radius) {
    const TVertex center = (corner + opposite) * 0.5;
    const TVertex half{std::abs(opposite.X - center.X), std::abs(opposite.Y - center.Y)};
    // At most half the shorter side: a 10 by 4 rectangle limits the radius to 2.
    radius = std::clamp(radius, 0.0, std::min(half.X, half.Y));

    struct TCorner {
        TVertex Side, ArcStart;
    };
    // Clockwise from the top left; ArcStart is the direction from the arc's centre to where its
    // quarter turn begins.
    constexpr TCorner kCorners[] = {{{-1, -1}, {-1, 0}}, {{1, -1}, {0, -1}}, {{1, 1}, {1, 0}}, {{-1, 1}, {0, 1}}};
    MoveTo(center + TVertex{-half.X, radius - half.Y});
    for (const auto& [side, arcStart] : kCorners) {
        const TVertex arcCenter = center + TVertex{side.X * (half.X - radius), side.Y * (half.Y - radius)};
        LineTo(arcCenter + arcStart * radius);
        if (radius > 0) FollowEllipse(TAffine::OntoEllipse(arcCenter, radius, radius), arcStart, kTurn / 4);
    }
    Close();
}

// Counts signed crossings to the right of the point, under the nonzero rule. Starting from the
// last vertex treats open sub-paths as closed.
bool TPath::Contains(TVertex point) const {
    int winding = 0;
    for (const TSubPath& subPath : FSubPaths) {
        TVertex from = Vertices(subPath).back();
        for (const TVertex to : Vertices(subPath)) {
            // One strict comparison for both ends counts a vertex level with the point once, and
            // horizontal edges not at all.
            const int crossing = (to.Y > point.Y) - (from.Y > point.Y);
            if (crossing * Cross(to - from, point - from) > 0) winding += crossing;
            from = to;
        }
    }
    return winding != 0;
}
