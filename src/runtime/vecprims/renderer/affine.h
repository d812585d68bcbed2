#pragma once

#include <cmath>

#include "abi/geometry.h"

using TVertex = TBasicPoint<double>;

inline TVertex operator*(TVertex v, double factor) { return {v.X * factor, v.Y * factor}; }
inline double Dot(TVertex a, TVertex b) { return a.X * b.X + a.Y * b.Y; }
/// Positive when b points clockwise of a on the screen.
inline double Cross(TVertex a, TVertex b) { return a.X * b.Y - a.Y * b.X; }
inline double Length(TVertex v) { return std::sqrt(Dot(v, v)); }

/// A map of the plane, given by where it takes the two unit vectors and the origin.
struct TAffine {
    TVertex XAxis{1, 0};
    TVertex YAxis{0, 1};
    TVertex Origin;

    static TAffine Translation(TVertex by) { return {.Origin = by}; }
    static TAffine Scaling(double sx, double sy) { return {{sx, 0}, {0, sy}}; }
    static TAffine Rotation(double angle) {
        if (angle == 0) return {};
        const double cosine = std::cos(angle), sine = std::sin(angle);
        return {{cosine, sine}, {-sine, cosine}};
    }
    /// Takes the unit circle to this ellipse.
    static TAffine OntoEllipse(TVertex center, double rx, double ry, double angle = 0) {
        return Scaling(rx, ry).Then(Rotation(angle)).Then(Translation(center));
    }

    TVertex MapVector(TVertex v) const { return XAxis * v.X + YAxis * v.Y; }
    TVertex Map(TVertex point) const { return MapVector(point) + Origin; }

    /// This map followed by the next.
    TAffine Then(const TAffine& next) const { return {next.MapVector(XAxis), next.MapVector(YAxis), next.Map(Origin)}; }

    /// Not finite when this map flattens the plane.
    TAffine Inverse() const {
        const double factor = 1 / Cross(XAxis, YAxis);
        TAffine inverse{TVertex{YAxis.Y, -XAxis.Y} * factor, TVertex{-YAxis.X, XAxis.X} * factor};
        inverse.Origin = -inverse.MapVector(Origin);
        return inverse;
    }

    /// The larger of the factors by which the two axes are stretched.
    double Magnification() const { return std::max(Length(XAxis), Length(YAxis)); }
};
