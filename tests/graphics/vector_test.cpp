/*
 * Tests vector drawing on bitmaps, either by the pixels it leaves or by the calls that a recording
 * renderer notes down. The pixel tests set an origin, transform, clip or paint and compare the ink
 * with a box worked out by hand. Others read gradient ramps entry by entry, or compare corner
 * paths step by step and by the area they enclose. Two tests change global state, the renderer
 * factory and the screen metrics, and put it back before they end.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <utility>

#include "base/display_metrics.h"
#include "base/renderer_binding.h"
#include "graphics/frames/corners.h"
#include "recording_renderer.h"
#include "test_pixels.h"

namespace {

// TColor keeps red in its low byte, whereas a TPixelColor keeps blue there, so expected pixels are
// built with MakePixel and not from these.
constexpr TColor kRedValue = 0xFF0000FF, kGreenValue = 0xFF00FF00, kBlueValue = 0xFFFF0000;

// With no line the ink ends exactly where the box does, which lets tests compare whole rectangles.
void FillBox(TDIB& dib, const TRectF& box) {
    dib.GetVectorRenderer().NoLine();
    dib.GetVectorRenderer().DrawRectangle(box);
}

TEST(VectorRenderer, FollowsThePixelsTheOriginAndTheClip) {
    TPixelsDIB dib(4, 4, {0});
    // The renderer is fetched while the bitmap is 4 by 4, so the drawing below succeeds only if it
    // follows the new 20 by 20 buffer.
    dib.GetVectorRenderer();
    SetPixels(dib, 20, 20, {0});
    dib.OffsetOrigin(5, 6);
    dib.SetClipRect({-5, -6, 3, 99});
    FillBox(dib, {0, 0, 10, 2});
    // The box would cover 5 to 15 across in the buffer, but the clip's right edge, 3 + 5 = 8, cuts
    // it.
    EXPECT_EQ(InkOf(dib), (TRect{5, 6, 8, 8}));
}

TEST(VectorRenderer, ScalesAndTurnsAboutAPointOfTheDrawing) {
    TPixelsDIB scaled(30, 30, {0}), turned(30, 30, {0});
    scaled.OffsetOrigin(10, 10);
    scaled.VectorScaleAt(2, 2, 2, 3, 1, 0);
    FillBox(scaled, {2, 2, 6, 4});
    // Across, 2 stays and 6 goes to 2 + 4 * 2 = 10; the shift of 1 and origin of 10 make that 13
    // to 21. Down, 4 goes to 2 + 2 * 3 = 8, giving 12 to 18.
    EXPECT_EQ(InkOf(scaled), (TRect{13, 12, 21, 18}));

    turned.OffsetOrigin(10, 10);
    turned.VectorRotateAt(2, 2, std::numbers::pi_v<float> / 2);
    // The quarter-pixel insets keep small rounding errors of the rotation from touching another
    // row or column. Turned, the box spans 10.25 to 11.75 across and 12.25 to 16.75 down.
    FillBox(turned, {2.25, 2.25, 6.75, 3.75});
    EXPECT_EQ(InkOf(turned), (TRect{10, 12, 12, 17}));
}

TEST(VectorRenderer, DrawsNothingWithoutTheLibrary) {
    const auto factory = std::exchange(AggCreateInstance, nullptr);
    TPixelsDIB dib(9, 9, {0});
    dib.SetGradient(kRedValue, kBlueValue, 0, {}, TPaintSlot::Fill);
    dib.FillVectorDiscRim(4, 4, 3, 1);
    // The factory is global, so it must be restored before anything can leave the test, or later
    // tests would draw nothing.
    AggCreateInstance = factory;
    EXPECT_TRUE(InkOf(dib).IsEmpty());
}

TEST(VectorRenderer, FollowsCurvesLessFinelyOnlyOnDenseScreens) {
    const TRecordingRenderer::TScope recording;
    const int ppi = MainMetrics().PPI(), truePPI = MainMetrics().TruePPI();
    for (const auto& [screenPPI, scale] : {std::pair{96, 0.0}, {144, 0.0}, {192, 1.5}, {288, 1.0}}) {
        MainMetrics().SetPPI(screenPPI, screenPPI);
        // Reset to 0 so that an expected 0 means no scale was set. The other two expected values
        // equal 288 / PPI.
        TRecordingRenderer::Last().ResolutionScale = 0;
        // A new bitmap each time, so that its renderer is set up under the PPI just chosen.
        TPixelsDIB(2, 2, {0}).GetVectorRenderer();
        EXPECT_EQ(TRecordingRenderer::Last().ResolutionScale, scale) << screenPPI;
    }
    MainMetrics().SetPPI(ppi, truePPI);
}

TEST(VectorRenderer, ADiscTakesTheFillPaintAndItsRimTheLinePaint) {
    TPixelsDIB dib(40, 40, {0});
    AggRenderer& renderer = dib.GetVectorRenderer();
    // Both ends are red, so the disc's colour does not depend on where the gradient lies.
    dib.SetGradient(kRedValue, kRedValue, 0, {}, TPaintSlot::Fill);
    renderer.SetLinearGradient(0, 0, 40, 0, TPaintSlot::Fill);
    renderer.SetLineColor(kBlueValue);
    dib.FillVectorDiscRim(20, 20, 10, 5);
    EXPECT_EQ(*dib.Pixel32(20, 20), MakePixel(255, 0, 0));
    EXPECT_EQ(*dib.Pixel32(32, 20), MakePixel(0, 0, 255));
    // This pixel's centre is about 9.9 from the disc's centre, right where disc and rim meet at
    // 10. Near-full alpha shows that no background comes through between them.
    EXPECT_GE(PixelAlpha(*dib.Pixel32(26, 27)), 250) << "the seam";
    EXPECT_EQ(InkOf(dib), (TRect{5, 5, 35, 35}));
}

TEST(Gradients, ReachTheirColoursAtTheRightEntries) {
    TDIB dib;
    // Dividing by kRampUnit brings the entries back to the scale of 0 to 255. They are signed and
    // may lie outside it.
    const auto levels = [&](int index) {
        const TRampEntry entry = dib.GetVectorRenderer().GradientRamp(TPaintSlot::Line)[index];
        return std::array{entry.Red / kRampUnit, entry.Green / kRampUnit, entry.Blue / kRampUnit,
                          entry.Alpha / kRampUnit};
    };
    dib.SetGradient3(kRedValue, kGreenValue, kBlueValue, 128, 0, 0, {}, TPaintSlot::Line);
    EXPECT_EQ(levels(0), (std::array{255, 0, 0, 255}));
    EXPECT_EQ(levels(127), (std::array{0, 255, 0, 255}));
    // The middle colour fills both entries around the midpoint, so each half of the ramp reaches
    // it exactly.
    EXPECT_EQ(levels(128), levels(127));
    EXPECT_EQ(levels(255), (std::array{0, 0, 255, 255}));

    dib.SetShadeGradient(0x80302010, 10, -20, 0.3f, {}, TPaintSlot::Line);
    EXPECT_EQ(levels(0), (std::array{26, 42, 58, 128}));
    // Red is 0x10 - 20 = -4: the ramp keeps values below zero instead of cutting them off.
    EXPECT_EQ(levels(255), (std::array{-4, 12, 28, 128}));

    dib.SetShadeGradientFrom(0x80302010, 40, 0, 100, 0.5f, TPaintSlot::Line);
    EXPECT_EQ(levels(0), (std::array{56, 72, 88, 128}));
    // The shade holds its starting offset of 40 up to entry 100 and only then fades to none at
    // 255.
    EXPECT_EQ(levels(100), levels(0));
    EXPECT_EQ(levels(255), (std::array{16, 32, 48, 128}));
}

TEST(CornerPath, LeavesOutSegmentsOfNoLength) {
    const TRecordingRenderer::TScope recording;
    const std::vector<TPathStep>& path = TRecordingRenderer::Last().Path;
    TPixelsDIB dib(2, 2, {0});

    TBtnCornerShapes square{.Rect = {0, 0, 100, 60}, .Curve = {1, 1, 1, 1}};
    dib.AddCornerShapePath(square);
    EXPECT_EQ(path, (std::vector<TPathStep>{{'M', 0, 0}, {'L', 100, 0}, {'L', 100, 60}, {'L', 0, 60}, {'Z'}}));

    // The two left corners meet halfway down, so there is no left edge, and the last curve ends where the path began.
    TBtnCornerShapes rounded = square;
    // Corners count clockwise from the top left, so 0 and 3 are the two on the left. Their radii
    // of 30 use up the height of 60.
    for (const int corner : {0, 3}) {
        rounded.Kind[corner] = ckArc;
        rounded.RadiusX[corner] = rounded.RadiusY[corner] = 30;
    }
    dib.AddCornerShapePath(rounded);
    EXPECT_EQ(path,
              (std::vector<TPathStep>{
                  {'M', 0, 30}, {'C', 30, 0}, {'L', 100, 0}, {'L', 100, 60}, {'L', 30, 60}, {'C', 0, 30}, {'Z'}}));
}

TEST(CornerPath, EnclosesTheAreaOfItsCornersInEveryPlace) {
    // What a corner of radius 40 cuts off the square, integrated from its curves.
    const std::pair<TBtnCornerKind, double> cases[] = {{ckStraight, 800}, {ckArc, 1600 * (1 - std::numbers::pi / 4)},
                                                       {ckPadSoft, 0},    {ckArrowOutH, 20},
                                                       {ckArrowInH, 800}, {ckArrowInV, 800},
                                                       {ckAltSkewH, 40}};
    for (const auto& [kind, cut] : cases) {
        for (int corner = 0; corner < 4; ++corner) {
            TBtnCornerShapes shapes{.Rect = {0, 0, 100, 100}, .Curve = {1, 1, 1, 1}};
            shapes.Kind[corner] = kind;
            shapes.RadiusX[corner] = shapes.RadiusY[corner] = 40;
            TPixelsDIB dib(100, 100, {0});
            dib.AddCornerShapePath(shapes);
            dib.GetVectorRenderer().FillPath(TPathPaint::Fill);

            // The shape fills the bitmap, so with a radius of 40 all missing coverage must lie in
            // the 50 by 50 quarter of the changed corner.
            const TRect quarter = TRect::FromSize(corner == 1 || corner == 2 ? 50 : 0, corner >= 2 ? 50 : 0, 50, 50);
            double missing = 0;
            for (int i = 0; i < 100 * 100; ++i) {
                // Partly covered pixels count by their share, so the sum approximates the area cut
                // off. A straight corner should come to 40 * 40 / 2 = 800.
                const double gap = 1 - PixelAlpha(*dib.Pixel32(i % 100, i / 100)) / 255.0;
                ASSERT_TRUE(gap == 0 || quarter.Contains(TPoint{i % 100, i / 100}));
                missing += gap;
            }
            EXPECT_NEAR(missing, cut, 8) << int(kind) << " at corner " << corner;
        }
    }
}

}  // namespace
