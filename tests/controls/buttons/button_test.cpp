/*
 * Drives buttons by mouse, touch, keys and direct calls and checks what comes back: clicks,
 * pressed state, effect level, glyph cell and the place of a menu. The tests add buttons to the
 * fixture's window, send input through `Window` or straight to the button, and read the `Clicks`
 * counter that `Add` has bound. Effects are driven through `Clock`, so their length is checked in
 * exact frames rather than in real time.
 */
#include <utility>

#include "button_fixture.h"
#include "support/fake_touch.h"

namespace {

constexpr TPoint kInside{10, 10}, kOutside{150, 10};

// The counter is read between press and release because `tbDirectClick` raises the click on the
// press and must not raise a second one on the release. For "direct toggle" it reads 1 while
// pressed and 2 after both clicks, not 4. "radio" differs in another way: its second click leaves
// the button down, yet still counts.
TEST_F(Button, TwoClicksActAsItsOptionsSay) {
    const struct {
        const char* Name;
        bool StayDown;
        TTransBtnOptions Options;
        int ClicksWhilePressed;
        bool DownAfterFirst, DownAfterSecond;
    } kCases[] = {
        {"toggle", true, {}, 0, true, false},
        {"push", false, {}, 0, false, false},
        {"push that repaints on hover", false, tbOnOver, 0, false, false},
        {"direct toggle", true, tbDirectClick, 1, true, false},
        {"direct push", false, tbDirectClick, 1, false, false},
        {"radio", true, tbNoRelease, 0, true, true},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.Name);
        Clicks.Count = 0;
        TQuickBtn& button = Add();
        button.SetStayDown(row.StayDown);
        button.SetOptions(row.Options);
        Window.Press(button, kInside);
        EXPECT_TRUE(button.Down());
        EXPECT_EQ(Clicks.Count, row.ClicksWhilePressed);
        Window.Release();
        EXPECT_EQ(button.Value(), row.DownAfterFirst);
        Window.Click(button, kInside);
        EXPECT_EQ(button.Down(), row.DownAfterSecond);
        EXPECT_EQ(Clicks.Count, 2);
        Free(&button);
    }
}

// Leaving the button only suspends the press, so coming back restores it; a release outside ends
// it without a click. Losing the capture ends it for good: the release that follows must not count
// either.
TEST_F(Button, APressThatLeavesItOrLosesTheCaptureIsTakenBack) {
    TQuickBtn& button = Add();
    Window.Press(button, kInside);
    Window.MoveTo(button, kOutside);
    EXPECT_FALSE(button.Down());
    Window.MoveTo(button, kInside);
    EXPECT_TRUE(button.Down());
    Window.MoveTo(button, kOutside);
    Window.Release();
    EXPECT_FALSE(button.Down());

    Window.Press(button, kInside);
    ReleaseCapture();
    EXPECT_FALSE(button.Down());
    Window.Release();
    EXPECT_EQ(Clicks.Count, 0);
}

TEST_F(Button, MayBeFreedByItsOwnClick) {
    // `TWatched` reads null once the button is gone, which proves that the handler really ran.
    // Whatever follows the event inside the button's click handling must not touch the button's
    // members.
    const TWatched<TQuickBtn> button(&Add());
    auto free = [](TObject* sender) { Free(static_cast<TQuickBtn*>(sender)); };
    button->OnClick = Bind(free);
    Window.Click(*button, kInside);
    EXPECT_EQ(button.Get(), nullptr);
}

TEST_F(Button, AFingerClicksItOnceThoughWindowsCopiesTheTouch) {
    TQuickBtn& button = Add();
    button.SetControlStyle(csTouch, true);
    Window.Show();
    TFakeTouch touch;
    // The button's corner is at (20, 20), so (30, 30) in the window is (10, 10) in the button, the
    // point that the copied mouse calls use as well.
    touch.Send(Window.Root(), {{1, TOUCHEVENTF_DOWN, {30, 30}}});
    touch.Send(Window.Root(), {{1, TOUCHEVENTF_UP, {30, 30}}});
    button.MouseDown(mbLeft, ssTouch, 10, 10);
    button.MouseUp(mbLeft, ssTouch, 10, 10);
    EXPECT_EQ(Clicks.Count, 1);
    // A second click would have let the toggle up again.
    EXPECT_TRUE(button.Down());
    EXPECT_FALSE(button.Hover());
}

TEST_F(Button, AnswersAcceleratorsOnlyWithAKeyOfItsOwn) {
    TQuickBtn& button = Add();
    button.SetCaption(L"&Go");
    EXPECT_EQ(button.Perform(CM_DIALOGCHAR, 'g'), 0);
    button.SetAccelKey(VK_RETURN);
    EXPECT_EQ(button.Perform(CM_DIALOGCHAR, 'g'), 1);
    EXPECT_TRUE(button.Down());
    // `KF_REPEAT` marks a key that is held down. It is turned away, which leaves two clicks: one
    // from "g" and one from the fresh Return.
    EXPECT_EQ(button.Perform(CM_DIALOGCHAR, VK_RETURN, KF_REPEAT << 16), 0);
    EXPECT_EQ(button.Perform(CM_DIALOGCHAR, VK_RETURN), 1);
    EXPECT_EQ(Clicks.Count, 2);
}

TEST_F(Button, AToggleKeepsItsValueAndCaptionWhileDisabled) {
    auto name = [](TObject*, int value, std::wstring& text) { text = value ? L"on" : L"off"; };
    TQuickBtn& button = Add<TQuickBtn>([&](auto& it) { it.OnGetText = Bind(name); });
    EXPECT_EQ(button.Caption(), L"off");
    button.SetValue(1);
    button.SetEnabled(false);
    EXPECT_EQ(button.Caption(), L"on");
    EXPECT_EQ(Clicks.Count, 0);
}

TEST_F(Button, TheEffectTakes145MsUpAnd192MsDown) {
    TQuickBtn& button = Add<TQuickBtn>([](auto& it) { it.SetFXType(FX_Blend); });
    Window.Show();
    Clock.SetInterval(1);
    for (const auto& [down, ms] : {std::pair{true, 145}, {false, 192}}) {
        button.SetDown(down);  // runs the first frame
        // At one millisecond a frame, 1 + 143 = 144 frames fall short of the full level and the
        // next one reaches it. On the way down, 1 + 190 = 191 fall short and the 192nd arrives.
        Clock.Step(ms - 2);
        EXPECT_NE(button.FXPos(), down * kFXFull);
        Clock.Step();
        EXPECT_EQ(button.FXPos(), down * kFXFull);
        EXPECT_TRUE(Clock.IsIdle());
    }

    SetFancyAnimations(0);
    button.SetOption(tbDownArrow, true);
    button.SetDown(true);
    EXPECT_EQ(button.FXPos(), kFXFull);
    EXPECT_TRUE(Clock.IsIdle()) << "neither the effect nor the arrow's flash runs";
}

TEST_F(Button, APulseReturnsAndABlinkGoesOnUntilRelease) {
    TQuickBtn& button = Add<TQuickBtn>([](auto& it) { it.SetFXType(FX_Color); });
    Window.Show();
    button.StartPulse(true);
    // Asking for the way back straight away must not cut the pulse short: it still climbs to the
    // full level first and only then falls to 0.
    button.StartFX(false);
    Clock.Advance(144);
    EXPECT_EQ(button.FXPos(), kFXFull);
    EXPECT_TRUE(Clock.RunUntilIdle());
    EXPECT_EQ(button.FXPos(), 0);

    button.SetFXBlink(FX_BlinkOnPress);
    button.SetDown(true);
    EXPECT_FALSE(Clock.RunUntilIdle(200));
    button.SetDown(false);
    EXPECT_TRUE(Clock.RunUntilIdle());
}

TEST_F(Button, ShowsTheGlyphCellOfItsState) {
    TQuickBtn& button = Add<TQuickBtn>([](auto& it) {
        it.SetOption(tbHasDisabledGlyph, true);
        GiveStrip(it);
    });
    EXPECT_EQ(TSnapshot::Of(button).Count(kRed), 80);
    button.SetDown(true);
    EXPECT_EQ(TSnapshot::Of(button).Count(kBlue), 80);
    // The button has not been let up, so this also shows that the disabled cell wins over the
    // pressed one.
    button.SetEnabled(false);
    EXPECT_EQ(TSnapshot::Of(button).Count(kGreen), 80);
}

TEST_F(Button, HalfWayTheCellsAreMixedEvenly) {
    for (const TDIBmpDrawMode mode : {dmNormal, dmAlphaBlend}) {
        TQuickBtn& button = Add<TQuickBtn>(GiveStrip);
        button.Glyph().SetDrawMode(mode);
        button.SetFXType(FX_Blend);
        // Sized so that one frame covers half the way. `SetDown` runs that first frame, and the
        // snapshot is taken before another can follow.
        button.SetFXAttack(kFXFull / 2 / Clock.Interval());
        Window.Show();
        button.SetDown(true);
        const TColor mixed = TSnapshot::Of(button).At(5, 4);
        EXPECT_NEAR(mixed & 0xFF, 127, 2);
        EXPECT_NEAR(mixed >> 16, 127, 2);
    }
}

TEST_F(Button, ShrinksToItsGlyphAndKeepsItsHotArea) {
    TQuickBtn& button = Add<TQuickBtn>([](auto& it) {
        GiveStrip(it);
        it.SetStyle(FS_Transparent);
        it.SetOption(tbTransparent, true);
    });
    EXPECT_EQ(button.Style(), FS_Bitmap);
    // The glyph is centred in the former 80 × 24: 20 + (80 - 10) / 2 = 55 and 20 + (24 - 8) / 2 =
    // 28.
    EXPECT_EQ(button.BoundsRect(), TRect::FromSize(55, 28, 10, 8));
    // Outside the shrunken button but inside its former bounds.
    Window.Click(Window.Root(), {21, 21});
    EXPECT_EQ(Clicks.Count, 1);
}

TEST_F(Button, ABorrowedGlyphGoesWithItsLender) {
    TQuickBtn& lender = Add<TQuickBtn>(GiveStrip);
    TQuickBtn& button = Add<TQuickBtn>([&](auto& it) {
        it.SetStyle(FS_Bitmap);
        it.SetSourceButton(&lender);
        it.SetILIndex(2);
    });
    EXPECT_EQ(TSnapshot::Of(button).Count(kGreen), 80);
    Free(&lender);
    EXPECT_EQ(TSnapshot::Of(button).Count(kGreen), 0);
}

TEST_F(Button, SourceButtonsTiedIntoARingLendNothing) {
    TQuickBtn& first = Add<TQuickBtn>(GiveStrip);
    TQuickBtn& second = Add<TQuickBtn>([&](auto& it) {
        GiveStrip(it);
        it.SetSourceButton(&first);
    });
    first.BeginLoading();
    first.SetSourceButton(&second);
    first.EndLoading();
    // Painting must not chase the links round the ring; each button falls back on its own strip.
    EXPECT_EQ(TSnapshot::Of(first).Count(kRed), 80);
    EXPECT_EQ(TSnapshot::Of(second).Count(kRed), 80);
}

TEST_F(Button, AVectorStyleFromAFormShowsNoGlyph) {
    for (const auto& [style, redPixels] : {std::pair{FS_Vut3D, 80}, {FS_Sober, 0}}) {
        TQuickBtn& button = Add<TQuickBtn>([&](auto& it) {
            GiveStrip(it);
            it.SetStyle(style);
        });
        EXPECT_EQ(TSnapshot::Of(button).Count(kRed), redPixels) << "style " << int(style);
    }
}

TEST_F(Button, APreciseHitTestLeavesOutRoundCorners) {
    TQuickBtn& button = Add();
    button.SetAllCorners(BC_Rounded_Full);
    button.SetPreciseHitTest(true);
    EXPECT_EQ(button.Perform(CM_HITTEST, 0, PointToLParam({1, 1})), HTNOWHERE);
    EXPECT_EQ(button.Perform(CM_HITTEST, 0, PointToLParam({40, 1})), HTCLIENT);
}

struct TEmptyMenu final : TPopupMenu {
    using TPopupMenu::TPopupMenu;
    void Popup(int, int) override {}
};

/// Notes how the button looked while its menu was open.
struct TMenuSpy final : IPopupMenus {
    // Registers itself for as long as it lives. Two spies must not overlap, as the first to go
    // would unregister the other; here each case has its own.
    TMenuSpy() { SetPopupMenus(this); }
    ~TMenuSpy() { SetPopupMenus(nullptr); }

    void Popup(TPopupMenu&, const TPopupRequest& request) override {
        const auto& button = static_cast<TQuickBtn&>(*request.Component);
        // Stands in for a menu that takes the capture away. That would otherwise end the press,
        // but the button must still look pressed here.
        ReleaseCapture();
        Point = button.ScreenToClient(request.ScreenPoint);
        Corners = button.Corners();
        Down = button.Down();
    }
    bool IsPopupActive() const override { return false; }
    bool CloseActivePopup() override { return false; }
    bool ClosePopupOnGesture() override { return false; }
    bool IsPopupWindow(const TControl&) const override { return false; }

    TPoint Point;
    TBtnCorners Corners{};
    bool Down = false;
};

TEST_F(Button, SquaresTheCornersThatTouchItsMenu) {
    constexpr TBtnCornerStyle kRound = BC_Rounded_Medium;
    // The corners run clockwise from the top left, so a menu at the right squares the second and
    // third.
    const struct {
        TPopupAlign Align;
        TMouseButton Button;
        TPoint Point;
        TBtnCorners Corners;
    } kCases[] = {
        {Popup_Bottom, mbLeft, {0, 24}, {kRound, kRound, BC_Square, BC_Square}},
        {Popup_Right, mbRight, {80, 0}, {kRound, BC_Square, BC_Square, kRound}},
        {Popup_Top, mbLeft, {4, 0}, {BC_Square, BC_Square, kRound, kRound}},
    };
    TQuickBtn& button = Add();
    button.SetStayDown(false);
    button.SetAllCorners(kRound);
    button.SetOptions(tbFlatCornersOnPopup);
    button.SetPopupMenu(Create<TEmptyMenu>(&button));
    for (const auto& row : kCases) {
        TMenuSpy menu;
        button.SetPopupAlign(row.Align);
        button.SetPopupButton(row.Button);
        Window.Click(button, kInside, row.Button);
        EXPECT_EQ(menu.Point, row.Point);
        EXPECT_EQ(menu.Corners, row.Corners);
        EXPECT_TRUE(menu.Down);
        EXPECT_FALSE(button.Down());
        EXPECT_EQ(button.BottomRightCorner(), kRound);
    }
    EXPECT_EQ(Clicks.Count, 0);
}

TEST_F(Button, SystemButtonsCommandTheirForm) {
    TSysBtn& button = Add<TSysBtn>();
    Window.Click(button, kInside);
    EXPECT_TRUE(Window.Form().Visible());
    // With its first command the button waits for a double click: the single one above left the
    // form visible.
    Window.DoublePress(button, kInside);
    EXPECT_FALSE(Window.Form().Visible());

    button.SetSysCommand(scModalOk);
    EXPECT_FALSE(button.ControlStyle().Has(csDoubleClicks));
    button.Click();
    EXPECT_EQ(Window.Form().ModalResult(), mrOk);

    button.SetSysCommand(scClose);
    Window.Show();
    Window.Click(button, kInside);
    EXPECT_FALSE(Window.Form().Visible());
}

}  // namespace
