#include "graphics/frames/arrow_glyph.h"

#include <algorithm>
#include <cmath>

#include "graphics/dib.h"
#include "numeric/rounding.h"

namespace {

/// An arrow that points down, about its centre.
struct TArrowExtent {
    float Back, Length;
};

TArrowExtent ExtentOf(float size, TArrowGlyphFlags flags) {
    if (flags.Has(agUnsnapped)) return {-size / 4, size / 2};
    const int length = Round(size + 1) >> 1;
    return {-0.5f - static_cast<float>((length - 1) >> 1), static_cast<float>(length)};
}

}  // namespace

void DrawArrowGlyph(TDIB& dib, float x, float y, float size, float widthFactor, float heightFactor, float angle,
                    TPixelColor color, TArrowGlyphFlags flags) {
    constexpr float kTipRounding = 0.12f;  // of the half-width
    const auto [back, length] = ExtentOf(size, flags);
    const float halfWidth = length * widthFactor, tip = back + length;
    const float sine = std::sin(angle - kArrowDown), cosine = std::cos(angle - kArrowDown);
    const auto at = [&](float across, float along) {
        return TPointF{x + 0.5f - across * cosine + along * sine, y + 0.5f + across * sine + along * cosine};
    };
    const TPointF start = at(halfWidth, back);
    const TPointF beforeTip = at(kTipRounding * halfWidth, tip), afterTip = at(-kTipRounding * halfWidth, tip);

    AggRenderer& renderer = dib.GetVectorRenderer();
    renderer.BeginPath();
    renderer.MoveTo(start);
    renderer.CurveTo(beforeTip, beforeTip, at(0, tip));
    renderer.CurveTo(afterTip, afterTip, at(-halfWidth, back));

    if (flags.Has(agOutlined)) {
        renderer.SetLineWidth(heightFactor);
        if (!flags.Has(agKeepPaint)) renderer.SetLineColor(SwapRedBlue(color));
        return renderer.FillPath(TPathPaint::Line);
    }

    if (heightFactor == 0)
        renderer.LineTo(start);
    else
        renderer.QuadTo(at(0, back + length * heightFactor), start);
    renderer.ClosePath();
    renderer.SetDrawMode(TLineJoin::MiterOrBevel);
    if (!flags.Has(agKeepPaint)) renderer.SetFillColor(SwapRedBlue(color));
    renderer.FillPath(TPathPaint::Fill);
    renderer.SetDrawMode(TLineJoin::Round);
}
