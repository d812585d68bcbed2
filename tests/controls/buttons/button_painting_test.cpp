/*
 * Reads pixels back from snapshots of a button to check where its glyph lands and how strongly
 * blends and arrows show. The pure colours of the glyph strip let one colour channel stand for one
 * cell, so that a channel's value measures that cell's share.
 */
#include "button_fixture.h"

namespace {

int Blue(TColor color) { return int(color >> 16 & 0xFF); }
int Green(TColor color) { return int(color >> 8 & 0xFF); }

// Grows a rectangle by one pixel at each match; a colour that is absent leaves the default
// rectangle.
TRect BoundsOf(const TSnapshot& shot, TColor color) {
    TRect bounds;
    for (int y = 0; y < shot.Bounds().Height(); ++y) {
        for (int x = 0; x < shot.Bounds().Width(); ++x) {
            if (shot.At(x, y) == color) bounds = bounds.Union(TRect::FromSize(x, y, 1, 1));
        }
    }
    return bounds;
}

TEST_F(Button, TheBitmapStyleDrawsItsGlyphAndNothingElse) {
    TQuickBtn& button = Add<TQuickBtn>([](auto& it) {
        GiveStrip(it);
        it.SetOptions(tbHasDownGlyph | tbDownArrow);
        it.SetCaption(L"Menu");
    });
    EXPECT_EQ(TSnapshot::Of(button).InkBounds(TTestWindow::kBackground), TRect::FromSize(0, 0, 10, 8));
}

TEST_F(Button, APressedFaceMovesItsContentDownAndAClassicOneAlsoRight) {
    for (const auto& [style, shift] : {std::pair{FS_Vut3D, TPoint{1, 1}}, {FS_Sober, TPoint{0, 1}}}) {
        TQuickBtn& button = Add<TQuickBtn>([](auto& it) {
            GiveStrip(it);
            it.SetOptions(tbHasDownGlyph | tbShowPressed);
        });
        // Set only now: in the callback `FS_Sober` would hide the glyph, as
        // `AVectorStyleFromAFormShowsNoGlyph` expects.
        button.SetStyle(style);
        const TRect up = BoundsOf(TSnapshot::Of(button), kRed);
        button.SetDown(true);
        EXPECT_EQ(BoundsOf(TSnapshot::Of(button), kBlue), up.Moved(shift.X, shift.Y)) << "style " << int(style);
    }
}

TEST_F(Button, ARasterBlendLetsThePressedCellShineThroughItsUpperRows) {
    TQuickBtn& button = Add<TQuickBtn>([](auto& it) {
        GiveStrip(it);
        it.SetFXType(FX_HRasterBlend);
    });
    EXPECT_EQ(TSnapshot::Of(button).Count(kRed), 80);

    // Shares of the pressed cell at the full level, worked out by hand for a cell 8 rows high.
    const struct { int Row, Share; } kRows[] = {{0, 150}, {1, 237}, {2, 247}, {3, 171}, {4, 67}, {5, 0}, {7, 0}};
    button.SetDownInstant(true);
    const TSnapshot shot = TSnapshot::Of(button);
    for (const auto& [row, share] : kRows) {
        // Red has no blue in it, so the blue channel is the pressed cell's share alone: a share of
        // 150 gives 150 * 255 / 256 = 149.
        EXPECT_NEAR(Blue(shot.At(5, row)), share * 255 / 256, 2) << "row " << row;
    }
}

TEST_F(Button, TheDropDownArrowStrengthensWithTheEffect) {
    TQuickBtn& button = Add<TQuickBtn>([](auto& it) {
        it.SetStyle(FS_VectorTransparent);
        it.SetCaption(L"M");
        it.SetOptions(tbDownArrow);
    });
    const int ink = Green(ColorToRGB(button.QuickFont().Color())), ground = Green(TTestWindow::kBackground);
    const auto arrowOpacity = [&] {
        const TSnapshot shot = TSnapshot::Of(button);
        int strongest = ground;
        for (int y = 0; y < button.Height(); ++y) {
            // Starting at column 62 keeps the caption out of the measurement.
            for (int x = 62; x < button.Width(); ++x) strongest = std::max(strongest, Green(shot.At(x, y)));
        }
        // With a ground of 40 and an ink of 240, for example, a strongest pixel of 128 gives 88 /
        // 200 = 0.44, which is about 112 / 255.
        return double(strongest - ground) / (ink - ground);
    };
    EXPECT_NEAR(arrowOpacity(), 112 / 255.0, 0.03);
    button.SetDownInstant(true);
    EXPECT_NEAR(arrowOpacity(), 244 / 255.0, 0.03);
}

}  // namespace
