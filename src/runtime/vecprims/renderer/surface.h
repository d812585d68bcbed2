#pragma once

#include <agg2/agg_rasterizer_scanline_aa_nogamma.h>
#include <agg2/agg_scanline_p.h>

#include <cstddef>

#include "runtime/vecprims/renderer/paint.h"
#include "runtime/vecprims/renderer/path.h"

/// A borrowed pixel buffer, and the scan conversion of paths into it.
class TSurface {
public:
    void Attach(void* bits, TSize size, int pitch);
    void SetClip(const TRect& clip) { FClip = clip.Intersect(FBounds); }
    void SetRenderOption(TBlendMode mode) { FBlendMode = mode; }

    /// Paints the interior of the path; both go through the transform.
    void Fill(const TPath& path, const TPaint& paint, const TAffine& transform);

private:
    /// False when nothing of the path can show.
    bool ScanConvert(const TPath& path, const TAffine& transform);
    void PaintScanline(const TShader& shader);

    std::byte* FBits = nullptr;
    ptrdiff_t FPitch = 0;
    TRect FBounds;
    TRect FClip;
    TBlendMode FBlendMode = TBlendMode::Normal;

    agg::rasterizer_scanline_aa_nogamma<agg::rasterizer_sl_clip_dbl> FRasterizer;
    agg::scanline32_p8 FScanline;
    std::vector<uint32_t> FShaded;
};
