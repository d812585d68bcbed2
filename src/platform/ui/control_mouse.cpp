// The mouse: which control a message is for, hover, capture, clicks, the wheel, cursors and context menus.
#include <optional>
#include <utility>

#include "platform/ui/menu.h"
#include "platform/ui/screen.h"
#include "platform/ui/win_control.h"

TControl* QuickCaptureControl = nullptr;

namespace {

constexpr TPoint kNowhere{-1, -1};

struct TMouse {
    /// The control without a window for which its parent's window holds the capture.
    TWatched<TControl> CaptureChild;
    TWatched<TControl> Hovered;
    /// Where a finger last lifted, on the screen, while the pointer that it left there has not moved.
    std::optional<TPoint> FingerLeftAt;
};

TMouse& Mouse() {
    static TMouse mouse;
    return mouse;
}

/// Each button has three messages in a row, in this order.
enum TStroke { kPress, kRelease, kDoubleClick };

struct TButtonEvent {
    TMouseButton Button;
    TStroke Stroke;
};

std::optional<TButtonEvent> ButtonEventOf(const TMessage& message) {
    const TMouseButton extraButton = HIWORD(message.WParam) == XBUTTON2 ? mbX2 : mbX1;
    const std::pair<UINT, TMouseButton> presses[] = {
        {WM_LBUTTONDOWN, mbLeft}, {WM_RBUTTONDOWN, mbRight}, {WM_MBUTTONDOWN, mbMiddle}, {WM_XBUTTONDOWN, extraButton}};
    for (const auto& [press, button] : presses) {
        if (message.Msg - press <= kDoubleClick) return TButtonEvent{button, TStroke(message.Msg - press)};
    }
    return std::nullopt;
}

/// The control whose window gets the mouse messages for `control`.
TWinControl* WindowOf(TControl* control) {
    if (!control) return nullptr;
    return control->AsWinControl() ? control->AsWinControl() : control->Parent();
}

void SetHovered(TControl* control) {
    TControl* left = Mouse().Hovered;
    if (left == control) return;
    Mouse().Hovered = control;
    if (left) left->Perform(CM_MOUSELEAVE);
    if (control && Mouse().Hovered == control) control->Perform(CM_MOUSEENTER);
}

/// Whether the message moves the hover. A finger leaves the pointer where it lifted, and the system moves it there once
/// more when a capture ends: until a hand moves it, it hovers nothing new.
bool MovesHover(const TMessage& message, TPoint screenPos) {
    std::optional<TPoint>& fingerLeftAt = Mouse().FingerLeftAt;
    const TShiftState source = MessageSourceShiftState(message);
    if (message.Msg == WM_MOUSEMOVE && source.IsEmpty() && fingerLeftAt == screenPos) return false;
    const auto event = ButtonEventOf(message);
    const bool fingerLifts = event && event->Stroke == kRelease && source.Has(ssTouch);
    fingerLeftAt = fingerLifts ? std::optional(screenPos) : std::nullopt;
    return true;
}

void AbortPress(TControl& control, TMouseButton reportedAs) {
    control.SetControlState(csLButtonDown | csClicked, false);
    control.MouseUp(reportedAs, {}, kNowhere.X, kNowhere.Y);
}

}  // namespace

// Capture

TControl* GetCaptureControl() {
    TWinControl* window = FindControl(GetCapture());
    TControl* child = Mouse().CaptureChild;
    return window && child && child->Parent() == window ? child : window;
}

void SetCaptureControl(TControl* control) {
    if (control == GetCaptureControl()) return;
    // One that lets go by itself needs no telling.
    if (!control) Mouse().CaptureChild = nullptr;
    const TWatched<TControl> next(control);
    ReleaseCapture();
    if (TWinControl* window = WindowOf(next)) {
        SetCapture(window->Handle());
        Mouse().CaptureChild = window == control ? nullptr : control;
    }
}

bool TControl::MouseCapture() const { return GetCaptureControl() == this; }

void TControl::SetMouseCapture(bool capture) {
    if (capture != MouseCapture()) SetCaptureControl(capture ? this : nullptr);
}

void TControl::LetGoOfMouse() {
    if (QuickCaptureControl == this) QuickCaptureControl = nullptr;
    if (Mouse().Hovered == this) Mouse().Hovered = nullptr;
    SetMouseCapture(false);
}

void TWinControl::HandleCaptureChanged(TMessage& message) {
    DefaultHandler(message);
    SetControlState(csLButtonDown | csClicked, false);
    if (WindowOf(Mouse().Hovered) == this) WatchForMouseLeave();

    const TWatched<TControl> loser(Mouse().CaptureChild.Get());
    Mouse().CaptureChild = nullptr;
    if (TControl* dragging = std::exchange(QuickCaptureControl, nullptr)) AbortPress(*dragging, mbRight);
    if (loser && loser->ControlState().Has(csLButtonDown)) AbortPress(*loser, mbLeft);
}

// Routing and hover

void TWinControl::WndProc(TMessage& message) {
    const bool hasClientPos = message.Msg == WM_MOUSEMOVE || ButtonEventOf(message);
    if (hasClientPos && RouteMouseMessage(message)) return;
    if (message.Msg != WM_NCHITTEST) return TControl::WndProc(message);

    // A window that lets the mouse through must still catch it for its solid children.
    TControl::WndProc(message);
    if (message.Result == HTTRANSPARENT && ControlAtPos(ScreenToClient(message.Pos()), false))
        message.Result = HTCLIENT;
}

bool TWinControl::RouteMouseMessage(TMessage& message) {
    const TWatched<TWinControl> self(this);
    const TWatched<TControl> target(MouseTarget(message.Pos()));
    const TPoint pos = target == this ? message.Pos() : message.Pos() - target->BoundsRect().TopLeft();
    if (MovesHover(message, ClientToScreen(message.Pos()))) TrackHover(*target, pos);
    if (!self || !target) return true;
    if (target == this) return false;

    message.Result = target->Perform(message.Msg, message.WParam, PointToLParam(pos));
    if (self && message.Msg == WM_RBUTTONUP && message.Result == 0) DefaultHandler(message);
    return true;
}

TControl* TWinControl::MouseTarget(TPoint pos) {
    TControl* capture = GetCaptureControl();
    if (WindowOf(capture) == this) return capture;
    TControl* child = ControlAtPos(pos, false);
    return child ? child : this;
}

TControl& TWinControl::ControlAtScreenPos(TPoint screenPos) {
    TControl* child = ControlAtPos(ScreenToClient(screenPos), false, true);
    return child ? *child : *this;
}

void TWinControl::TrackHover(TControl& target, TPoint pos) {
    WatchForMouseLeave();
    SetHovered(target.ClientRect().Contains(pos) ? &target : nullptr);
}

void TWinControl::WatchForMouseLeave() {
    if (FWatchesMouseLeave || !FHandle) return;
    TRACKMOUSEEVENT request{.cbSize = sizeof request, .dwFlags = TME_LEAVE, .hwndTrack = FHandle};
    FWatchesMouseLeave = TrackMouseEvent(&request);
}

void TWinControl::HandleMouseLeave() {
    FWatchesMouseLeave = false;
    if (GetCapture() != FHandle && WindowOf(Mouse().Hovered) == this) SetHovered(nullptr);
}

// Buttons

void TControl::WndProc(TMessage& message) {
    if (IsDesigning() && (IsMouseMessage(message.Msg) || IsKeyMessage(message.Msg))) return;
    const auto event = ButtonEventOf(message);
    if (event && event->Stroke == kDoubleClick && !FControlStyle.Has(csDoubleClicks)) message.Msg -= kDoubleClick;
    HandleMessage(message);
}

void TControl::HandleMouseMessage(TMessage& message) {
    const TShiftState shift = KeysToShiftState(message.WParam) | MessageSourceShiftState(message);
    const TPoint pos = message.Pos();
    const auto event = ButtonEventOf(message);
    if (message.Msg == WM_MOUSEMOVE) {
        if (!FControlStyle.Has(csNoStdEvents)) MouseMove(shift, pos.X, pos.Y);
    } else if (!event) {
        DefaultHandler(message);
    } else if (event->Stroke != kRelease) {
        HandlePress(event->Button, shift.With(ssDouble, event->Stroke == kDoubleClick), pos);
    } else {
        const TWatched<TControl> self(this);
        HandleRelease(event->Button, shift, pos);
        // Windows makes the request for a context menu out of this one.
        if (self && event->Button == mbRight) DefaultHandler(message);
    }
}

void TControl::HandlePress(TMouseButton button, TShiftState shift, TPoint pos) {
    const TWatched<TControl> self(this);
    if (button == mbLeft) {
        if (FControlStyle.Has(csCaptureMouse)) SetMouseCapture(true);
        if (!self) return;
        const bool clicks = FControlStyle.Has(csClickEvents);
        FControlState.Set(csLButtonDown);
        FControlState.Set(csClicked, clicks && !shift.Has(ssDouble));
        if (clicks && shift.Has(ssDouble)) DblClick();
    }
    if (self && !FControlStyle.Has(csNoStdEvents)) MouseDown(button, shift, pos.X, pos.Y);
}

void TControl::HandleRelease(TMouseButton button, TShiftState shift, TPoint pos) {
    const TWatched<TControl> self(this);
    const bool endsCapture = button == mbLeft && FControlStyle.Has(csCaptureMouse);
    // A control in a drag of its own must hear of the real release before it hears of the lost capture.
    const bool isDragging = QuickCaptureControl == this;
    if (button == mbLeft) {
        const bool clicked = FControlState.Has(csClicked) && ClientRect().Contains(pos);
        FControlState.Set(csLButtonDown | csClicked, false);
        if (endsCapture && !isDragging) SetMouseCapture(false);
        if (self && clicked) Click();
    }
    if (self && !FControlStyle.Has(csNoStdEvents)) MouseUp(button, shift, pos.X, pos.Y);
    if (self && endsCapture && isDragging) SetMouseCapture(false);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    OnMouseDown.Fire(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    OnMouseUp.Fire(this, button, shift, x, y);
}

bool TWinControl::HandleMouseActivate(TMessage& message) {
    const TPoint screenPos = TMessage{.LParam = GetMessagePos()}.Pos();
    TControl* target = MouseTarget(ScreenToClient(screenPos));
    target->OnMouseActivate.Fire(target, target->ScreenToClient(screenPos), message.Result);
    return message.Result != 0;
}

// The wheel

void TWinControl::MouseWheelHandler(TMessage& message) {
    for (TWinControl* holder = Parent(); holder; holder = holder->Parent()) {
        if (holder->RoutesWheel()) return holder->MouseWheelHandler(message);
    }
    TWinControl& root = *Root().AsWinControl();
    const HWND foreignParent = root.ParentWindow();
    TControl* target = GetCaptureControl();
    if (!root.ContainsControl(target)) {
        const bool isInside = root.ClientRect().Contains(root.ScreenToClient(message.Pos()));
        target = isInside ? &root.ControlAtScreenPos(message.Pos()) : this;
    }
    message.Result = target->Perform(CM_MOUSEWHEEL, message.WParam, message.LParam);
    if (message.Result == 0 && foreignParent) {
        message.Result = SendMessageW(foreignParent, WM_MOUSEWHEEL, message.WParam, message.LParam);
    }
}

void TControl::HandleWheel(TMessage& message) {
    const TWatched<TWinControl> parent(FParent);
    if (DoMouseWheel(KeysToShiftState(message.WParam), message.WheelDelta(), message.Pos())) {
        message.Result = 1;
    } else if (parent) {
        message.Result = parent->Perform(CM_MOUSEWHEEL, message.WParam, message.LParam);
    }
}

bool TControl::DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) {
    bool handled = false;
    OnMouseWheel.Fire(this, shift, delta, screenPos, handled);
    return handled;
}

// Cursors

bool TWinControl::HandleSetCursor(const TMessage& message) {
    POINT mouse;
    if (HWND(message.WParam) != FHandle || LOWORD(message.LParam) != HTCLIENT || !GetCursorPos(&mouse)) return false;
    TCursor cursor = Screen().Cursor();
    if (cursor == crDefault) cursor = MouseTarget(ScreenToClient(AsPoint(mouse)))->Cursor();
    if (cursor == crDefault) cursor = Cursor();
    ::SetCursor(Screen().Cursors(cursor));
    return true;
}

void TControl::HandleCursorChanged() {
    if (Mouse().Hovered == this || MouseCapture()) Screen().RefreshCursor();
}

// Context menus

bool TWinControl::RouteContextMenu(TMessage& message) {
    const TWatched<TWinControl> self(this);
    if (message.Pos() != kNowhere) {
        TControl* child = ControlAtPos(ScreenToClient(message.Pos()), false);
        if (child) message.Result = child->Perform(WM_CONTEXTMENU, message.WParam, message.LParam);
    }
    if (self && message.Result == 0) HandleContextMenu(message);
    return !self || message.Result != 0;
}

void TControl::HandleContextMenu(TMessage& message) {
    const bool byKeyboard = message.Pos() == kNowhere;
    const TPoint pos = byKeyboard ? kNowhere : ScreenToClient(message.Pos());
    if (IsDesigning() || !(byKeyboard || ClientRect().Contains(pos))) return;

    const TWatched<TControl> self(this);
    bool handled = false;
    DoContextPopup(pos, handled);
    message.Result = handled || !self;
    TPopupMenu* menu = message.Result ? nullptr : GetPopupMenu();
    if (!menu || !menu->AutoPopup()) return;

    const TPoint at = byKeyboard ? ClientOrigin() : message.Pos();
    message.Result = 1;
    menu->SetPopupComponent(this);
    menu->Popup(at.X, at.Y);
}
