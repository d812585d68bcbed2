// Draws what the controls ask of the renderer, at the sizes they ask it, into out/renderer_sheet.png.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "canvas.h"
#include "support/plain_picture.h"

namespace {

constexpr int kCell = 64, kColumns = 6;
constexpr uint32_t kBackground = 0xFF323E44;
// A TColor has red in its lowest byte, so kOrange is red F0, green 90, blue 30; kBackground is a
// pixel of the buffer, where blue is lowest.
constexpr TColor kOrange = 0xFF3090F0, kLight = 0xFFD8D0C8, kDark = 0xFF181410, kGrey = 0xFF686058;
constexpr double kPi = std::numbers::pi;
/// Half a pixel's diagonal: how far a rim reaches under the face so that no background shows between them.
constexpr double kUnderlap = std::numbers::sqrt2 / 2;

// A point around the cell's centre (32, 32). As y grows downwards, rising angles turn clockwise:
// kPi / 2 is straight below.
TPointF Polar(double angle, double radius) {
    return {float(32 + radius * std::cos(angle)), float(32 + radius * std::sin(angle))};
}

// Twelve curves of 30 degrees start and end at radius 24. Their control points alternate between
// radius 30 and 21, which pulls the middles to about 26.6 and 22.1, so six teeth arise.
void AddGear(AggRenderer& r) {
    r.MoveTo(Polar(0, 24));
    for (int i = 1; i <= 12; ++i) r.QuadTo(Polar((i - 0.5) * kPi / 6, i % 2 ? 30 : 21), Polar(i * kPi / 6, 24));
    r.ClosePath();
}

// Only the top left and bottom right corners are rounded. The path outlives each FillPath, so the
// dark band, the rim and the face are all painted from the one outline.
void DrawButton(AggRenderer& r, double radius, TLineJoin join) {
    r.MoveTo(7, 22 + radius);
    r.QuadTo(7, 22, 7 + radius, 22);
    r.LineTo(57, 22);
    r.LineTo(57, 42 - radius);
    r.QuadTo(57, 42, 57 - radius, 42);
    r.LineTo(7, 42);
    r.ClosePath();
    r.SetLineColor(0x90000000);
    // The band starts 2 outside the outline and reaches inwards by its width, to 0.29 outside. The
    // rim drawn next covers from 1 outside to 0.71 inside, and so lies over the inner part of this
    // band.
    r.SetContour(2, 1 + kUnderlap);
    r.FillPath(TPathPaint::Line);
    SetRamp(r, TPaintSlot::Line, 0xFF989088, 0xFF504840);
    SetRamp(r, TPaintSlot::Fill, 0xFF787068, 0xFF605850);
    for (const TPaintSlot slot : {TPaintSlot::Line, TPaintSlot::Fill}) r.SetLinearGradient(0, 22, 0, 42, slot);
    r.SetContour(1, 1 + kUnderlap);
    r.SetDrawMode(join);
    r.FillPath(TPathPaint::LineThenFill);
}

void DrawZigzag(AggRenderer& r, TLineJoin join, TLineCap cap) {
    r.SetDrawMode(join);
    r.SetLineCap(cap);
    r.SetLineWidth(6);
    r.MoveTo(8, 54);
    // The corners open from about 25 to 41 and 70 degrees, so full mitres would reach 4.6, 2.8 and
    // 1.8 half widths: the joins differ most at the first corner.
    for (const TPointF corner : {TPointF{15, 16}, {24, 50}, {40, 18}, {55, 34}}) r.LineTo(corner);
    r.FillPath(TPathPaint::Line);
}

void DrawBlended(AggRenderer& r, TBlendMode mode) {
    r.NoLine();
    SetRamp(r, TPaintSlot::Fill, kDark, kLight);
    r.SetLinearGradient(4, 0, 60, 0, TPaintSlot::Fill);
    r.DrawRoundedRect(4, 4, 60, 60, 6);
    r.SetRenderOption(mode);
    SetRamp(r, TPaintSlot::Fill, kOrange, kOrange & 0xFFFFFF);
    r.SetRadialGradient(32, 32, 14, -0.5, 2, TPaintSlot::Fill);
    r.DrawEllipse(32, 32, 26, 26);
}

/// The four arcs between two points, each in a colour of its own.
void DrawArcChoices(AggRenderer& r) {
    constexpr TColor kColors[] = {kOrange, kLight, 0xFFE0A060, 0xFF60C0E0};
    r.SetLineWidth(2.5);
    for (int choice = 0; choice < 4; ++choice) {
        // The path is kept after FillPath; without this the earlier arcs would be painted again in
        // the new colour.
        r.BeginPath();
        r.MoveTo(22, 26);
        // Bit 0 of the choice asks for the long arc, bit 1 for the clockwise one. The ends are
        // near enough for radii of 14 and 10; were the radii enlarged to reach, long and short
        // arcs would coincide.
        r.ArcTo(14, 10, 0.4, choice & 1, choice & 2, 42, 38);
        r.SetLineColor(kColors[choice]);
        r.FillPath(TPathPaint::Line);
    }
}

/// Bands around a square: outside it, astride its edge and, with a negative width, all the way in.
void DrawBands(AggRenderer& r) {
    constexpr struct {
        double Outer, Width;
        TColor Color;
    } kBands[] = {{6, 3, kGrey}, {1.5, 3, kLight}, {-5, -1, kOrange}};
    for (const auto& band : kBands) {
        r.BeginPath();
        AddPolygon(r, {{18, 18}, {46, 18}, {46, 46}, {18, 46}});
        r.SetLineColor(band.Color);
        r.SetContour(band.Outer, band.Width);
        r.SetDrawMode(TLineJoin::Round);
        r.FillPath(TPathPaint::Line);
    }
}

// Cells fill the sheet row by row, and its height counts whole rows only, so the number of cells
// must be a multiple of kColumns: 18 make three rows. Each cell starts on a fresh canvas, so
// settings need no undoing.
constexpr void (*kCells[])(AggRenderer&) = {
    [](AggRenderer& r) { DrawButton(r, 6, TLineJoin::Round); },
    [](AggRenderer& r) { DrawButton(r, 1, TLineJoin::Miter); },
    [](AggRenderer& r) {
        AddGear(r);
        r.Ellipse(32, 32, 10, 10, TPathDirection::CounterClockwise);
        SetRamp(r, TPaintSlot::Fill, kLight, kGrey);
        r.SetRadialGradient(32, 8, 48, TPaintSlot::Fill);
        r.SetLineColor(kDark);
        r.SetContour(1, 1 + kUnderlap);
        r.FillPath(TPathPaint::LineThenFill);
    },
    [](AggRenderer& r) {
        r.MoveTo(Polar(0.75 * kPi, 26));
        r.ArcTo(26, true, true, Polar(0.25 * kPi, 26));
        r.LineTo(32, 32);
        r.SetContour(1, 1 + kUnderlap);
        r.FillPath(TPathPaint::LineThenFill);
    },
    [](AggRenderer& r) {
        for (int i = 0; i < 24; ++i) {
            r.SetLineWidth(0.25 + i / 12.0);
            r.DrawLine(Polar(i * kPi / 12, 12), Polar(i * kPi / 12, 28));
        }
    },
    [](AggRenderer& r) {
        r.NoFill();
        // The last argument is a sweep, not an end angle; that of the sixth arc, kPi + 3.5, is
        // more than a full turn.
        for (int i = 0; i < 6; ++i) r.DrawArc(32, 32, 2 + 5 * i, 3 + 4 * i, kPi / 2, kPi + 0.7 * i);
    },
    [](AggRenderer& r) { DrawZigzag(r, TLineJoin::Miter, TLineCap::Butt); },
    [](AggRenderer& r) { DrawZigzag(r, TLineJoin::MiterOrBevel, TLineCap::Square); },
    [](AggRenderer& r) { DrawZigzag(r, TLineJoin::Round, TLineCap::Round); },
    [](AggRenderer& r) { DrawBlended(r, TBlendMode::Screen); },
    [](AggRenderer& r) { DrawBlended(r, TBlendMode::Overlay); },
    [](AggRenderer& r) { DrawBlended(r, TBlendMode::HardLight); },
    DrawArcChoices,
    DrawBands,
    [](AggRenderer& r) {
        // A disc on a rim that reaches under it, as knobs are drawn.
        r.Ellipse(32, 32, 26, 26, TPathDirection::Clockwise);
        // The inner circle turns against the outer one, which cuts a hole; the ring thus reaches
        // 0.71 under the face of radius 22.
        r.Ellipse(32, 32, 22 - kUnderlap, 22 - kUnderlap, TPathDirection::CounterClockwise);
        SetRamp(r, TPaintSlot::Line, kLight, kDark);
        r.SetLinearGradient(0, 6, 0, 58, TPaintSlot::Line);
        r.FillPath(TPathPaint::FillAsLine);
        r.BeginPath();
        r.Ellipse(32, 32, 22, 22, TPathDirection::Clockwise);
        SetRamp(r, TPaintSlot::Fill, kGrey, kDark);
        r.SetRadialGradient(32, 10, 44, 0, 1.5, TPaintSlot::Fill);
        r.FillPath(TPathPaint::Fill);
    },
    [](AggRenderer& r) {
        // A star on a band with mitred corners: its sharp points are cut off.
        for (int i = 0; i < 10; ++i) {
            const TPointF corner = Polar(i * kPi / 5 - kPi / 2, i % 2 ? 8 : 19);
            i == 0 ? r.MoveTo(corner) : r.LineTo(corner);
        }
        r.ClosePath();
        r.SetLineColor(kGrey);
        r.SetContour(3, 3);
        r.SetDrawMode(TLineJoin::Miter);
        r.FillPath(TPathPaint::LineThenFill);
    },
    [](AggRenderer& r) {
        // A wave of cubic curves and a flat run, with its caps.
        r.SetLineCap(TLineCap::Round);
        r.SetLineWidth(3);
        r.MoveTo(6, 32);
        r.CurveTo(14, 4, 22, 4, 30, 32);
        r.CurveTo(38, 60, 46, 60, 50, 32);
        r.HorLineTo(58);
        r.FillPath(TPathPaint::Line);
    },
    [](AggRenderer& r) {
        // Outlined shapes drawn at once, one with a hole cut by an ellipse of the other direction.
        r.SetLineWidth(1.5);
        r.DrawRectangle(6.5, 6.5, 30.5, 30.5);
        r.DrawEllipse(44, 20, 14, 9);
        r.BeginPath();
        r.Ellipse(24, 46, 16, 12, TPathDirection::Clockwise);
        r.Ellipse(24, 46, 7, 5, TPathDirection::CounterClockwise);
        r.FillPath(TPathPaint::FillThenLine);
        r.DrawArc(48, 48, 12, 12, -kPi / 2, kPi * 1.5);
    },
};

TEST(RendererSheet, ShapesLookTheSameWhereverTheOriginIs) {
    TTestCanvas sheet(kColumns * kCell, int(std::size(kCells)) / kColumns * kCell);
    for (int cell = 0; cell < int(std::size(kCells)); ++cell) {
        constexpr int kMargin = 3;
        TTestCanvas plain(kCell, kCell, kBackground), moved(kCell + kMargin, kCell + kMargin, kBackground);
        // A shift by whole pixels leaves the shapes' position within the pixels unchanged, so both
        // pictures must agree bit for bit.
        moved->Translate(kMargin, kMargin);
        for (AggRenderer* renderer : {&*plain, &*moved}) {
            renderer->SetFillColor(kOrange);
            renderer->SetLineColor(kLight);
            kCells[cell](*renderer);
        }
        int differing = 0;
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                differing += plain.At(x, y) != moved.At(x + kMargin, y + kMargin);
                sheet.Pixels[(cell / kColumns * kCell + y) * sheet.Width + cell % kColumns * kCell + x] =
                    plain.At(x, y);
            }
        }
        EXPECT_EQ(differing, 0) << cell;
        // Fewer than 3686 of the 4096 pixels may still be background; this catches cells that draw
        // almost nothing, which the comparison would pass.
        EXPECT_LT(std::ranges::count(plain.Pixels, kBackground), kCell * kCell * 9 / 10) << cell;
    }
    // The checks above do not stop the test, so the picture is saved for looking at even when they
    // fail.
    EXPECT_TRUE(SavePlainPicture("renderer_sheet", sheet.Width, sheet.Height, sheet.Pixels));
}

}  // namespace
