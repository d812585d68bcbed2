/*
 * Panels that paint a plain fill or a wallpaper, may carry a border outside the client area, and
 * keep child forms attached to their edges. Window messages drive the work: after a size change
 * SnapChildren() compares old and new size, FollowedBounds() works out where a form belongs, and
 * PlaceOnGrid() puts it there. The derived panel can sit in a foreign window. A key reaches it
 * twice, first as an offer, for which the event may already be raised, then as the real message,
 * which goes on to the parent window if it was not used.
 */
#include "forms/window/wp_control.h"

#include <memory>
#include <ranges>
#include <utility>

#include "forms/window/custom_form.h"
#include "forms/window/mouse_wheel.h"
#include "forms/window/non_client.h"
#include "forms/window/scaling.h"

namespace {

/// One direction in which a form can follow the edges of its panel.
struct TFollowAxis {
    int TRect::*Low;
    int TRect::*High;
    int TSize::*Extent;
    TWPControlOption Stretch;
    TSizingEdge LowEdge;
};

constexpr TFollowAxis kFollowAxes[] = {
    {&TRect::Left, &TRect::Right, &TSize::Width, wpSnapHResize, TSizingEdge::Left},
    {&TRect::Top, &TRect::Bottom, &TSize::Height, wpSnapVResize, TSizingEdge::Top},
};

/// Where a form belongs after its panel has changed its size.
TRect FollowedBounds(TCustomWPForm& form, TSize oldSize, TSize newSize) {
    const TRect old = form.BoundsRect();
    TRect bounds = old;
    // The axes are judged separately, by the edge that the form touched before the change. A form
    // that touches neither edge stays where it is on that axis.
    for (const auto& [low, high, extent, stretch, lowEdge] : kFollowAxes) {
        const bool stretches = form.IsSizeable() && !form.Captionized() && form.Options().Has(stretch);
        if (old.*low == 0) {
            if (stretches) bounds.*high += newSize.*extent - oldSize.*extent;
        } else if (old.*high == oldSize.*extent) {
            if (stretches) {
                bounds.*high = newSize.*extent;
                form.SnapFormRect(lowEdge, bounds);
            }
            // Closes the gap to the far edge and carries the near edge along. In a panel that
            // grows from 400 to 500, a form at 300..400 moves to 400..500. After stretching, this
            // only makes up for what the snapping did to the far edge.
            bounds.*low += newSize.*extent - bounds.*high;
            bounds.*high = newSize.*extent;
        }
    }
    return bounds;
}

void PlaceOnGrid(TCustomWPForm& form, const TRect& bounds) {
    // The content keeps its left and top, so rounding its size to the grid shifts the right and
    // bottom edges.
    const TRect content = form.NCBorder().Inside(bounds);
    form.SetContentBounds(content.Left, content.Top, form.SnapWidthToGrid(content.Width()),
                          form.SnapHeightToGrid(content.Height()));
}

}  // namespace

// TWPControl

TWPControl::TWPControl(TComponent* owner) : TExtraQuickCustomControl(owner) {
    SetControlStyle(csAcceptsControls | csOpaque, true);
    SetColor(clBtnFace);
    SetShowHint(true);
    FPainter.Bitmap = &FWallPaper;
    FWallPaper.OnChange = Bind<&TWPControl::WallPaperChanged>(this);
}

void TWPControl::SetFillAlpha(int opacity) {
    if (std::exchange(FFillAlpha, opacity) != opacity) Invalidate();
}

void TWPControl::SetBorder(const TMargins& border) {
    if (std::exchange(FPainter.Border, border) != border) Invalidate();
}

void TWPControl::SetWindowBorder(const TMargins& border) {
    // Client coordinates start inside the border. With margins of 4 on the left and 20 at the top,
    // the wallpaper starts at (-4, -20), and border and client area show one continuous picture.
    FPainter.Origin = {-border.Left, -border.Top};
    if (std::exchange(FWindowBorder, border) != border) RemeasureFrame(*this);
}

TRect TWPControl::GetClientRect() const {
    return HandleAllocated() ? TExtraQuickCustomControl::GetClientRect() : ClientRectInside(*this, FWindowBorder);
}

void TWPControl::ChangeScale(int m, int d) {
    if (m != d && !FWallPaper.Empty()) {
        FWallPaper.SetPPI(Metrics().PPI(), rsNearest);
        FPainter.Border = ScaleMargins(FPainter.Border, m, d);
        FPainter.Origin = ScalePoint(FPainter.Origin, m, d);
    }
    TExtraQuickCustomControl::ChangeScale(m, d);
}

void TWPControl::Paint() {
    if (OnPaint) return OnPaint(this);
    FPainter.IsEmpty() ? FillBackground(*this, FFillAlpha) : FPainter.Paint(*this);
}

void TWPControl::CreateParams(TCreateParams& params) {
    TExtraQuickCustomControl::CreateParams(params);
    // With these styles Windows would invalidate the whole client area whenever the size changes.
    // They are cleared after the inherited call, which would otherwise have the last word.
    params.ClassStyle &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TWPControl::HandleMessage(TMessage& message) {
    switch (message.Msg) {
        case WM_ERASEBKGND: message.Result = 1; return;
        case WM_NCCALCSIZE: return AnswerNCCalcSize(message, FWindowBorder);
        case WM_NCPAINT:
            if (FWindowBorder != TMargins{}) PaintWindowBorder(*this, message, FPainter, {Color()});
            return;
        case WM_MOVE: TExtraQuickCustomControl::HandleMessage(message); return OnMove.Fire(this);
        case WM_WINDOWPOSCHANGED: {
            // Not before the change: the forms are kept inside the panel as it is then.
            const TSize oldSize{Width(), Height()};
            TExtraQuickCustomControl::HandleMessage(message);
            return SnapChildren(oldSize);
        }
    }
    TExtraQuickCustomControl::HandleMessage(message);
}

void TWPControl::SnapChildren(TSize oldSize) {
    const TSize newSize{Width(), Height()};
    if (!FOptions.Has(wpSnapChildren) || newSize == oldSize) return;

    std::unique_ptr<TWindowUpdateLock> lock;
    const std::vector<TWinControl*> children = WinControls();
    for (TWinControl* child : children | std::views::reverse) {
        auto* form = dynamic_cast<TCustomWPForm*>(child);
        if (!form || !form->ScreenSnap || form->Align() != alNone || form->Maximized()) continue;
        const TRect bounds = FollowedBounds(*form, oldSize, newSize);
        // PlaceOnGrid() may round the size, so a form that need not move is skipped.
        if (bounds == form->BoundsRect()) continue;
        // Created for the first form that wants it and held until the function returns, so it also
        // covers the forms moved after that one.
        if (!lock && form->Options().Has(wpNoFlickerSizing)) lock = std::make_unique<TWindowUpdateLock>(WindowHandle());
        PlaceOnGrid(*form, bounds);
    }
}

// TWPControlForm

TWPControlForm::TWPControlForm(TComponent* owner) : TWPControl(owner) { SetPaintRoot(*this, true); }

void TWPControlForm::AttachToParentWindow(HWND window) {
    // Hidden before it loses its parent, and shown only once it has the new one.
    if (!window) Hide();
    SetParent(nullptr);
    SetParentWindow(window);
    if (window) Show();
}

void TWPControlForm::DetachFromParentWindow(HWND window, TCustomForm* form) {
    SetParent(nullptr);
    SetParentWindow(form ? form->Handle() : window);
}

void TWPControlForm::MouseWheelHandler(TMessage& message) { RouteMouseWheel(*this, message, false); }

void TWPControlForm::KeyDown(WORD& key, TShiftState shift) {
    if (!std::exchange(FKeyWasRaised, false)) TWPControl::KeyDown(key, shift);
}

void TWPControlForm::KeyUp(WORD& key, TShiftState shift) {
    if (!std::exchange(FKeyWasRaised, false)) TWPControl::KeyUp(key, shift);
}

void TWPControlForm::RaiseOfferedKey(TMessage& message) {
    const TWatched<TWPControlForm> self(this);
    const TShiftState shift = KeyDataToShiftState(message.LParam);
    WORD key = message.CharCode();
    // Cleared first, or the call below would take the event for one already raised and skip it.
    FKeyWasRaised = false;
    message.Msg == CN_KEYDOWN ? KeyDown(key, shift) : KeyUp(key, shift);
    // A handler that uses the key sets it to 0, and the offer is then answered as handled.
    message.Result = key == 0;
    // A handler may have destroyed the control, so it is touched only if it still exists. An
    // unused key arrives again as a message, and the flag keeps its event from being raised twice.
    if (self) FKeyWasRaised = key != 0;
}

void TWPControlForm::HandleMessage(TMessage& message) {
    if (!IsKeyMessage(message.Msg) && !IsKeyNotification(message.Msg)) return TWPControl::HandleMessage(message);

    const TWatched<TWPControlForm> self(this);
    // The offer of a system key raises no event here, so a flag left over from another key must
    // not swallow this one.
    if (message.Msg == WM_SYSKEYDOWN || message.Msg == WM_SYSKEYUP) FKeyWasRaised = false;
    TWPControl::HandleMessage(message);
    if (!self) return;
    switch (message.Msg) {
        case CN_KEYDOWN:
        case CN_KEYUP:
            if (message.Result == 0) RaiseOfferedKey(message);
            break;
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
            if (const HWND parent = GetParent(WindowHandle()); parent && message.CharCode() != 0) {
                SendMessageW(parent, message.Msg, message.WParam, message.LParam);
            }
            break;
    }
}
