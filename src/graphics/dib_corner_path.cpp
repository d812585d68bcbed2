// The outline of a frame with shaped corners, as a path of the vector renderer.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphics/dib.h"
#include "graphics/frames/corners.h"

namespace {

/// How far from the corner, in radii, the control points of a quarter ellipse lie.
constexpr float kCornerCurveK = float(1 - 4.0 / 3 * (std::numbers::sqrt2 - 1));
constexpr float kSamePoint = 1.0f / 65536;

/// Where the control points of a two-segment corner lie, in multiples of its smaller radius. Those of the segment on
/// the horizontal edge are pulled from that edge's end towards the corner, and lifted out of the frame; likewise on
/// the vertical edge.
struct TCornerProfile {
    float InnerPullH, InnerPullV, LiftV, LiftH, OuterPullH, OuterPullV;
};

constexpr TCornerProfile kProfiles[] = {
    {1, 0.5, 0, 0, 1, 0.5},  // ckArrowOutH
    {0.5, 1, 0, 0, 0.5, 1},  // ckArrowOutV
    {0, 1, 0, -1, 0, 1},     // ckArrowInH
    {1, 0, -1, 0, 1, 0},     // ckArrowInV
    {0, 0, 1, -1, 0, 0},     // ckHookH
    {0, 0, -1, 1, 0, 0},     // ckHookV
    {1, 0.5, 0, 0, 1, 0.5},  // ckSkewH
    {0.5, 1, 0, 0, 0.5, 1},  // ckSkewV
    {1, 0, 0, 0, 1, 0},      // ckAltSkewH
    {0, 1, 0, 0, 0, 1},      // ckAltSkewV
    {1, 1, 0, 0, 1, 1},      // ckPadSoft
    {1, 1, 0, 0, 0, 0},      // ckPadHard
};
static_assert(std::size(kProfiles) == ckPadHard - ckArrowOutH + 1);

/// A start, then two control points and an end for each curve; just start and end when straight.
struct TCornerPoints {
    std::array<TPointF, 7> Points;
    int Count;

    TPointF& Last() { return Points[Count - 1]; }
};

/// From the vertical edge to the horizontal one, measured inwards from the corner.
TCornerPoints TopLeftCorner(TBtnCornerKind kind, float radiusX, float radiusY, float curve) {
    const TPointF start{0, radiusY}, end{radiusX, 0};
    if (kind == ckStraight) return {{start, end}, 2};
    if (kind == ckArc) {
        const float reach = curve * kCornerCurveK;
        return {{start, {0, radiusY * reach}, {radiusX * reach, 0}, end}, 4};
    }
    const TCornerProfile& profile = kProfiles[kind - ckArrowOutH];
    const float unit = std::min(std::abs(radiusX), std::abs(radiusY)) * curve;
    const auto nearStart = [&](float pull) { return TPointF{-unit * profile.LiftV, radiusY - unit * pull}; };
    const auto nearEnd = [&](float pull) { return TPointF{radiusX - unit * pull, -unit * profile.LiftH}; };
    const TPointF before = nearStart(profile.InnerPullV), after = nearEnd(profile.InnerPullH);
    const TPointF joint{(before.X + after.X) / 2, (before.Y + after.Y) / 2};
    return {{start, nearStart(profile.OuterPullV), before, joint, after, nearEnd(profile.OuterPullH), end}, 7};
}

/// Corner `index` in its place, running clockwise.
TCornerPoints PlacedCorner(const TBtnCornerShapes& shapes, int index) {
    const bool isRight = index == 1 || index == 2, isBottom = index >= 2;
    TCornerPoints corner =
        TopLeftCorner(shapes.Kind[index], shapes.RadiusX[index], shapes.RadiusY[index], shapes.Curve[index]);
    for (TPointF& point : corner.Points) {
        point = {isRight ? shapes.Rect.Right - point.X : shapes.Rect.Left + point.X,
                 isBottom ? shapes.Rect.Bottom - point.Y : shapes.Rect.Top + point.Y};
    }
    if (isRight != isBottom) std::reverse(corner.Points.begin(), corner.Points.begin() + corner.Count);
    return corner;
}

/// Leaves out segments of no length, which have no direction for a contour to follow.
class TOutline {
public:
    TOutline(AggRenderer& renderer, TPointF start) : FRenderer(renderer), FAt(start) { renderer.MoveTo(start); }

    void Add(const TCornerPoints& corner) {
        const auto& points = corner.Points;
        if (MovesTo(points[0])) FRenderer.LineTo(points[0]);
        if (corner.Count == 2 && MovesTo(points[1])) FRenderer.LineTo(points[1]);
        for (int end = 3; end < corner.Count; end += 3) {
            if (MovesTo(points[end])) FRenderer.CurveTo(points[end - 2], points[end - 1], points[end]);
        }
    }

private:
    bool MovesTo(TPointF point) {
        if (std::abs(point.X - FAt.X) <= kSamePoint && std::abs(point.Y - FAt.Y) <= kSamePoint) return false;
        FAt = point;
        return true;
    }

    AggRenderer& FRenderer;
    TPointF FAt;
};

}  // namespace

void TDIB::AddCornerShapePath(const TBtnCornerShapes& shapes) {
    std::array corners{PlacedCorner(shapes, 0), PlacedCorner(shapes, 1), PlacedCorner(shapes, 2),
                       PlacedCorner(shapes, 3)};
    const TPointF start = corners.front().Points[0];
    TPointF& end = corners.back().Last();
    if (std::abs(end.Y - start.Y) <= kSamePoint) end.Y = start.Y;

    AggRenderer& renderer = GetVectorRenderer();
    renderer.BeginPath();
    TOutline outline(renderer, start);
    for (const TCornerPoints& corner : corners) outline.Add(corner);
    renderer.ClosePath();
}
