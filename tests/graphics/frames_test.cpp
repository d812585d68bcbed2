// Corners, vector frames, classic frames, borders and the arrow glyph.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "base/color_math.h"
#include "base/display_metrics.h"
#include "graphics/dib.h"
#include "graphics/frames/arrow_glyph.h"
#include "graphics/frames/classic_frame.h"
#include "recording_renderer.h"
#include "shape_probe.h"

namespace {

// These hold red in the low byte, so kRed is red 0xC0 with 0x20 of green and blue. kBack is the
// same grey as kGrey, as an opaque pixel.
constexpr TColor kGrey = 0x808080, kRed = 0x2020C0;
constexpr TPixelColor kBack = 0xFF808080;

// Describes a 100 × 40 frame at the origin, at the default scale and at rest. Face and background
// are the same grey, so that whatever differs on a kBack bitmap comes from the border or the
// shading.
TBtnFrameInfo Frame(TBtnFrameStyle style, TBtnCornerStyle corners = BC_Square, TQuickBorderStyleEx border = bsxSingle) {
    TBtnFrameInfo info{.Color = kGrey,
                       .BackColor = kGrey,
                       .Rect = {0, 0, 100, 40},
                       .Style = style,
                       .BorderEx = border,
                       .Metrics = &DefaultMetrics()};
    SetAllCorners(info.Corners, corners);
    return info;
}

TColorShades ShadesOf(TColor color) {
    TColorShades shades;
    InitColorShades(shades, color, 86);
    return shades;
}

void ExpectRect(const TRectF& actual, const TRectF& expected) {
    EXPECT_NEAR(actual.Left, expected.Left, 1e-3);
    EXPECT_NEAR(actual.Top, expected.Top, 1e-3);
    EXPECT_NEAR(actual.Right, expected.Right, 1e-3);
    EXPECT_NEAR(actual.Bottom, expected.Bottom, 1e-3);
}

TEST(Corners, TakeTheirRadiiKindAndCurveFromTheirStyle) {
    // On a 100 × 40 frame the half sides are 50 and 20.
    const struct {
        // BC_Rounded_Full takes the smaller half side, 20, for both radii, and its upright form
        // takes 50. The hard and soft pads stop one pixel short, at 19. A negative radius marks a
        // corner that cuts into the frame, and a skew's radius spans the whole side, such as 40
        // for BC_Skew_H. The values 38 and 200 lie outside the known styles and must give square
        // corners.
        TBtnCornerStyle Style;
        float RadiusX, RadiusY;
        TBtnCornerKind Kind;
        float Curve;
    } cases[] = {
        {BC_Square, 0, 0, ckStraight, 1},
        {BC_Rounded_Light, 1.0f / 3, 1.0f / 3, ckArc, 1},
        {BC_Rounded_Medium, 3.5f, 3.5f, ckArc, 1},
        {BC_Rounded_Full, 20, 20, ckArc, 1},
        {BC_Rounded_Full_MoreRoom, 20, 20, ckArc, 1},
        {BC_Rounded_Full_H, 20, 20, ckArc, 1},
        {BC_Rounded_Full_V, 50, 50, ckArc, 1},
        {BC_Rounded_Rel_Light, 1.25f, 1.25f, ckArc, 1},
        {BC_Balloon_Light, 20.0f / 3, 20.0f / 3, ckArc, 0},
        {BC_Balloon_Medium, 40.0f / 3, 40.0f / 3, ckArc, 0},
        {BC_Balloon_Full, 50, 20, ckArc, 0.5f},
        {BC_CRT, 50, 20, ckArc, 0},
        {BC_Pad_Soft, 19, 19, ckPadSoft, 0.92f},
        {BC_Pad_Light, 19, 19, ckPadHard, 0.92f},
        {BC_Pad_Medium, 19, 19, ckPadHard, 0.84f},
        {BC_Pad_Full, 19, 19, ckPadHard, 0.76f},
        {BC_Pad_Cut, 8, 8, ckPadSoft, 1.0f / 3},
        {BC_Bulge_H, 4, 20, ckArc, 2.0f / 3},
        {BC_Bulge_V, 20, 4, ckArc, 2.0f / 3},
        {BC_Drop_H, 40.0f / 3, 20, ckArc, 1},
        {BC_Drop_V, 50, 20, ckArc, 1},
        {BC_Bean, 50, 20, ckArc, 0.15f},
        {BC_Bean_H, 40.0f / 3, 20, ckArc, 0.15f},
        {BC_Bean_V, 50, 20, ckArc, 0.15f},
        {BC_Bean_Alt_H, 11, 11, ckArc, 0.15f},
        {BC_Cushion_Light_H, 8, 20, ckArc, 0},
        {BC_Cushion_Medium_H, 10, 20, ckArc, 0.1f},
        {BC_Drop_In_H, -40.0f / 3, 20, ckArc, 1},
        {BC_Arrow_In_H, -6.85f, 20, ckArrowInH, 0.45f},
        {BC_Arrow_In_V, 50, -18.85f, ckArrowInV, 0.45f},
        {BC_Arrow_Out_H, 16, 20, ckArrowOutH, 0.225f},
        {BC_Arrow_Out_V, 50, 41, ckArrowOutV, 0.225f},
        {BC_Skew_H, 26.363961f, 40, ckSkewH, 0.3f},
        {BC_Skew_V, 100, 65.909903f, ckSkewV, 0.3f},
        {BC_AltSkew_H, 28.485282f, 40, ckAltSkewH, 0.3f},
        {BC_AltSkew_V, 100, 71.213204f, ckAltSkewV, 0.3f},
        {BC_SharpSkew_H, 20, 40, ckStraight, 1},
        {BC_SharpSkew_V, 100, 50, ckStraight, 1},
        {TBtnCornerStyle{38}, 0, 0, ckStraight, 1},
        {TBtnCornerStyle{200}, 0, 0, ckStraight, 1},
    };
    for (const auto& [style, radiusX, radiusY, kind, curve] : cases) {
        const TBtnCornerShapes shapes = ComputeCornerShapes(Frame(FS_Sober, style));
        // All four corners have the same style here, so left and right or top and bottom must not
        // differ.
        for (int corner = 0; corner < kCornerCount; ++corner) {
            EXPECT_NEAR(shapes.RadiusX[corner], radiusX, 1e-4) << int(style) << ", corner " << corner;
            EXPECT_NEAR(shapes.RadiusY[corner], radiusY, 1e-4) << int(style) << ", corner " << corner;
            EXPECT_EQ(shapes.Kind[corner], kind) << int(style);
            EXPECT_NEAR(shapes.Curve[corner], curve, 1e-6) << int(style);
        }
    }
}

TEST(Corners, ThatCountInPixelsGrowWithTheScale) {
    TDispMetrics metrics;
    metrics.SetPPI(3 * kDesignPPI, 3 * kDesignPPI);
    // The frame stays 100 × 40, so only lengths counted in pixels triple. BC_Rounded_Medium goes
    // from 3.5 to 10.5, and the pad's gap from 1 to 3, which leaves 17 of 20. BC_Bean_Alt_H would
    // go from 11 to 33 but stops at the half side, 20.
    const std::pair<TBtnCornerStyle, TPointF> cases[] = {
        {BC_Rounded_Light, {1, 1}}, {BC_Rounded_Medium, {10.5f, 10.5f}},
        {BC_Pad_Medium, {17, 17}},  {BC_Bulge_H, {12, 20}},
        {BC_Bulge_V, {20, 12}},     {BC_Bean_Alt_H, {20, 20}},
    };
    for (const auto& [style, radii] : cases) {
        TBtnFrameInfo info = Frame(FS_Sober, style);
        info.Metrics = &metrics;
        const TBtnCornerShapes shapes = ComputeCornerShapes(info);
        EXPECT_NEAR(shapes.RadiusX[ciBottomLeft], radii.X, 1e-4) << int(style);
        EXPECT_NEAR(shapes.RadiusY[ciBottomLeft], radii.Y, 1e-4) << int(style);
    }
}

TEST(Corners, LeaveRoomForTheContent) {
    const auto all = [](TBtnCornerStyle style) { return TBtnCorners{style, style, style, style}; };
    // BC_Rounded_Full gives up a quarter of its radius of 20, so 5 on each side. The upright skews
    // take 30 from the top and 30 from the bottom of a frame only 40 high, so the content's
    // bottom, 10, lies above its top, 30: a caller has to expect a reversed rectangle.
    const std::pair<TBtnCorners, TRectF> cases[] = {
        {all(BC_Rounded_Full), {5, 5, 95, 35}},
        {all(BC_Rounded_Full_MoreRoom), {2, 2, 98, 38}},
        {all(BC_Rounded_Full_H), {5, 0, 95, 40}},
        {all(BC_Arrow_Out_H), {5, 0, 95, 40}},
        {all(BC_Rounded_Full_V), {0, 50.0f / 3, 100, 70.0f / 3}},
        {all(BC_Arrow_Out_V), {0, 50.0f / 3, 100, 70.0f / 3}},
        {all(BC_Drop_H), {10.0f / 3, 0, 290.0f / 3, 40}},
        {all(BC_Drop_V), {0, 10.0f / 3, 100, 110.0f / 3}},
        {all(BC_Drop_In_H), {40.0f / 3, 0, 260.0f / 3, 40}},
        {all(BC_Arrow_In_H), {7, 0, 93, 40}},
        {all(BC_Arrow_In_V), {0, 19, 100, 21}},
        {all(BC_Skew_H), {12, 0, 88, 40}},
        {all(BC_AltSkew_H), {12, 0, 88, 40}},
        {all(BC_SharpSkew_H), {12, 0, 88, 40}},
        {all(BC_Skew_V), {0, 30, 100, 10}},
        {all(BC_AltSkew_V), {0, 30, 100, 10}},
        {all(BC_SharpSkew_V), {0, 30, 100, 10}},
        {all(BC_Bean), {0, 0, 100, 40}},
        {all(TBtnCornerStyle{38}), {0, 0, 100, 40}},
        // Each side keeps clear of the deeper of its two corners.
        {{BC_Rounded_Full, BC_Drop_H, BC_Arrow_In_V, BC_Skew_H}, {12, 5, 290.0f / 3, 21}},
    };
    for (const auto& [corners, content] : cases) {
        TBtnFrameInfo info = Frame(FS_Sober);
        info.Corners = corners;
        // The rectangle is replaced in place. In the mixed case the left side has 5 from the top
        // left corner and 12 from the bottom left, so it moves to 12; the bottom has 19 from the
        // inward arrow and ends at 21.
        GetFrameContentRect(info);
        ExpectRect(info.Rect, content);
    }
}

TEST(Corners, InwardOnesNarrowTheFrameForTheSkewsAfterThem) {
    TBtnFrameInfo info = Frame(FS_Sober);
    // Corners are listed clockwise from the top left.
    info.Corners = {BC_Arrow_In_H, BC_SharpSkew_V, BC_Bean, BC_Rounded_Full};
    const TBtnCornerShapes shapes = ComputeCornerShapes(info);
    // The inward arrow moves the left side to 6.85. The skew spans the whole width, so it must be
    // computed after that and gets 93.15 instead of 100.
    ExpectRect(shapes.Rect, {6.85f, 0, 100, 40});
    EXPECT_FLOAT_EQ(shapes.RadiusX[ciTopLeft], -6.85f);
    EXPECT_FLOAT_EQ(shapes.RadiusX[ciTopRight], 93.15f);

    info.Corners = {BC_Square, BC_Rounded_Medium, BC_Bean, BC_Rounded_Full};
    const TFrameSpan right = GetFrameContentSpan(info, faRightEdge), bottom = GetFrameContentSpan(info, faBottomEdge);
    // The right edge starts below the 3.5 radius at the top and runs down to 40, as the bean takes
    // nothing. The bottom edge starts after the full radius of 20.
    EXPECT_EQ((std::array{right.From, right.To, bottom.From, bottom.To}), (std::array{3.5f, 40.0f, 20.0f, 100.0f}));

    // An outward arrow's curve takes 85 % of its radius from the edge; a bean's none.
    info.Corners = {BC_Square, BC_Arrow_Out_H, BC_Arrow_Out_H, BC_Bean_H};
    const TFrameSpan arrowRight = GetFrameContentSpan(info, faRightEdge);
    const TFrameSpan arrowBottom = GetFrameContentSpan(info, faBottomEdge);
    // The arrows' vertical radius is 20, so 17 is taken at each end of the right edge, leaving 17
    // to 23. Along the bottom the radius is 16: 100 less 13.6 is 86.4.
    EXPECT_NEAR(arrowRight.From, 17, 1e-4);
    EXPECT_NEAR(arrowRight.To, 23, 1e-4);
    EXPECT_NEAR(arrowBottom.From, 0, 1e-4);
    EXPECT_NEAR(arrowBottom.To, 86.4, 1e-4);
}

TEST(Corners, DecideWhatIsHit) {
    // One pixel is enough: the answer depends on the frame's shape and not on anything painted.
    TTestBitmap dib(1, 1);
    EXPECT_TRUE(FrameHitTest(Frame(FS_Sober), dib, 2, 2));
    // The corner's arc has its centre at (20, 20) and a radius of 20. The point (2, 2) is about 25
    // away and so outside, while (2, 20) is 18 away and inside.
    EXPECT_FALSE(FrameHitTest(Frame(FS_Sober, BC_Rounded_Full), dib, 2, 2));
    EXPECT_TRUE(FrameHitTest(Frame(FS_Sober, BC_Rounded_Full), dib, 2, 20));
    // The inward arrow cuts 6.85 deep at half the height, so the point that the round corner
    // contained is now outside.
    EXPECT_FALSE(FrameHitTest(Frame(FS_Sober, BC_Arrow_In_H), dib, 2, 20));
}

TEST(VectorFrames, ARedButtonIsRedInEveryStyle) {
    for (int style = FS_Sober; style <= FS_ChannelPulse; ++style) {
        TTestBitmap dib(100, 40, kBack);
        TBtnFrameInfo info = Frame(TBtnFrameStyle(style), BC_Rounded_Medium, bsxDouble);
        info.Color = kRed;
        // Styles that fade in show nothing at rest, so the button is pressed fully before its
        // colour is measured.
        info.DownLevel = 1;
        // An outline style carries its colour on the rim, so it is probed near the top edge; the
        // others are probed inside the face.
        const TPoint probe = IsOutlineFrameStyle(info.Style) ? TPoint{50, 1} : TPoint{50, 12};
        DrawBtnFrame(info, dib);
        const TPixelColor pixel = dib.GetPixel(probe.X, probe.Y);
        EXPECT_GT(PixelRed(pixel), PixelBlue(pixel) + 40) << style;
        // Drawing over an opaque background must leave it opaque.
        EXPECT_EQ(PixelAlpha(pixel), 255) << style;
    }
    for (int style = FS_Vut3D; style <= FS_VutFlatOld; ++style) {
        TTestBitmap dib(20, 20, kBack);
        DrawClassicBtnFrame(TBtnFrameStyle(style), dib, dib.GetBounds(), ShadesOf(kRed), false);
        // FS_Glass2 shows the button's colour along its top edge, so it is probed there and not in
        // its middle.
        const TPixelColor pixel = style == FS_Glass2 ? dib.GetPixel(10, 0) : dib.GetPixel(10, 10);
        EXPECT_GT(PixelRed(pixel), PixelBlue(pixel) + 100) << style;
    }
}

TEST(VectorFrames, TheBorderDecidesOutlineAndContent) {
    // The top three rows of a flat grey tab on the same grey.
    const struct {
        // Rows holds the blue of the top three rows, where 128 means untouched. With bsxRoom
        // nothing is drawn but the content still loses its pixel; with bsxBlackFill that same row
        // turns black. A double border takes two rows, and two pixels from the content.
        TQuickBorderStyleEx Border;
        std::array<int, 3> Rows;
        float Inset;
    } cases[] = {
        {{}, {128, 128, 128}, 0},
        {bsxSingle, {98, 128, 128}, 1},
        {bsxSingle | bsxOpaque, {98, 128, 128}, 1},
        {bsxSingle | bsxRoom, {128, 128, 128}, 1},
        {bsxSingle | bsxBlackFill, {0, 128, 128}, 1},
        {bsxDouble, {122, 96, 128}, 2},
        {bsxDoubleOutline | bsxOpaque, {188, 98, 128}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Border.Bits());
        TTestBitmap dib(100, 40, kBack);
        TBtnFrameInfo info = Frame(FS_PanelTab, BC_Square, c.Border);
        DrawBtnFrame(info, dib);
        for (int y = 0; y < 3; ++y) EXPECT_NEAR(dib.Blue({50, y}), c.Rows[y], 1) << y;
        ExpectRect(info.Rect, TRectF{0, 0, 100, 40}.Inflated(-c.Inset));
    }
}

TEST(VectorFrames, WithoutABorderTheFaceAndItsRimCoverTheWholeFrame) {
    for (const TBtnFrameStyle style : {FS_Sober, FS_SoberFlat, FS_SoberPlain, FS_Channel}) {
        TTestBitmap dib(120, 60, kBack);
        TBtnFrameInfo info = Frame(style, BC_Square, {});
        info.Color = kRed;
        // The margin of 10 pixels makes paint outside the frame show up in InkOf.
        info.Rect = {10, 10, 110, 50};
        DrawBtnFrame(info, dib);
        EXPECT_EQ(InkOf(dib, kBack), (TRect{10, 10, 110, 50})) << style;
        // The middle of each side is looked at, because InkOf would also accept an edge painted in
        // a wrong colour, such as a leftover border line.
        for (const TPoint edge : {TPoint{60, 10}, TPoint{10, 30}, TPoint{109, 30}, TPoint{60, 49}}) {
            const TPixelColor pixel = dib.GetPixel(edge.X, edge.Y);
            EXPECT_GT(PixelRed(pixel), PixelBlue(pixel) + 40) << style << " at " << edge.X << "," << edge.Y;
        }
    }
}

TEST(VectorFrames, HandBackWhatTheirBorderLeavesForTheContent) {
    const struct {
        // Inset is what the content rectangle loses on each of its four sides.
        TBtnFrameStyle Style;
        TQuickBorderStyleEx Border;
        float Inset;
    } cases[] = {
        {FS_Sober, {}, 0},
        {FS_Sober, bsxSingle, 1},
        {FS_Sober, bsxSingle | bsxRoom, 1},
        {FS_Sober, bsxDouble, 2},
        {FS_Sober, bsxDoubleOutline | bsxOpaque, 2},
        {FS_SoberPlainFadeIn, bsxDoubleAlt, 2},
        // These draw their own border, whatever the traits say.
        {FS_Pad, {}, 1},
        {FS_Pad, bsxDouble, 1},
        {FS_TitleBar, bsxDouble, 0},
        // The caption keeps off the arrow's well.
        {FS_DistinctArrow, bsxSingle, 2},
    };
    for (const auto& [style, border, inset] : cases) {
        TTestBitmap dib(100, 40, kBack);
        TBtnFrameInfo info = Frame(style, BC_Square, border);
        // DrawBtnFrame overwrites info.Rect with the room for the content, so a caller that still
        // needs the outer rectangle has to keep a copy.
        DrawBtnFrame(info, dib);
        SCOPED_TRACE(testing::Message() << style << ", border " << border.Bits());
        ExpectRect(info.Rect, TRectF{0, 0, 100, 40}.Inflated(-inset));
    }
}

TEST(VectorFrames, SomeStylesShowNothingAtRest) {
    const std::pair<TBtnFrameInfo, float> cases[] = {
        {Frame(FS_SoberOutline, BC_Rounded_Full, {}), 0},
        {Frame(FS_SoberOutlineTransparent, BC_Rounded_Full), 4.75f},
        {Frame(FS_SoberPlainFadeIn, BC_Square, bsxSingle | bsxBlackFill), 1},
    };
    // Taken by value, as the cases are constant and DrawBtnFrame changes the rectangle.
    for (auto [info, inset] : cases) {
        TTestBitmap dib(100, 40, 0xFF102030);
        DrawBtnFrame(info, dib);
        // All 100 × 40 pixels must be untouched, yet the content rectangle is handed back as for a
        // visible frame.
        EXPECT_EQ(std::ranges::count(PixelsOf(dib), 0xFF102030), 4000);
        ExpectRect(info.Rect, TRectF{0, 0, 100, 40}.Inflated(-inset));
    }
}

TEST(VectorFrames, LookTheSameWhereverTheyStand) {
    for (int style = FS_Sober; style <= FS_ChannelPulse; ++style) {
        TBtnFrameInfo home = Frame(TBtnFrameStyle(style), BC_Rounded_Medium, bsxDoubleAlt);
        home.DownLevel = 0.5f;
        TBtnFrameInfo away = home;
        away.Rect = away.Rect.Moved(8, 32);
        TTestBitmap first(100, 40, kBack), second(100, 40, kBack);
        DrawBtnFrame(home, first);
        // Moving the origin by (-8, -32) puts the point (8, 32) on the first pixel, so both frames
        // land on the same pixels and only their coordinates differ.
        second.OffsetOrigin(-8, -32);
        DrawBtnFrame(away, second);
        ForEachPoint(first.GetBounds(), [&](TPoint p) {
            // Shades computed from other coordinates may round differently, so 2 levels are
            // allowed. FAIL leaves only the lambda, so the remaining points are still compared.
            if (std::abs(first.Blue(p) - second.Blue(p + TPoint{8, 32})) > 2)
                FAIL() << style << ": " << p.X << "," << p.Y;
        });
    }
}

TEST(VectorFrames, CanPaintTheCallersPath) {
    TTestBitmap dib(100, 40);
    // The path has to be on the renderer before DrawBtnFrame runs, since kCallersPath makes it
    // paint that path and build none from the corners.
    dib.GetVectorRenderer().BeginPath();
    dib.GetVectorRenderer().Ellipse(20, 20, 10, 10, TPathDirection::Clockwise);
    TBtnFrameInfo info = Frame(FS_SoberPlain);
    info.Corners = kCallersPath;
    info.DownLevel = 1;
    DrawBtnFrame(info, dib);
    EXPECT_EQ(dib.Blue({20, 20}), 128 - 15);
    // This point lies within the frame's rectangle but outside the circle of radius 10, so it must
    // stay blank.
    EXPECT_EQ(dib.Blue({60, 20}), 0);
}

TEST(ClassicFrames, CoverTheirRectangleAndNothingElseAtAnySize) {
    // The range starts before the classic styles and ends after them; the outer ones must draw
    // nothing at all.
    for (int style = FS_Bitmap; style <= FS_Sober; ++style) {
        // The sizes are 11 × 10, 3 × 2, 1 × 1 and 10 × 1. On the small ones opposite edges meet or
        // overlap, where a border or inner fill could spill over the rectangle.
        for (const TRect rect : {TRect{2, 2, 13, 12}, TRect{2, 2, 5, 4}, TRect{4, 4, 5, 5}, TRect{2, 5, 12, 6}}) {
            for (const bool pressed : {false, true}) {
                TTestBitmap dib(16, 16, 0xFF123456);
                DrawClassicBtnFrame(TBtnFrameStyle(style), dib, rect, ShadesOf(kGrey), pressed);
                const bool isClassic = style >= FS_Vut3D && style <= FS_VutFlatOld;
                ForEachPoint(dib.GetBounds(), [&](TPoint p) {
                    // Both directions are checked at once: a pixel changes if and only if it lies
                    // in the rectangle. The unusual background makes an accidental match with a
                    // shade unlikely.
                    ASSERT_EQ(dib.GetPixel(p.X, p.Y) != 0xFF123456, isClassic && rect.Contains(p)) << style;
                });
                EXPECT_EQ(dib.GetClipRect(), dib.GetBounds());
            }
        }
    }
}

TEST(ClassicFrames, ShadeTheirDiagonal) {
    // Grey 128 has shades 43 levels away.
    const struct {
        // The diagonal crosses each ring of the border twice, once at the top left and once at the
        // bottom right: positions 0 and 6 are the outer ring, 1 and 5 the next. The plain shades
        // are 128 - 43 = 85 and 128 + 43 = 171, so FS_Engraved reads 85, 171 at both ends. Other
        // values come from mixing shades or from gradients.
        TBtnFrameStyle Style;
        bool Pressed;
        std::array<int, 7> Diagonal;
    } cases[] = {
        {FS_Vut3D, false, {199, 133, 133, 126, 152, 85, 0}},
        {FS_Vut3D, true, {0, 85, 132, 132, 126, 97, 0}},
        {FS_VutFlat, false, {203, 115, 128, 128, 128, 152, 85}},
        {FS_VutFlat, true, {0, 85, 128, 128, 128, 128, 85}},
        {FS_Engraved, false, {85, 171, 128, 128, 128, 85, 171}},
        {FS_FlatBorder, false, {0, 188, 128, 128, 128, 188, 0}},
        {FS_Glass2, true, {214, 0, 0, 0, 0, 128, 0}},
        {FS_VutGradient, true, {0, 85, 150, 135, 120, 106, 0}},
    };
    for (const auto& c : cases) {
        TTestBitmap dib(7, 7);
        DrawClassicBtnFrame(c.Style, dib, dib.GetBounds(), ShadesOf(kGrey), c.Pressed);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(dib.Blue({i, i}), c.Diagonal[i]) << "case " << &c - cases << " at " << i;
    }
}

TEST(Borders, TranslateToTraitsAndBack) {
    // The position in this table is the value of TQuickBorderStyle, so a new style needs its entry
    // at the matching place.
    constexpr uint16_t kTraits[] = {0,    0,    0x400, 0x1001, 0x101, 0x1,  0x801, 0x21, 0x81, 0xA1,
                                    0x41, 0xC1, 0x11,  0x2,    0x802, 0x22, 0x82,  0x42, 0x28, 0x24};
    for (int i = 0; i < std::ssize(kTraits); ++i) {
        const TQuickBorderStyleEx traits = BorderStyleToEx(TQuickBorderStyle(i));
        EXPECT_EQ(traits.Bits(), kTraits[i]);
        // bsUnknown and bsNone both have no traits, so the way back can only give one of them, and
        // that is bsNone.
        EXPECT_EQ(BorderStyleFromEx(traits), i == bsUnknown ? bsNone : i);
        EXPECT_EQ(BorderLineCount(traits), i >= bsDouble ? 2 : i >= bsRounded ? 1 : 0);
    }
    // A single and a double border together match no style. The value 20, just past the table,
    // must give no traits.
    EXPECT_EQ(BorderStyleFromEx(bsxSingle | bsxDouble), bsUnknown);
    EXPECT_TRUE(BorderStyleToEx(TQuickBorderStyle{20}).IsEmpty());
}

// DrawQuickBorderDIB and DrawQuickBorderDC draw the same styles by two routes, so a change to one
// has to be made in the other as well.
TEST(Borders, AreTheSameOnACanvasAndOnABitmap) {
    // These styles put a line on the top edge, at y = 1; the others must leave that pixel alone.
    // The two double ones named below also have a black line just inside it.
    const std::set drawn = {bsRaised, bsBlack, bsSingle, bsFlatSingle, bsDouble, bsFlatDouble};
    for (int i = bsNone; i <= bsOpaqueDoubleAlt; ++i) {
        const auto style = TQuickBorderStyle(i);
        TDIB direct = TDIB::CreateSize(10, 8, 24, true), viaCanvas = TDIB::CreateSize(10, 8, 24, false);
        for (TDIB* dib : {&direct, &viaCanvas}) dib->FillRectAlpha(dib->GetBounds(), 0x123456);
        DrawQuickBorderDIB(style, direct, {1, 1, 9, 7}, ShadesOf(kRed));
        DrawQuickBorderDC(style, viaCanvas.GetCanvas(), {1, 1, 9, 7}, ShadesOf(kRed));
        EXPECT_EQ(PixelsOf(direct), PixelsOf(viaCanvas)) << i;
        EXPECT_EQ(direct.GetPixel(4, 1) != 0x123456, drawn.contains(style)) << i;
        EXPECT_EQ(direct.GetPixel(4, 2) == 0, style == bsDouble || style == bsFlatDouble) << i;
    }
}

TEST(Borders, AFramedFillNeedsRoomForItsFilling) {
    TPixelsDIB dib(6, 3, {0}, 24);
    // Blue is the high byte of these colours, so 0x010000 reads back as pixel 1.
    FrameFill(dib.GetCanvas(), {0, 0, 3, 3}, 0x010000, 0x020000);
    // One column has room for the frame but none for the filling, so 4 appears nowhere. The
    // reversed rectangle after it must draw nothing.
    FrameFill(dib.GetCanvas(), {4, 0, 5, 3}, 0x030000, 0x040000);
    FrameFill(dib.GetCanvas(), {6, 3, 0, 0}, 0x050000, 0x060000);
    EXPECT_EQ(PixelsOf(dib), (TPixels{1, 1, 1, 0, 3, 0, 1, 2, 1, 0, 3, 0, 1, 1, 1, 0, 3, 0}));
}

TEST(ArrowGlyph, PointsAlongItsAngleInItsColour) {
    const std::pair<float, TPoint> cases[] = {
        {kArrowDown, {0, 1}}, {kArrowUp, {0, -1}}, {kArrowRight, {1, 0}}, {kArrowLeft, {-1, 0}}};
    for (const auto& [angle, ahead] : cases) {
        // Turns steps along and across the arrow's direction into pixels, so that one set of
        // checks serves all four directions. For kArrowDown, (-2, 3) becomes the pixel (13, 8).
        const auto at = [&](TTestBitmap& dib, int along, int across) {
            return dib.GetPixel(10 + along * ahead.X + across * ahead.Y, 10 + along * ahead.Y + across * ahead.X);
        };
        TTestBitmap filled(21, 21), chevron(21, 21);
        DrawArrowGlyph(filled, 10, 10, 9, 1, 0, angle, 0xFFFF0000);
        DrawArrowGlyph(chevron, 10, 10, 9, 1, 1.5f, angle, 0xFFFF0000, agOutlined);
        EXPECT_EQ(at(filled, -2, 3), 0xFFFF0000);
        EXPECT_EQ(at(filled, 1, 0), 0xFFFF0000);
        // These points lie just behind the back, just past the tip and beside the tip, where a
        // glyph that is too large or turned the wrong way would show.
        EXPECT_EQ(at(filled, -3, 0) | at(filled, 3, 0) | at(filled, 2, 3), 0u);
        // The outlined glyph is open at the back and has ink only along its two arms, which meet
        // at the tip.
        EXPECT_EQ(at(chevron, -2, 0), 0u);
        EXPECT_GT(PixelRed(at(chevron, 2, 0)), 200);
    }
}

TEST(ArrowGlyph, SnapsToPixelsUnlessToldNot) {
    // The scope has to stay alive for the whole test, so that the glyph's calls are recorded
    // instead of painted.
    const TRecordingRenderer::TScope recording;
    TRecordingRenderer& renderer = TRecordingRenderer::Last();
    TPixelsDIB dib(2, 2, {0});
    // Size 9 makes a half size of 5: the tip lies 5 below the back, whose middle is X + 0.5.
    DrawArrowGlyph(dib, 10, 20, 9, 1, 0, kArrowDown, 0x80FF2010);
    // The middle is (10.5, 20.5). Half the height is 2.5, so the back lies at 18 and the tip at
    // 23; the half size of 5 puts the ends at 5.5 and 15.5.
    EXPECT_EQ(renderer.Path,
              (std::vector<TPathStep>{{'M', 5.5, 18}, {'C', 10.5, 23}, {'C', 15.5, 18}, {'L', 5.5, 18}, {'Z'}}));
    // The renderer wants red and blue the other way round; alpha stays on top.
    EXPECT_EQ(renderer.FillColor, 0x801020FFu);

    // Cleared so that the check at the end can tell whether agKeepPaint left the caller's colour
    // alone.
    renderer.FillColor = 0;
    DrawArrowGlyph(dib, 10, 20, 9, 1, 0.5f, kArrowDown, 0x80FF2010, agUnsnapped | agKeepPaint);
    // Without snapping the half size stays 4.5, so the ends lie at 6 and 15 and the tip 4.5 below
    // the back, at 22.75. The 0.5 passed to the call turns the straight back into a curve,
    // recorded as Q instead of L.
    EXPECT_EQ(renderer.Path,
              (std::vector<TPathStep>{{'M', 6, 18.25}, {'C', 10.5, 22.75}, {'C', 15, 18.25}, {'Q', 6, 18.25}, {'Z'}}));
    EXPECT_EQ(renderer.FillColor, 0u);
}

}  // namespace
