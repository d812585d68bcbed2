#include "controls/bordered_control.h"

#include <utility>

#include "controls/painting/regions.h"
#include "graphics/frames/classic_frame.h"

namespace {

/// What `WM_NCPAINT` carries besides a region: the whole frame is to be painted.
constexpr WPARAM kWholeFrame = 1;

}  // namespace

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
        case WM_NCPAINT: return PaintFrame(message.WParam > kWholeFrame ? HRGN(message.WParam) : nullptr);
        case CM_PARENTCOLORCHANGED: TExtraQuickCustomControl::HandleMessage(message); return SetBevelDepth(FBevelDepth);
    }
    TExtraQuickCustomControl::HandleMessage(message);
}

// Everything here is in window coordinates, which start at the frame's top-left corner.
void TQuickBorderedControl::PaintFrame(HRGN screenUpdate) {
    constexpr DWORD kUseWindowStyle = 0x10000;
    if (FBorderStyle == bsNone || IsEmbeddedQuickControl(*this) || !HandleAllocated()) return;
    RECT screenBounds;
    GetWindowRect(WindowHandle(), &screenBounds);
    const TPoint origin = AsRect(screenBounds).TopLeft();
    const TRect client = ClientRect().Moved(ClientOrigin() - origin);

    const TWindowDC dc(WindowHandle(), DCX_WINDOW | kUseWindowStyle);
    if (screenUpdate) {
        const TRegionHandle frameUpdate = CopyRegion(screenUpdate, -origin);
        SubtractRect(frameUpdate.get(), client);
        if (RegionBounds(frameUpdate.get()).IsEmpty()) return;
        ExtSelectClipRgn(dc, frameUpdate.get(), RGN_AND);
    } else {
        ExcludeClipRect(dc, client.Left, client.Top, client.Right, client.Bottom);
    }
    const TCanvasBinding binding(Canvas(), dc);
    DrawQuickBorderDC(FBorderStyle, Canvas(), AsRect(screenBounds).Moved(-origin), FShades);
}
