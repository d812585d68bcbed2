// The life of a control's window, and the messages that reach it.
#include "platform/ui/win_control.h"

#include <algorithm>
#include <unordered_map>

#include "numeric/rect_conversions.h"
#include "platform/core/exception.h"
#include "platform/core/text.h"
#include "platform/ui/application.h"
#include "platform/ui/window_class.h"

namespace {

constexpr UINT kTabletQueryMessage = 0x02CC;
constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

std::unordered_map<HWND, TWinControl*>& ControlsByWindow() {
    static std::unordered_map<HWND, TWinControl*> controls;
    return controls;
}

}  // namespace

TWinControl* FindControl(HWND window) {
    const auto found = ControlsByWindow().find(window);
    return found == ControlsByWindow().end() ? nullptr : found->second;
}

TControl* FindDragTarget(TPoint screenPos, bool allowDisabled) {
    for (HWND window = WindowFromPoint(AsPOINT(screenPos)); window; window = GetAncestor(window, GA_PARENT)) {
        TWinControl* control = FindControl(window);
        if (!control) continue;
        // Windows has looked among the enabled windows already.
        TControl* child = control->ControlAtPos(control->ScreenToClient(screenPos), allowDisabled, allowDisabled);
        return child ? child : control;
    }
    return nullptr;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

// `BeforeDestruction` has seen to all this, unless a constructor threw.
TWinControl::~TWinControl() {
    TControl::SetParent(nullptr);
    DestroyHandle();
    LetChildrenGo();
}

void TWinControl::BeforeDestruction() {
    TControl::BeforeDestruction();
    DestroyHandle();
    LetChildrenGo();
}

void TWinControl::Loaded() {
    TControl::Loaded();
    Realign();
    UpdateControlState();
}

// The window

HWND TWinControl::Handle() {
    if (!FHandle && !IsDestroying()) CreateHandle();
    return FHandle;
}

void TWinControl::CreateParams(TCreateParams& params) {
    params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (ControlStyle().Has(csAcceptsControls)) params.Style |= WS_CLIPCHILDREN;
    if (!Enabled()) params.Style |= WS_DISABLED;
    params.WndParent = Parent() ? Parent()->Handle() : FParentWindow;
    params.Caption = Caption();
    params.Bounds = BoundsRect();
    params.ClassStyle = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
}

void TWinControl::CreateWindowHandle(const TCreateParams& params) {
    const std::wstring className = L"TWinControl." + std::to_wstring(params.ClassStyle);
    NeedWindowClass(className, WindowProcedure, params.ClassStyle);
    const TRect& bounds = params.Bounds;
    if (!CreateWindowExW(params.ExStyle, className.c_str(), params.Caption.c_str(), params.Style, bounds.Left,
                         bounds.Top, bounds.Width(), bounds.Height(), params.WndParent, nullptr, ThisModule(), this)) {
        throw Exception("Cannot create the window of control '" + ToUtf8(Name()) + "'");
    }
}

void TWinControl::CreateHandle() {
    TCreateParams params;
    CreateParams(params);
    // Making the parent's window may have led to this one's.
    if (FHandle) return;
    if ((params.Style & WS_CHILD) && !params.WndParent) {
        throw Exception("Control '" + ToUtf8(Name()) + "' has no parent window");
    }
    CreateWindowHandle(params);
    RestackWindow();
    ReadWindowBounds();
    UpdateTouchRegistration();
    Realign();
}

void TWinControl::DestroyHandle() {
    if (FHandle) DestroyWindow(FHandle);
    ForgetHandle();
}

void TWinControl::ForgetHandle() {
    if (FHandle) ControlsByWindow().erase(FHandle);
    FHandle = nullptr;
    FShowing = FWatchesMouseLeave = FTakesTouch = false;
}

void TWinControl::RecreateWnd() {
    if (!FHandle) return;
    DestroyHandle();
    UpdateControlState();
}

void TWinControl::SetParentWindow(HWND window) {
    if (Parent()) return;
    if (FHandle && window == FParentWindow) return;
    const bool keepsWindow = FHandle && FParentWindow && window;
    FParentWindow = window;
    if (keepsWindow) {
        ::SetParent(FHandle, window);
    } else {
        DestroyHandle();
    }
    UpdateControlState();
}

void TWinControl::UpdateControlState() {
    const bool hasPlace = Parent() ? Parent()->Showing() : FParentWindow || CanStandAlone();
    if (hasPlace || !Visible()) UpdateShowing();
}

void TWinControl::UpdateShowing() {
    if (IsLoading() || IsDestroying()) return;
    const bool show = Visible();
    if (show) {
        Handle();
        // Children first, so that the window appears whole.
        for (std::size_t i = 0; i < FWinControls.size(); ++i) FWinControls[i]->UpdateShowing();
    }
    if (FShowing == show) return;
    FShowing = show;
    Perform(CM_SHOWINGCHANGED);
}

void TWinControl::RestackWindow() {
    if (!FHandle || !Parent()) return;
    const std::vector<TWinControl*>& siblings = Parent()->FWinControls;
    const auto above =
        std::ranges::find_if(std::ranges::find(siblings, this) + 1, siblings.end(), &TWinControl::HandleAllocated);
    SetWindowPos(FHandle, above == siblings.end() ? HWND_TOP : (*above)->FHandle, 0, 0, 0, 0, kInPlace);
}

// Geometry

void TWinControl::SetBounds(int left, int top, int width, int height) {
    const TRect old = BoundsRect();
    if (old == TRect::FromSize(left, top, width, height)) return;
    if (FHandle && !IsIconic(FHandle)) {
        SetWindowPos(FHandle, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    const TSize size = CheckNewSize({width, height});
    UpdateBoundsRect(TRect::FromSize(left, top, size.Width, size.Height));
    if (BoundsRect() == old) return;
    RequestAlign();
    if (size != SizeOf(old)) Resized();
}

TRect TWinControl::GetClientRect() const {
    RECT client;
    return FHandle && ::GetClientRect(FHandle, &client) ? AsRect(client) : TControl::GetClientRect();
}

TPoint TWinControl::ClientOrigin() const {
    if (!FHandle && !FParentWindow) return TControl::ClientOrigin();
    POINT origin = FHandle ? POINT{} : AsPOINT(BoundsRect().TopLeft());
    ::ClientToScreen(FHandle ? FHandle : FParentWindow, &origin);
    return AsPoint(origin);
}

void TWinControl::ReadWindowBounds() {
    RECT bounds;
    if (!FHandle || IsIconic(FHandle) || !GetWindowRect(FHandle, &bounds)) return;
    if (GetWindowLongW(FHandle, GWL_STYLE) & WS_CHILD) {
        MapWindowPoints(nullptr, GetParent(FHandle), reinterpret_cast<POINT*>(&bounds), 2);
    }
    UpdateBoundsRect(AsRect(bounds));
}

void TWinControl::HandleWindowPosChanging(WINDOWPOS& position) {
    if ((position.flags & SWP_NOSIZE) || IsIconic(FHandle)) return;
    const TSize size = CheckNewSize({position.cx, position.cy});
    position.cx = size.Width;
    position.cy = size.Height;
}

void TWinControl::HandleWindowPosChanged(TMessage& message) {
    const TRect old = BoundsRect();
    ReadWindowBounds();
    if (message.LParam) DefaultHandler(message);
    if (BoundsRect() != old) RequestAlign();
}

void TWinControl::Resized() {
    Realign();
    if (!IsLoading()) Resize();
}

// Painting

void TWinControl::Invalidate() {
    if (FHandle) InvalidateRect(FHandle, nullptr, TRUE);
}

void TWinControl::Update() {
    if (FHandle) UpdateWindow(FHandle);
}

void TWinControl::PaintWindow(HDC dc) {
    const TCanvasBinding binding(Canvas(), dc);
    Paint();
}

void TWinControl::PaintWithChildren(HDC dc) {
    PaintWindow(dc);
    for (std::size_t i = 0; i < FGraphicControls.size(); ++i) {
        TControl& child = *FGraphicControls[i];
        if (!child.Visible()) continue;
        const TSavedDC saved(dc);
        OffsetWindowOrgEx(dc, -child.Left(), -child.Top(), nullptr);
        const TRect outside = child.GetRect_Outside();
        if (IntersectClipRect(dc, outside.Left, outside.Top, outside.Right, outside.Bottom) == NULLREGION) continue;
        child.Perform(WM_PAINT, WPARAM(dc));
    }
}

// Messages

LRESULT CALLBACK TWinControl::WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    try {
        result = Deliver(window, {msg, wParam, lParam});
    } catch (...) {
        // Or else Windows would ask again, and again, for the painting that failed.
        if (msg == WM_PAINT) ValidateRect(window, nullptr);
        Application().HandleException(FindControl(window));
    }
    if (TWinControl* control = msg == WM_NCDESTROY ? FindControl(window) : nullptr) control->ForgetHandle();
    return result;
}

LRESULT TWinControl::Deliver(HWND window, TMessage message) {
    // Windows reports the mouse as moved also when a window moves, or is uncovered, beneath it.
    if (message.Msg == WM_MOUSEMOVE || message.Msg == WM_NCMOUSEMOVE || message.Msg == WM_WINDOWPOSCHANGED) {
        NoteHintTargetChange();
    }
    if (message.Msg == WM_NCCREATE) {
        auto* created = static_cast<TWinControl*>(message.Data<CREATESTRUCTW>().lpCreateParams);
        ControlsByWindow()[window] = created;
        created->FHandle = window;
    }
    TWinControl* control = FindControl(window);
    if (!control) return DefWindowProcW(window, message.Msg, message.WParam, message.LParam);
    // A host's dialog manager is asking whether it may keep a key for itself.
    if (message.Msg == WM_GETDLGCODE && message.LParam) return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
    if (IsKeyMessage(message.Msg) && control->OfferKey(message)) return 0;
    control->WndProc(message);
    return message.Result;
}

void TWinControl::DefaultHandler(TMessage& message) {
    if (FHandle) message.Result = DefWindowProcW(FHandle, message.Msg, message.WParam, message.LParam);
}

bool TWinControl::HandleNotification(TMessage& message) {
    switch (message.Msg) {
        case CM_ENTER: DoEnter(); return true;
        case CM_EXIT: DoExit(); return true;
        case CM_DIALOGKEY: HandleDialogKey(message); return true;
        case CM_DIALOGCHAR: Broadcast(message); return true;

        case CM_VISIBLECHANGED:
            if (!Visible()) PassFocusToRoot();
            UpdateControlState();
            return true;
        case CM_SHOWINGCHANGED:
            SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                         kInPlace | SWP_NOZORDER | (FShowing ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
            return true;
        case CM_ENABLEDCHANGED:
            if (!Enabled()) PassFocusToRoot();
            if (FHandle) EnableWindow(FHandle, Enabled());
            return false;
        case CM_TEXTCHANGED:
            if (FHandle) SetWindowTextW(FHandle, Caption().c_str());
            return true;
        case CM_COLORCHANGED: NotifyControls(CM_PARENTCOLORCHANGED); return false;
        case CM_FONTCHANGED: NotifyControls(CM_PARENTFONTCHANGED); return false;
        case CM_SHOWHINTCHANGED: NotifyControls(CM_PARENTSHOWHINTCHANGED); return true;
        case CM_TABLETOPTIONSCHANGED: NotifyControls(CM_PARENTTABLETOPTIONSCHANGED); return true;
        default: return false;
    }
}

void TWinControl::HandleMessage(TMessage& message) {
    switch (message.Msg) {
        case WM_PAINT:
            if (message.WParam) return PaintWithChildren(HDC(message.WParam));
            if (FHandle) PaintWithChildren(TPaintDC(FHandle));
            return;
        case WM_PRINTCLIENT: Perform(WM_PAINT, message.WParam); return;
        case WM_ERASEBKGND: {
            const TCanvasBinding binding(Canvas(), HDC(message.WParam));
            Canvas().FillRect(ClientRect(), Color());
            message.Result = 1;
            return;
        }

        case WM_WINDOWPOSCHANGING: DefaultHandler(message); return HandleWindowPosChanging(message.Data<WINDOWPOS>());
        case WM_WINDOWPOSCHANGED: return HandleWindowPosChanged(message);
        case WM_MOVE: return ReadWindowBounds();
        case WM_SIZE: ReadWindowBounds(); return Resized();

        case WM_MOUSEWHEEL: return MouseWheelHandler(message);
        case WM_MOUSELEAVE: return HandleMouseLeave();
        case WM_CAPTURECHANGED: return HandleCaptureChanged(message);
        case WM_DESTROY:
            // Windows takes the capture away without a word, which would leave a drag running for good.
            if (!IsDestroying() && GetCapture() == FHandle) ReleaseCapture();
            return;
        case WM_SETCURSOR:
            message.Result = HandleSetCursor(message);
            if (!message.Result) DefaultHandler(message);
            return;
        case WM_MOUSEACTIVATE:
            if (!HandleMouseActivate(message)) DefaultHandler(message);
            return;
        case WM_CONTEXTMENU:
            if (!RouteContextMenu(message)) DefaultHandler(message);
            return;

        case WM_GESTURENOTIFY: {
            const POINTS at = message.Data<GESTURENOTIFYSTRUCT>().ptsLocation;
            ConfigureGestures({at.x, at.y});
            return DefaultHandler(message);
        }
        case WM_GESTURE:
            if (!HandleGesture(message)) DefaultHandler(message);
            return;
        case kTabletQueryMessage: message.Result = TabletStatus(message.Pos()); return;

        case WM_SETFOCUS: return HandleFocusGained();
        case WM_KILLFOCUS: return HandleFocusLost(HWND(message.WParam));

        default:
            if (HandleNotification(message)) return;
            if (IsKeyMessage(message.Msg) && HandleKey(message)) return;
            if (IsKeyNotification(message.Msg)) {
                message.Result = HandleKeyNotification(message);
                return;
            }
    }
    TControl::HandleMessage(message);
}
