#pragma once

#include <array>
#include <span>

#include "abi/vector_renderer.h"
#include "runtime/vecprims/renderer/affine.h"

/// What a shape is coloured with.
struct TPaint {
    enum class TKind { None, Solid, Linear, Radial };

    TKind Kind = TKind::Solid;
    TColor Color = 0;
    /// Places a gradient. Before it, a linear one runs from x = 0 to x = 1 and a radial one out to the unit circle.
    TAffine Placement;
    std::array<TRampEntry, kRampSize> Ramp{};
};

/// Turns a paint into pixels (B, G, R, A, not premultiplied) for the length of one fill. It borrows the paint.
class TShader {
public:
    TShader(const TPaint& paint, const TAffine& transform);

    bool IsOpaque() const { return FOpaque; }
    /// The pixels of the buffer's row y from x on.
    void Shade(int x, int y, std::span<uint32_t> pixels) const;

private:
    template <bool kRadial>
    void ShadeGradient(int x, int y, std::span<uint32_t> pixels) const;

    const TPaint& FPaint;
    bool FOpaque;
    /// The pixel from which a gradient and its dither are measured, so that a shape looks the same wherever it is.
    TPoint FAnchor;
    /// From pixels counted from the anchor to the gradient's own plane, in units of ramp entries.
    TAffine FToRamp;
};
