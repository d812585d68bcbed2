/*
 * Checks the pixels and bounds of panels and forms in live windows. The painting tests use a chart
 * whose pixels encode their own coordinates, so a wallpaper with a wrong offset, margin or scale
 * gives a wrong colour, and the expected value can be worked out by hand. Some read the client
 * area from a screenshot, others the whole window with its border. The rest resize a parent or
 * send messages, and compare what becomes of bounds, events and window styles.
 */
#include "base/newer_windows.h"
#include "controls/label.h"
#include "form_test.h"
#include "forms/window/caption.h"
#include "forms/window/wp_control.h"
#include "forms/window/wp_form.h"

namespace {

using Panel = TFormTest;

/// Each pixel says where it is: its column in red, its row in green.
void DrawChart(TDIB& dib, int width, int height) {
    dib.Allocate(width, height, 32);
    for (int y = 0; y < height; ++y) {
        // Each coordinate has one byte of the pixel, so a chart must not exceed 256 pixels either
        // way.
        for (int x = 0; x < width; ++x) *dib.Pixel32(x, y) = MakePixel(x, y, 0x80);
    }
}

// A TColor keeps red in its low byte and blue in its high one, so ChartAt(1, 2) is 0x800201.
constexpr TColor ChartAt(int x, int y) { return TColor(0x800000 | y << 8 | x); }

/// A pixel of the window's whole rectangle.
TColor WindowPixel(TWinControl& window, int x, int y) {
    // Pending paint messages have to run first, or the old pixels would be read.
    PumpMessages();
    return GetPixel(TWindowDC(window.Handle(), DCX_WINDOW | DCX_CACHE), x, y);
}

TEST(Wallpaper, KeepsItsMarginsAtTheEdgesAndRepeatsTheMiddle) {
    // Each digit of Sources is the chart column expected at that position. In the second case the
    // margins 1 and 2 leave columns 1 to 3 as the middle, so 12 pixels read 0, then 123 three
    // times, then 45.
    const struct {
        int Low, High, Skipped;
        std::string Sources;
    } cases[] = {
        {0, 0, 0, "012345012345"},
        {1, 2, 0, "012312312345"},
        {2, 2, 1, "123232323245"},
        {3, 3, 0, "012012345345"},  // no middle
        {5, 4, 0, "010123452345"},  // the margins overlap
        {9, 9, 9, "012345012345"},  // everything lies outside the bitmap
        {1, 2, 0, "5"},             // narrower than a margin
    };
    TDIBmp chart;
    DrawChart(chart, 6, 6);
    for (const auto& [low, high, skipped, sources] : cases) {
        const int size = int(sources.size());
        const TSnapshot target(size, size);
        // Both axes get the same margins and offset, so the diagonal checks columns and rows at
        // once.
        TWallpaperPainter{&chart, {low, low, high, high}, {-skipped, -skipped}}.Paint(target.DIB(), {size, size});
        for (int i = 0; i < size; ++i) {
            const int source = sources[i] - '0';
            EXPECT_EQ(target.At(i, i), ChartAt(source, source)) << sources << " at " << i;
        }
    }
}

TEST_F(Panel, PaintsItsFillItsWallpaperOrWhatOnPaintDoes) {
    auto& form = ShowForm<TWPForm>({200, 200, 300, 260});
    form.SetColor(0);
    auto* panel = form.Add<TWPControl>(L"Panel", form, {0, 0, 40, 40});
    panel->SetColor(0x0000C8);
    panel->SetTransparent(true);
    panel->SetFillAlpha(128);
    // Red 200 at half strength over black gives 200 * 128 / 256 = 100, or 0x64.
    EXPECT_EQ(TScreenshot(form.Handle()).At(7, 8), 0x000064u);

    TDIB chart;
    DrawChart(chart, 6, 6);
    panel->SetWallPaper(chart);
    EXPECT_EQ(TScreenshot(form.Handle()).At(7, 8), ChartAt(1, 2));

    auto nothing = [](TObject*) {};
    panel->OnPaint = Bind(nothing);
    // The handler draws nothing, and 0 shows that neither the fill nor the wallpaper was painted
    // in its place.
    EXPECT_EQ(TSnapshot::Of(*panel).At(7, 8), 0u);
}

TEST_F(Panel, WallpaperRunsOnUnderItsBorder) {
    const THostWindow host;
    const auto panel = CreateOwned<TWPControlForm>();
    panel->SetBounds(10, 10, 100, 60);
    panel->SetWindowBorder({4, 3, 4, 3});
    DrawChart(panel->WallPaper(), 20, 20);
    panel->AttachToParentWindow(host.Handle());

    EXPECT_EQ(panel->ClientRect(), (TRect{0, 0, 92, 54}));
    // The points lie on both sides of the border's inner edge at x = 4. One formula fits them all
    // because the wallpaper starts at the window's corner, not at the client area's.
    for (const TPoint at : {TPoint{1, 1}, {3, 10}, {4, 10}, {30, 25}, {98, 58}}) {
        EXPECT_EQ(WindowPixel(*panel, at.X, at.Y), ChartAt(at.X % 20, at.Y % 20)) << at.X << ", " << at.Y;
    }
}

TEST_F(Panel, WallpaperAndItsMarginsGrowWithTheScale) {
    auto& form = MakeForm<TWPForm>({200, 200, 300, 260});
    auto* panel = form.Add<TWPControl>(L"Panel", form, {0, 0, 40, 40});
    DrawChart(panel->WallPaper(), 6, 6);
    panel->SetBorder({1, 2, 1, 2});
    ScaleTo(form, 192);

    EXPECT_EQ(panel->WallPaper().Width(), 12);
    EXPECT_EQ(panel->Border(), (TMargins{2, 4, 2, 4}));
    form.Show();
    const TScreenshot shot(form.Handle());
    EXPECT_EQ(shot.At(1, 1), ChartAt(0, 0));
    // The panel is now 80 pixels wide. Plain repetition would put 79 % 12 = 7, chart column 3,
    // here; column 5 shows that the far margin stays at the far edge.
    EXPECT_EQ(shot.At(79, 79), ChartAt(5, 5));
}

TEST_F(Panel, FormsAgainstItsEdgesFollowThem) {
    auto& outer = ShowForm({100, 100, 800, 600});
    auto* panel = outer.Add<TWPControl>(L"Panel", outer, {0, 0, 400, 300});
    panel->SetOptions(wpSnapChildren);
    const auto addForm = [&](const TRect& content, TWPControlOptions options) -> TCustomWPForm& {
        auto& form = ShowForm(content, 0, panel);
        form.ScreenSnap = true;
        form.SetOptions(options);
        return form;
    };
    auto& corner = addForm({300, 250, 400, 300}, wpNoFlickerSizing);
    auto& strip = addForm({0, 20, 400, 60}, wpSnapHResize);
    auto& column = addForm({120, 0, 160, 300}, wpSnapVResize);
    auto& loose = addForm({200, 100, 250, 150}, wpSnapHResize);
    // Widths now go in steps of 20, so a panel 350 wide leaves the strip at 340.
    strip.SetSizingSnap({20, 1});

    panel->SetBounds(0, 0, 350, 280);
    EXPECT_EQ(corner.BoundsRect(), (TRect{250, 230, 350, 280}));
    EXPECT_EQ(strip.BoundsRect(), (TRect{0, 20, 340, 60}));
    EXPECT_EQ(column.BoundsRect(), (TRect{120, 0, 160, 280}));
    // It has the same option as the strip but touches no edge of the panel, so it stays put.
    EXPECT_EQ(loose.BoundsRect(), (TRect{200, 100, 250, 150}));

    panel->SetBounds(0, 0, 650, 450);
    EXPECT_EQ(corner.BoundsRect(), (TRect{550, 400, 650, 450})) << "further than the panel used to reach";
}

TEST_F(Panel, FormTurnsTheWheelDuringACaptureOnlyWhenAskedTo) {
    auto& form = ShowForm({200, 200, 400, 300});
    auto* label = form.Add<TQuickLabel>(L"Label", form, {20, 20, 60, 30});
    int turns = 0;
    auto note = [&](TObject*, TShiftState, int, TPoint, bool&) { ++turns; };
    label->OnMouseWheel = Bind(note);
    label->SetMouseCapture(true);
    for (const bool onCapture : {false, true}) {
        form.SetOption(wpWheelOnCapture, onCapture);
        turns = 0;
        // The message goes to the form, not to the label that holds the capture, so the label
        // hears of it only if the form passes it on.
        SendMessageW(form.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), PointToLParam(CenterOf(*label)));
        EXPECT_EQ(turns, int(onCapture));
    }
    label->SetMouseCapture(false);
}

TEST_F(Panel, FormWindowStylesFollowItsQuickOptions) {
    // Static, because a lambda that is to become a plain function pointer cannot capture a local.
    static std::vector<HWND> registered;
    const auto former = std::exchange(NewerWindows().RegisterTouchHitTestingWindow, [](HWND window, ULONG) {
        registered.push_back(window);
        return TRUE;
    });
    auto& form = ShowForm({200, 200, 300, 260});
    const auto styles = [&] {
        const LONG style = GetWindowLongW(form.Handle(), GWL_STYLE);
        const LONG extended = GetWindowLongW(form.Handle(), GWL_EXSTYLE);
        return std::pair{(style & WS_CLIPCHILDREN) != 0, (extended & WS_EX_TRANSPARENT) != 0};
    };
    EXPECT_EQ(styles(), std::pair(false, false)) << "a solid paint root";
    EXPECT_EQ(registered, std::vector{form.Handle()});
    form.SetQuickOption(qoPaintRoot | qoSolid, false);
    EXPECT_EQ(styles(), std::pair(true, true));
    // The table of functions is shared, so later tests need the real entry back.
    NewerWindows().RegisterTouchHitTestingWindow = former;
}

TEST_F(Panel, PlainFormHasALineABevelAndItsTitleBarsColourAroundIt) {
    auto& form = MakeForm<TWPForm>({200, 200, 400, 300}, 5);
    auto* bar = form.Add<TNewCaption>(L"Bar", form, {0, 0, 200, 20});
    bar->SetActiveColor(0x808080);
    bar->SetInactiveColor(0x404040);
    form.Show();

    EXPECT_EQ(WindowPixel(form, 0, 50), 0u);
    EXPECT_GT(WindowPixel(form, 1, 50), 0x808080u);
    EXPECT_EQ(WindowPixel(form, 3, 50), 0x808080u);
    // The window is 200 + 2 * 5 = 210 wide, so 208 is in the right border, on the bevel's dark
    // side.
    EXPECT_LT(WindowPixel(form, 208, 50), 0x808080u);
    EXPECT_EQ(WindowPixel(form, 5, 50), kFace);

    ShowForm({500, 200, 600, 300});
    EXPECT_EQ(WindowPixel(form, 3, 50), 0x404040u);

    TDIBmp chart;
    DrawChart(chart, 30, 30);
    form.SetBmp(&chart);
    EXPECT_EQ(TScreenshot(form.Handle()).At(2, 22), kFace);
    form.SetOption(wpPlainBackground, false);
    form.Invalidate();
    // The point is (7, 27) in the window, and row 7 of the chart shows there because the 20 rows
    // of the title bar are left out.
    EXPECT_EQ(TScreenshot(form.Handle()).At(2, 22), ChartAt(7, 7));
    // The form outlives the local chart, so it must let go of the pointer first.
    form.SetBmp(nullptr);
}

}  // namespace
