/*
 * Drives a top-level form with a 6-pixel border through the mouse, touch gestures, the keyboard
 * and the test clock, and checks its bounds, focus and pixels. The fixture shows the form and lets
 * its animations finish, so each test starts from the same resting state. Mouse positions are in
 * screen coordinates, while hit tests and screenshots count from the window's corner, 200 less
 * each way. Later tests add child forms and glass forms, and replace system functions to see what
 * a form asks of the compositor.
 */
#include "base/color_math.h"
#include "base/newer_windows.h"
#include "form_test.h"
#include "forms/window/caption.h"
#include "forms/window/glass_form.h"
#include "forms/window/wp_control.h"
#include "platform/ui/screen.h"

namespace {

using enum TSizingEdge;

class VectorForm : public TFormTest {
protected:
    // Form is initialised before this body runs, so this waits for the animations that showing it
    // has started.
    VectorForm() { Clock.RunUntilIdle(); }

    TPoint OnScreen(TPoint point) const { return Form.ClientToScreen(point); }

    // Takes screen positions as the mouse helpers do, and converts them because DoGesture expects
    // client ones. The answer is the form's own report of whether it used the gesture.
    bool Gesture(TGestureID id, TInteractiveGestureFlags flags, TPoint screenPos, int distance = 0) {
        bool handled = false;
        Form.DoGesture(
            {.GestureID = id, .Location = Form.ScreenToClient(screenPos), .Flags = flags, .Distance = distance},
            handled);
        return handled;
    }

    /// Its window runs from (200, 200) to (412, 312).
    TVectorForm& Form = ShowForm<TVectorForm>({206, 206, 406, 306}, 6);
};

TEST_F(VectorForm, BorderHasZonesForSidesAndCorners) {
    // The window is 212 by 112 and a corner reaches 18 pixels along each side: x = 17 is still
    // TopLeft, and TopRight starts at 212 - 18 = 194.
    const std::pair<TPoint, TSizingEdge> cases[] = {
        {{6, 6}, None},        {{17, 0}, TopLeft}, {{18, 0}, Top},       {{194, 5}, TopRight},     {{0, 18}, Left},
        {{5, 94}, BottomLeft}, {{206, 93}, Right}, {{100, 106}, Bottom}, {{211, 111}, BottomRight}};
    for (const auto& [at, edge] : cases) EXPECT_EQ(Form.BorderHitTest(at.X, at.Y).Edge, edge) << at.X << ", " << at.Y;

    // The window is now only 52 high, and the corners shrink to 16 so that the side keeps a zone
    // between them.
    Form.SetContentBounds(kKeepPosition, kKeepPosition, 200, 40);
    EXPECT_EQ(Form.BorderHitTest(0, 15).Edge, TopLeft);
    EXPECT_EQ(Form.BorderHitTest(0, 16).Edge, Left);
    MoveMouse(OnScreen({0, 20}));
    EXPECT_EQ(Form.Cursor(), crSizeWE);
    // With the smallest and largest size equal there is nothing to size, so even a corner gives no
    // edge.
    Form.FixMinMaxToContent();
    EXPECT_EQ(Form.BorderHitTest(0, 0).Edge, None);
}

TEST_F(VectorForm, BodyMovesItOnceTheMouseHasGoneFarEnough) {
    MoveMouse({250, 250});
    PressMouse();
    MoveMouse({251, 251});
    EXPECT_EQ(Form.Left(), 200);
    MoveMouse({252, 250});
    // One pixel was too little, but at two the form moves by the whole distance from the press,
    // not just by what exceeds the threshold.
    EXPECT_EQ(Form.Left(), 202);
    ReleaseCapture();
    MoveMouse({290, 250});
    EXPECT_EQ(Form.Left(), 202) << "the drag ends with the capture";
    ReleaseMouse();

    // The first set lacks wpMovable; the second has it but rules out the client area, where this
    // drag starts.
    for (const TWPControlOptions options : {TWPControlOptions{}, wpMovable | wpNoMoveFromClient}) {
        Form.SetOptions(options);
        DragMouse({250, 250}, {280, 280});
        EXPECT_EQ(Form.Left(), 202);
    }
}

TEST_F(VectorForm, BorderSizesItAndShiftMakesItSquare) {
    DragMouse({202, 250}, {182, 290});
    // Dragging the left side ignores the 40 pixels of vertical movement: only Left changes, from
    // 200 to 180.
    EXPECT_EQ(Form.BoundsRect(), (TRect{180, 200, 412, 312}));
    // The restore size is that of the content: 232 - 12 by 112 - 12.
    EXPECT_EQ(Form.RestoreSize(), (TSize{220, 100}));

    Form.SetOption(wpNoFlickerSizing, true);
    PressKey(VK_SHIFT);
    DragMouse({410, 310}, {428, 320});
    ReleaseKey(VK_SHIFT);
    // The drag alone would give 250 by 122. Shift takes the larger side for both, so the bottom
    // goes to 200 + 250 = 450.
    EXPECT_EQ(Form.BoundsRect(), (TRect{180, 200, 430, 450}));
}

TEST_F(VectorForm, GripOfAChildSizesIt) {
    auto* grip = Form.Add<TWPControl>(L"Grip", Form, {186, 86, 20, 20});
    auto press = [&](TObject*, TMouseButton, TShiftState shift, int x, int y) {
        // The child gets the press, but the form must do the sizing, so the handler passes on the
        // position within the grip.
        FindFormCommands(*grip)->StartSizeFromGrip(*grip, shift, x, y);
    };
    grip->OnMouseDown = Bind(press);
    DragMouse({395, 295}, {425, 305});
    EXPECT_EQ(Form.BoundsRect(), (TRect{200, 200, 442, 322}));
    // A capture left behind would send later mouse input to the wrong window.
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(VectorForm, OnlyTheBottomRightCornerUnrollsIt) {
    Form.SetMinMax({100, 50});
    Form.SetCaptionSize({100, 20});
    // Without this, a press on the body could start a move.
    Form.SetOption(wpNoMoveFromClient, true);
    Form.SetCaptionized(true, false);
    ClickAt({250, 215});
    EXPECT_TRUE(Form.Captionized());
    // Rolled up, the window is 112 by 32 and ends at (312, 232), so this point is on its corner.
    ClickAt({310, 230});
    EXPECT_EQ(Form.BoundsRect(), (TRect{200, 200, 412, 312}));
}

TEST_F(VectorForm, FingersMoveSizeMaximiseAndCloseIt) {
    const auto pan = [&](TPoint from, TPoint to) {
        // The && stops at the first step that the form does not handle, so the result is true only
        // for a complete pan.
        return Gesture(igiPan, gfBegin, from) && Gesture(igiPan, {}, to) && Gesture(igiPan, gfEnd, to);
    };
    EXPECT_TRUE(pan({300, 220}, {301, 220}));
    EXPECT_EQ(Form.BoundsRect(), (TRect{201, 200, 413, 312}));
    // The finger starts 13 pixels from the right edge and 20 from the top, inside the border as
    // the mouse sees it, yet it sizes the corner. The first pan, just as high but far from a
    // corner, moved the form.
    pan({400, 220}, {420, 210});
    EXPECT_EQ(Form.BoundsRect(), (TRect{201, 190, 433, 312}));

    Gesture(igiTwoFingerTap, {}, {300, 220}, 124);
    EXPECT_TRUE(Form.Maximized());
    Gesture(igiTwoFingerTap, {}, {300, 220}, 124);
    // The second tap has restored the form, so a third would maximise it again if this largest
    // size did not prevent that.
    Form.SetMinMax({0, 0, 400, 300});
    Gesture(igiTwoFingerTap, {}, {300, 220}, 124);
    EXPECT_FALSE(Form.Maximized());
    // The same gesture with the fingers further apart closes the form.
    Gesture(igiTwoFingerTap, {}, {300, 220}, 200);
    EXPECT_FALSE(Form.Visible());
}

TEST_F(VectorForm, ChildrenKeepTheirPlaceInTheContentWhenTheBorderChanges) {
    auto* bar = Form.Add<TNewCaption>(L"Bar", Form, {0, 0, 10, 20});
    auto* corner = Form.Add<TWPControl>(L"Corner", Form, {186, 86, 20, 20});
    corner->SetAnchors(akRight | akBottom);
    Form.ApplyStyleMetrics(TStyleMetrics::ThinBorder);

    EXPECT_EQ(Form.GetContentScreenRect(), (TRect{206, 206, 406, 308})) << "taller by the title bar's margin";
    // The thin border is 1 pixel, and the bar keeps 2 more on each side: it starts at 3 and is 200
    // - 4 = 196 wide.
    EXPECT_EQ(bar->BoundsRect(), (TRect{3, 3, 199, 23}));
    EXPECT_EQ(corner->BoundsRect().BottomRight(), Form.GetContentRect().BottomRight());
    EXPECT_FALSE(Form.IsSizeable());

    ScaleTo(Form, 192);
    EXPECT_EQ(Form.GetContentRect(), (TRect{2, 2, 402, 206}));
    EXPECT_EQ(bar->BoundsRect(), (TRect{6, 6, 398, 46}));
    EXPECT_EQ(corner->BoundsRect().BottomRight(), Form.GetContentRect().BottomRight());
}

TEST_F(VectorForm, FadesLighterWhenInactiveAndTakesItsChildrenAlong) {
    auto* follower = Form.Add<TWPControl>(L"Follower", Form, {20, 20, 20, 20});
    follower->SetParentColor(true);
    EXPECT_EQ(TScreenshot(Form.Handle()).At(100, 50), kFace);

    ShowForm({500, 200, 600, 300});
    Clock.StepLate(300);
    // What remains after 600 ms is 0.01, so half that time leaves its square root, 0.1, even when
    // it passes in a single step.
    EXPECT_NEAR(Form.ActiveFade(), 0.1, 0.001) << "99 % in 600 ms";
    EXPECT_TRUE(Clock.RunUntilIdle());
    const TScreenshot inactive(Form.Handle());
    EXPECT_EQ(inactive.At(100, 50), kFace + 0x040404);
    // This point lies on the follower, which must take the faded colour and not keep the one it
    // began with.
    EXPECT_EQ(inactive.At(30, 30), kFace + 0x040404);

    Form.SetOption(wpNoFocusAnim, true);
    SetActiveWindow(Form.Handle());
    EXPECT_EQ(Form.ActiveFade(), 1);
    EXPECT_TRUE(Clock.IsIdle());
}

TEST_F(VectorForm, ShowsAnOutlineATopLightAndAGrip) {
    const TScreenshot sober(Form.Handle());
    const TColor outline = sober.At(0, 50);
    EXPECT_EQ(outline, kFace - 0x101010);
    EXPECT_EQ(sober.At(209, 109), outline);
    // The top light is brightest near the middle of the 212 pixels and weaker towards the corner.
    EXPECT_GT(sober.At(106, 1), sober.At(5, 1));

    Form.SetStyle(fsFlat);
    EXPECT_EQ(TScreenshot(Form.Handle()).At(106, 1), kFace);
    Form.SetOption(wpNoMaximizedBorder, true);
    Form.SetMaximized(true);
    EXPECT_EQ(TScreenshot(Form.Handle()).At(0, 50), kFace);
}

// The grip lies on the face, so a repaint that stays inside the outline still covers it.
TEST_F(VectorForm, KeepsItsGripThroughARepaintOfTheCornerAlone) {
    const TColor outline = TScreenshot(Form.Handle()).At(0, 50);
    // The outline's last column is 211, outside this rectangle, so the repaint has no outline to
    // draw.
    const RECT corner{205, 105, 210, 110};
    RedrawWindow(Form.Handle(), &corner, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const TColor grip = TScreenshot(Form.Handle()).At(209, 109);
    EXPECT_EQ(grip, outline);
}

TEST_F(VectorForm, LightsTheEdgeThatIsDragged) {
    const TScreenshot before(Form.Handle());
    MoveMouse({410, 310});
    PressMouse();
    Clock.Advance(400);
    const TScreenshot lit(Form.Handle());
    lit.Save("vector_form_sizing");
    // The pressed corner lights the right side as well; the opposite corner serves as the unlit
    // reference.
    EXPECT_GT(ColorLuminance(lit.At(211, 100)), ColorLuminance(lit.At(0, 0)) + 60);

    ReleaseMouse();
    EXPECT_TRUE(Clock.RunUntilIdle());
    EXPECT_EQ(TScreenshot(Form.Handle()), before);
}

TEST_F(VectorForm, GlowSweepsItsBorderWhenItIsShownWithAllAnimations) {
    const auto showAgain = [&] {
        Form.Hide();
        Form.Show();
        PumpMessages();
    };
    showAgain();
    // Without the fancy animations the border's animation counts as finished at once.
    EXPECT_EQ(Form.BorderAnim(), 1);
    SetFancyAnimations(3);
    showAgain();

    // Positive while the glow is nearer the top left corner, negative once it is nearer the bottom
    // right.
    const auto lead = [&] {
        const TScreenshot shot(Form.Handle());
        return ColorLuminance(shot.At(0, 0)) - ColorLuminance(shot.At(211, 111));
    };
    Clock.StepLate(225);
    EXPECT_GT(lead(), 60);
    TScreenshot(Form.Handle()).Save("vector_form_glow");
    // Together with the first step this makes 675 ms, three quarters of the sweep.
    Clock.StepLate(450);
    EXPECT_LT(lead(), -40);
    EXPECT_TRUE(Clock.RunUntilIdle());
    EXPECT_EQ(lead(), 0);

    Form.SetOption(wpNoBorderAnimOnShow, true);
    showAgain();
    EXPECT_EQ(Form.BorderAnim(), 1);
    // A freed form must leave nothing running on the clock. Form dangles from here on, so this has
    // to stay at the end.
    Free(&Form);
    EXPECT_TRUE(Clock.IsIdle());
}

TEST_F(VectorForm, ChildFormsTakeTurnsAtBeingActive) {
    auto& first = ShowForm<TChildVectorForm>({10, 10, 90, 60}, 2, &Form);
    auto& second = ShowForm<TChildVectorForm>({60, 30, 160, 90}, 2, &Form);
    EXPECT_TRUE(second.Active() && second.Focused() && !first.Active());

    // The two overlap, and this point is on the part of the first that the second leaves free.
    ClickAt(first.ClientToScreen({10, 10}));
    EXPECT_TRUE(first.Active() && first.Focused() && !second.Active());
    // The last control in the list is the one on top, so activating a child form also raises it.
    EXPECT_EQ(Form.WinControls().back(), &first);
    Clock.RunUntilIdle();
    EXPECT_EQ(first.ActiveFade(), 1);
    EXPECT_EQ(second.ActiveFade(), 0);

    first.Hide();
    EXPECT_TRUE(second.Focused());
    first.SetQuickOption(qoNoAutoFocus, true);
    first.Show();
    EXPECT_TRUE(second.Focused());

    second.SetMaximized(true);
    Form.SetBounds(200, 200, 300, 250);
    EXPECT_EQ(second.BoundsRect(), Form.ClientRect());
}

TEST_F(VectorForm, ShowNoActivateLeavesTheFocusAlone) {
    auto& popup = MakeForm<TBaseGlassForm>({500, 200, 600, 300});
    popup.ShowNoActivate();
    popup.BringToFront();
    // Lets any activation that is still queued arrive before the focus is checked.
    PumpMessages();
    EXPECT_TRUE(IsWindowVisible(popup.Handle()));
    EXPECT_TRUE(Form.Focused());
}

TEST_F(VectorForm, GlassFormPremultipliesAllThatItPaints) {
    auto& glass = ShowForm<TBaseGlassForm>({500, 200, 600, 300});
    auto paint = [&](TObject*) { glass.CanvasDIB()->FillRectAlpha({0, 0, 10, 10}, 0xFFFFFFFF); };
    glass.OnPaint = Bind(paint);
    for (const std::uint8_t alpha : {255, 100, 0}) {
        glass.SetGlassAlpha(alpha);
        const TPixelColor pixel = *TSnapshot::Of(glass).DIB().Pixel32(5, 5);
        EXPECT_NEAR(PixelAlpha(pixel), alpha, 1);
        // White premultiplied by alpha 100 has red 100; without the multiplication it would still
        // be 255. The tolerance of 1 allows for rounding.
        EXPECT_NEAR(PixelRed(pixel), alpha, 1);
    }
}

TEST_F(VectorForm, OnlyGlassFormsAskTheCompositorForAFrame) {
    static MARGINS asked;
    const TNewerWindows former = NewerWindows();
    // The comma fills in the result first and then returns S_OK.
    NewerWindows().DwmIsCompositionEnabled = [](BOOL* enabled) { return *enabled = TRUE, S_OK; };
    NewerWindows().DwmExtendFrameIntoClientArea = [](HWND, const MARGINS* margins) { return asked = *margins, S_OK; };

    Form.UpdateGlass();
    EXPECT_TRUE(Form.GlassState().IsEmpty());
    auto& glass = ShowForm<TBaseGlassForm>({500, 200, 600, 300}, 3);
    EXPECT_EQ(asked.cxLeftWidth, 3);
    EXPECT_EQ(glass.GetBackgroundFill().Opacity, 242);
    Clock.RunUntilIdle();
    EXPECT_EQ(glass.GetBackgroundFill().Opacity, 250);

    glass.SheetOfGlass = true;
    glass.UpdateGlass();
    // A margin of -1 asks the compositor to extend the frame over the whole window.
    EXPECT_EQ(asked.cxLeftWidth, -1);
    glass.SetOption(wpNoGlass, true);
    glass.UpdateGlass();
    EXPECT_EQ(asked.cxLeftWidth, 0);
    // Opacity counts to 256, so without glass the background is fully solid.
    EXPECT_EQ(glass.GetBackgroundFill().Opacity, 256);
    NewerWindows() = former;
}

}  // namespace
