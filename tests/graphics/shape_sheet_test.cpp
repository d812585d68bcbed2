// One of each shape, drawn on a sheet in out/ for people to judge.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/frames/arrow_glyph.h"
#include "graphics/scope_span.h"
#include "support/pictures.h"
#include "test_pixels.h"

namespace {

// kBack also tells ink from background in the check at the end, so a sample pixel of exactly this
// colour would not count as drawn.
constexpr TPixelColor kBack = 0xFF3A4044, kOrange = 0xFFF09030, kBlue = 0xFF3070C0, kWhite = 0xFFFFFFFF;
constexpr TRect kBox{8, 14, 88, 82};
// Halfway between pixels 0 and 95 of a cell. A radius of 40.5 then reaches from 7 to 88, clear of
// the margin that the test demands.
constexpr float kMiddle = 47.5f;

void DrawFan(TDIB& dib, int style) {
    // Steps of 0.33 stay below 6.2 up to 18 * 0.33 = 5.94, which makes 19 lines in just under a
    // full turn.
    for (float angle = 0; angle < 6.2f; angle += 0.33f) {
        const float x = std::cos(angle), y = std::sin(angle);
        dib.DrawLineAA(48 + 12 * x, 48 + 12 * y, 48 + 40 * x, 48 + 40 * y, style, kWhite);
    }
}

void DrawWave(TDIB& dib) {
    // The square of x makes the wave swing faster towards the right, so the columns go from nearly
    // level to steep.
    const auto wave = [](int x) { return kMiddle + 35 * std::sin(x * x / 400.0f); };
    TScopeColumnSpan span;
    for (int x = kBox.Left; x < kBox.Right; ++x) {
        // The span carries the edges of the column before, so columns must be visited from left to
        // right. The first one restarts it, having no neighbour to join.
        UpdateScopeColumnSpan(span, wave(x), wave(x), 1, TScopeSpanFlags().With(spanRestart, x == kBox.Left));
        dib.DrawFadedVSpan(x, span.PreviousTop, span.Top, span.PreviousBottom, span.Bottom, kOrange, cvSlight, 256);
    }
}

// Lays down a blue disc and adds a white pattern over it. The disc must come before pmAdd, or its
// blue would be added to the background too. The mode stays set on the cell.
void DrawSheen(TDIB& dib, float inner, const TArcPattern& pattern) {
    dib.FillRingAA(kMiddle, kMiddle, 0, 40.5f, kBlue);
    dib.SetPixelMode(pmAdd);
    dib.FillArcAA(kMiddle, kMiddle, inner, 40.5f, kWhite, 0.5f, pattern);
}

const std::pair<const char*, void (*)(TDIB&)> kSamples[] = {
    {"two-pixel lines", [](TDIB& d) { DrawFan(d, kTwoPixelLine); }},
    {"three-pixel lines", [](TDIB& d) { DrawFan(d, kThreePixelLine); }},
    {"thick line", [](TDIB& d) { d.DrawThickLineAA(15, 70, 80, 25, 5, kOrange); }},
    {"faded spans", DrawWave},
    {"gradient", [](TDIB& d) { d.FillGradientRect(kBox, kOrange, kBlue); }},
    {"pattern", [](TDIB& d) { d.FillPatternRect(kBox, kBlue, kWhite, kOrange, pkDots); }},
    {"round fill", [](TDIB& d) { d.FillRoundRectAlpha(kBox, 16, kOrange, 128); }},
    {"round gradient", [](TDIB& d) { d.FillRoundRectGradient(kBox, 4, kOrange, kBlue); }},
    {"round frame", [](TDIB& d) { d.FrameRoundRectAlpha(kBox, 16, 3, kOrange, 200, roundTopLeft | roundBottomRight); }},
    {"ring", [](TDIB& d) { d.FillRingAA(kMiddle, kMiddle, 36, 40, kOrange); }},
    {"turned sheen",
     [](TDIB& d) {
         DrawSheen(d, 0, {2, arcSquared | arcFadeCenter | arcRings, 0.45f, 0.8f, 0.3f});
     }},
    {"sheen ring",
     [](TDIB& d) {
         DrawSheen(d, 28, {5, arcEased, 0, 1, 0, 0.3f});
     }},
    {"bow tie",
     [](TDIB& d) {
         DrawSheen(d, 0, {2, arcBowTie | arcEased});
     }},
    {"gap",
     [](TDIB& d) {
         // The centres lie about 4.5 apart and the radii are 26 and 40, so the band between the
         // circles varies from about 9.5 to 18.5 pixels in width.
         d.FillEllipseArcAA({44, 50, 26}, {48, 48, 40}, {0.3f, 1.4f, {48, 48}}, kOrange, 1);
     }},
    {"glow ring", [](TDIB& d) { d.FillGlowRing(kMiddle, kMiddle, 14, 42, kOrange, 1, 16); }},
    {"soft ring", [](TDIB& d) { d.FillSoftRing(kMiddle, kMiddle, 14, 42, kOrange, 1, false); }},
    {"radial glow", [](TDIB& d) { d.FillRadialGlow(kMiddle, kMiddle, 42, 0.6f, kOrange, 1); }},
    {"brightness glow", [](TDIB& d) { d.DrawRadialGlow(kBox, 48, 20, 70, 1, 0xA0A0A0A0, 1.5f); }},
    {"arrow", [](TDIB& d) { DrawArrowGlyph(d, 48, 48, 50, 1, 0.3f, kArrowDown, kOrange); }},
    {"chevron", [](TDIB& d) { DrawArrowGlyph(d, 48, 48, 50, 1, 4, kArrowRight, kOrange, agOutlined); }},
};

TEST(ShapeSheet, EveryShapeShowsAndKeepsToItsPlace) {
    TContactSheet sheet(7, {96, 96}, kBack);
    for (const auto& [name, draw] : kSamples) {
        TDIB& cell = sheet.AddCell(name);
        draw(cell);
        const TRect ink = InkOf(cell, kBack);
        // Ink must keep 4 pixels away from the cell's edges. The second half asks only that the
        // ink's bounding box holds the middle, so a hollow ring passes, while a blank cell, whose
        // box is empty, fails.
        EXPECT_TRUE(cell.GetBounds().Inflated(-4).Contains(ink) && ink.Contains(TPoint{48, 48})) << name;
    }
    // EXPECT_TRUE does not end the test, so the sheet is saved even when a sample fails and can be
    // looked at.
    sheet.Save("shapes");
}

}  // namespace
