/*
 * Checks the renderer by what reaches a pixel buffer, with expected values that geometry or
 * blending formulas give. The shape tests run tables of small drawing functions through
 * ExpectShape, which compares the covered area and two chosen pixels; other tests compare single
 * pixels or whole canvases. Path, paints and transform are state of the renderer, so the order of
 * calls matters: a path stays until BeginPath, and a transform applies to points already added.
 * The last test makes random calls and watches a frame around the target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "canvas.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr TColor kBlack = 0xFF000000, kRed = 0xFF0000FF, kBlue = 0xFFFF0000;
constexpr uint32_t kRedPixel = 0xFFFF0000, kBluePixel = 0xFF0000FF;

// Runs clockwise and has an area of 400; a counter-clockwise figure within it cuts a hole.
void AddSquare(AggRenderer& r) { AddPolygon(r, {{10, 10}, {30, 10}, {30, 30}, {10, 30}}); }

// One drawing and its measurable result. Inside and Outside are pixels, each covering x to x + 1
// and y to y + 1: the one must be covered in full, the other not at all.
struct TShapeCase {
    const char* Name;
    double Area;
    TPoint Inside, Outside;
    void (*Draw)(AggRenderer&);
};

// Draw may paint at once, with calls such as DrawEllipse, or just add to the path, which FillPath
// then paints. The first kind leaves the path empty, so FillPath adds nothing. NoLine and NoFill
// must come before Draw, as calls of the first kind use whatever paints are set.
void ExpectShape(const TShapeCase& shape, TPathPaint paint) {
    SCOPED_TRACE(shape.Name);
    TTestCanvas canvas;
    if (paint == TPathPaint::Fill) canvas->NoLine();
    if (paint == TPathPaint::Line) canvas->NoFill();
    shape.Draw(*canvas);
    canvas->FillPath(paint);
    EXPECT_NEAR(canvas.CoveredArea(), shape.Area, 0.2 + shape.Area * 0.005);
    EXPECT_EQ(canvas.At(shape.Inside.X, shape.Inside.Y) >> 24, 255u);
    EXPECT_EQ(canvas.At(shape.Outside.X, shape.Outside.Y), 0u);
}

// clang-format off
TEST(Renderer, InteriorsHaveTheAreaAndPlaceThatGeometryGives) {
    using enum TPathDirection;
    // Corners may come in reverse order: 12.75 - 2.5 by 8 - 2.5 is 10.25 * 5.5. The radius 99 is
    // cut to 5, half the height. A quadratic curve rises half way to its control point, 15 of 30.
    // Radii of 1 and 2, turned a quarter, grow to 7.5 and 15 to span the 30 between the ends. The
    // transform takes the square to 0 .. 20 both ways, stretches y to 0 .. 40, turns that to x of
    // -40 .. 0, halves it and ends at 10 .. 30 by 18 .. 38.
    const TShapeCase shapes[] = {
        {"rectangle", 10.25 * 5.5, {5, 5}, {13, 5}, [](AggRenderer& r) { r.DrawRectangle(12.75, 8, 2.5, 2.5); }},
        {"rounded", 400 - (4 - kPi) * 36, {10, 20}, {10, 10}, [](AggRenderer& r) { r.DrawRoundedRect(10, 10, 30, 30, 6); }},
        {"radius beyond half", 200 + kPi * 25, {20, 10}, {5, 10}, [](AggRenderer& r) { r.DrawRoundedRect(5, 10, 35, 20, 99); }},
        {"ellipse", kPi * 150, {33, 20}, {20, 31}, [](AggRenderer& r) { r.DrawEllipse(20, 20, 15, 10); }},
        {"arc", kPi * 112.5, {10, 20}, {25, 20}, [](AggRenderer& r) { r.DrawArc(20, 20, 15, 15, kPi / 2, kPi); }},
        {"hole", kPi * 200, {30, 20}, {20, 20},
         [](AggRenderer& r) { r.Ellipse(20, 20, 15, 15, Clockwise); r.Ellipse(20, 20, 5, 5, CounterClockwise); }},
        {"no hole the same way round", kPi * 225, {20, 20}, {1, 1},
         [](AggRenderer& r) { r.Ellipse(20, 20, 15, 15, Clockwise); r.Ellipse(20, 20, 5, 5, Clockwise); }},
        {"parabola", 2.0 / 3 * 30 * 15, {20, 16}, {20, 14}, [](AggRenderer& r) { r.MoveTo(5, 30); r.QuadTo(20, 0, 35, 30); }},
        {"cubic", 0.6 * 30 * 20, {20, 16}, {20, 14}, [](AggRenderer& r) { r.MoveTo(5, 30); r.CurveTo(5, 10, 35, 10, 35, 30); }},
        {"short clockwise arc", kPi * 225 / 4, {28, 12}, {12, 12},
         [](AggRenderer& r) { r.MoveTo(20, 5); r.ArcTo(15, false, true, {35, 20}); r.HorLineTo(20); }},
        {"long counter-clockwise arc", kPi * 225 * 0.75, {12, 28}, {28, 12},
         [](AggRenderer& r) { r.MoveTo(20, 5); r.ArcTo(15, true, false, {35, 20}); r.HorLineTo(20); }},
        {"radii enlarged, ellipse turned", kPi * 15 * 7.5 / 2, {20, 25}, {20, 15},
         [](AggRenderer& r) { r.MoveTo(5, 20); r.ArcTo(1, 2, kPi / 2, false, false, 35, 20); }},
        {"steps act in order", 400, {25, 35}, {25, 39},
         [](AggRenderer& r) { AddSquare(r); r.Translate(-10, -10); r.Scale(1, 2); r.Rotate(kPi / 2); r.Scale(0.5, 1); r.Translate(30, 18); }},
        {"far beyond the buffer", 800, {39, 39}, {0, 0}, [](AggRenderer& r) { r.DrawRectangle(-1e9, 20, 1e9, 1e9); }},
    };
    for (const TShapeCase& shape : shapes) ExpectShape(shape, TPathPaint::Fill);
}

TEST(Renderer, StrokesAndBandsHaveTheAreaAndPlaceThatGeometryGives) {
    using enum TPathDirection;
    // A line width lies half on either side: 8 around the square of 20 gives 28 * 28 - 12 * 12 =
    // 640. A contour starts at its first number outside the outline and runs inwards by the
    // second: (3, 5) ends 2 inside, giving 26 * 26 - 16 * 16. A negative width fills everything
    // within. The path's direction does not turn the band round, but at a hole it grows into the
    // hole, here from radius 8 to 5. SetLineWidth puts an end to a contour.
    const TShapeCase shapes[] = {
        {"butt", 120, {10, 17}, {9, 20}, [](AggRenderer& r) { r.SetLineWidth(6); r.SetLineCap(TLineCap::Butt); r.DrawLine(10, 20, 30, 20); }},
        {"square", 156, {7, 17}, {6, 20}, [](AggRenderer& r) { r.SetLineWidth(6); r.SetLineCap(TLineCap::Square); r.DrawLine(10, 20, 30, 20); }},
        {"round", 120 + 9 * kPi, {8, 20}, {6, 20}, [](AggRenderer& r) { r.SetLineWidth(6); r.DrawLine(10, 20, 30, 20); }},
        {"mitre", 640, {6, 6}, {14, 14}, [](AggRenderer& r) { r.SetLineWidth(8); r.SetDrawMode(TLineJoin::Miter); AddSquare(r); }},
        {"round join", 640 - (4 - kPi) * 16, {6, 20}, {6, 6}, [](AggRenderer& r) { r.SetLineWidth(8); AddSquare(r); }},
        {"open arc", 60 * kPi + 4 * kPi, {4, 20}, {19, 20}, [](AggRenderer& r) { r.SetLineWidth(4); r.DrawArc(20, 20, 15, 15, kPi / 2, kPi); }},
        {"wider than its circle", kPi * 64, {20, 20}, {29, 20}, [](AggRenderer& r) { r.SetLineWidth(12); r.DrawEllipse(20, 20, 2, 2); }},
        {"band", 26 * 26 - 16 * 16, {7, 7}, {12, 12}, [](AggRenderer& r) { r.SetContour(3, 5); r.SetDrawMode(TLineJoin::Miter); AddSquare(r); }},
        {"band, other way round", kPi * (225 - 144), {33, 20}, {30, 20}, [](AggRenderer& r) { r.SetContour(5, 3); r.Ellipse(20, 20, 10, 10, CounterClockwise); }},
        {"band within", 16 * 16 - 10 * 10, {12, 12}, {11, 20}, [](AggRenderer& r) { r.SetContour(-2, 3); AddSquare(r); }},
        {"band all the way", 16 * 16, {20, 20}, {11, 20}, [](AggRenderer& r) { r.SetContour(-2, -1); AddSquare(r); }},
        {"band grows into a hole", kPi * (324 - 225 + 64 - 25), {26, 20}, {30, 20},
         [](AggRenderer& r) { r.SetContour(3, 3); r.Ellipse(20, 20, 15, 15, Clockwise); r.Ellipse(20, 20, 8, 8, CounterClockwise); }},
        {"a width ends the band", kPi * 80, {28, 20}, {33, 20}, [](AggRenderer& r) { r.SetContour(5, 3); r.SetLineWidth(4); r.DrawEllipse(20, 20, 10, 10); }},
    };
    for (const TShapeCase& shape : shapes) ExpectShape(shape, TPathPaint::Line);
}
// clang-format on

TEST(Renderer, FillPathChoosesThePaintsAndTheirOrder) {
    const struct {
        TPathPaint Paint;
        uint32_t Outside, Overlap, Middle;
    } cases[] = {{TPathPaint::Fill, 0, kRedPixel, kRedPixel},
                 {TPathPaint::Line, kBluePixel, kBluePixel, 0},
                 {TPathPaint::FillThenLine, kBluePixel, kBluePixel, kRedPixel},
                 {TPathPaint::FillAsLine, 0, kBluePixel, kBluePixel},
                 {TPathPaint::LineThenFill, kBluePixel, kRedPixel, kRedPixel}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(int(expected.Paint));
        TTestCanvas canvas;
        // The flat colours set later must win over this gradient and over NoLine; otherwise the
        // pixels below would not be pure red and blue.
        canvas->SetLinearGradient(0, 0, 1, 1, TPaintSlot::Fill);
        canvas->SetFillColor(kRed);
        canvas->NoLine();
        canvas->SetLineColor(kBlue);
        // The band runs from 2 outside to 2 inside the edge at 10, so over columns 8 to 11: pixel
        // 9 has just the band, 10 both paints and 20 just the fill.
        canvas->SetContour(2, 4);
        AddSquare(*canvas);
        canvas->FillPath(expected.Paint);
        EXPECT_EQ(canvas.At(9, 20), expected.Outside);
        EXPECT_EQ(canvas.At(10, 20), expected.Overlap);
        EXPECT_EQ(canvas.At(20, 20), expected.Middle);
    }
}

TEST(Renderer, GradientsFollowTheirGeometryThroughTheTransform) {
    const struct {
        const char* Name;
        void (*Place)(AggRenderer&);
        // Where on the ramp a point lies, 0 at its start and 1 at its end. The slanted case
        // projects onto the line's direction (24, 18), whose squared length is 900. Radial
        // gradients ignore the signs of radius and ratio, and the ratio stretches the axis that
        // the angle turns.
        double (*Position)(double x, double y);
    } cases[] = {
        {"vertical", [](AggRenderer& r) { r.SetLinearGradient(3, 30, 3, 5, TPaintSlot::Fill); },
         [](double, double y) { return (30 - y) / 25; }},
        {"slanted", [](AggRenderer& r) { r.SetLinearGradient(4, 6, 28, 24, TPaintSlot::Fill); },
         [](double x, double y) { return ((x - 4) * 24 + (y - 6) * 18) / 900; }},
        {"elliptic", [](AggRenderer& r) { r.SetRadialGradient(15, 20, -10, 0, -2, TPaintSlot::Fill); },
         [](double x, double y) { return std::hypot((x - 15) / 20, (y - 20) / 10); }},
        {"turned", [](AggRenderer& r) { r.SetRadialGradient(15, 20, 10, kPi / 2, 2, TPaintSlot::Fill); },
         [](double x, double y) { return std::hypot((x - 15) / 10, (y - 20) / 20); }},
        {"no extent", [](AggRenderer& r) { r.SetRadialGradient(15, 20, 0, TPaintSlot::Fill); },
         [](double, double) { return 1.0; }},
    };
    for (const auto& gradient : cases) {
        TTestCanvas canvas(39, 37);
        SetRamp(*canvas, TPaintSlot::Fill, kBlack, kRed);
        gradient.Place(*canvas);
        // Called after the gradient is placed, and still moves it. Pixel x has its centre at x +
        // 0.5, which is x - 1.5 before the shift by 2; likewise y + 0.5 is y + 3.5 before the
        // shift by -3.
        canvas->Translate(2, -3);
        canvas->DrawRectangle(-50, -50, 100, 100);
        for (int y = 0; y < canvas.Height; ++y)
            for (int x = 0; x < canvas.Width; ++x)
                ASSERT_NEAR(canvas.RedAt(x, y), 255 * std::clamp(gradient.Position(x - 1.5, y + 3.5), 0.0, 1.0), 0.51)
                    << gradient.Name << " at " << x << ", " << y;
    }
}

TEST(Renderer, RampsKeepFractionsOfALevelAndClampWhatIsOutOfRange) {
    TTestCanvas canvas(8, 8);
    // All entries are alike, so the place on the gradient does not matter. The quarter of a level
    // must survive as a pattern: of 64 pixels, 16 are rounded up to 101 and 48 down to 100. -4000
    // is clamped to 0 and INT16_MAX to 255.
    std::fill_n(canvas->GradientRamp(TPaintSlot::Line), kRampSize,
                TRampEntry{100 * kRampUnit + kRampUnit / 4, -4000, INT16_MAX, 255 * kRampUnit});
    canvas->SetLinearGradient(0, 0, 8, 8, TPaintSlot::Line);
    AddPolygon(*canvas, {{0, 0}, {8, 0}, {8, 8}, {0, 8}});
    canvas->FillPath(TPathPaint::FillAsLine);
    EXPECT_EQ(std::ranges::count(canvas.Pixels, 0xFF6400FFu), 48);
    EXPECT_EQ(std::ranges::count(canvas.Pixels, 0xFF6500FFu), 16);
}

TEST(Renderer, BlendModesGiveTheirTextbookValues) {
    // Pixels hold colour multiplied by alpha: 0x33 is 0.2, so green 204 over nothing is stored as
    // 41, 0x29. Over an opaque green of 51 it gives 0.2 * 204 + 0.8 * 51 = 82, 0x52. Overlay picks
    // its formula by the level below, hard light by the paint's: 2 * 51 * 204 / 255 = 82 against
    // 255 - 2 * 204 * 51 / 255 = 173.
    const struct {
        TBlendMode Mode;
        uint32_t Under;
        TColor Paint;
        uint32_t Expected;
    } cases[] = {{TBlendMode::Normal, 0xFF3333CC, 0x3366CC33, 0xFF3352B8},
                 {TBlendMode::Normal, 0, 0x3366CC33, 0x330A2914},
                 {TBlendMode::Screen, 0xFF3333CC, 0xFF66CC33, 0xFF5CD6E0},
                 {TBlendMode::Overlay, 0xFF3333CC, 0xFF66CC33, 0xFF1452C2},
                 {TBlendMode::HardLight, 0xFF3333CC, 0xFF66CC33, 0xFF14ADA3},
                 {TBlendMode::HardLight, 0xFF3333CC, 0x0066CC33, 0xFF3333CC},
                 {TBlendMode::Replace, 0xFF3333CC, 0x3366CC33, 0x330A2914}};
    for (const auto& blend : cases) {
        TTestCanvas canvas(7, 1, blend.Under);
        canvas->NoLine();
        canvas->SetRenderOption(blend.Mode);
        canvas->SetFillColor(blend.Paint);
        canvas->DrawRectangle(0, 0, 7, 1);
        EXPECT_EQ(canvas.Pixels, std::vector(7, blend.Expected))
            << int(blend.Mode) << std::hex << ' ' << canvas.At(0, 0);
    }
}

TEST(Renderer, ClippedRepaintOfABottomUpBufferGivesTheSamePixelsAndNoOthers) {
    const auto draw = [](AggRenderer& r) {
        SetRamp(r, TPaintSlot::Fill, 0xFF203040, 0x80405060);
        r.SetRadialGradient(20, 5, 30, TPaintSlot::Fill);
        r.DrawEllipse(20.3, 19.6, 17, 14);
    };
    TTestCanvas whole, part;
    draw(*whole);
    constexpr TRect kClip{13, 6, 38, 21};
    // Starts at the last row with a negative pitch, so the renderer's row y is the canvas's row 39
    // - y, which the comparison below allows for.
    part->AttachBuffer(&part.Pixels[39 * 40], 40, 40, -40 * 4);
    part->SetClipBox(kClip.Left, kClip.Top, kClip.Right, kClip.Bottom);
    draw(*part);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(part.At(x, 39 - y), kClip.Contains(TPoint{x, y}) ? whole.At(x, y) : 0) << x << ", " << y;
}

TEST(Renderer, HitTestAsksTheCurrentPathInItsOwnCoordinates) {
    TTestCanvas canvas(1, 1);
    // HitTest takes the coordinates in which the path was given, so neither this shift nor the
    // tiny buffer may matter.
    canvas->Translate(100, 100);
    AddSquare(*canvas);
    canvas->Ellipse(20, 20, 4, 4, TPathDirection::CounterClockwise);
    // Must leave the current path as it is; were the ellipse to join it, (9, 10) would be a hit.
    canvas->DrawEllipse(0, 0, 50, 50);
    // The left and top edges belong to the square, the right and bottom ones do not; (20, 20) lies
    // in the hole.
    for (const TPoint inside : {TPoint{10, 10}, {29, 29}, {15, 20}}) EXPECT_TRUE(canvas->HitTest(inside.X, inside.Y));
    for (const TPoint out : {TPoint{30, 20}, {20, 30}, {9, 10}, {20, 20}}) EXPECT_FALSE(canvas->HitTest(out.X, out.Y));
}

TEST(Renderer, NonsenseDrawsNothingAndLeavesTheRendererUsable) {
    TTestCanvas canvas;
    canvas->DrawEllipse(20, 20, -5, 5);
    AddSquare(*canvas);
    // One point that is not a number spoils the whole path, the sound squares before and after it
    // included.
    canvas->LineTo(NAN, 5);
    AddSquare(*canvas);
    canvas->FillPath(TPathPaint::FillThenLine);
    canvas->Scale(INFINITY, 1);
    canvas->DrawRectangle(1, 1, 9, 9);
    EXPECT_EQ(canvas.CoveredArea(), 0);

    // Clears the infinite scale, as BeginPath then clears the spoilt path; the square needs both
    // to appear.
    canvas->ResetTransform();
    canvas->BeginPath();
    AddSquare(*canvas);
    canvas->FillPath(TPathPaint::Fill);
    EXPECT_EQ(canvas.CoveredArea(), 400);
}

TEST(Renderer, RandomCallsWithWildNumbersStayWithinASmallTarget) {
    std::mt19937 random(1);
    // Seven of eight numbers are ordinary, -4 to 8 in steps of an eighth; the others come from the
    // table. random() is unsigned, so the cast to int must come before the division: it turns 0 -
    // 32 back into -32.
    const auto n = [&] {
        constexpr double kWild[] = {0, 1, -1, 1e-300, 1e-6, 3e4, -1e9, 9e11, 1e300, INFINITY, -INFINITY, NAN};
        return random() % 8 ? int(random() % 97 - 32) / 8.0 : kWild[random() % std::size(kWild)];
    };
    constexpr uint32_t kGuard = 0x12345678;
    for (int round = 0; round < 1500; ++round) {
        const int side = round % 2 ? 1 : 5;
        TTestCanvas r(side + 2, side + 2, kGuard);
        // The target is the canvas without its outermost pixels but with the canvas's own pitch,
        // so a write one pixel beyond a side hits the guard frame.
        r->AttachBuffer(&r.Pixels[r.Width + 1], side, side, r.Width * 4);
        for (int call = 0; call < 24; ++call) {
            switch (random() % 20) {
                case 0: r->BeginPath(); break;
                case 1: r->MoveTo(n(), n()); break;
                case 2: r->LineTo(n(), n()); break;
                case 3: r->CurveTo(n(), n(), n(), n(), n(), n()); break;
                case 4: r->ArcTo(n(), n(), n(), call % 2, round % 3, n(), n()); break;
                case 5: r->Ellipse(n(), n(), n(), n(), TPathDirection(call % 2)); break;
                case 6: r->ClosePath(); break;
                case 7: r->SetLineWidth(n()); break;
                case 8: r->SetContour(n(), n()); break;
                case 9: r->SetDrawMode(TLineJoin(call % 3)); break;
                case 10: r->Scale(n(), n()); break;
                case 11: r->Rotate(n()); break;
                case 12: r->SetResolutionScale(n()); break;
                case 13: r->SetLinearGradient(n(), n(), n(), n(), TPaintSlot::Line); break;
                case 14: r->SetRadialGradient(n(), n(), n(), n(), n(), TPaintSlot::Fill); break;
                case 15: r->SetClipBox(INT32_MIN, -call, INT32_MAX, call); break;
                case 16: r->DrawRoundedRect(n(), n(), n(), n(), n()); break;
                case 17: r->DrawArc(n(), n(), n(), n(), n(), n()); break;
                default: r->FillPath(TPathPaint::FillThenLine);
            }
        }
        for (int i = 0; i < r.Width; ++i)
            for (const uint32_t border : {r.At(i, 0), r.At(0, i), r.At(i, side + 1), r.At(side + 1, i)})
                ASSERT_EQ(border, kGuard) << round;
    }
}

}  // namespace
