/*
 * Fills paths in a borrowed buffer of 32-bit pixels, row by row. Fill has ScanConvert map and
 * rasterise the path, then PaintScanline shades and blends the covered pixels of each row. Attach
 * comes first, since it sets the bounds that the clip box and the rasteriser are held to.
 */
#include "runtime/vecprims/renderer/surface.h"

#include "runtime/vecprims/renderer/blend.h"

namespace {

/// The rasteriser's fixed-point numbers end not far beyond this many pixels.
constexpr int kLargestSide = 1 << 20;
/// Farther out, clipping an edge to the buffer would lose more than a pixel's fraction.
constexpr double kFarthestVertex = 1e12;

}  // namespace

void TSurface::Attach(void* bits, TSize size, int pitch) {
    FBits = static_cast<std::byte*>(bits);
    FPitch = pitch;
    // Without a buffer the bounds and the clip are empty, so Fill returns before it touches a
    // pixel.
    FBounds = bits ? TRect{0, 0, size.Width, size.Height}.Intersect({0, 0, kLargestSide, kLargestSide}) : TRect{};
    FClip = FBounds;
}

void TSurface::Fill(const TPath& path, const TPaint& paint, const TAffine& transform) {
    if (FClip.IsEmpty() || paint.Kind == TPaint::TKind::None || !ScanConvert(path, transform)) return;
    // No span is wider than the clip box once cut to it, so this row of colours suffices.
    if (FShaded.size() < size_t(FClip.Width())) FShaded.resize(FClip.Width());
    FScanline.reset(FRasterizer.min_x(), FRasterizer.max_x());
    const TShader shader(paint, transform);
    while (FRasterizer.sweep_scanline(FScanline) && FScanline.y() < FClip.Bottom) PaintScanline(shader);
}

bool TSurface::ScanConvert(const TPath& path, const TAffine& transform) {
    // Edges are cut at the buffer, not at the clip box, so that a partial repaint gives the very same pixels.
    FRasterizer.reset();
    FRasterizer.clip_box(0, 0, FBounds.Right, FBounds.Bottom);
    for (const TPath::TSubPath& subPath : path.SubPaths()) {
        unsigned command = agg::path_cmd_move_to;
        for (const TVertex vertex : path.Vertices(subPath)) {
            const TVertex at = transform.Map(vertex);
            // Written as a negation so that not-a-number is refused as well.
            if (!(std::abs(at.X) + std::abs(at.Y) < kFarthestVertex)) return false;
            FRasterizer.add_vertex(at.X, at.Y, command);
            command = agg::path_cmd_line_to;
        }
    }
    FRasterizer.close_polygon();
    // Rows above the clip box are skipped by starting at its top; Fill's loop stops at its bottom.
    return FRasterizer.max_x() >= FClip.Left && FRasterizer.min_x() < FClip.Right &&
           FRasterizer.min_y() < FClip.Bottom &&
           FRasterizer.navigate_scanline(std::max(FRasterizer.min_y(), FClip.Top));
}

void TSurface::PaintScanline(const TShader& shader) {
    const int y = FScanline.y();
    auto* row = reinterpret_cast<uint32_t*>(FBits + y * FPitch);
    // Other blend modes need the pixels underneath even for an opaque paint.
    const bool hidesWhatIsUnder = shader.IsOpaque() && FBlendMode == TBlendMode::Normal;
    auto span = FScanline.begin();
    for (unsigned count = FScanline.num_spans(); count > 0; --count, ++span) {
        // A negative length marks a run that shares one coverage value; otherwise each pixel has
        // its own. A run at x = 5 of length -20, clipped to 10..20, is painted from 10 up to 20.
        const bool isRun = span->len < 0;
        const int left = std::max(span->x, FClip.Left);
        const int right = std::min(span->x + std::abs(span->len), FClip.Right);
        if (left >= right) continue;

        if (isRun && *span->covers == kFullCover && hidesWhatIsUnder) {
            shader.Shade(left, y, {row + left, row + right});
            continue;
        }
        const std::span shaded(FShaded.data(), right - left);
        shader.Shade(left, y, shaded);
        if (isRun)
            BlendRun(FBlendMode, shaded, *span->covers, row + left);
        else
            BlendEdge(FBlendMode, shaded, span->covers + (left - span->x), row + left);
    }
}
