// Every shape under a narrow clip, with ordinary and with absurd numbers.
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <random>

#include "base/color_math.h"
#include "graphics/dib.h"
#include "graphics/frames/classic_frame.h"
#include "test_pixels.h"

namespace {

/// The same seed gives the same arguments.
class TArguments {
public:
    TArguments(unsigned seed, bool absurd) : FRandom(seed), FAbsurd(absurd) {}

    // Both bounds can come up: the defaults give one of the 53 values from -8 to 44. An absurd
    // value ignores the bounds, so even Int(0, 9) can yield INT_MIN.
    int Int(int low = -8, int high = 44) {
        constexpr int kAbsurd[] = {INT_MIN, INT_MAX, -100000, 100000, 0, -1};
        return Stumbles() ? kAbsurd[Below(std::size(kAbsurd))] : low + Below(high - low + 1);
    }
    float Float(float low = -8, float high = 44) {
        using TLimits = std::numeric_limits<float>;
        constexpr float kAbsurd[] = {0,
                                     -1,
                                     1e-30f,
                                     3e9f,
                                     -3e9f,
                                     1e6f,
                                     TLimits::max(),
                                     TLimits::infinity(),
                                     -TLimits::infinity(),
                                     TLimits::quiet_NaN()};
        // Below(1025) / 1024 runs from 0 to 1 with both ends included. With the default range a
        // draw of 512 gives -8 + 52 * 512 / 1024 = 18.
        return Stumbles() ? kAbsurd[Below(std::size(kAbsurd))] : low + (high - low) * Below(1025) / 1024;
    }
    float Radius() { return Float(0, 25); }
    float Unit() { return Float(0, 1); }
    int Opacity() { return Int(100, 300); }
    // Even ordinary numbers can give an empty or reversed rectangle, such as a left of 18 with a
    // right of 12. The braces fix the order in which the four numbers are drawn.
    TRect Rect() { return {Int(-8, 18), Int(-8, 15), Int(12, 44), Int(12, 44)}; }
    // One colour in four is opaque white; the others have random alpha as well as random channels.
    TPixelColor Color() { return Below(4) ? TPixelColor(FRandom()) : 0xFFFFFFFF; }
    template <class TSet>
    TSet Flags() {
        return TSet::FromBits(Below(256));
    }
    // The limit must not be 0, since it is a divisor. Results run from 0 to limit - 1 and are
    // never absurd, which is why the table uses this directly for enum values and switches.
    int Below(size_t limit) { return static_cast<int>(FRandom() % limit); }

private:
    // With ordinary numbers the && stops before Below, so nothing extra is drawn. The same seed
    // therefore gives unrelated arguments in the two modes.
    bool Stumbles() { return FAbsurd && Below(4) == 0; }

    std::mt19937 FRandom;
    bool FAbsurd;
};

// Draw is a plain function pointer, so its lambdas can capture nothing and must take every varying
// number from the TArguments they are handed.
struct TShape {
    const char* Name;
    void (*Draw)(TDIB&, TArguments&);
};

// The variadic part lets braced arguments with commas pass through the preprocessor whole.
// Function arguments have no fixed order of evaluation, so a seed that fails with one compiler may
// stand for other numbers with another.
#define SHAPE(name, ...)                                                 \
    TShape {                                                             \
#name, [](TDIB & dib, TArguments & a) { dib.name(__VA_ARGS__); } \
    }

TColorShades Shades(TArguments& a) {
    TColorShades shades;
    InitColorShades(shades, a.Color() & 0xFFFFFF, a.Int(0, 120));
    return shades;
}

// Each test below walks this whole table, so a new row is at once tried with absurd numbers,
// compared under a clip and aimed at low depths and an empty bitmap.
const TShape kShapes[] = {
    SHAPE(BlendPixel, a.Int(), a.Int(), a.Color(), a.Opacity()),
    SHAPE(FillRectAlpha, a.Rect(), a.Color(), a.Opacity()),
    SHAPE(FrameRectAlpha, a.Rect(), a.Color(), a.Opacity(), a.Int(0, 9)),
    SHAPE(FrameRectBevel, a.Rect(), a.Color(), a.Color(), a.Opacity(), a.Int(0, 9)),
    SHAPE(FillFramedRect, a.Rect(), a.Color(), a.Color(), a.Opacity(), a.Int(0, 9)),
    SHAPE(FillRectF, {a.Float(), a.Float(), a.Float(), a.Float()}, a.Color(), a.Opacity(), TCoverageCurve(a.Below(6))),
    SHAPE(FillGradientRect, a.Rect(), a.Color(), a.Color(), a.Opacity(), a.Flags<TGradientFlags>()),
    SHAPE(FillPatternRect, a.Rect(), a.Color(), a.Color(), a.Color(), TPatternKind(a.Below(7))),
    SHAPE(FillRoundRectAlpha, a.Rect(), a.Int(0, 12), a.Color(), a.Opacity(), a.Flags<TRoundCorners>()),
    SHAPE(FillRoundRectGradient, a.Rect(), a.Int(0, 12), a.Color(), a.Color(), a.Opacity(), a.Flags<TRoundCorners>()),
    SHAPE(FrameRoundRectAlpha, a.Rect(), a.Int(0, 12), a.Int(0, 9), a.Color(), a.Opacity(), a.Flags<TRoundCorners>()),
    SHAPE(DrawThickLineAA, a.Float(), a.Float(), a.Float(), a.Float(), a.Float(0, 6), a.Color(), a.Color(), a.Unit()),
    SHAPE(DrawFadedVSpan, a.Int(), a.Float(), a.Float(), a.Float(), a.Float(), a.Color(), cvMedium, a.Opacity()),
    SHAPE(FillRingAA, a.Float(), a.Float(), a.Below(2) ? a.Radius() : 0, a.Radius(), a.Color(), a.Unit()),
    SHAPE(FillRingSubpixel, a.Float(), a.Float(), a.Radius(), a.Radius(), a.Color(), a.Unit()),
    SHAPE(FillArcAA, a.Float(), a.Float(), a.Float(-9, 9), a.Radius(), a.Color(), a.Unit(),
          {a.Int(0, 6), a.Flags<TArcFlags>(), a.Float(), a.Unit(), a.Unit(), a.Float(-1, 1)}),
    SHAPE(FillEllipseArcAA, {a.Float(), a.Float(), a.Radius(), a.Unit()}, {a.Float(), a.Float(), a.Radius(), a.Unit()},
          {a.Float(0, 3), a.Float(0, 7), {a.Float(), a.Float()}}, a.Color(), a.Unit()),
    SHAPE(FillGlowRing, a.Float(), a.Float(), a.Radius(), a.Radius(), a.Color(), a.Unit(), a.Radius()),
    SHAPE(FillSoftRing, a.Float(), a.Float(), a.Radius(), a.Radius(), a.Color(), a.Unit(), a.Below(2)),
    SHAPE(FillRadialGlow, a.Float(), a.Float(), a.Radius(), a.Unit(), a.Color(), a.Unit(), a.Float(-1, 9)),
    SHAPE(DrawRadialGlow, a.Rect(), a.Float(), a.Float(), a.Radius(), a.Unit(), a.Color(), a.Unit()),
    SHAPE(MultiplyRect, a.Rect(), a.Float(0, 3)),
    SHAPE(SetAlphaOpaque, a.Rect()),
    SHAPE(DrawLineAA, a.Float(), a.Float(), a.Float(), a.Float(), a.Below(3), a.Color()),
    {"DrawClassicBtnFrame",
     [](TDIB& dib, TArguments& a) {
         const TColorShades shades = Shades(a);
         // The style comes from Int and not from Below, so among absurd numbers it can lie far
         // outside 0 to 15.
         DrawClassicBtnFrame(TBtnFrameStyle(a.Int(0, 15)), dib, a.Rect(), shades, a.Below(2));
     }},
    {"DrawQuickBorderDIB",
     [](TDIB& dib, TArguments& a) {
         const TColorShades shades = Shades(a);
         DrawQuickBorderDIB(TQuickBorderStyle(a.Int(0, 20)), dib, a.Rect(), shades);
     }},
};

constexpr TPoint kOrigin{3, 2};
constexpr TRect kClip{5, 7, 26, 22};
// Alpha is 0 because PixelsOf reports 24-bit pixels that way, so one constant serves for both
// depths.
constexpr TPixelColor kBackground = 0x00506070;

// Draws one shape on a fresh bitmap and returns its pixels. Depth, pixel mode and arguments all
// follow from the seed, so two calls that differ only in `clipped` draw the same thing.
std::vector<TPixelColor> Drawn(const TShape& shape, unsigned seed, bool absurd, bool clipped) {
    TDIB dib = TDIB::CreateSize(40, 36, seed % 2 ? 24 : 32, true);
    // The background goes on before the origin, clip and pixel mode are set, so that it covers the
    // whole bitmap plainly.
    dib.FillRectAlpha(dib.GetBounds(), kBackground);
    dib.OffsetOrigin(kOrigin.X, kOrigin.Y);
    // The clip is given in drawing coordinates, after the origin has moved. In the buffer it
    // covers 8 to 29 across and 9 to 24 down.
    if (clipped) dib.SetClipRect(kClip);
    // Depth repeats every 2 seeds and mode every 5, so any ten seeds in a row cover all ten pairs.
    // Seed 7 means 24 bits and mode 2.
    dib.SetPixelMode(TDIBPixelMode(seed % 5));
    TArguments arguments(seed, absurd);
    shape.Draw(dib, arguments);
    dib.OffsetOrigin(-kOrigin.X, -kOrigin.Y);
    return PixelsOf(dib);
}

// Turns a buffer index into drawing coordinates; 40 must stay the width used in Drawn. Index 414
// is pixel (14, 10), which is (11, 8) in the drawing and inside the clip.
bool InsideClip(int index) { return kClip.Contains(TPoint{index % 40, index / 40} - kOrigin); }

TEST(ShapeClipping, NothingIsWrittenOutsideTheClipWhateverTheNumbers) {
    for (const TShape& shape : kShapes) {
        for (unsigned seed = 0; seed < 400; ++seed) {
            // The pixels are dropped, as without a clip there is no outside to check. This run
            // only shows that the shape gets through such numbers with the whole bitmap open to
            // it.
            Drawn(shape, seed, true, false);
            const auto pixels = Drawn(shape, seed, true, true);
            for (int i = 0; i < std::ssize(pixels); ++i)
                if (!InsideClip(i) && pixels[i] != kBackground) FAIL() << shape.Name << ", seed " << seed;
        }
    }
}

TEST(ShapeClipping, APartialRepaintMatchesTheWholeOne) {
    // Channels may be off by up to 2, and alpha is not compared.
    const auto differ = [](TPixelColor a, TPixelColor b) {
        return std::max({std::abs(PixelRed(a) - PixelRed(b)), std::abs(PixelGreen(a) - PixelGreen(b)),
                         std::abs(PixelBlue(a) - PixelBlue(b))}) > 2;
    };
    for (const TShape& shape : kShapes) {
        for (unsigned seed = 0; seed < 100; ++seed) {
            // The numbers are ordinary here, and only pixels inside the clip are compared, since
            // elsewhere the clipped drawing still shows the background.
            const auto whole = Drawn(shape, seed, false, false), part = Drawn(shape, seed, false, true);
            for (int i = 0; i < std::ssize(whole); ++i)
                if (InsideClip(i) && differ(whole[i], part[i]))
                    FAIL() << shape.Name << ", seed " << seed << " at " << i;
        }
    }
}

TEST(ShapeClipping, LowDepthsAndEmptyBitmapsAreNotDrawnOn) {
    for (const TShape& shape : kShapes) {
        for (const int depth : {1, 8, 16}) {
            TDIB dib = TDIB::CreateSize(32, 32, depth, true), empty;
            const std::span bytes(dib.GetBits(), dib.GetImageSize());
            // Any byte that a shape changes from this pattern lowers the count below, whatever the
            // depth packs into it.
            std::ranges::fill(bytes, 0x55);
            for (unsigned seed = 0; seed < 10; ++seed) {
                TArguments arguments(seed, false);
                shape.Draw(dib, arguments);
                // There are no pixels to check here; the call only has to return. It continues
                // with the numbers left after the first drawing.
                shape.Draw(empty, arguments);
            }
            EXPECT_EQ(std::ranges::count(bytes, 0x55), std::ssize(bytes)) << shape.Name;
        }
    }
}

}  // namespace
