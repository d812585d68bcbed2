#include "controls/bases/quick_window.h"

#include "base/newer_windows.h"
#include "base/win_tools.h"
#include "controls/bases/control_tools.h"
#include "controls/bases/quick_canvas.h"
#include "controls/painting/invalidation.h"
#include "controls/popup_menus.h"
#include "platform/ui/form.h"

void UpdateClipChildren(TWinControl& window, TQuickOptions options) {
    if (!window.HandleAllocated()) return;
    const LONG style = GetWindowLongW(window.WindowHandle(), GWL_STYLE);
    const LONG wanted = options.Has(qoPaintRoot) ? style & ~WS_CLIPCHILDREN : style | WS_CLIPCHILDREN;
    if (wanted != style) SetWindowLongW(window.WindowHandle(), GWL_STYLE, wanted);
}

void RegisterForTouchHitTesting(TWinControl& window) {
    const auto registerWindow = NewerWindows().RegisterTouchHitTestingWindow;
    if (registerWindow && window.HandleAllocated()) registerWindow(window.WindowHandle(), TOUCH_HIT_TESTING_CLIENT);
}

void HandleControlChange(TWinControl& window, const TMessage& message) {
    auto* child = reinterpret_cast<TControl*>(message.WParam);
    const bool isInserted = message.LParam != 0;
    InvalidatePaintList(window);
    // A window that has left is its own root now, with a list that was built for its old place.
    if (child->AsWinControl()) InvalidateExistingPaintList(*child->AsWinControl());
    if (!isInserted || dynamic_cast<TCustomForm*>(child)) return;
    SetControlDispMetrics(*child, GetControlDispMetrics(window));
    InvalidateQuickControl(*child);
}

bool BlockGesturesBehindPopup(TWinControl& window) {
    IPopupMenus& menus = PopupMenus();
    if (!menus.IsPopupActive()) return false;
    const TCustomForm* form = FindParentForm(&window);
    if ((form && menus.IsPopupWindow(*form)) || menus.ClosePopupOnGesture()) return false;
    GESTURECONFIG blockAll{.dwID = 0, .dwWant = 0, .dwBlock = GC_ALLGESTURES};
    SetGestureConfig(window.WindowHandle(), 0, 1, &blockAll, sizeof blockAll);
    return true;
}

TTouchHitTest::TTouchHitTest(const TMessage& message)
    : FInput(message.Data<TOUCH_HIT_TESTING_INPUT>()),
      FBest{.score = TOUCH_HIT_TESTING_PROXIMITY_FARTHEST, .adjustedPoint = FInput.point} {}

void TTouchHitTest::Consider(const TRect& screenRect) {
    const auto evaluate = NewerWindows().EvaluateProximityToRect;
    const RECT rect = AsRECT(screenRect);
    TOUCH_HIT_TESTING_PROXIMITY_EVALUATION proximity{};
    if (evaluate && evaluate(&rect, &FInput, &proximity) && proximity.score <= FBest.score) FBest = proximity;
}

void TTouchHitTest::ConsiderChildren(const TWinControl& window) {
    for (const TControl* child : window.GraphicControls()) {
        if (IsTouchTarget(*child)) Consider(child->ClientRect().Moved(child->ClientOrigin()));
    }
}

LRESULT TTouchHitTest::Answer() const {
    const auto pack = NewerWindows().PackTouchHitTestingProximityEvaluation;
    return pack ? pack(&FInput, &FBest) : 0;
}
