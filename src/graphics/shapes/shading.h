// Shapes as formulas: a shader gives the level of four neighbouring pixels at a time.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "graphics/shapes/pixel_writer.h"
#include "numeric/rounding.h"
#include "numeric/simd.h"

/// A run of pixels in one row; Right lies outside it.
struct TColumns {
    int Left, Right;
};

/// Rows are worked off in runs of at most this many pixels, so that their scratch fits the stack.
inline constexpr int kRunLength = 128;

inline int RoundCoordinate(double coordinate) { return Tamed(Round(coordinate)); }

/// The pixels within `reachX` and `reachY` of `core`, as far as they lie in `clip`.
inline TRect BoundingBox(const TRectF& core, double reachX, double reachY, const TRect& clip) {
    const TRect box{RoundCoordinate(core.Left - reachX - 0.5) + 1, RoundCoordinate(core.Top - reachY - 0.5) + 1,
                    RoundCoordinate(core.Right + reachX + 0.5), RoundCoordinate(core.Bottom + reachY + 0.5)};
    return box.Intersect(clip);
}

inline TRect BoundingBox(const TEllipse& ellipse, const TRect& clip) {
    return BoundingBox({ellipse.X, ellipse.Y, ellipse.X, ellipse.Y}, ellipse.Radius, ellipse.Radius * ellipse.Aspect,
                       clip);
}

inline TFloat4 Distance(TFloat4 dx, TFloat4 dy) { return xsimd::sqrt(dx * dx + dy * dy); }

/// How much of a pixel lies behind an edge that it is `depth` pixels beyond.
inline TFloat4 EdgeCoverage(TFloat4 depth) { return Clamped(depth, 0, 1); }

/// Hands `write(x, values)` the results of `shade(x, y)` for each run of a row. `T` is float or int32_t.
template <class T, class TShader, class TWrite>
void ForEachRun(TColumns columns, int y, const TShader& shade, const TWrite& write) {
    std::array<T, kRunLength> values;
    const TFloat4 row(static_cast<float>(y));
    for (int left = columns.Left; left < columns.Right; left += kRunLength) {
        const int count = std::min(columns.Right - left, kRunLength);
        TFloat4 x = TFloat4{0.0f, 1.0f, 2.0f, 3.0f} + static_cast<float>(left);
        for (int i = 0; i < count; i += 4, x += 4.0f) Store(values.data() + i, shade(x, row));
        write(left, std::span<T>(values.data(), count));
    }
}

/// To the nearest level; what is no number draws nothing.
inline TInt4 ToLevels(TFloat4 levels) { return _mm_cvtps_epi32(Clamped(levels, 0, kFullLevel)); }

/// Blends each pixel at the level that `shade(x, y)` gives it. The columns must lie inside the clip.
template <class TShader>
void ShadeRow(const TPixelWriter& writer, TColumns columns, int y, const TShader& shade) {
    ForEachRun<int32_t>(
        columns, y, [&](TFloat4 px, TFloat4 py) { return ToLevels(shade(px, py)); },
        [&](int x, std::span<const int32_t> levels) { writer.BlendRow(x, y, levels); });
}

template <class TShader>
void ShadeBox(const TPixelWriter& writer, const TRect& box, const TShader& shade) {
    for (int y = box.Top; y < box.Bottom; ++y) ShadeRow(writer, {box.Left, box.Right}, y, shade);
}
