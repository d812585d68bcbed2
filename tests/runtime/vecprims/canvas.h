/*
 * Lets a test draw with a renderer into memory and then read single pixels or the covered area.
 * The canvas owns both the renderer and the pixels it is attached to, and passes drawing calls on
 * through its pointer operators. The free functions fill a colour ramp and add a closed polygon.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/vecprims/entries.h"

/// A renderer on pixels of its own, which start out as the background.
class TTestCanvas {
public:
    explicit TTestCanvas(int width = 40, int height = 40, uint32_t background = 0)
        : Width(width), Height(height), Pixels(size_t(width) * height, background) {
        // The renderer gets a bare pointer to the pixels, so `Pixels` must not be resized while it
        // draws.
        FRenderer->AttachBuffer(Pixels.data(), width, height, width * 4);
    }
    TTestCanvas(const TTestCanvas&) = delete;
    ~TTestCanvas() { FRenderer->Release(); }

    AggRenderer* operator->() const { return FRenderer; }
    AggRenderer& operator*() const { return *FRenderer; }

    uint32_t At(int x, int y) const { return Pixels[y * Width + x]; }
    int RedAt(int x, int y) const { return At(x, y) >> 16 & 0xFF; }

    /// In pixels, what opaque paint has covered of a transparent background.
    double CoveredArea() const {
        double area = 0;
        for (const uint32_t pixel : Pixels) area += (pixel >> 24) / 255.0;
        return area;
    }

    const int Width, Height;
    std::vector<uint32_t> Pixels;

private:
    AggRenderer* FRenderer = AggCreateInstance();
};

inline void SetRamp(AggRenderer& renderer, TPaintSlot slot, TColor from, TColor to) {
    for (int i = 0; i < kRampSize; ++i) {
        const auto lane = [&](int shift) {
            const int first = from >> shift & 0xFF, last = to >> shift & 0xFF;
            // Moves evenly from the first colour to the last: step 0 gives exactly `first *
            // kRampUnit`, and step `kRampSize - 1` exactly `last * kRampUnit`.
            return int16_t(first * kRampUnit + (last - first) * kRampUnit * i / (kRampSize - 1));
        };
        renderer.GradientRamp(slot)[i] = {lane(0), lane(8), lane(16), lane(24)};
    }
}

// Needs at least one corner. The first is visited twice, by the move and by the first line, which
// has no length.
inline void AddPolygon(AggRenderer& renderer, std::initializer_list<TPointF> corners) {
    renderer.MoveTo(*corners.begin());
    for (const TPointF corner : corners) renderer.LineTo(corner);
    renderer.ClosePath();
}
