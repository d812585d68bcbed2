// A form's window: its styles, painting, showing, and the messages that reach it.
#include "forms/window/custom_form.h"

#include "base/animation/anim_client.h"
#include "base/touch_engine.h"
#include "base/win_tools.h"
#include "controls/bases/quick_window.h"
#include "controls/painting/paint_list.h"
#include "controls/painting/window_painting.h"
#include "forms/window/mouse_wheel.h"
#include "forms/window/non_client.h"
#include "platform/ui/application.h"
#include "platform/ui/screen.h"

namespace {

/// As the `LParam` of `WM_NCACTIVATE`, it keeps Windows from painting its own frame.
constexpr LPARAM kNoFramePainting = -1;

/// Switches the system's minimise and restore animation off.
class TWindowAnimationPause : TScoped {
public:
    TWindowAnimationPause() { SetWindowAnimation(false); }
    ~TWindowAnimationPause() { SetWindowAnimation(true); }
};

}  // namespace

TCustomWPForm::TCustomWPForm(TComponent* owner) : TCustomForm(owner) {
    SetCanvas(std::make_unique<TQuickControlCanvasEx>(*this, qoSolid));
    SetPaintRoot(*this, true);
    Touch() = {igPressAndTap, igoParentPassthrough};
}

TCustomWPForm::~TCustomWPForm() { RemoveAnimCallbacksOf(this); }

void TCustomWPForm::SetQuickOptions(TQuickOptions options) {
    QuickCanvas().Options = options;
    UpdateWindowStyle();
}

void TCustomWPForm::CreateWindowHandle(const TCreateParams& params) {
    TCustomForm::CreateWindowHandle(params);
    UpdateWindowStyle();
}

void TCustomWPForm::UpdateWindowStyle() {
    if (!HandleAllocated()) return;
    const LONG style = GetWindowLongW(Handle(), GWL_EXSTYLE);
    const LONG wanted = IsSolid() ? style & ~WS_EX_TRANSPARENT : style | WS_EX_TRANSPARENT;
    if (wanted != style) SetWindowLongW(Handle(), GWL_EXSTYLE, wanted);
    UpdateClipChildren(*this, QuickOptions());
    RegisterForTouchHitTesting(*this);
}

void TCustomWPForm::AlignControls(TControl* changed, TRect& area) {
    TCustomForm::AlignControls(changed, area);
    InvalidatePaintList(*this);
}

// Showing and the focus

void TCustomWPForm::ShowNoActivate() {
    FShowNoActivate = true;
    Show();
}

int TCustomWPForm::ShowCommand() const {
    return FShowNoActivate && WindowState() == wsNormal ? SW_SHOWNOACTIVATE : TCustomForm::ShowCommand();
}

void TCustomWPForm::HandleShowingChanged(TMessage& message) {
    if (Showing() && IsTopLevel() && FUseWindowBorder && FWindowBorder != TMargins{}) FFrameDirty = true;

    std::optional<TWindowAnimationPause> pause;
    const bool isFramed = BorderStyle() != TFormBorderStyle::bsNone;
    if (isFramed && WindowHandle() == Application().MainFormHandle() && GetWindowAnimation()) pause.emplace();

    const TWatched<TCustomWPForm> self(this);
    TCustomForm::HandleMessage(message);
    if (self) RefreshIfVisible();
}

void TCustomWPForm::RefreshIfVisible() {
    if (GetVisibleState()) NotifyAnimFormShown();
}

void TCustomWPForm::FocusIfAllowed() {
    if (!QuickOptions().Has(qoNoAutoFocus) && Parent() && Visible()) SetFocus();
}

void TCustomWPForm::SetZOrder(bool topMost) {
    if (Parent() || !FShowNoActivate || !HandleAllocated()) return TCustomForm::SetZOrder(topMost);
    SetWindowPos(Handle(), topMost ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TCustomWPForm::SetZOrderPosition(int position) {
    TCustomForm::SetZOrderPosition(position);
    InvalidateParentPaintList(*this);
}

// Mouse and touch

void TCustomWPForm::MouseWheelHandler(TMessage& message) {
    RouteMouseWheel(*this, message, FOptions.Has(wpWheelOnCapture));
}

bool TCustomWPForm::HandleCursorOutsideModal(const TMessage& message) {
    const bool isRefused = short(LOWORD(message.LParam)) == HTERROR;
    if (!isRefused || (HWND(message.WParam) != WindowHandle() && Application().ModalLevel() == 0)) return false;
    ::SetCursor(Screen().Cursors(crDefault));
    return true;
}

LRESULT TCustomWPForm::HitTestTouch(const TMessage& message) {
    TTouchHitTest test(message);
    const TMargins outside = NonClientMargins();
    const TPoint corner = ClientOrigin() - TPoint{outside.Left, outside.Top};
    const TRect window = TRect::FromSize(corner.X, corner.Y, Width(), Height());

    if (QuickOptions().Has(qoSolid | qoTouchTarget)) {
        test.Consider(window);
    } else if (IsSizeable() && HasBorder()) {
        const TRect content = FNCBorder.Inside(window);
        if (FMinMax.HeightCanChange()) {
            test.Consider({window.Left, window.Top, window.Right, content.Top});
            test.Consider({window.Left, content.Bottom, window.Right, window.Bottom});
        }
        if (FMinMax.WidthCanChange()) {
            test.Consider({window.Left, window.Top, content.Left, window.Bottom});
            test.Consider({content.Right, window.Top, window.Right, window.Bottom});
        }
    }
    test.ConsiderChildren(*this);
    return test.Answer();
}

void TCustomWPForm::HandleMessage(TMessage& message) {
    switch (message.Msg) {
        case WM_PAINT: return PaintQuickWindow(*this, message);
        case WM_ERASEBKGND: message.Result = 1; return;
        case WM_NCACTIVATE: message.LParam = kNoFramePainting; break;
        case CM_CONTROLCHANGE: HandleControlChange(*this, message); break;
        case CM_SHOWINGCHANGED: return HandleShowingChanged(message);
        case CM_VISIBLECHANGED:
            InvalidatePaintList(*this);
            InvalidateParentPaintList(*this);
            break;

        case WM_NCCALCSIZE: return AnswerNCCalcSize(message, NonClientMargins());
        case WM_NCHITTEST: message.Result = HitTestBorder(message.Pos()); return;
        case WM_GETMINMAXINFO: DefaultHandler(message); return HandleMinMaxInfo(message.Data<MINMAXINFO>());
        case WM_SIZING: HandleSizing(message); break;
        case kSizingStepDone: return EndSizingStep();
        case WM_WINDOWPOSCHANGING: HandlePositionChanging(message.Data<WINDOWPOS>()); break;
        case WM_WINDOWPOSCHANGED: SaveRestoreSize(); break;

        case WM_SETCURSOR:
            message.Result = HandleCursorOutsideModal(message);
            if (message.Result) return;
            break;
        case WM_TOUCHHITTESTING: message.Result = HitTestTouch(message); return;
        case WM_GESTURENOTIFY:
            if (BlockGesturesBehindPopup(*this)) return;
            break;
        case WM_TOUCH: {
            const TWatched<TCustomWPForm> self(this);
            TouchEngine().HandleTouchMessage(this, message);
            if (!self) return;
            break;
        }
    }
    TCustomForm::HandleMessage(message);
}
