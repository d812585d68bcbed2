/*
 * Checks the rules behind the colour dialogs without opening one: the recent list, the preset and
 * named colours, the text forms of a colour, and the geometry of the hue picker and the palette
 * grid. Most tests compare tables of inputs with expected values. The geometry tests go both ways
 * instead, from a point or cell to its value and back, so that drawing and hit testing have to
 * agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "forms/dialogs/color_stock.h"
#include "forms/dialogs/palette/named_colors.h"
#include "forms/dialogs/palette/pickers.h"

namespace {

TEST(RecentList, AKnownEntryMovesToTheFrontAndOnlyANewOneDropsTheLast) {
    TRecentList list;
    // Pushed from 10 down to 1, so the list reads 1 to 10 from the front.
    for (TColor color = 10; color > 0; --color) PushRecent(list, {.Color = color});
    const auto colors = [&] {
        std::vector<TColor> result;
        for (const TNameColor& entry : list) result.push_back(entry.Color);
        return result;
    };

    PushRecent(list, {.Color = 5});
    EXPECT_EQ(colors(), (std::vector<TColor>{5, 1, 2, 3, 4, 6, 7, 8, 9, 10}));
    // The name is part of what makes an entry known. The same colour under a new name is therefore
    // added, and 10 falls off the end.
    PushRecent(list, {L"Bass", 5});
    EXPECT_EQ(colors(), (std::vector<TColor>{5, 5, 1, 2, 3, 4, 6, 7, 8, 9}));
}

TEST(PresetColors, RunThroughSaturationThenLuminanceThenHue) {
    const struct {
        int Index;
        bool Safe;
        THLS Shade;
    } cases[] = {
        {0, false, {0.48095f, 0.45f, 0.4f}},
        {524, false, {0.43333f, 0.25f, 0.075f}},
        {12, false, {0.48095f, 0.31967f, 0.2375f}},
        {275, true, {0.00476f, 0.77f, 0.499f}},
    };
    for (const auto& [index, safe, expected] : cases) {
        const THLS shade = PresetColor(index, safe).Shade;
        EXPECT_NEAR(shade.H, expected.H, 1e-4) << index;
        EXPECT_NEAR(shade.L, expected.L, 1e-4) << index;
        EXPECT_NEAR(shade.S, expected.S, 1e-4) << index;
    }
    // Name preset 125 with 20 added is safe preset 0, which ties the numbering of the two
    // functions together.
    EXPECT_EQ(ColorAdd(NamePresetColor(125), 20), PresetColor(0, true).Color);
}

TEST(NamedColors, AreFoundByHowNearTheyLook) {
    const TLab red = ColorToLab(0xFF0000);
    EXPECT_NEAR(red.L, 53.24, 0.02);
    EXPECT_NEAR(red.A, 80.09, 0.02);
    EXPECT_NEAR(red.B, 67.20, 0.02);
    EXPECT_EQ(NearestColorName(0xFF0000), L"Red");
    // The top byte must not count, and the rest is only near to blue.
    EXPECT_EQ(NearestColorName(0xFF0204F0), L"Blue");
    // Would fail if two names shared one colour, since a colour can give back only one of them.
    for (const auto& [color, name] : NamedColors()) EXPECT_EQ(NearestColorName(color), name);
}

TEST(ColorText, TypedDigitsAreReadFromTheEnd) {
    // Only the last six digits of 0xffaBcDeF count, giving 0xABCDEF. Spaces between digits are
    // skipped, but a stray letter or sign within the last six refuses the text.
    const std::pair<const wchar_t*, std::optional<TPixelColor>> cases[] = {
        {L"#12 34 56", 0x123456}, {L"0xffaBcDeF", 0xABCDEF}, {L" ABC", 0x000ABC}, {L"#ABC", {}},
        {L"#12x456", {}},         {L"-12345", {}},           {L"", {}},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(ParseTypedColor(text), color) << text;
}

TEST(ColorText, PaletteLinesHoldColourValues) {
    // Index 1 becomes the letter B, and the colour's bytes are written in reverse after FF: 12 34
    // 56 as 563412. A value that cannot be read gives grey, while a line without a value gives
    // nothing.
    EXPECT_EQ(FormatPaletteLine(1, 0x123456), L"ColorB=FF563412");
    EXPECT_EQ(ParsePaletteLine(L"ColorB=FF563412"), 0x123456u);
    EXPECT_EQ(ParsePaletteLine(L"ColorB=blue"), 0x808080u);
    EXPECT_EQ(ParsePaletteLine(L"ColorB"), std::nullopt);
}

/// In degrees, the short way round.
double HueDistance(double first, double second) { return std::abs(std::remainder(first - second, 1)) * 360; }

TEST(HuePicker, APointGivesTheHueThatIsDrawnThereAndTheMarkerGoesThere) {
    for (const int ppi : {96, 144}) {
        TDispMetrics metrics;
        metrics.SetPPI(ppi, ppi);
        for (const auto& [mode, snap] :
             {std::pair{pemCircle, false}, {pemCircle, true}, {pemBox, false}, {pemBox, true}}) {
            const THuePicker picker{metrics, mode, metrics.ScaleInt(256), metrics.ScaleInt(6), snap};
            TDIB map;
            picker.DrawMap(map, 0xFF000000);
            std::set<int> hues;
            for (int step = 0; step < kSnapHues; ++step) {
                // A sixteenth of a turn for each step, on a circle of radius 90 around the middle
                // of the map.
                const double angle = step * std::numbers::pi / 8;
                const TPointF place =
                    mode == pemCircle ? TPointF{float(128 + 90 * std::sin(angle)), float(128 + 90 * std::cos(angle))}
                                      : TPointF{13.6f + 15.25f * float(step), 66};
                // Places are given for a map 256 wide and scaled as the map is, so the same spots
                // are tried at both resolutions.
                const TPoint point{metrics.ScaleInt(place.X), metrics.ScaleInt(place.Y)};
                SCOPED_TRACE(testing::Message()
                             << ppi << " PPI, mode " << mode << ", snap " << snap << ", step " << step);

                TStoredColor color;
                picker.Pick(point, color);
                if (snap) color.SnapHueSat(mode);
                // Compares the picked hue with the pixel really drawn there, so an error in either
                // the drawing or the picking shows.
                EXPECT_LT(HueDistance(color.Hue, ColorToHLS(map.GetPixel(point.X, point.Y)).H), 2.5);
                const TPoint miss = picker.MarkerPoint(color) - point;
                EXPECT_LE(std::hypot(miss.X, miss.Y), metrics.ScaleF(4));
                hues.insert(Round(color.Hue * 360));
            }
            // Each step has to give a hue of its own. Two that merged would leave the set short.
            EXPECT_EQ(std::ssize(hues), kSnapHues);
        }
    }
}

TEST(PaletteGrid, EveryEntryUpToTheLimitLiesInThePanelAndCanBeHit) {
    const TRect panel{0, 0, 256, 402};
    // The counts lie on both sides of 32 and 64, and 200 goes past the limit of 128.
    for (const int entries : {1, 32, 33, 64, 65, 128, 200}) {
        const auto grid = TCellGrid::ForPalette({panel.Right, panel.Bottom}, entries);
        EXPECT_EQ(grid.Count, std::min(entries, 128));
        const TRect last = grid.CellRect(grid.Count - 1, 2);
        EXPECT_TRUE(panel.Contains(last)) << entries;
        EXPECT_EQ(grid.CellAt(last.Center(), 4), grid.Count - 1);
        // CellRect can still work out a place after the last entry, but a hit there must find no
        // cell.
        EXPECT_EQ(grid.CellAt(grid.CellRect(grid.Count, 2).Center(), 4), -1);
    }
}

}  // namespace
