// Discs and rings with an edge one pixel wide: plain, with a sheen, or with a gap.
#include <array>
#include <cmath>
#include <numbers>

#include "dsp/kernels/shaping.h"
#include "graphics/dib.h"
#include "graphics/shapes/shading.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFullTurn = 2 * kPi;

/// Counter-clockwise on the screen from the right, -π..π. The centre itself counts as lying to the right.
TFloat4 AngleOf(TFloat4 dx, TFloat4 dy) {
    const TFloat4 zero(0);
    return xsimd::atan2(zero - dy, xsimd::select(dx == zero && dy == zero, TFloat4(1), dx));
}

/// Where a ring's inner edge begins to fade in.
float HoleRadius(float inner) { return std::max(inner - 1, 1.0f / 1024); }

/// Finds the columns of a row that lie between two circles, so that the rest need no arithmetic.
class TRingRows {
public:
    struct TRow {
        TColumns Left, Right;  ///< they meet at the centre where the row misses the inner circle
    };

    TRingRows(TPointF center, float inner, float outer, const TRect& box)
        : FCenter(center), FInner(inner), FOuter(outer), FBox(box), FMiddle(Column(center.X, 0)) {}

    TRow Row(int y) const {
        const float outer = HalfChord(FOuter, y) + 0.5f, inner = HalfChord(FInner, y) - 0.5f;
        return {{Column(FCenter.X - outer, 0), std::min(Column(FCenter.X - inner, 1), FMiddle)},
                {std::max(Column(FCenter.X + inner, 0), FMiddle), Column(FCenter.X + outer, 1)}};
    }

private:
    float HalfChord(float radius, int y) const {
        const float dy = static_cast<float>(y) - FCenter.Y;
        return std::sqrt(std::max(radius * radius - dy * dy, 0.0f));
    }
    int Column(float x, int beyond) const { return std::clamp(RoundCoordinate(x) + beyond, FBox.Left, FBox.Right); }

    TPointF FCenter;
    float FInner, FOuter;
    TRect FBox;
    int FMiddle;
};

/// Near a circle of radius r, (r² - d²) / 2r is the distance from it, and takes no square root.
struct TRingCoverage {
    TPointF Center;
    float Inner, Outer;

    bool IsDisc() const { return Inner <= 1; }

    TFloat4 operator()(TFloat4 x, TFloat4 y) const {
        const TFloat4 dx = x - Center.X, dy = y - Center.Y, squared = dx * dx + dy * dy;
        const TFloat4 disc = EdgeCoverage((Outer * Outer - squared) * (0.5f / Outer));
        const float hole = HoleRadius(Inner);
        return IsDisc() ? disc : disc * EdgeCoverage((squared - hole * hole) * (0.5f / hole));
    }
};

/// Works out only the edge pixels of each row; the inside of a disc is a plain fill.
void FillRingBySpans(const TPixelWriter& writer, const TRingCoverage& ring, const TRect& box, float level) {
    const float inner = ring.IsDisc() ? std::max(ring.Outer - 1, 0.0f) : HoleRadius(ring.Inner);
    const TRingRows rows(ring.Center, inner, ring.Outer, box);
    const auto shade = [&](TFloat4 x, TFloat4 y) { return ring(x, y) * level; };
    for (int y = box.Top; y < box.Bottom; ++y) {
        const auto [left, right] = rows.Row(y);
        ShadeRow(writer, left, y, shade);
        if (ring.IsDisc()) writer.Fill({left.Right, y, right.Left, y + 1}, Round(level));
        ShadeRow(writer, right, y, shade);
    }
}

/// A disc or ring whose level follows a TArcPattern.
class TSheen {
public:
    TSheen(TPointF center, float inner, float outer, float opacity, const TArcPattern& pattern)
        : FCenter(center), FInner(inner), FOuter(outer), FLevel(opacity * kFullLevel), FPattern(pattern) {}

    void Paint(const TPixelWriter& writer) const {
        const TRect box = BoundingBox({FCenter.X, FCenter.Y, FOuter}, writer.Clip());
        const TRingRows rows(FCenter, IsRing() ? HoleRadius(FInner) : 0, FOuter, box);
        for (int y = box.Top; y < box.Bottom; ++y) {
            const auto [left, right] = rows.Row(y);
            PaintRow(writer, left, y);
            PaintRow(writer, right, y);
        }
    }

private:
    using TRun = std::array<float, kRunLength>;

    bool IsRing() const { return FInner > 0; }
    bool Has(TArcFlag flag) const { return FPattern.Flags.Has(flag); }

    void PaintRow(const TPixelWriter& writer, TColumns columns, int y) const {
        // Turned so that a tooth points up, and on by whole turns so that no phase is negative.
        const float turn = std::fmod(FPattern.Angle + 1.5f * kPi, kFullTurn) + 2 * kFullTurn;
        const auto phase = [&](TFloat4 px, TFloat4 py) {
            const TFloat4 dx = px - FCenter.X, dy = py - FCenter.Y;
            return Has(arcBowTie) ? BowTie(dx, dy) : AngleOf(dx, dy) + turn;
        };
        ForEachRun<float>(columns, y, phase, [&](int left, std::span<float> sheen) {
            if (!Has(arcBowTie)) CutTeeth(sheen);
            Shape(sheen);
            BlendRun(writer, left, y, sheen);
        });
    }

    static TFloat4 BowTie(TFloat4 dx, TFloat4 dy) {
        const TFloat4 slope = dx / xsimd::max(xsimd::abs(dy), TFloat4(1.0f / 65536));
        return xsimd::atan(slope * slope) * (2 / kPi);
    }

    void CutTeeth(std::span<float> phases) const {
        const float frequency = std::abs(static_cast<float>(FPattern.Segments)) / kFullTurn;
        TriangleWave(phases.data(), phases.data(), static_cast<int>(phases.size()), frequency, 1);
        if (!Has(arcLinearTeeth))
            for (float& value : phases) value *= value;
    }

    void Shape(std::span<float> sheen) const {
        const float bias = FPattern.Bias;
        if (bias < 0)
            for (float& value : sheen) value = std::max(value + bias, 0.0f) / (bias + 1);
        if (Has(arcSquared))
            for (float& value : sheen) value *= value;
        if (Has(arcEased)) SquaredEaseOut(sheen.data(), sheen.data(), static_cast<int>(sheen.size()));
        if (bias > 0)
            for (float& value : sheen) value += bias;
    }

    /// Applies all that depends on the distance from the centre.
    void BlendRun(const TPixelWriter& writer, int left, int y, std::span<const float> sheen) const {
        const int count = static_cast<int>(sheen.size());
        const float dy = static_cast<float>(y) - FCenter.Y;
        TRun distances, grooves;
        for (int i = 0; i < count; ++i) {
            const float dx = static_cast<float>(left + i) - FCenter.X;
            distances[i] = std::sqrt(dx * dx + dy * dy);
        }
        if (Has(arcRings))
            TriangleWave(distances.data(), grooves.data(), count, std::abs(FPattern.RingFrequency) / 2,
                         FPattern.RingDepth);

        std::array<int32_t, kRunLength> levels;
        for (int i = 0; i < count; ++i) {
            const float level = sheen[i] * RadialFactor(distances[i]) * (Has(arcRings) ? 1 - grooves[i] : 1) * FLevel;
            levels[i] = std::clamp(Round(level), 0, kFullLevel);
        }
        writer.BlendRow(left, y, std::span(levels).first(count));
    }

    float RadialFactor(float distance) const {
        float factor = std::clamp(FOuter - distance, 0.0f, 1.0f);
        if (IsRing()) factor *= std::clamp(distance - FInner + 1, 0.0f, 1.0f);
        const float nearness = 1 - distance / FOuter;
        return Has(arcFadeCenter) ? factor * (1 - nearness * nearness) : factor;
    }

    TPointF FCenter;
    float FInner, FOuter, FLevel;
    TArcPattern FPattern;
};

/// From the centre, in units that make the ellipse a circle of its horizontal radius.
TFloat4 DistanceIn(const TEllipse& ellipse, TFloat4 x, TFloat4 y) {
    return Distance(x - ellipse.X, (y - ellipse.Y) / ellipse.Aspect);
}

/// 0 in the gap and 1 outside it, with an edge one pixel wide at `radius`.
TFloat4 GapCoverage(const TArcGap& gap, TFloat4 x, TFloat4 y, TFloat4 radius) {
    const TFloat4 offset = (gap.From + gap.To) / 2 - AngleOf(x - gap.Center.X, y - gap.Center.Y);
    const TFloat4 fromMiddle = xsimd::abs(offset - xsimd::nearbyint(offset / kFullTurn) * kFullTurn);
    return EdgeCoverage((fromMiddle - (gap.To - gap.From) / 2) * radius + 0.5f);
}

}  // namespace

void TDIB::FillRingAA(float x, float y, float inner, float outer, TPixelColor color, float opacity) {
    if (!(outer > 0)) return;
    const TPixelWriter writer(*this, color);
    const TRingCoverage ring{{x, y}, inner, outer};
    const TRect box = BoundingBox({x, y, outer}, writer.Clip());
    const float level = opacity * kFullLevel;

    const bool isThin = 1.25f * inner > outer;
    if (inner == 0 || isThin) return FillRingBySpans(writer, ring, box, level);
    ShadeBox(writer, box, [&](TFloat4 px, TFloat4 py) { return xsimd::trunc(ring(px, py) * level); });
}

void TDIB::FillRingSubpixel(float x, float y, float inner, float outer, TPixelColor color, float opacity) {
    SetPixelMode(pmChannel);
    for (int channel = 0; channel < 3; ++channel) {
        SetChannel(channel);
        FillRingAA(x + static_cast<float>(channel - 1) / 3, y, inner, outer, color, opacity);
    }
    SetPixelMode(pmNormal);
}

void TDIB::FillArcAA(float x, float y, float inner, float outer, TPixelColor color, float opacity,
                     const TArcPattern& pattern) {
    if (outer > 0 && opacity > 0) TSheen({x, y}, inner, outer, opacity, pattern).Paint(TPixelWriter(*this, color));
}

void TDIB::FillEllipseArcAA(const TEllipse& inner, const TEllipse& outer, const TArcGap& gap, TPixelColor color,
                            float opacity) {
    const TPixelWriter writer(*this, color);
    ShadeBox(writer, BoundingBox(outer, writer.Clip()), [&](TFloat4 x, TFloat4 y) {
        const TFloat4 innerDistance = DistanceIn(inner, x, y);
        const TFloat4 level = EdgeCoverage(outer.Radius - DistanceIn(outer, x, y)) *
                              EdgeCoverage(innerDistance - inner.Radius + 1.0f) * (opacity * kFullLevel);
        const bool needsGap = gap.From < gap.To && xsimd::any(level > TFloat4(0));
        return needsGap ? level * GapCoverage(gap, x, y, innerDistance) : level;
    });
}
