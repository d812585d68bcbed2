// Discs, rings and glows.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "graphics/dib.h"
#include "shape_probe.h"

namespace {

constexpr TPixelColor kWhite = 0xFFFFFFFF;
constexpr float kPi = std::numbers::pi_v<float>;

TEST(Rings, AreSolidBetweenTheirRadiiAndLeaveTheRestAlone) {
    const std::pair<float, float> radii[] = {{0, 10}, {0.5f, 10}, {4, 10}, {9, 10}, {10.5f, 12.3f}, {0, 0.3f}};
    for (const auto& [inner, outer] : radii) {
        TTestBitmap dib(30, 30);
        dib.FillRingAA(14.3f, 15, inner, outer, kWhite);
        ForEachPoint(dib.GetBounds(), [&](TPoint p) {
            const float distance = std::hypot(p.X - 14.3f, p.Y - 15.0f);
            // The inner edge fades in over the pixel before the inner radius: with 4, coverage
            // rises from 0 at distance 3 to 1 at 4. An inner radius of 1 or less leaves no hole,
            // so {0.5, 10} is a full disc.
            const float hole = inner > 1 ? std::clamp(distance - inner + 1, 0.0f, 1.0f) : 1;
            const float coverage = std::clamp(outer - distance, 0.0f, 1.0f) * hole;
            // Only the antialiased edges get a tolerance; the interior, the hole and the outside
            // must match exactly.
            const bool onEdge = std::abs(distance - outer + 0.6f) < 0.6f || (hole > 0 && hole < 1);
            ASSERT_NEAR(dib.Blue(p), 255 * coverage, onEdge ? 32 : 0) << inner << ".." << outer << " at " << distance;
        });
    }
}

TEST(Rings, SubpixelRingLeansBlueLeftAndRedRight) {
    TTestBitmap dib(21, 21);
    dib.SetPixelMode(pmAdd);
    dib.FillRingSubpixel(10, 10, 0, 6.5f, kWhite);
    const TPixelColor left = dib.GetPixel(4, 10), right = dib.GetPixel(16, 10);
    EXPECT_GT(PixelBlue(left), PixelGreen(left) + 50);
    EXPECT_GT(PixelGreen(left), PixelRed(left) + 50);
    // Columns 4 and 16 lie equally far from the centre, so the right edge must mirror the left
    // with red and blue exchanged.
    EXPECT_EQ(right, SwapRedBlue(left));
    EXPECT_EQ(dib.GetPixel(10, 10), 0x00FFFFFFu);
    // The call itself puts the mode back to pmNormal, so a caller must set pmAdd again before each
    // such ring.
    EXPECT_EQ(dib.PixelMode(), pmNormal);
}

TEST(Arcs, FollowTheirPattern) {
    // Right of the centre, above it, and on the diagonal between; all about halfway out.
    const struct {
        // With two teeth the diagonal is halfway up a tooth. Linear teeth give 127 there, the
        // default squares that to a quarter (63), arcSquared squares it again (15), and easing
        // gives (0.5 * (2 - 0.5))^2 = 0.5625, or 143. The last number shifts the level: 0.25 lifts
        // 0.5 to 0.75, while -0.2 gives (0.5 - 0.2) / 0.8 = 0.375, so the peak stays at 255.
        TArcPattern Pattern;
        int Right, Above, Diagonal;
    } cases[] = {
        {{4}, 255, 255, 0},
        {{2}, 0, 255, 63},
        {{2, arcLinearTeeth}, 0, 255, 127},
        {{2, arcSquared}, 0, 255, 15},
        {{2, arcLinearTeeth | arcEased}, 0, 255, 143},
        {{1, arcLinearTeeth, kPi / 2}, 255, 127, 191},
        {{1, arcLinearTeeth, kPi / 2 - 8 * kPi}, 255, 127, 191},
        {{4, arcFadeCenter}, 191, 191, 0},
        {{4, arcRings, 0, 0.4f, 0.25f}, 191, 191, 0},
        {{2, arcLinearTeeth, 0, 1, 0, 0.25f}, 63, 255, 191},
        {{2, arcLinearTeeth, 0, 1, 0, -0.2f}, 0, 255, 95},
        {{2, arcBowTie}, 255, 0, 127},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        TTestBitmap dib(41, 41);
        dib.FillArcAA(20, 20, 0, 20, kWhite, 1, c.Pattern);
        EXPECT_NEAR(dib.Blue({30, 20}), c.Right, 1);
        EXPECT_NEAR(dib.Blue({20, 10}), c.Above, 1);
        EXPECT_NEAR(dib.Blue({27, 13}), c.Diagonal, 1);
    }
}

TEST(Arcs, CoverADiscToItsCentreAndARingToItsHole) {
    for (const float inner : {0.0f, 6.0f}) {
        TTestBitmap dib(41, 41);
        // A bias of 1 fills the gaps between the teeth, so only the radial edges remain to be
        // checked.
        dib.FillArcAA(20, 20, inner, 15, kWhite, 1, {.Bias = 1});
        ForEachPoint(dib.GetBounds(), [&](TPoint p) {
            const double distance = std::hypot(p.X - 20, p.Y - 20);
            // The pixel-wide fades, 14 to 15 and inner - 1 to inner, are left unchecked. For a
            // disc the second condition cannot hold, so its centre must be full.
            if (distance >= 15 || distance <= inner - 1) {
                ASSERT_EQ(dib.Blue(p), 0);
            }
            if (distance <= 14 && distance >= inner) {
                ASSERT_EQ(dib.Blue(p), 255) << p.X << "," << p.Y;
            }
        });
    }
}

TEST(EllipseArcs, LeaveOutTheirGap) {
    const struct {
        float From, To;
        // The gap runs anticlockwise on screen from From to To. A sample exactly on its border, as
        // Right is at angle 0, gets half: 127. Equal angles mean no gap at all.
        int Right, UpperRight, UpperLeft, LowerRight;
    } cases[] = {
        {0, kPi / 2, 127, 0, 255, 255},
        {-1, 1, 0, 0, 255, 0},
        {kPi / 2, 2 * kPi, 127, 255, 0, 0},
        {0, 0, 255, 255, 255, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.From << " to " << c.To);
        TTestBitmap dib(41, 41);
        dib.FillEllipseArcAA({20, 20, 4}, {20, 20, 20, 0.5f}, {c.From, c.To, {20, 20}}, kWhite, 1);
        EXPECT_NEAR(dib.Blue({35, 20}), c.Right, 1);
        EXPECT_EQ(dib.Blue({26, 14}), c.UpperRight);
        EXPECT_EQ(dib.Blue({14, 14}), c.UpperLeft);
        EXPECT_EQ(dib.Blue({26, 26}), c.LowerRight);
        // A sum of 0 needs both pixels dark: one near the centre, the other 11 rows below it,
        // where the flattened ellipse has already ended.
        EXPECT_EQ(dib.Blue({21, 21}) + dib.Blue({19, 31}), 0);
    }
}

// Without the extra argument the glow falls linearly, 1 - d / 16. With 15 the levels match (16^t -
// 1) / 15 for that linear t: t = 0.5 gives 3 / 15, or 51. The last soft ring matches a fourth
// power: 16 is 0.8 of the way from 8 to 18, and 0.8^4 * 255 = 104.
TEST(Glows, FadeAlongTheirRadius) {
    using TDraw = void (*)(TDIB&);
    // At 0, 4, 8, 12 and 16 pixels right of the centre.
    const std::pair<TDraw, std::array<int, 5>> cases[] = {
        {[](TDIB& d) { d.FillRadialGlow(20, 20, 16, 0.5f, kWhite, 1); }, {255, 191, 127, 63, 0}},
        {[](TDIB& d) { d.FillRadialGlow(20, 20, 16, 0.5f, kWhite, 1, 15); }, {255, 119, 51, 17, 0}},
        {[](TDIB& d) { d.FillGlowRing(20, 20, 4, 12, kWhite, 1, 15); }, {0, 255, 51, 0, 0}},
        {[](TDIB& d) { d.FillSoftRing(20, 20, 4, 20, kWhite, 1, false); }, {0, 0, 63, 127, 191}},
        {[](TDIB& d) { d.FillSoftRing(20, 20, 8, 18, kWhite, 1, true); }, {0, 0, 0, 6, 104}},
    };
    for (const TDIBPixelMode mode : {pmNormal, pmAdd}) {
        for (const auto& c : cases) {
            TTestBitmap dib(41, 41);
            dib.SetPixelMode(mode);
            c.first(dib);
            for (int i = 0; i < 5; ++i) EXPECT_NEAR(dib.Blue({20 + 4 * i, 20}), c.second[i], 1) << &c - cases;
            EXPECT_EQ(dib.Blue({2, 2}), 0);
        }
    }
}

TEST(Glows, BrightenThePictureTowardsTheirCentre) {
    TTestBitmap drawn(300, 41, 0x64646464), filled(300, 41, 0x64646464);
    drawn.DrawRadialGlow(drawn.GetBounds(), 20, 20, 120, 0.125f, 0x80000000, 1);
    // The picture's 100 is scaled by 1.5 - d / 120: 150 at the centre, 100 at distance 60, 50 at
    // 120, and 0 far out. Vertical distances are divided by 0.125, so 15 rows up counts as 120.
    EXPECT_NEAR(drawn.Blue({20, 20}), 150, 1);
    EXPECT_NEAR(drawn.Blue({80, 20}), 100, 1);
    EXPECT_NEAR(drawn.Blue({140, 20}), 50, 1);
    EXPECT_NEAR(drawn.Blue({20, 5}), 50, 1);
    EXPECT_EQ(drawn.Blue({299, 20}), 0);

    filled.SetPixelMode(pmWholeClip);
    filled.FillRadialGlow(20, 20, 120, 0.125f, 0x80000000, 1);
    // Filling in pmWholeClip mode must equal drawing over the full bounds, in all four channels.
    EXPECT_EQ(PixelsOf(filled), PixelsOf(drawn));
}

}  // namespace
