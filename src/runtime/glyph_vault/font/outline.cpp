/*
 * Measures, thickens and flattens glyph outlines. The direction of the contours tells which side
 * the ink is on, and emboldening relies on it to push edges outwards rather than inwards.
 * Flattening replaces curves by as many chords as their bulge calls for, so it should follow any
 * scaling to pixels. Contours must not be empty, as their first or last point is read without a
 * check.
 */
#include "runtime/glyph_vault/font/outline.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "numeric/rounding.h"

namespace {

constexpr float kFlatness = 0.01f;  // pixels between a curve and its chords
constexpr int kMaxCurveSteps = 128;
// 1 + the cosine of the turn beyond which a mitre stops growing.
constexpr float kSharpestCorner = 0.35f;

TPointF Mix(TPointF a, TPointF b, float t) { return {std::lerp(a.X, b.X, t), std::lerp(a.Y, b.Y, t)}; }
float Length(TPointF vector) { return std::hypot(vector.X, vector.Y); }

/// The unit vector from a point to its nearest distinct neighbour, looking `step` places on at a time.
TPointF DirectionFrom(const TContour& contour, size_t index, size_t step) {
    constexpr float kNoDistance = 1e-4f;  // neighbours closer than this give no direction
    // Coincident neighbours are passed over; a contour with no distinct point yields a zero
    // vector.
    for (size_t tried = 1; tried < contour.size(); ++tried) {
        const TPointF to = contour[(index + tried * step) % contour.size()].At - contour[index].At;
        if (const float length = Length(to); length > kNoDistance) return {to.X / length, to.Y / length};
    }
    return {};
}

/// How a point moves when both of its edges move one unit to their right.
TPointF MitreAt(const TContour& contour, size_t index) {
    // A step of size - 1 walks backwards around the contour. The negation turns the way back into
    // the direction of arrival.
    const TPointF in = -DirectionFrom(contour, index, contour.size() - 1);
    const TPointF out = DirectionFrom(contour, index, 1);
    // Dividing by 1 + the cosine keeps both edges at one unit: going right and then up gives (1,
    // -1), going straight right gives (0, -1). The lower limit keeps a near reversal from dividing
    // by almost 0.
    const float bend = std::max(1 + in.X * out.X + in.Y * out.Y, kSharpestCorner);
    return {(in.Y + out.Y) / bend, -(in.X + out.X) / bend};
}

template <size_t N>
void AppendBezier(std::vector<TPointF>& polygon, const std::array<TPointF, N>& controls) {
    float bulge = 0;
    for (size_t i = 1; i + 1 < N; ++i) bulge += Length(controls[i] - Mix(controls[i - 1], controls[i + 1], 0.5f));
    // The gap between curve and chord shrinks with the square of the steps. A quadratic with a
    // bulge of 1 needs sqrt(1 / 0.02) = 7.07, so 8 steps.
    const int steps = std::clamp(Ceil(std::sqrt(bulge / (2 * kFlatness))), 1, kMaxCurveSteps);

    for (int step = 1; step <= steps; ++step) {
        std::array<TPointF, N> points = controls;
        // De Casteljau's scheme: each round mixes neighbours and leaves one point fewer, until
        // points[0] lies on the curve. The last step lands exactly on the end point.
        for (size_t count = N - 1; count > 0; --count) {
            for (size_t i = 0; i < count; ++i) points[i] = Mix(points[i], points[i + 1], float(step) / steps);
        }
        polygon.push_back(points[0]);
    }
}

}  // namespace

TRectF TOutline::Bounds() const {
    if (Contours.empty()) return {};
    // Inverted infinities let the first point set all four sides.
    TRectF bounds{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const TContour& contour : Contours) {
        for (const auto& [at, kind] : contour) {
            bounds = {std::min(bounds.Left, at.X), std::min(bounds.Top, at.Y), std::max(bounds.Right, at.X),
                      std::max(bounds.Bottom, at.Y)};
        }
    }
    return bounds;
}

bool TOutline::InkIsOnTheLeft() const {
    float area = 0;
    for (const TContour& contour : Contours) {
        TPointF previous = contour.back().At;
        for (const auto& [at, kind] : contour) {
            // Sums twice the signed area, positive when counterclockwise: a unit square run that
            // way gives 2. Holes run the opposite way and only reduce the sum.
            area += previous.X * at.Y - at.X * previous.Y;
            previous = at;
        }
    }
    return area > 0;
}

void TOutline::Embolden(float x, float y) {
    if (x == 0 && y == 0) return;
    const float outwards = InkIsOnTheLeft() ? 1 : -1;
    for (TContour& contour : Contours) {
        // Mitres are taken from the unmoved points, or each shift would bend the next one's
        // directions.
        const TContour original = contour;
        for (size_t i = 0; i < contour.size(); ++i) {
            const TPointF mitre = MitreAt(original, i);
            contour[i].At += {mitre.X * x * outwards, mitre.Y * y * outwards};
        }
    }
}

std::vector<TPointF> Flatten(const TContour& contour) {
    const auto point = [&](size_t index) -> const TOutlinePoint& { return contour[index % contour.size()]; };
    std::vector<TPointF> polygon{contour.front().At};
    for (size_t i = 1; i < contour.size(); ++i) {
        const auto& [at, kind] = contour[i];
        const TOutlinePoint& next = point(i + 1);
        if (kind == TPointKind::OnCurve) {
            // Also drops the point that ended the curve before it, which AppendBezier has already
            // added.
            if (at != polygon.back()) polygon.push_back(at);
        } else if (kind == TPointKind::Quadratic) {
            // Two quadratic controls in a row at (0, 0) and (2, 0) end the first curve at (1, 0).
            // After the last point, `next` wraps to the contour's first.
            const TPointF end = next.Kind == TPointKind::OnCurve ? next.At : Mix(at, next.At, 0.5f);
            AppendBezier(polygon, std::array{polygon.back(), at, end});
        } else {
            AppendBezier(polygon, std::array{polygon.back(), at, next.At, point(i + 2).At});
            // The second control is used up here; the end point is still visited and dropped as a
            // repeat.
            ++i;
        }
    }
    return polygon;
}
