#include "platform/ui/form.h"

#include <utility>

#include "platform/ui/application.h"
#include "platform/ui/screen.h"

namespace {

constexpr TSize kDefaultSize{320, 240};
constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE;

DWORD FrameStyle(TFormBorderStyle style) { return style == TFormBorderStyle::bsNone ? 0 : WS_OVERLAPPEDWINDOW; }

}  // namespace

TCustomForm* GetParentForm(TControl* control) {
    TCustomForm* outermost = nullptr;
    for (; control; control = control->Parent()) {
        if (auto* form = dynamic_cast<TCustomForm*>(control)) outermost = form;
    }
    return outermost;
}

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner) {
    SetControlStyle(csAcceptsControls, true);
    SetVisible(false);
    SetColor(clBtnFace);
    SetParentFont(false);
    UpdateBoundsRect({0, 0, kDefaultSize.Width, kDefaultSize.Height});
    Screen().FForms.push_back(this);
}

TCustomForm::~TCustomForm() {
    std::erase(Screen().FForms, this);
    if (Screen().FActiveForm == this) Screen().FActiveForm = nullptr;
}

void TCustomForm::AfterConstruction() {
    TWinControl::AfterConstruction();
    BeginLoading();
    Describe();
    EndLoading();
    DoCreate();
}

void TCustomForm::BeforeDestruction() {
    OnDestroy.Fire(this);
    if (FIsModal) SetModalResult(mrCancel);
    TWinControl::BeforeDestruction();
}

// The window

void TCustomForm::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.Style |= FrameStyle(FBorderStyle);
    params.ClassStyle = CS_DBLCLKS;
    if (!IsTopLevel()) return;
    params.Style = (params.Style & ~WS_CHILD) | WS_POPUP;
    params.WndParent = Application().OwnerWindow();
    if (FFormStyle == fsStayOnTop) params.ExStyle |= WS_EX_TOPMOST;
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
    if (std::exchange(FBorderStyle, style) != style) RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle style) {
    if (std::exchange(FFormStyle, style) == style || !HandleAllocated() || !IsTopLevel()) return;
    SetWindowPos(Handle(), style == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, kInPlace | SWP_NOACTIVATE);
}

void TCustomForm::SetWindowState(TWindowState state) {
    if (std::exchange(FWindowState, state) != state && Showing()) ShowWindow(Handle(), ShowCommand());
}

int TCustomForm::ShowCommand() const {
    switch (FWindowState) {
        case wsMinimized: return SW_SHOWMINNOACTIVE;
        case wsMaximized: return SW_SHOWMAXIMIZED;
        default: return SW_SHOWNORMAL;
    }
}

void TCustomForm::SetZOrder(bool topMost) {
    if (Parent()) return TWinControl::SetZOrder(topMost);
    if (HandleAllocated()) SetWindowPos(Handle(), topMost ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, kInPlace);
}

TMargins TCustomForm::FrameSize() const {
    RECT frame{};
    AdjustWindowRect(&frame, FrameStyle(FBorderStyle), FALSE);
    return {-frame.left, -frame.top, frame.right, frame.bottom};
}

TRect TCustomForm::GetClientRect() const {
    if (HandleAllocated()) return TWinControl::GetClientRect();
    const TRect client = FrameSize().Inside(BoundsRect());
    return {0, 0, client.Width(), client.Height()};
}

TPoint TCustomForm::ClientOrigin() const {
    const TMargins frame = HandleAllocated() ? TMargins{} : FrameSize();
    return TWinControl::ClientOrigin() + TPoint{frame.Left, frame.Top};
}

TMonitor TCustomForm::Monitor() const {
    const TPoint origin = ClientOrigin();
    return NearestMonitor(TRect::FromSize(origin.X, origin.Y, Width(), Height()));
}

// Showing and closing

void TCustomForm::HandleShowingChanged() {
    const TWatched<TCustomForm> self(this);
    Showing() ? DoShow() : DoHide();
    if (!self || !HandleAllocated()) return;
    if (Showing()) {
        if (FPosition == poScreenCenter && IsTopLevel()) CenterOnScreen();
        if (!FActiveControl) FActiveControl = FindNextControl(nullptr, true);
    }
    ShowWindow(Handle(), Showing() ? ShowCommand() : SW_HIDE);
}

void TCustomForm::CenterOnScreen() {
    const TPoint center = Screen().MonitorFromWindow(GetWindow(Handle(), GW_OWNER)).WorkareaRect.Center();
    SetBounds(center.X - Width() / 2, center.Y - Height() / 2, Width(), Height());
}

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    OnCloseQuery.Fire(this, canClose);
    return canClose;
}

void TCustomForm::Close() {
    if (FIsModal) return SetModalResult(mrCancel);
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    DoClose(action);
    if (action != caNone) Hide();
    if (action == caFree) Release();
}

void TCustomForm::Release() {
    if (!IsDestroying()) PostMessageW(Handle(), CM_RELEASE, 0, 0);
}

// Activation and focus

void TCustomForm::SetActive(bool active) {
    if (std::exchange(FActive, active) == active) return;
    if (active) Screen().FActiveForm = this;
    if (!IsTopLevel() || IsDestroying()) return;
    if (active) FocusActiveControl();
    Perform(active ? CM_ACTIVATE : CM_DEACTIVATE);
}

void TCustomForm::FocusActiveControl() {
    if (!Showing() || IsIconic(Handle())) return;
    const bool hasControl = ContainsControl(FActiveControl) && FActiveControl->CanFocus();
    ::SetFocus(hasControl ? FActiveControl->Handle() : Handle());
}

void TCustomForm::SetActiveControl(TWinControl* control) {
    FActiveControl = control == this ? nullptr : control;
    if (ContainsControl(FindControl(GetFocus()))) FocusActiveControl();
}

void TCustomForm::FocusControl(TWinControl* control) {
    FActiveControl = control == this ? nullptr : control;
    FocusActiveControl();
}

void TCustomForm::SetFocus() {
    if (CanFocus()) FocusActiveControl();
}

bool TCustomForm::HandleArrowKey(WORD key) {
    const bool forward = key == VK_RIGHT || key == VK_DOWN;
    if (!(forward || key == VK_LEFT || key == VK_UP) || !FActiveControl || !FActiveControl->Parent()) return false;
    return FActiveControl->Parent()->SelectNext(FActiveControl, forward);
}

void TCustomForm::HandleMessage(TMessage& message) {
    switch (message.Msg) {
        case WM_CLOSE: return Close();
        case WM_ACTIVATE: return SetActive(LOWORD(message.WParam) != WA_INACTIVE);
        case WM_SIZE:
            // Until it is shown, the window knows nothing of the state that it is to be shown in.
            if (IsWindowVisible(WindowHandle())) {
                FWindowState = IsIconic(Handle()) ? wsMinimized : IsZoomed(Handle()) ? wsMaximized : wsNormal;
            }
            break;
        case CM_ACTIVATE: return Activate();
        case CM_DEACTIVATE: return Deactivate();
        case CM_SHOWINGCHANGED: return HandleShowingChanged();
        case CM_RELEASE: return Free(this);
        case CM_DIALOGKEY:
            message.Result = !Parent() && HandleArrowKey(message.CharCode());
            if (message.Result) return;
            break;
    }
    TWinControl::HandleMessage(message);
}
