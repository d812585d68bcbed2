#include "base/newer_windows.h"
#include "form_test.h"
#include "forms/window/plugin_form.h"
#include "platform/ui/screen.h"

namespace {

using Geometry = TFormTest;
using enum TSizingEdge;

TRect Snapped(TCustomWPForm& form, TSizingEdge edge, TRect bounds) {
    form.SnapFormRect(edge, bounds);
    return bounds;
}

TEST_F(Geometry, BorderGrowsAroundTheContent) {
    for (const bool hasWindow : {false, true}) {
        auto& form = MakeForm({200, 200, 400, 300});
        if (hasWindow) form.Show();
        form.SetWindowBorder({4, 4, 4, 4});
        EXPECT_EQ(form.BoundsRect(), (TRect{196, 196, 404, 304}));
        EXPECT_EQ(form.GetContentRect(), (TRect{0, 0, 200, 100}));
        EXPECT_EQ(form.ClientOrigin(), (TPoint{200, 200}));
    }
}

TEST_F(Geometry, BorderAnswersOnlyForWhatCanBeSized) {
    constexpr TSizeLimits kFree, kFixedWidth{192, 0, 192, 500}, kFixedHeight{0, 92, 500, 92}, kFixed{192, 92, 192, 92};
    const struct {
        TSizeLimits Limits;
        TPoint At;
        LRESULT Hit;
    } cases[] = {
        {kFree, {50, 50}, HTCLIENT},       {kFree, {13, 3}, HTTOP},           {kFree, {12, 3}, HTTOPLEFT},
        {kFree, {187, 0}, HTTOPRIGHT},     {kFree, {3, 13}, HTLEFT},          {kFree, {3, 87}, HTBOTTOMLEFT},
        {kFree, {196, 86}, HTRIGHT},       {kFree, {190, 96}, HTBOTTOMRIGHT}, {kFree, {4, 4}, HTCLIENT},
        {kFixedWidth, {0, 99}, HTBOTTOM},  {kFixedWidth, {0, 50}, HTCLIENT},  {kFixedHeight, {0, 0}, HTLEFT},
        {kFixedHeight, {50, 0}, HTCLIENT}, {kFixed, {0, 0}, HTCLIENT},
    };
    auto& form = ShowForm({204, 204, 396, 296}, 4);
    for (const auto& [limits, at, hit] : cases) {
        form.SetMinMax(limits);
        EXPECT_EQ(form.Perform(WM_NCHITTEST, 0, PointToLParam(at + TPoint{200, 200})), hit) << at.X << ", " << at.Y;
    }
}

TEST_F(Geometry, SizingKeepsToLimitsAndGrid) {
    auto& form = ShowForm({200, 200, 400, 300}, 4);
    form.SetMinMax({100, 50, 300, 200});
    form.SetSizingSnap({10, 10});
    EXPECT_EQ(Snapped(form, Right, {0, 0, 134, 73}), (TRect{0, 0, 138, 73}));
    EXPECT_EQ(Snapped(form, Top, {0, 0, 132, 73}), (TRect{0, -5, 128, 73}));
    EXPECT_EQ(Snapped(form, BottomLeft, {-900, 0, 100, 10}), (TRect{-208, 0, 100, 58}));

    form.SetContentBounds(kKeepPosition, kKeepPosition, 1000, 10);
    EXPECT_EQ(form.GetContentScreenRect(), (TRect{200, 200, 500, 250}));
}

TEST_F(Geometry, SystemSizingInsideAParentSnapsToThatParent) {
    auto& outer = ShowForm({100, 100, 500, 400});
    auto& form = ShowForm({20, 20, 120, 120}, 0, &outer);
    form.ScreenSnap = true;
    form.SetOption(wpNoFlickerSizing, true);
    RECT proposed{120, 120, 495, 220};
    form.Perform(WM_SIZING, WMSZ_RIGHT, LPARAM(&proposed));
    EXPECT_EQ(AsRect(proposed), (TRect{120, 120, 500, 220}));

    EXPECT_FALSE(LockWindowUpdate(form.Handle())) << "the parent is locked for the step";
    PumpMessages();
    EXPECT_TRUE(LockWindowUpdate(form.Handle()));
    LockWindowUpdate(nullptr);
}

TEST_F(Geometry, ClingsToNeighboursAndTheWorkAreaUnlessAltIsHeld) {
    auto& neighbour = ShowForm({200, 200, 400, 300});
    auto& form = ShowForm({500, 200, 600, 260});
    neighbour.ScreenSnap = form.ScreenSnap = true;
    EXPECT_EQ(Snapped(form, None, {407, 203, 507, 263}), (TRect{400, 200, 500, 260}));
    EXPECT_EQ(Snapped(form, None, {408, 203, 508, 263}), (TRect{408, 203, 508, 263}));
    EXPECT_EQ(Snapped(form, None, {5, 400, 105, 460}), (TRect{0, 400, 100, 460}));
    EXPECT_EQ(Snapped(form, Left, {405, 203, 600, 263}), (TRect{400, 203, 600, 263}));

    PressKey(VK_MENU);
    EXPECT_EQ(Snapped(form, None, {407, 203, 507, 263}), (TRect{407, 203, 507, 263}));
    TapKey(VK_SHIFT);
    ReleaseKey(VK_MENU);
}

TEST_F(Geometry, StaysWithinReachUnlessItIsAnEditor) {
    auto& form = ShowForm({200, 200, 400, 300});
    auto& inner = ShowForm({0, 0, 50, 50}, 0, &form);
    auto& editor = ShowForm<TPluginSupportForm>({200, 200, 400, 300});
    inner.SetBounds(900, 900, 50, 50);
    form.SetBounds(-900, -900, 200, 100);
    editor.SetBounds(-900, -900, 200, 100);
    EXPECT_EQ(inner.BoundsRect().TopLeft(), (TPoint{168, 84}));
    EXPECT_EQ(form.BoundsRect().TopLeft(), (TPoint{-168, -16}));
    EXPECT_EQ(editor.BoundsRect().TopLeft(), (TPoint{-900, -900}));
}

TEST_F(Geometry, RollsUpAndRemembersItsSize) {
    auto& form = ShowForm({200, 200, 400, 300}, 4);
    form.SetMinMax({100, 50});
    form.SetCaptionSize({80, 20});
    form.SetCaptionized(true, true);
    EXPECT_TRUE(form.Captionized());
    EXPECT_EQ(form.GetContentScreenRect(), (TRect{320, 200, 400, 220}));

    form.SetContentPlacement(kKeepPosition, 250, 150, 120);
    TRect placement;
    EXPECT_EQ(form.GetContentPlacement(placement), wsNormal);
    EXPECT_EQ(placement, (TRect{320, 250, 470, 370}));
    EXPECT_TRUE(form.Captionized());

    form.SetCaptionized(false, false);
    EXPECT_EQ(form.GetContentScreenRect(), placement);
}

TEST_F(Geometry, MaximisedItFillsItsAreaWithoutABorder) {
    auto& outer = ShowForm({100, 100, 500, 400});
    for (TWinControl* parent : std::initializer_list<TWinControl*>{nullptr, &outer}) {
        auto& form = ShowForm({50, 60, 250, 160}, 4, parent);
        form.SetMaximized(true);
        EXPECT_EQ(form.BoundsRect(), parent ? parent->ClientRect() : Screen().WorkAreaRect());
        EXPECT_EQ(form.ClientWidth(), form.Width());
        TRect placement;
        EXPECT_EQ(form.GetContentPlacement(placement), wsMaximized);
        EXPECT_EQ(placement, (TRect{50, 60, 250, 160}));

        form.SetContentPlacement(kKeepPosition, 70, 120, 90);
        EXPECT_TRUE(form.Maximized());
        form.SetMaximized(false);
        EXPECT_EQ(form.GetContentScreenRect(), (TRect{50, 70, 170, 160}));
        EXPECT_EQ(form.GetContentRect(), (TRect{0, 0, 120, 90}));
        form.Hide();
    }
    EXPECT_TRUE(IsWindowVisible(outer.Handle()));
}

TEST_F(Geometry, ScalingScalesEverythingOnce) {
    auto& form = ShowForm({200, 200, 400, 300}, 4);
    form.SetMinMax({100, 50, 200, 100});
    form.SetCaptionSize({80, 20});
    ScaleTo(form, 192);
    EXPECT_EQ(form.BoundsRect().TopLeft(), (TPoint{196, 196}));
    EXPECT_EQ(form.GetContentRect(), (TRect{0, 0, 400, 200}));
    EXPECT_EQ(form.NCBorder(), (TMargins{8, 8, 8, 8}));
    EXPECT_EQ(form.MinMax(), (TSizeLimits{200, 100, 400, 200}));
    EXPECT_EQ(form.CaptionSize(), (TSize{160, 40}));
    EXPECT_EQ(form.SnapBuffer, 16);
}

TEST_F(Geometry, FingersAreDrawnToTheBordersThatCanBeDragged) {
    static std::vector<TRect> considered;
    const auto former = std::exchange(NewerWindows().EvaluateProximityToRect, [](const RECT* rect, auto*, auto*) {
        considered.push_back(AsRect(*rect));
        return FALSE;
    });
    auto& form = ShowForm({200, 200, 400, 300}, 4);
    const auto hitTest = [&] {
        TOUCH_HIT_TESTING_INPUT input{};
        form.Perform(WM_TOUCHHITTESTING, 0, LPARAM(&input));
        return std::exchange(considered, {});
    };
    form.SetMinMax({0, 100, 500, 100});
    EXPECT_EQ(hitTest(), (std::vector<TRect>{{196, 196, 200, 304}, {400, 196, 404, 304}}));
    form.FixMinMaxToContent();
    EXPECT_TRUE(hitTest().empty());
    form.SetQuickOption(qoTouchTarget, true);
    EXPECT_EQ(hitTest(), std::vector{form.BoundsRect()});
    NewerWindows().EvaluateProximityToRect = former;
}

TEST_F(Geometry, DialogsLandOnTheRightMonitor) {
    const TFakeMonitors monitors(
        {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}, {{1920, 0, 2720, 600}, {1920, 40, 2720, 600}}});
    auto& form = MakeForm({10, 10, 111, 61});
    auto& onSecond = MakeForm({2000, 100, 2100, 200});
    const auto corner = [&] { return form.BoundsRect().TopLeft(); };

    CenterFormOnMonitor(form, nullptr, centerHorizontally);
    EXPECT_EQ(corner(), (TPoint{910, 10}));
    CenterFormOnMonitor(form, onSecond.Add<TWPControl>(L"Panel", onSecond, {5, 5, 10, 10}));
    EXPECT_EQ(corner(), (TPoint{2270, 295}));

    PlaceFormAtPoint(form, {kKeepPosition, 0}, 6);
    EXPECT_EQ(corner(), (TPoint{2270, 295}));
    PlaceFormAtPoint(form, {5000, -300}, 6);
    EXPECT_EQ(corner(), (TPoint{2613, 46}));
    form.SetHeight(700);
    PlaceFormAtPoint(form, {2000, 100}, 6);
    EXPECT_EQ(form.BoundsRect().Bottom, 594);
}

}  // namespace
