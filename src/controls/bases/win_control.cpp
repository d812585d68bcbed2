#include "controls/bases/win_control.h"

#include <algorithm>
#include <limits>

#include "base/touch_engine.h"
#include "controls/bases/quick_window.h"
#include "controls/painting/window_painting.h"
#include "platform/core/string_list.h"

TQuickWinControl::TQuickWinControl(TComponent* owner) : TQuickControl(owner, qoSolid) {}

void TQuickWinControl::SetQuickOptions(TQuickOptions options) {
    TQuickControl::SetQuickOptions(options);
    UpdateWindowStyle();
}

void TQuickWinControl::SetTransparentEx(bool solid) {
    SetQuickOptions((QuickOptions() | qoTransparent).With(qoSolid, solid));
    Invalidate();
}

void TQuickWinControl::CreateWindowHandle(const TCreateParams& params) {
    TQuickControl::CreateWindowHandle(params);
    UpdateWindowStyle();
}

void TQuickWinControl::UpdateWindowStyle() {
    UpdateClipChildren(*this, QuickOptions());
    if (ControlStyle().Has(csAcceptsControls) || QuickOptions().Has(qoTouchTarget)) RegisterForTouchHitTesting(*this);
}

void TQuickWinControl::SetBounds(int left, int top, int width, int height) {
    if (BoundsRect() == TRect::FromSize(left, top, width, height)) return;
    if (Visible()) InvalidateControl();
    TQuickControl::SetBounds(left, top, width, height);
    InvalidatePaintLists();
    // An opaque window draws what it newly covers itself, unless its root draws it.
    const bool drawnByRoot = FindPaintRoot(*this).Window != this;
    if (Visible() && (Transparent() || drawnByRoot || GetRect_Outside() != ClientRect())) InvalidateControl();
}

TRect TQuickWinControl::ScrollingExtents(int least) const {
    constexpr int kFar = std::numeric_limits<int>::max();
    TRect extents{kFar, kFar, least, least};
    for (const TControl* child : Controls()) {
        if (!child->Visible() || GetControlQuickOptions(*child).Has(qoNoScroll)) continue;
        const TRect outer = child->BoundsWithMargins();
        extents = {std::min(extents.Left, outer.Left), std::min(extents.Top, outer.Top),
                   std::max(extents.Right, outer.Right), std::max(extents.Bottom, outer.Bottom)};
    }
    return extents;
}

void TQuickWinControl::AlignControls(TControl* changed, TRect& area) {
    {
        const TPaintListLock lock(*this);
        TQuickControl::AlignControls(changed, area);
    }
    InvalidatePaintList(*this);
}

// A paint root has a list of its own, and is a hole in its parent's.
void TQuickWinControl::InvalidatePaintLists() {
    InvalidatePaintList(*this);
    InvalidateParentPaintList(*this);
}

void TQuickWinControl::InvalidateRect(const TRect& rect) {
    if (!HandleAllocated()) return;
    const TRect area = rect.Intersect(GetRect_Outside());
    if (IsEmbeddedQuickControl(*this) && FindPaintRoot(*this).Window != this) {
        InvalidatePaintRootRect(*Parent(), *this, area.Moved(Left(), Top()));
    } else {
        const RECT ownArea = AsRECT(area);
        RedrawWindow(WindowHandle(), &ownArea, nullptr, RDW_INVALIDATE);
    }
}

void TQuickWinControl::InvalidateSelfRect(const TRect& rect) {
    InvalidatePaintRootRect(*this, *this, rect.Intersect(GetRect_Outside()));
}

void TQuickWinControl::Update() {
    TWinControl* painter = IsEmbeddedQuickControl(*this) ? FindPaintRoot(*this).Window : this;
    painter->TWinControl::Update();
}

void TQuickWinControl::HandleMessage(TMessage& message) {
    switch (message.Msg) {
        case WM_ERASEBKGND:
            if (QuickOptions().Has(qoEraseBackground)) break;
            message.Result = 1;
            return;
        case WM_WINDOWPOSCHANGING:
            if (Transparent()) message.Data<WINDOWPOS>().flags |= SWP_NOCOPYBITS;
            break;
        case WM_WINDOWPOSCHANGED: InvalidatePaintLists(); break;
        case CM_VISIBLECHANGED:
            InvalidatePaintLists();
            InvalidateControl();
            break;
        case CM_CONTROLCHANGE: HandleControlChange(*this, message); break;

        case WM_CAPTURECHANGED: {
            const TWatched<TControl> self(this);
            if (QuickCaptureControl != this && !IsDestroying()) MouseUp(mbLeft, {}, -1, -1);
            if (!self) return;
            break;
        }
        case WM_GESTURENOTIFY:
            if (BlockGesturesBehindPopup(*this)) return;
            break;
        case WM_TOUCH: {
            const TWatched<TControl> self(this);
            TouchEngine().HandleTouchMessage(this, message);
            if (self) DefaultHandler(message);
            return;
        }
    }
    TQuickControl::HandleMessage(message);
}

// TQuickCustomControl

TQuickCustomControl::TQuickCustomControl(TComponent* owner)
    : TQuickWinControl(owner), FDisabledFade(*this, Bind<&TQuickCustomControl::AnimateDisabledFade>(this)) {
    SetCanvas(std::make_unique<TQuickControlCanvasEx>(*this, QuickOptions()));
}

void TQuickCustomControl::SetShowDisabled(bool on) {
    if (on == ShowDisabled()) return;
    IsWindowHidden(*this) ? FDisabledFade.JumpTo(on) : FDisabledFade.Start(on);
}

void TQuickCustomControl::PaintWindow(HDC dc) {
    if (!QuickOptions().Has(qoNoPaint)) TQuickWinControl::PaintWindow(dc);
}

void TQuickCustomControl::HandleMessage(TMessage& message) {
    switch (message.Msg) {
        case WM_PAINT: return PaintQuickWindow(*this, message);
        case WM_NCHITTEST: message.Result = Solid() ? HTCLIENT : HTTRANSPARENT; return;
        case WM_TOUCHHITTESTING: {
            TTouchHitTest test(message);
            if (QuickOptions().Has(qoSolid | qoTouchTarget))
                test.Consider(ControlSizeRect(*this).Moved(ClientOrigin()));
            test.ConsiderChildren(*this);
            message.Result = test.Answer();
            return;
        }
        default: TQuickWinControl::HandleMessage(message);
    }
}

// TExtraQuickCustomControl

void TExtraQuickCustomControl::SetOnDropFiles(TOnDropFilesEvent event) {
    FOnDropFiles = event;
    if (HandleAllocated()) DragAcceptFiles(WindowHandle(), bool(event));
}

void TExtraQuickCustomControl::CreateWindowHandle(const TCreateParams& params) {
    TQuickCustomControl::CreateWindowHandle(params);
    if (FOnDropFiles) DragAcceptFiles(WindowHandle(), TRUE);
}

void TExtraQuickCustomControl::HandleMessage(TMessage& message) {
    message.Msg == WM_DROPFILES ? ReceiveFiles(HDROP(message.WParam)) : TQuickCustomControl::HandleMessage(message);
}

void TExtraQuickCustomControl::ReceiveFiles(HDROP drop) {
    constexpr UINT kCountQuery = 0xFFFFFFFF;
    TStringList files;
    const UINT count = DragQueryFileW(drop, kCountQuery, nullptr, 0);
    for (UINT index = 0; index < count; ++index) {
        std::wstring name(DragQueryFileW(drop, index, nullptr, 0), L'\0');
        DragQueryFileW(drop, index, name.data(), UINT(name.size() + 1));
        files.Add(std::move(name));
    }
    POINT point{};
    DragQueryPoint(drop, &point);
    DragFinish(drop);
    if (count > 0) FOnDropFiles.Fire(files, AsPoint(point));
}
