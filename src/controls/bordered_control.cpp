#include "controls/bordered_control.h"

#include <utility>

#include "graphics/frames/classic_frame.h"

void TQuickBorderedControl::SetBorderStyle(TQuickBorderStyle style) {
    if (std::exchange(FBorderStyle, style) != style && !IsEmbeddedQuickControl(*this)) RecreateWnd();
}

void TQuickBorderedControl::SetBevelDepth(int depth) {
    FBevelDepth = depth;
    InitColorShades(FShades, ColorToRGB(GetParentBackColor(*this)), depth);
    Invalidate();
}

void TQuickBorderedControl::HandleMessage(TMessage& message) {
    switch (message.Msg) {
        case WM_NCCALCSIZE: {
            if (IsEmbeddedQuickControl(*this)) break;
            // Both forms of the message begin with the proposed rectangle.
            const int width = BorderLineCount(BorderStyleToEx(FBorderStyle));
            InflateRect(&message.Data<RECT>(), -width, -width);
            return;
        }
        case WM_NCHITTEST: message.Result = HTCLIENT; return;
        case WM_NCPAINT: return PaintFrame();
        case CM_PARENTCOLORCHANGED: TExtraQuickCustomControl::HandleMessage(message); return SetBevelDepth(FBevelDepth);
    }
    TExtraQuickCustomControl::HandleMessage(message);
}

void TQuickBorderedControl::PaintFrame() {
    constexpr DWORD kUseWindowStyle = 0x10000;
    if (FBorderStyle == bsNone || IsEmbeddedQuickControl(*this) || !HandleAllocated()) return;
    RECT screenBounds;
    GetWindowRect(WindowHandle(), &screenBounds);
    const TRect bounds = AsRect(screenBounds);
    const TRect client = ClientRect().Moved(ClientOrigin() - bounds.TopLeft());

    const TWindowDC dc(WindowHandle(), DCX_WINDOW | kUseWindowStyle);
    ExcludeClipRect(dc, client.Left, client.Top, client.Right, client.Bottom);
    const TCanvasBinding binding(Canvas(), dc);
    DrawQuickBorderDC(FBorderStyle, Canvas(), bounds.Moved(-bounds.TopLeft()), FShades);
}
