#pragma once

#include <array>
#include <vector>

#include "abi/glyph_cache.h"
#include "runtime/glyph_vault/font/glyph_mask.h"
#include "runtime/glyph_vault/font/outline.h"

/// Turns outlines into masks by a font's filter and sharpness.
class TGlyphRasterizer {
public:
    explicit TGlyphRasterizer(const TFontParams& params);

    /// The outline is in pixels; the offset, to the right and down, is a fraction of one. `perChannel` covers red,
    /// green and blue where a display has them: a third of a pixel apart.
    TGlyphMask Render(const TOutline& outline, TPointF offset, bool perChannel) const;

private:
    struct TPlane;

    TPlane Cover(const TOutline& outline, TPointF offset, const TRect& area) const;
    void ApplyHalo(TPlane& plane) const;

    TQFFilter FFilter;
    std::array<float, 256> FTone;  // from covered area to coverage, 0..1
    std::vector<float> FBlurKernel;
    float FDrop = 0;  // pixels by which a shadow falls
};
