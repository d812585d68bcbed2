/*
 * Checks what TPane, which has a window handle, and the lighter TPatch do alike as bases of
 * controls: hit testing, fonts, scaling, the disabled look, capture, menus, wheel and touch; and
 * then the value rules of TCustomSelector. Most tests put controls into a TTestWindow by left,
 * top, right and bottom, act through it or by raw Windows messages, and read back what the
 * controls recorded. The window is shown only where it matters, since a hidden control behaves
 * differently, for example in its fade. The capture and the table of newer Windows functions are
 * global and are put back after use.
 */
#include <gtest/gtest.h>

#include "base/newer_windows.h"
#include "controls/bases/patches.h"
#include "controls/custom_selector.h"
#include "platform/core/string_list.h"
#include "support/anim_clock.h"

namespace {

TEST(ControlBases, OnlyASolidControlTakesTheMouseAndItsMarginsMayToo) {
    TTestWindow window(100, 60);
    auto* pane = window.Add<TPane>({0, 0, 100, 60});
    auto* patch = window.Add<TPatch>(
        {20, 20, 60, 40},
        [](TPatch& it) {
            it.SetMargins({2, 3, 4, 5});
        },
        pane);
    // One pixel outside the patch at 20, 20, but inside its margins, which count only once they
    // are hot.
    EXPECT_EQ(pane->ControlAtPos({19, 19}, false), nullptr);
    patch->SetHotMargins(true);
    // The patch is 40 by 20; the margins of 2, 3, 4 and 5 move the left and top out and make the
    // right 40 + 4 and the bottom 20 + 5.
    EXPECT_EQ(patch->ClientRect(), (TRect{-2, -3, 44, 25}));
    EXPECT_EQ(pane->ControlAtPos({19, 19}, false), patch);

    patch->SetSolid(false);
    EXPECT_EQ(window.Root().ControlAtPos({30, 30}, false, true), pane);
    pane->SetTransparentEx(false);
    EXPECT_EQ(window.Root().ControlAtPos({30, 30}, false, true), nullptr);

    patch->ChangeScale(2, 1);
    // Size and margins double together: 80 + 8 = 88 and 40 + 10 = 50.
    EXPECT_EQ(patch->HotRect(), (TRect{-4, -6, 88, 50}));
}

TEST(ControlBases, AFontFollowsTheParentUntilItIsChanged) {
    TTestWindow window(100, 60);
    // Creating the font does not detach it from the parent; changing it, as for the next patch,
    // does.
    auto* follower = window.Add<TPatch>({0, 0, 10, 10}, [](TPatch& it) { it.CreateQuickFont(); });
    auto* own = window.Add<TPatch>({0, 0, 10, 10}, [](TPatch& it) { it.QuickFont().SetName(L"P_Small"); });
    window.Root().QuickFont().SetSize(20);
    EXPECT_FLOAT_EQ(follower->QuickFont().Size(), 20);
    EXPECT_TRUE(follower->ParentFont());
    EXPECT_EQ(own->QuickFont().Name(), L"P_Small");

    // Following again drops the patch's own choice and takes the parent's font at once.
    own->SetParentFont(true);
    EXPECT_FLOAT_EQ(own->QuickFont().Size(), 20);
}

TEST(ControlBases, FontSizesScaleWithinLimits) {
    // The limits are 1 and 1000: 0.6 is raised to 1, and 800 * 3 / 2 = 1200 is cut to 1000. A
    // negative height comes out positive.
    const struct {
        float Height;
        int M, D;
        float Scaled;
    } cases[] = {{10, 3, 2, 15}, {0.6f, 1, 1, 1}, {800, 3, 2, 1000}, {-12, 1, 1, 12}};
    for (const auto& row : cases) {
        const auto patch = CreateOwned<TPatch>();
        patch->QuickFont().SetHeight(row.Height);
        patch->ChangeScale(row.M, row.D);
        EXPECT_FLOAT_EQ(patch->QuickFont().Height(), row.Scaled);
    }
}

TEST(ControlBases, AWindowIsScaledOnceAndLaterChildrenGetItsMetrics) {
    TTestWindow window(100, 60);
    auto* pane = window.Add<TPane>({10, 10, 90, 50}, [](TPane& it) { it.CreateQuickFont(); });
    auto* patch = window.Add<TPatch>(
        {5, 5, 25, 15}, [](TPatch& it) { it.CreateQuickFont(); }, pane);
    window.Root().QuickFont().SetSize(9);
    window.ScaleTo(192);
    // Must not scale again: 192 is twice 96, so 5, 5, 25, 15 becomes 10, 10, 50, 30 once, and the
    // font goes from 9 to 18.
    ApplyMainDispMetrics(window.Root());

    EXPECT_EQ(patch->BoundsRect(), (TRect{10, 10, 50, 30}));
    EXPECT_FLOAT_EQ(patch->QuickFont().Size(), 18);
    EXPECT_EQ(patch->Metrics().PPI(), 192);
    // Added after the scaling, the patch still starts with the window's metrics.
    EXPECT_EQ(window.Add<TPatch>({0, 0, 5, 5})->Metrics().PPI(), 192);
}

template <class T>
void ExpectDisabledFade() {
    // Time moves only through Advance, so the opacities are the same on every run. Declared before
    // the window, the clock outlives the controls that it animates.
    TManualAnimClock clock;
    TTestWindow window(40, 40);
    auto* control = window.Add<T>({0, 0, 20, 20});
    for (const bool on : {true, false}) {
        control->SetShowDisabled(on);
        EXPECT_EQ(control->Opacity(), on ? 100 : 256) << "hidden, it jumps";
        EXPECT_TRUE(clock.IsIdle());
    }

    window.Show();
    control->SetShowDisabled(true);
    clock.Advance(150 - clock.Interval());
    // The opacity runs from 256 to 100, a span of 156. After 150 ms, 0.316 of it is still to go,
    // which gives about 149.
    EXPECT_NEAR(control->Opacity(), 100 + 156 * 0.316, 6);
    clock.Advance(550);
    EXPECT_EQ(control->Opacity(), 100);
    EXPECT_TRUE(clock.IsIdle());

    control->SetShowDisabled(false);
    EXPECT_FALSE(control->ShowDisabled());
    clock.Advance(150 - clock.Interval());
    // On the way back only 0.1 of the span is left after the same time, about 240.
    EXPECT_NEAR(control->Opacity(), 256 - 156 * 0.1, 4);
    clock.Advance(200);
    EXPECT_EQ(control->Opacity(), 256);

    control->SetShowDisabled(true);
    // Freed in the middle of a fade; an animation left on the clock would go on to use the freed
    // control.
    Free(control);
    EXPECT_TRUE(clock.IsIdle());
}

TEST(ControlBases, TheDisabledLookFadesInSlowlyAndOutFaster) {
    ExpectDisabledFade<TPatch>();
    ExpectDisabledFade<TPane>();
}

TEST(ControlBases, ALostCaptureIsReportedAsARelease) {
    TTestWindow window(100, 60);
    auto* pane = window.Add<TPane>({0, 0, 50, 60});
    auto* patch = window.Add<TPatch>({60, 0, 90, 60});
    window.Show();

    SetCaptureControl(pane);
    ReleaseCapture();
    // Capture taken away from outside is reported as a release at -1, -1, a point outside the
    // control, so that a drag can end.
    EXPECT_EQ(pane->Releases, (std::vector<TRelease>{{mbLeft, {-1, -1}}}));

    SetQuickCapture(*patch);
    // Another control's release has no effect, and the owner's own release below is not reported
    // as a loss.
    ReleaseQuickCapture(*pane);
    EXPECT_TRUE(patch->MouseCapture());
    ReleaseQuickCapture(*patch);
    EXPECT_TRUE(patch->Releases.empty());

    SetQuickCapture(*patch);
    // Another window takes the capture. QuickCaptureControl must be cleared too, or it would go on
    // naming a control that no longer has the mouse.
    SetCapture(window.Form().Handle());
    EXPECT_EQ(patch->Releases, (std::vector<TRelease>{{mbRight, {-1, -1}}}));
    EXPECT_EQ(QuickCaptureControl, nullptr);
    ReleaseCapture();
}

TEST(ControlBases, OnlyARealRightPressLeadsToAContextMenu) {
    TTestWindow window(60, 60);
    auto* patch = window.Add<TPatch>({10, 10, 50, 50}, [](TPatch& it) { it.SetControlStyle(csTouch, true); });
    int menus = 0;
    auto count = [&](TObject*, TPoint, bool& handled) { ++menus, handled = true; };
    patch->OnContextPopup = Bind(count);
    const LPARAM place = PointToLParam(patch->ClientToScreen({5, 5}));

    // The key flags mark this press as coming from touch, so the menu message after it is answered
    // with 1 but opens nothing.
    patch->Perform(WM_RBUTTONDOWN, MK_RBUTTON | SourceToKeys(ssTouch));
    EXPECT_EQ(patch->Perform(WM_CONTEXTMENU, 0, place), 1);
    EXPECT_EQ(menus, 0);
    window.Click(*patch, {5, 5}, mbRight);
    EXPECT_EQ(menus, 1);
    // The global pointer to the last control clicked has to be cleared with the control, or it
    // would dangle.
    Free(patch);
    EXPECT_EQ(LastRightClickControl, nullptr);
}

TEST(ControlBases, TheWheelIsRedirectedToTheControlUnderTheMouse) {
    TTestWindow window(60, 60);
    auto* patch = window.Add<TPatch>({10, 10, 50, 50});
    int turned = 0;
    auto turn = [&](TObject*, TShiftState, int delta, TPoint, bool& handled) { turned += delta, handled = true; };
    window.Root().OnMouseWheel = Bind(turn);
    window.Show();

    TMessage message{WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), PointToLParam(patch->ClientToScreen({5, 5}))};
    RedirectMouseWheel(window.Form(), message, TWheelDelivery::Direct);
    // Direct delivery stops at the patch, which has no handler; Perform goes on to the root, whose
    // handler takes it.
    EXPECT_EQ(message.Result, 0) << "it does not go on to the parent";
    RedirectMouseWheel(window.Form(), message, TWheelDelivery::Perform);
    EXPECT_EQ(message.Result, 1);
    window.Wheel(*patch, {5, 5}, 2);
    // One turn from Perform and two from Wheel; the direct one never reached the handler.
    EXPECT_EQ(turned, 3 * WHEEL_DELTA);
}

TEST(ControlBases, FlickKeysTakeTheGesturesFromTheControlsThatFollowTheParent) {
    TTestWindow window(60, 60);
    auto* pane = window.Add<TPane>({0, 0, 60, 60});
    auto* patch = window.Add<TPatch>(
        {10, 10, 20, 20}, [](TPatch&) {}, pane);
    auto* own = window.Add<TPatch>(
        {30, 10, 40, 20}, [](TPatch& it) { it.SetTabletOptions(toPressAndHold); }, pane);
    constexpr TInteractiveGestures kWanted = igZoom | igPan;
    const TInteractiveGestureOptions options = pane->Touch().InteractiveGestureOptions;
    // Without this the check that the option is taken away would prove nothing.
    ASSERT_TRUE(options.Has(igoParentPassthrough));
    const struct {
        const char* Name;
        TControl* Control;
        bool Follows;
    } controls[] = {{"root", &window.Root(), false}, {"pane", pane, true}, {"patch", patch, true}, {"own", own, false}};
    // All start with the same gestures, so a difference afterwards comes from the root's new
    // options.
    for (const auto& row : controls) row.Control->Touch().InteractiveGestures = kWanted;

    window.Root().SetTabletOptions(toPressAndHold | toFlickFallbackKeys);
    for (const auto& row : controls) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(row.Control->Touch().InteractiveGestures, row.Follows ? TInteractiveGestures{} : kWanted);
        EXPECT_EQ(row.Control->Touch().InteractiveGestureOptions,
                  row.Follows ? options.Without(igoParentPassthrough) : options);
    }
}

TEST(ControlBases, AFingerIsDrawnToTheNearestTarget) {
    // Kept to restore the real functions at the end; later tests would otherwise call the fakes.
    const TNewerWindows system = NewerWindows();
    // Scores a rectangle by the distance of its left edge from the finger and offers its top left
    // corner as the target.
    NewerWindows().EvaluateProximityToRect = [](const RECT* rect, const TOUCH_HIT_TESTING_INPUT* input,
                                                TOUCH_HIT_TESTING_PROXIMITY_EVALUATION* result) -> BOOL {
        *result = {UINT16(std::abs(rect->left - input->point.x)), {rect->left, rect->top}};
        return TRUE;
    };
    NewerWindows().PackTouchHitTestingProximityEvaluation = [](const TOUCH_HIT_TESTING_INPUT*,
                                                               const TOUCH_HIT_TESTING_PROXIMITY_EVALUATION* best) {
        return LRESULT(PointToLParam(AsPoint(best->adjustedPoint)));
    };
    TTestWindow window(100, 60);
    window.Add<TPatch>({30, 0, 40, 10});
    auto* later = window.Add<TPatch>({30, 20, 40, 30});
    window.Add<TPatch>({70, 0, 80, 10});
    window.Add<TPatch>({45, 0, 55, 10})->SetEnabled(false);

    // At x 45 the patches score 15, 15 and 25. The disabled one would score 0 but is passed over,
    // and of the two equal ones the later added wins.
    TOUCH_HIT_TESTING_INPUT input{.point = AsPOINT(window.Root().ClientToScreen({45, 5}))};
    EXPECT_EQ(window.Root().Perform(WM_TOUCHHITTESTING, 0, LPARAM(&input)), PointToLParam(later->ClientOrigin()));
    NewerWindows() = system;
}

TEST(ControlBases, DroppedPathsArriveWhole) {
    // The layout of the shell's drop record.
    struct TDrop {
        DWORD NamesOffset = offsetof(TDrop, Names);
        TPoint Point{7, 9};
        BOOL IsNonClient = FALSE;
        BOOL IsWide = TRUE;
        wchar_t Names[400] = L"a.wav";
    } drop;
    const std::wstring longPath = L"C:\\" + std::wstring(300, L'x');
    // "a.wav" and its zero take 6 characters, so the second path starts at 6. The rest of the
    // array is zero and closes the list. At 303 characters the path is longer than MAX_PATH.
    longPath.copy(drop.Names + 6, longPath.size());

    TTestWindow window(60, 60);
    auto* pane = window.Add<TPane>({0, 0, 60, 60});
    std::wstring received;
    auto receive = [&](TStringList& files, TPoint point) {
        received = files.Text();
        EXPECT_EQ(point, drop.Point);
    };
    const auto sendDrop = [&] {
        // Released to the receiver, which has to free the block. The invalid handle below shows
        // that it did, even in the first drop, when no handler is set.
        const HGLOBAL block = MakeGlobalMemory({reinterpret_cast<std::uint8_t*>(&drop), sizeof drop}).release();
        SendMessageW(pane->Handle(), WM_DROPFILES, WPARAM(block), 0);
        EXPECT_EQ(GlobalFlags(block), UINT(GMEM_INVALID_HANDLE));
    };
    sendDrop();
    pane->SetOnDropFiles(Bind(receive));
    EXPECT_TRUE(GetWindowLongW(pane->Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    sendDrop();
    EXPECT_EQ(received, L"a.wav\r\n" + longPath + L"\r\n");
}

class TPlainSelector : public TCustomSelector {
public:
    using TCustomSelector::TCustomSelector;

    void SetValueEx(int value, bool notify) override {
        // Stores the value before it compares, so a handler already sees the new one.
        if (std::exchange(FValue, value) != value && notify) OnChange.Fire(this);
    }
};

TEST(Selector, AResetActsAsTheUserWouldButOnlyWithADefault) {
    const auto selector = CreateOwned<TPlainSelector>();
    std::string events;
    auto change = [&](TObject*) { events += "change "; };
    auto release = [&](TObject*) { events += "release "; };
    selector->OnChange = Bind(change);
    selector->OnRelease = Bind(release);

    selector->SetValue(5);
    // Without a default this neither changes the value nor raises an event.
    selector->ResetToDefault();
    EXPECT_EQ(selector->Value(), 5);
    selector->SetDefaultValue(2);
    selector->ResetToDefault();
    // The value is already 2, so only the release is raised.
    selector->ResetToDefault();
    EXPECT_EQ(events, "change release release ");
}

TEST(Selector, TheInverseRangeIsZeroWithoutARange) {
    // A range that is empty or reversed gives 0 instead of a division by zero or a negative
    // factor. The last row spans 4294967295, more than an int holds, so the difference has to be
    // taken in a wider type.
    const struct {
        int Min, Max;
        double Inverse;
    } cases[] = {{-2, 2, 0.25}, {3, 3, 0}, {5, 1, 0}, {INT_MIN, INT_MAX, 1 / 4294967295.0}};
    for (const auto& row : cases) {
        const auto selector = CreateOwned<TPlainSelector>();
        selector->SetMin(row.Min);
        selector->SetMax(row.Max);
        EXPECT_DOUBLE_EQ(selector->InvRange(), row.Inverse);
    }
}

}  // namespace
