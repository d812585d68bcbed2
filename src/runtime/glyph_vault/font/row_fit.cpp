#include "runtime/glyph_vault/font/row_fit.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// In ems.
constexpr float kShortestEdge = 0.02f;
constexpr float kSameEdge = 0.012f;
constexpr float kOvershoot = 0.022f;  // by which round letters pass the shared heights
constexpr float kThickestBar = 0.17f;

constexpr float kSteepestEdge = 0.08f;
// Small letters gain more from one row too many than from one too few.
constexpr float kRoundUpFrom = 0.4f;

/// A piecewise linear map of heights that never turns back.
class TWarp {
public:
    /// Ignored when it contradicts those that came before.
    void Pin(float from, float to) {
        const auto above = std::ranges::lower_bound(FPins, from, {}, &TPin::From);
        if (above != FPins.end() && (above->From == from || above->To < to)) return;
        if (above != FPins.begin() && above[-1].To > to) return;
        FPins.insert(above, {from, to});
    }

    float operator()(float y) const {
        if (FPins.empty()) return y;
        const auto above = std::ranges::lower_bound(FPins, y, {}, &TPin::From);
        if (above == FPins.begin()) return y + above->To - above->From;
        const TPin& below = above[-1];
        if (above == FPins.end()) return y + below.To - below.From;
        return std::lerp(below.To, above->To, (y - below.From) / (above->From - below.From));
    }

private:
    struct TPin {
        float From, To;
    };
    std::vector<TPin> FPins;
};

struct TEdge {
    float Y, Left, Right;
    bool IsTop;  // the ink is below it
};

void AddEdge(std::vector<TEdge>& edges, const TEdge& edge, float em) {
    for (TEdge& known : edges) {
        if (known.IsTop != edge.IsTop || std::abs(known.Y - edge.Y) > kSameEdge * em) continue;
        known.Left = std::min(known.Left, edge.Left);
        known.Right = std::max(known.Right, edge.Right);
        return;
    }
    edges.push_back(edge);
}

/// The level stretches of the control polygon: the flat edges, and the summits of curves.
std::vector<TEdge> FindEdges(const TOutline& outline, float em) {
    const bool topsRunLeft = outline.InkIsOnTheLeft();
    std::vector<TEdge> edges;
    for (const TContour& contour : outline.Contours) {
        TPointF from = contour.back().At;
        for (const auto& [to, kind] : contour) {
            const float width = std::abs(to.X - from.X);
            if (width > kShortestEdge * em && std::abs(to.Y - from.Y) < kSteepestEdge * width) {
                const auto [left, right] = std::minmax(from.X, to.X);
                AddEdge(edges, {(from.Y + to.Y) / 2, left, right, (to.X < from.X) == topsRunLeft}, em);
            }
            from = to;
        }
    }
    return edges;
}

class TRowFitter {
public:
    TRowFitter(const TOutline& outline, const TLetterHeights& heights)
        : FHeights(heights), FEdges(FindEdges(outline, heights.Em)) {
        for (const float height : {0.0f, heights.XHeight, heights.CapHeight}) FRough.Pin(height, FittedHeight(height));
    }

    /// Dots come first, then edges at the shared heights with the far sides of their bars; the others give way.
    TWarp Fit() {
        KeepDotsClear();
        for (const TEdge& edge : FEdges) {
            if (const std::optional<float> row = SharedRow(edge)) PinWithBar(edge, *row);
        }
        for (const TEdge& edge : FEdges) {
            const TEdge* opposite = OppositeOf(edge);
            if (SharedRow(edge) || (opposite && SharedRow(*opposite))) continue;
            if (!opposite) {
                FWarp.Pin(edge.Y, std::round(FRough(edge.Y)));
            } else if (!edge.IsTop) {
                const float middle = FRough((edge.Y + opposite->Y) / 2);
                PinWithBar(edge, std::round(middle - BarRows(edge, *opposite) / 2));
            }
        }
        return FEdges.empty() ? FRough : FWarp;
    }

private:
    /// Without a blank row under its dot, an "i" reads as an "l".
    void KeepDotsClear() {
        const float xRow = FittedHeight(FHeights.XHeight);
        if (std::ranges::none_of(FEdges, [&](const TEdge& edge) { return SharedRow(edge) == xRow; })) return;
        for (const TEdge& edge : FEdges) {
            const bool floats = !edge.IsTop && edge.Y > FHeights.XHeight + kOvershoot * FHeights.Em;
            if (floats) PinWithBar(edge, std::max(xRow + 1, std::round(FRough(edge.Y))));
        }
    }

    std::optional<float> SharedRow(const TEdge& edge) const {
        const auto rowAt = [&](float height) -> std::optional<float> {
            if (std::abs(edge.Y - height) > kOvershoot * FHeights.Em) return std::nullopt;
            return FittedHeight(height) + std::trunc(edge.Y - height);
        };
        if (!edge.IsTop) return rowAt(0);
        const std::optional<float> row = rowAt(FHeights.XHeight);
        return row ? row : rowAt(FHeights.CapHeight);
    }

    /// The edge on the other side of the ink, when the two bound a bar.
    const TEdge* OppositeOf(const TEdge& edge) const {
        const TEdge* nearest = nullptr;
        float thinnest = kThickestBar * FHeights.Em;
        for (const TEdge& other : FEdges) {
            const float thickness = edge.IsTop ? edge.Y - other.Y : other.Y - edge.Y;
            if (other.IsTop == edge.IsTop || thickness <= 0 || thickness >= thinnest) continue;
            if (other.Right < edge.Left || other.Left > edge.Right) continue;
            nearest = &other;
            thinnest = thickness;
        }
        return nearest;
    }

    static float BarRows(const TEdge& a, const TEdge& b) { return std::max(1.0f, std::round(std::abs(a.Y - b.Y))); }

    void PinWithBar(const TEdge& edge, float row) {
        FWarp.Pin(edge.Y, row);
        if (const TEdge* opposite = OppositeOf(edge)) {
            FWarp.Pin(opposite->Y, edge.IsTop ? row - BarRows(edge, *opposite) : row + BarRows(edge, *opposite));
        }
    }

    TLetterHeights FHeights;
    std::vector<TEdge> FEdges;
    TWarp FRough;  // by the shared heights alone
    TWarp FWarp;
};

}  // namespace

float FittedHeight(float height) { return std::floor(height + 1 - kRoundUpFrom); }

void FitToRows(TOutline& outline, const TLetterHeights& heights) {
    const TWarp warp = TRowFitter(outline, heights).Fit();
    outline.Transform([&](TPointF point) { return TPointF{point.X, warp(point.Y)}; });
}
