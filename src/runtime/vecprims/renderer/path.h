#pragma once

#include <span>
#include <vector>

#include "abi/vector_renderer.h"
#include "runtime/vecprims/renderer/affine.h"

/// Sub-paths of straight edges: curves are flattened as they are added, and no edge has zero length.
/// A number that is not finite, or absurdly large, spoils the path: it is then empty until the next Clear.
class TPath {
public:
    struct TSubPath {
        size_t First = 0;
        size_t Count = 0;
        bool Closed = false;
    };

    /// Keeps the memory.
    void Clear();
    void Spoil();
    /// How far the edges added from now on may stray from the curves they stand for.
    void SetTolerance(double tolerance) { FTolerance = tolerance; }

    void MoveTo(TVertex to);
    void LineTo(TVertex to);
    void QuadTo(TVertex control, TVertex to);
    void CurveTo(TVertex first, TVertex second, TVertex to);
    void ArcTo(double rx, double ry, double rotation, bool largeArc, bool clockwise, TVertex to);
    void Close();

    // Each of these is a sub-path of its own.
    void AddArc(TVertex center, double rx, double ry, double start, double sweep);
    void AddEllipse(TVertex center, double rx, double ry, TPathDirection direction);
    void AddRoundedRect(TVertex corner, TVertex opposite, double radius);

    TVertex Current() const { return FCurrent; }
    std::span<const TSubPath> SubPaths() const { return FSubPaths; }
    std::span<const TVertex> Vertices(const TSubPath& subPath) const {
        return std::span(FVertices).subspan(subPath.First, subPath.Count);
    }

    /// By the non-zero rule, with every sub-path taken as closed.
    bool Contains(TVertex point) const;

private:
    bool Accepts(TVertex point);
    bool Coincide(TVertex a, TVertex b) const;
    /// Follows the image of the unit circle from the unit vector `from` on.
    void FollowEllipse(const TAffine& ellipse, TVertex from, double sweep);

    std::vector<TVertex> FVertices;
    std::vector<TSubPath> FSubPaths;
    TVertex FCurrent;
    double FTolerance = 1;
    bool FSpoiled = false;
};
