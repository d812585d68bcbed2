/*
 * Shows a bitmap on screen through a layered window that takes no part in input. OpenLayerWindow
 * creates the window, whose procedure ties it to the component, and ShowLayer then sizes the
 * buffer, paints it and makes the window visible. From then on Redraw paints into the buffer, and
 * UpdateLayer hands pixels, position and opacity to the system together. Release posts a message
 * to the window, so that the component is freed on the window's own thread.
 */
#include "forms/overlay/layered_control.h"

#include "base/newer_windows.h"
#include "platform/ui/application.h"
#include "platform/ui/handles.h"
#include "platform/ui/window_class.h"

namespace {

constexpr wchar_t kWindowClass[] = L"TLightweightLayeredControl";
constexpr DWORD kExtendedStyle =
    WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT | WS_EX_TOPMOST | WS_EX_NOPARENTNOTIFY;

}  // namespace

// The window

HWND TLightweightLayeredControl::OwnerWindow() const {
    return LayerOptions.Has(loOwnedByMainWindow) ? Application().OwnerWindow() : nullptr;
}

void TLightweightLayeredControl::OpenLayerWindow(HWND owner) {
    if (FWindow) return;
    NeedWindowClass(kWindowClass, WindowProcedure);
    // The result is not needed: WM_NCCREATE arrives during this call and stores the handle in
    // FWindow. If creation fails, FWindow is null afterwards.
    CreateWindowExW(kExtendedStyle, kWindowClass, nullptr, WS_POPUP, FBounds.Left, FBounds.Top, FBounds.Width(),
                    FBounds.Height(), owner, nullptr, ThisModule(), this);
    if (!FWindow) return DestroyLayerWindow();
    ShowLayer();
}

void TLightweightLayeredControl::DestroyLayerWindow() {
    // FWindow is cleared before the window is destroyed, so a repeated call finds nothing to
    // destroy.
    if (const HWND window = FWindow.exchange(nullptr)) DestroyWindow(window);
    FBuffer.reset();
}

LRESULT CALLBACK TLightweightLayeredControl::WindowProcedure(HWND window, UINT msg, WPARAM wParam,
                                                             LPARAM lParam) noexcept {
    // From its first message on, the window knows its component, and the component its window.
    if (msg == WM_NCCREATE) {
        auto* creator =
            static_cast<TLightweightLayeredControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creator));
        creator->FWindow = window;
    }
    // Still null for messages that arrive before WM_NCCREATE.
    auto* self = reinterpret_cast<TLightweightLayeredControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    TMessage message{msg, wParam, lParam};
    // On true the component has been freed, so neither it nor its window may be used any more.
    if (self && self->HandleRelease(message)) return 0;
    switch (msg) {
        // This answer passes the mouse on only to windows of the same thread; WS_EX_TRANSPARENT
        // beside WS_EX_LAYERED does it for the others.
        case WM_NCHITTEST: return HTTRANSPARENT;
        case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
        case WM_ERASEBKGND: return 1;
        // The picture comes from UpdateLayer, so nothing is drawn here, but without validation
        // WM_PAINT would keep coming.
        case WM_PAINT: ValidateRect(window, nullptr); return 0;
        case WM_WINDOWPOSCHANGING: message.Data<WINDOWPOS>().hwndInsertAfter = HWND_TOP; break;
        // It also ends with its owner.
        case WM_NCDESTROY:
            // Keeps DestroyLayerWindow from destroying a handle that ended with its owner.
            if (self) self->FWindow = nullptr;
            break;
    }
    return DefWindowProcW(window, msg, wParam, lParam);
}

void TLightweightLayeredControl::Release() { ReleaseThrough(FWindow); }

void TLightweightLayeredControl::ReleaseThrough(HWND window) {
    // Only the first caller gets past this, whichever thread it is on, so the component is not
    // freed twice.
    if (FReleasing.exchange(true)) return;
    if (window) {
        PostMessageW(window, CM_RELEASE, 0, 0);
    } else {
        Free(this);
    }
}

bool TLightweightLayeredControl::HandleRelease(TMessage& message) {
    if (message.Msg != CM_RELEASE) return false;
    Free(this);
    return true;
}

// Showing it

void TLightweightLayeredControl::ShowLayer() {
    // This paints the buffer, but UpdateLayer skips a window that is not yet visible.
    // SetLayerVisible hands the pixels over once it is.
    SetLayerBounds(FBounds, true);
    SetLayerVisible(true);
}

void TLightweightLayeredControl::SetLayerVisible(bool visible) {
    FShowing = visible;
    if (!FWindow) return;
    ShowWindow(FWindow, visible ? SW_SHOWNOACTIVATE : SW_HIDE);
    UpdateLayer();
}

void TLightweightLayeredControl::SetLayerBounds(const TRect& rect, bool repaint) {
    FBounds = TRect::FromSize(rect.Left, rect.Top, std::max(rect.Width(), 1), std::max(rect.Height(), 1));
    // A mere move keeps the buffer and its pixels; only a new size replaces it.
    if (!FBuffer || FBuffer->Width() != FBounds.Width() || FBuffer->Height() != FBounds.Height()) {
        // NOLINTNEXTLINE(modernize-make-unique): a bitmap cannot move, so only `new` builds it in place.
        FBuffer.reset(new TDIBmp(TDIBmp::CreateSize(FBounds.Width(), FBounds.Height(), 32, false)));
        FBuffer->FillRectAlpha(FBuffer->GetBounds(), 0);
    }
    if (repaint) Redraw();
}

void TLightweightLayeredControl::PlaceAtCursor(TPoint offset) {
    POINT cursor;
    // The cursor is read only when this is true, as it stays unset if Alpha is 0 or the call
    // fails. With the cursor at 500, 300 and an offset of -8, -31 the corner lands at 492, 269.
    const bool follows = Alpha > 0 && GetCursorPos(&cursor);
    SetLayerBounds(follows ? FBounds.Moved(AsPoint(cursor) + offset - FBounds.TopLeft()) : FBounds, true);
}

void TLightweightLayeredControl::Redraw() {
    if (!FBuffer) return;
    PaintLayer();
    UpdateLayer();
}

void TLightweightLayeredControl::UpdateLayer() {
    if (!FBuffer || !IsWindowVisible(FWindow)) return;
    POINT destination = AsPOINT(FBounds.TopLeft()), source{};
    SIZE size{FBuffer->Width(), FBuffer->Height()};
    // Multiplying first matters: dividing Fade by kNotFaded first would give 0 for anything below
    // full. The product must stay within 0 to 255, or the BYTE cuts it off.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, BYTE(Alpha * Fade / kNotFaded), AC_SRC_ALPHA};
    const HDC pixels = FBuffer->GetDC();

    // Null where the system lacks this function; the older call then gets the same values.
    if (const auto update = NewerWindows().UpdateLayeredWindowIndirect) {
        const UPDATELAYEREDWINDOWINFO info{sizeof info, nullptr, &destination, &size,    pixels,
                                           &source,     0,       &blend,       ULW_ALPHA};
        update(FWindow, &info);
    } else {
        UpdateLayeredWindow(FWindow, nullptr, &destination, &size, pixels, &source, 0, &blend, ULW_ALPHA);
    }
}
