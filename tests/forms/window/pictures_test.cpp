/*
 * Takes pictures of whole forms, checks chosen pixels and saves contact sheets for a person to
 * look at. One test frames a form with a drawn tile whose corners, sides and middle can be told
 * apart, then computes which tile pixel each window pixel must show. The other leads a dialog
 * through its opening glow, its active state, a hovered button and its inactive state. It drives
 * the test clock by hand, so each picture is taken at a known moment.
 */
#include <string>

#include "base/color_math.h"
#include "controls/button/quick_button.h"
#include "form_test.h"
#include "forms/window/caption.h"
#include "forms/window/dialog_form.h"
#include "support/pictures.h"

namespace {

using FormPictures = TFormTest;

constexpr int kMargin = 8;
// The middle is 48 - 2 * 8 = 32 pixels wide, a multiple of the stripes' period of 16, so the
// stripes run on unbroken where it repeats.
constexpr int kTileSize = 48;

/// A frame of `kMargin` pixels whose corners and sides differ, around diagonal stripes.
void DrawWallpaper(TDIBmp& bitmap) {
    bitmap.Allocate(kTileSize, kTileSize, 32);
    const int farEdge = kTileSize - kMargin;
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const bool acrossEdge = x < kMargin || x >= farEdge, downEdge = y < kMargin || y >= farEdge;
            // The left and top sides brighten inwards by 2 per pixel, while the right and bottom
            // ones stay at 0x30, so a swapped or mirrored side shows.
            const int shade = acrossEdge || downEdge ? 0x30 + 2 * (x < kMargin ? x : y < kMargin ? y : 0) : 0x24;
            const int stripe = (x + y) % 16 < 3 ? 0x18 : 0;
            // Red falls across the corners from 0x90 at (0, 0) to 144 - 94 = 50 at (47, 47), so no
            // two corners match and the value stays positive.
            const int red = acrossEdge && downEdge ? 0x90 - x - y : shade + stripe;
            *bitmap.Pixel32(x, y) = MakePixel(red, shade + stripe, shade + 0x10 + stripe);
        }
    }
}

/// The picture that the screen shows, for a contact sheet.
void AddShot(TContactSheet& sheet, const std::string& label, const TScreenshot& shot) {
    TDIB& cell = sheet.AddCell(label);
    // The loops stop at the smaller of the two sizes, so neither picture is accessed outside its
    // bounds.
    for (int y = 0; y < std::min(shot.Height(), cell.Height()); ++y) {
        for (int x = 0; x < std::min(shot.Width(), cell.Width()); ++x) *cell.Pixel32(x, y) = OpaquePixel(shot.At(x, y));
    }
}

TEST_F(FormPictures, WallpaperFramesTheWholeWindowAndRepeatsItsMiddle) {
    TDIBmp wallpaper;
    DrawWallpaper(wallpaper);
    // A bitmap pixel has red and blue the other way round from a TColor, and an alpha byte that
    // the screen does not return.
    const auto tile = [&](int x, int y) { return SwapRedBlue(*wallpaper.Pixel32(x, y)) & 0xFFFFFF; };

    auto& form = MakeForm<TWPForm>({208, 208, 408, 348}, kMargin);
    form.SetCaption(L"Wallpaper");
    form.SetBmp(&wallpaper);
    form.SetBorder({kMargin, kMargin, kMargin, kMargin});
    form.SetOption(wpPlainBackground, false);
    auto* bar = form.Add<TNewCaption>(L"Bar", form, {0, 0, 200, 22});
    bar->SetActiveColor(0x5A4A3A);
    bar->SetTextActiveColor(0xF0E8E0);
    form.Show();
    const TScreenshot whole(form.Handle(), TShotArea::Window);

    const int right = whole.Width() - 1, bottom = whole.Height() - 1;
    EXPECT_EQ(whole.Width(), 216);
    EXPECT_EQ(whole.At(0, 0), tile(0, 0));
    EXPECT_EQ(whole.At(right, 0), tile(kTileSize - 1, 0));
    EXPECT_EQ(whole.At(right, bottom), tile(kTileSize - 1, kTileSize - 1));
    // Row 100 is 92 below the top margin, and 92 % 32 = 28, so tile row 36 is expected.
    EXPECT_EQ(whole.At(3, 100), tile(3, kMargin + (100 - kMargin) % 32)) << "the left side repeats between the corners";
    // The middle of the tile starts under the client area, and repeats every 32 pixels from there.
    for (const TPoint at : {TPoint{20, 40}, {52, 40}, {150, 120}}) {
        const TPoint inTile = {kMargin + (at.X - kMargin) % 32, kMargin + (at.Y - kMargin) % 32};
        EXPECT_EQ(whole.At(at), tile(inTile.X, inTile.Y)) << at.X << ", " << at.Y;
    }

    TContactSheet sheet(1, {whole.Width(), whole.Height()});
    AddShot(sheet, "wallpaper and title bar", whole);
    sheet.Save("form_wallpaper");
    form.SetBmp(nullptr);
}

TEST_F(FormPictures, DialogWithItsTitleButtonsAndTheGlowThatSweepsItsBorder) {
    auto& dialog = *Create<TMVBaseVectorForm>(Owner.get());
    dialog.SetCaption(L"Settings");
    for (TSysBtn* button : {dialog.MenuBtn, dialog.MaxBtn, dialog.MinBtn, dialog.CaptionizeBtn}) button->Show();
    dialog.NewCaption->SetTextLeft(26);
    dialog.ApplyStyleMetrics(TStyleMetrics::ThinBorder);
    dialog.SetBounds(200, 200, dialog.Width(), dialog.Height());
    // This has to precede Show, which starts the glow.
    SetFancyAnimations(3);
    TContactSheet sheet(3, {dialog.Width(), dialog.Height()});

    dialog.Show();
    PumpMessages();
    std::vector<TScreenshot> sweep;
    // The first picture is taken before any time passes, so the index in sweep counts quarters of
    // the glow, 225 ms each.
    for (const int step : {0, 225, 225, 225}) {
        if (step) Clock.StepLate(step);
        sweep.emplace_back(dialog.Handle());
    }
    for (int quarter = 1; quarter < 4; ++quarter) {
        AddShot(sheet, "glow at " + std::to_string(quarter * 25) + " %", sweep[quarter]);
    }
    // The later pictures serve as a baseline, so the test stops here if an animation never ends.
    ASSERT_TRUE(Clock.RunUntilIdle());
    const TScreenshot active(dialog.Handle());
    AddShot(sheet, "active", active);
    MoveMouse(CenterOf(*dialog.CloseBtn));
    Clock.Advance(2000);
    AddShot(sheet, "close button under the mouse", TScreenshot(dialog.Handle()));
    // The mouse leaves the button first, or its highlight would show in the inactive picture as
    // well.
    MoveMouse(dialog.ClientToScreen({150, 150}));
    ShowForm({700, 200, 800, 300});
    ASSERT_TRUE(Clock.RunUntilIdle());
    const TScreenshot inactive(dialog.Handle());
    AddShot(sheet, "inactive", inactive);
    sheet.Save("form_dialog");

    const TPoint topLeft{0, 0}, bottomRight{dialog.Width() - 1, dialog.Height() - 1};
    const auto lit = [](const TScreenshot& shot, TPoint at) { return ColorLuminance(shot.At(at)); };
    EXPECT_GT(lit(sweep[1], topLeft), lit(active, topLeft) + 60) << "the glow starts at the top left";
    EXPECT_GT(lit(sweep[3], bottomRight), lit(active, bottomRight) + 30) << "and ends at the bottom right, dimmer";
    // Compares what the glow adds at each corner, not the raw brightness, as the corners may
    // differ without it.
    EXPECT_LT(lit(sweep[3], bottomRight) - lit(active, bottomRight), lit(sweep[1], topLeft) - lit(active, topLeft));
    EXPECT_NE(active, inactive);
}

}  // namespace
