#pragma once

#include <cstdint>
#include <vector>

#include "abi/geometry.h"

/// A block of 32-bit pixels to draw into.
struct TTextTarget {
    uint8_t* Bits = nullptr;
    int Pitch = 0;
    int Width = 0;
    int Height = 0;
};

/// A glyph as pixels, with a coverage for each of a pixel's four bytes.
class TGlyphMask {
public:
    TGlyphMask() = default;
    /// Blank. The bounds are relative to the glyph's origin, with Y growing downwards.
    explicit TGlyphMask(const TRect& bounds);

    const TRect& Bounds() const { return FBounds; }
    size_t Bytes() const { return FCoverage.size() * sizeof(uint32_t); }
    uint32_t& At(int x, int y) { return FCoverage[size_t(y - FBounds.Top) * FStride + (x - FBounds.Left)]; }

    /// How far the coverage is from being spread out: of two masks of one glyph, the higher has the cleaner edges.
    double Crispness() const;

    /// Lays the opaque colour over the target through the mask. An opacity of kFullLevel leaves the coverage as it is.
    void Draw(const TTextTarget& target, TPoint origin, uint32_t color, int opacity) const;

private:
    TRect FBounds;
    int FStride = 0;  // rows are padded with blanks to whole groups of pixels
    std::vector<uint32_t> FCoverage;
};
