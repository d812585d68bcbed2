/*
 * Hosts controls in a borderless form for tests and feeds them mouse input. The root control fills
 * the form and paints the background. Mouse methods move the real cursor first, then send the
 * message directly to the window that Windows would choose, so the handler has finished when they
 * return. FHeldButtons remembers pressed buttons between calls, so a press needs its release
 * before the next independent gesture.
 */
#include "support/controls/test_window.h"

#include "support/controls/cursor.h"

namespace {

constexpr TColor kTextColor = 0xDCD8D4;

class TFilledRoot : public TQuickCustomControl {
public:
    explicit TFilledRoot(TComponent* owner) : TQuickCustomControl(owner) {
        SetControlStyle(csAcceptsControls, true);
        SetPaintRoot(*this, true);
        QuickFont().SetName(L"P_Normal");
        QuickFont().SetColor(kTextColor);
    }

    void Paint() override {
        CanvasDIB()->FillRectAlpha(ControlSizeRect(*this), SwapRedBlue(Color()) | kOpaqueAlpha, kFullLevel);
    }
};

struct TButtonMessages {
    UINT Press;
    UINT Release;
    WPARAM Key;
    WPARAM Extra;
};

/// By `TMouseButton`.
constexpr TButtonMessages kButtons[] = {
    {WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, 0},
    {WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, 0},
    {WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON, 0},
    {WM_XBUTTONDOWN, WM_XBUTTONUP, MK_XBUTTON1, XBUTTON1 << 16},
    {WM_XBUTTONDOWN, WM_XBUTTONUP, MK_XBUTTON2, XBUTTON2 << 16},
};

/// The innermost window there that takes the mouse.
TWinControl& WindowAt(TWinControl& outer, TPoint screenPos) {
    // A control without a window of its own gets its mouse messages through its parent, hence the
    // step to `Parent` below.
    TControl* control = outer.ControlAtPos(outer.ScreenToClient(screenPos), false, true);
    if (!control) return outer;
    return control->AsWinControl() ? *control->AsWinControl() : *control->Parent();
}

}  // namespace

TTestWindow::TTestWindow(int width, int height, TColor background)
    : FForm(CreateOwned<TCustomForm>()), FRoot(Create<TFilledRoot>(FForm.get())) {
    FForm->SetBorderStyle(TFormBorderStyle::bsNone);
    FForm->SetBounds(0, 0, width, height);
    FRoot->SetColor(background);
    FRoot->SetBounds(0, 0, width, height);
    FRoot->SetParent(FForm.get());
}

TTestWindow::~TTestWindow() {
    // The form goes before the metrics are restored, so its controls do not outlive the scale they
    // were tested at.
    FForm.reset();
    MainMetrics() = FFormerMetrics;
}

void TTestWindow::ScaleTo(int ppi) {
    MainMetrics().SetPPI(ppi, ppi);
    ApplyMainDispMetrics(*FRoot);
    // Scaling may have changed the root's size, and the form has to follow it.
    FForm->SetClientSize(FRoot->Width(), FRoot->Height());
}

void TTestWindow::Show(TPoint screenPos) {
    FForm->SetBounds(screenPos.X, screenPos.Y, FRoot->Width(), FRoot->Height());
    FForm->Show();
    PaintPending();
}

TRect TTestWindow::PendingRect() const {
    RECT pending{};
    // FALSE leaves the pending area as it is, so asking does not disturb a later paint.
    GetUpdateRect(FRoot->Handle(), &pending, FALSE);
    return AsRect(pending);
}

// Nothing is invalidated here, so windows without a pending area are not repainted.
void TTestWindow::PaintPending() { RedrawWindow(FForm->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

void TTestWindow::Press(TControl& control, TPoint point, TMouseButton button, WPARAM keys) {
    MoveTo(control, point, keys);
    // Set before sending, because a button-down message already reports its own button as held.
    FHeldButtons |= kButtons[button].Key;
    SendMouse(kButtons[button].Press, keys | kButtons[button].Extra);
}

void TTestWindow::DoublePress(TControl& control, TPoint point, WPARAM keys) {
    // A double click arrives as down, up and double-click. The button stays held afterwards until
    // `Release`.
    Click(control, point, mbLeft, keys);
    FHeldButtons |= MK_LBUTTON;
    SendMouse(WM_LBUTTONDBLCLK, keys);
}

void TTestWindow::MoveTo(TControl& control, TPoint point, WPARAM keys) {
    PutCursor(control, point);
    SendMouse(WM_MOUSEMOVE, keys);
}

void TTestWindow::Click(TControl& control, TPoint point, TMouseButton button, WPARAM keys) {
    Press(control, point, button, keys);
    Release(button, keys);
}

void TTestWindow::Wheel(TControl& control, TPoint point, int notches, WPARAM keys) {
    PutCursor(control, point);
    // Unlike the other mouse messages, the wheel carries screen coordinates. It goes to the root,
    // and the high word holds the distance, such as -120 for one notch back.
    SendMessageW(FRoot->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(keys | FHeldButtons, notches * WHEEL_DELTA),
                 PointToLParam(CursorPosition()));
}

void TTestWindow::MoveBy(int dx, int dy, WPARAM keys) {
    const TPoint position = CursorPosition();
    SetCursorPos(position.X + dx, position.Y + dy);
    SendMouse(WM_MOUSEMOVE, keys);
}

void TTestWindow::Release(TMouseButton button, WPARAM keys) {
    // Cleared before sending, because a button-up message no longer reports its own button.
    FHeldButtons &= ~kButtons[button].Key;
    SendMouse(kButtons[button].Release, keys | kButtons[button].Extra);
}

void TTestWindow::PutCursor(TControl& control, TPoint point) {
    // The cursor needs a window on the screen, so the first mouse action shows the form by itself.
    if (!FForm->Visible()) Show();
    const TPoint position = control.ClientToScreen(point);
    SetCursorPos(position.X, position.Y);
}

void TTestWindow::SendMouse(UINT msg, WPARAM keys) {
    const TPoint position = CursorPosition();
    // A window that has captured the mouse gets the message even when the cursor is elsewhere, as
    // in a drag beyond its edge. The coordinates are then relative to that window and may be
    // negative.
    TWinControl* capture = FindControl(GetCapture());
    TWinControl& window = capture ? *capture : WindowAt(*FRoot, position);
    SendMessageW(window.Handle(), msg, keys | FHeldButtons, PointToLParam(window.ScreenToClient(position)));
}
