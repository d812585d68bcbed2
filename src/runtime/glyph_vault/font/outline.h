#pragma once

#include <cstdint>
#include <vector>

#include "abi/geometry.h"

/// Two quadratic control points in a row imply a point on the curve midway between them; cubic ones come in pairs.
enum class TPointKind : uint8_t { OnCurve, Quadratic, Cubic };

struct TOutlinePoint {
    TPointF At;
    TPointKind Kind = TPointKind::OnCurve;
};

/// Closed, and its first point is on the curve.
using TContour = std::vector<TOutlinePoint>;

/// The shape of a glyph, filled by the non-zero rule. Y grows upwards from the baseline.
struct TOutline {
    std::vector<TContour> Contours;

    /// Around the control points, so Top is the lowest Y. All zeros without contours.
    TRectF Bounds() const;

    /// Whether the ink lies to the left of the contours' direction.
    bool InkIsOnTheLeft() const;

    void Transform(auto&& map) {
        for (TContour& contour : Contours) {
            for (TOutlinePoint& point : contour) point.At = map(point.At);
        }
    }

    /// Moves every edge outwards, by x sideways and by y up and down.
    void Embolden(float x, float y);
};

/// The contour as a polygon, closely enough when its unit is a pixel.
std::vector<TPointF> Flatten(const TContour& contour);
