/*
 * Compares packed color arithmetic with the same sums done byte by byte, then checks shades,
 * conversions between color models and contrast against worked values. Colors hold red in the
 * lowest byte, then green, blue and alpha. Amounts and factors are in 256ths, so 256 stands for
 * the whole.
 */
#include "base/color_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

int Byte(TColor color, int index) { return color >> 8 * index & 0xFF; }

TEST(ColorMath, LaneArithmeticAgreesWithByteArithmetic) {
    // The fixed seed makes a failure repeat with the same colors.
    std::mt19937 random(1);
    for (int round = 0; round < 20000; ++round) {
        const TColor a = random(), b = random();
        // Deltas pass 255 both ways to reach the clamping. Odd rounds keep factors below 600,
        // where many results are not yet saturated; even rounds go up to 32767.
        const int delta = int(random() % 700) - 350, factor = random() % (round % 2 ? 600 : 32768);
        const int amount = random() % 257;
        for (int i = 0; i < 4; ++i) {
            const int x = Byte(a, i), y = Byte(b, i);
            const int scaled = x * factor / 256;
            // Rounds down, not toward zero: blending 0 over 1 by 128 gives 1 + floor(-0.5) = 0,
            // where integer division would leave 1.
            const int mixed = y + int(std::floor((x - y) * amount / 256.0));
            const bool isAlpha = i == 3;
            ASSERT_EQ(Byte(ColorAdd(a, delta), i), isAlpha ? x : std::clamp(x + delta, 0, 255));
            ASSERT_EQ(Byte(ColorScaleAll(a, factor), i), std::min(scaled, 255));
            ASSERT_EQ(Byte(ColorScale(a, factor), i), isAlpha ? x : std::min(scaled, 255));
            ASSERT_EQ(Byte(ColorBlendAll(a, b, amount), i), mixed);
            // The blend that spares alpha keeps that of the second color, on which the first is
            // laid.
            ASSERT_EQ(Byte(ColorBlend(a, b, amount), i), isAlpha ? y : mixed);
            ASSERT_EQ(uint16_t(ColorScaleToWords(a, 2 * factor) >> 16 * i), x * 2 * factor / 256);
            ASSERT_EQ(uint16_t(ColorMulToWords(a, factor) >> 16 * i), uint16_t(x * factor));
        }
    }
    // The low 16 bits of this delta are zero, so nothing is added, where clamping would give
    // white.
    EXPECT_EQ(ColorAdd(0x80102030, 65536), 0x80102030);
}

TEST(ColorMath, ShadesFollowLuminance) {
    EXPECT_EQ(ColorLuminance(0x0000FF), 76);
    TColorShades shades;
    InitColorShades(shades, 0x808080, 64);
    // 64/256 of 0x80 is 0x20, taken away for the dark shade and added for the light one. A shade
    // of -0.5 then lies halfway to the dark one, at 0x70.
    EXPECT_EQ(shades.Dark, 0x606060);
    EXPECT_EQ(shades.Light, 0xA0A0A0);
    EXPECT_EQ(ShadeColor(shades, -0.5f), 0x707070);
    GetColorShadesEx(0x808080, shades.Dark, shades.Light, 16, 32);
    EXPECT_EQ(shades.Dark, 0x787878);
    EXPECT_EQ(shades.Light, 0x909090);
    EXPECT_EQ(ShadeByLuminance(0x808080, -63), 0x616161);
    EXPECT_EQ(DarkenColor(0x808080, 0xFFFFFF, 64, 0), 0xFF606060);
    EXPECT_EQ(DarkenColor(0x808080, 0x404040, 64, 128), 0xFF202020);
}

TEST(ColorMath, HueLightnessAndSaturationGoThereAndBack) {
    EXPECT_EQ(HLSToColor(0, 0.5f, 1), 0x0000FF);
    EXPECT_EQ(HLSToColor(0.3f, 0.5f, 0), 0x808080);
    EXPECT_NEAR(ColorToHLS(0xFF0000).H, 2.0 / 3, 1e-6);
    // The step of 997 varies all three bytes, and the way back must be exact, not merely close.
    for (TColor color = 0; color < 0x1000000; color += 997) {
        const auto [hue, lightness, saturation] = ColorToHLS(color);
        ASSERT_EQ(HLSToColor(hue, lightness, saturation), color);
    }
    // Keeps the gray's lightness of 0.4 and takes green's hue: at saturation 0.5 the channels are
    // 0.4 * 1.5 = 0.6 (0x99) and 0.4 * 0.5 = 0.2 (0x33).
    EXPECT_EQ(ColorizeColor(0x666666, 0x00FF00, 0.5f), 0x339933);
}

TEST(ColorMath, HueWheelHasSixSectors) {
    const struct {
        float Hue, R, G, B;
    } cases[] = {{15, 1, .25, 0},  {75, .75, 1, 0},  {135, 0, 1, .25}, {195, 0, .75, 1},
                 {255, .25, 0, 1}, {315, 1, 0, .75}, {360, 1, 0, 0},   {400, 9, 9, 9}};
    // Hue is in degrees here, with 60 to a sector: 15 is a quarter of the way, so green is 0.25.
    // Past 360 the fallback color of nines comes back.
    for (const auto& row : cases) {
        const TRGBF color = HSVToRGB(row.Hue, 1, 1, {9, 9, 9});
        EXPECT_EQ(std::tie(color.R, color.G, color.B), std::tie(row.R, row.G, row.B)) << row.Hue;
    }
}

TEST(ColorMath, ContrastTurnsAtTheBrightnessLimit) {
    EXPECT_NEAR(Byte(ContrastColor(0x000000, true), 0), 178.5, 0.5);
    EXPECT_NEAR(Byte(ContrastColor(0xFFFFFF, true), 0), 76.5, 0.5);
    EXPECT_EQ(ContrastColorMix(0x999999, true, 2), 0xFF000000);
    EXPECT_EQ(ContrastColor(0x999999, false), 0xFFFFFF);
    // A third of the way from 0x99 to white: 153 + 102 / 3 = 187, or 0xBB.
    EXPECT_EQ(ContrastColorMix(0xFF999999, false, 3), 0xBBBBBB);
    // The square root of green's weight, about 0.715.
    EXPECT_NEAR(PerceivedBrightness(0, 1, 0, 2), 0.84567, 1e-4);
}

}  // namespace
