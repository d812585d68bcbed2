/*
 * Forms that manage focus when they live inside another control, and that paint a wallpaper or
 * plain background with a border around it. Showing, clicking and hiding an embedded form move the
 * focus in and out of it. Activation of a form at modal level 1 installs a mouse hook for the
 * thread, through which a right click can cancel that form. Painting is split: Paint() covers the
 * client area and PaintBorder() the frame, and both use the same bitmap and origin.
 */
#include "forms/window/wp_form.h"

#include <ranges>
#include <utility>

#include "forms/window/caption.h"
#include "platform/ui/application.h"
#include "platform/ui/screen.h"

namespace {

/// A hook, because the click lands on a window that the modal form has disabled.
LRESULT CALLBACK CancelModalOnRightClick(int code, WPARAM message, LPARAM details) {
    // While a second modal form is open the level is 2. The hook may still be installed then, and
    // this check keeps it idle.
    if (code == HC_ACTION && message == WM_NCRBUTTONDOWN && Application().ModalLevel() == 1) {
        auto* form = dynamic_cast<TUnpaintedWPForm*>(Screen().ActiveForm());
        if (form && form->ModalCancelOptions.Has(mcRightClick)) form->SetModalResult(mrCancel);
    }
    return CallNextHookEx(nullptr, code, message, details);
}

}  // namespace

// TUnpaintedWPForm

TNewCaption* TUnpaintedWPForm::CaptionControl() const { return static_cast<TNewCaption*>(FCaptionControl.Get()); }

void TUnpaintedWPForm::DoShow() {
    if (Parent() && !QuickOptions().Has(qoNoAutoFocus)) {
        if (TCustomForm* outer = GetParentForm(Parent())) outer->SetActiveControl(this);
        FocusIfAllowed();
    }
    TCustomWPForm::DoShow();
}

void TUnpaintedWPForm::DoHide() {
    if (Parent()) FocusTopSibling();
    TCustomWPForm::DoHide();
}

void TUnpaintedWPForm::FocusTopSibling() {
    for (TWinControl* sibling : Parent()->WinControls() | std::views::reverse) {
        // The list is walked from its end, and the first visible sibling gets the focus. If there
        // is none, the focus is left alone.
        if (sibling != this && sibling->Visible()) return sibling->SetFocus();
    }
}

void TUnpaintedWPForm::SetFocus() {
    if (Parent() && !Active() && CanFocus()) {
        // Taking the focus itself is what activates it, and that makes it forget its active control.
        const TWatched<TWinControl> remembered(ActiveControl());
        ::SetFocus(Handle());
        // Put back before the inherited call, so that it finds the active control from before. The
        // control is watched because focus changes run handlers that may destroy it.
        SetActiveControl(remembered);
    }
    TCustomWPForm::SetFocus();
}

void TUnpaintedWPForm::GetTabOrderList(std::vector<TWinControl*>& list) const {
    if (!Parent() || Screen().ActiveForm() != this) TCustomWPForm::GetTabOrderList(list);
}

TModalResult TUnpaintedWPForm::ShowModal() {
    SetFormStyle(fsNormal);
    return TCustomWPForm::ShowModal();
}

void TUnpaintedWPForm::HandleMessage(TMessage& message) {
    switch (message.Msg) {
        case WM_MOUSEACTIVATE:
            if (!Active()) FocusIfAllowed();
            break;
        case CM_TEXTCHANGED:
            if (FCaptionControl) FCaptionControl->SetCaption(Caption());
            break;
        case CM_ACTIVATE:
            if (Application().ModalLevel() == 1) {
                FModalCancelHook.reset(
                    SetWindowsHookExW(WH_MOUSE, CancelModalOnRightClick, nullptr, GetCurrentThreadId()));
            }
            break;
        case CM_DEACTIVATE:
            // The hook outlasts a form that is opened on top: this one is active again before that has quite ended.
            if (Application().ModalLevel() <= 1) FModalCancelHook.reset();
            break;
    }
    TCustomWPForm::HandleMessage(message);
}

// TWPForm

void TWPForm::SetBmp(TDIBmp* bitmap) {
    // The pointer is not compared with the old one, so setting the same bitmap again after
    // changing its pixels also repaints.
    FPainter.Bitmap = bitmap;
    Invalidate();
}

void TWPForm::SetWindowBorder(const TMargins& border) {
    FPainter.Origin = {-border.Left, -border.Top};
    TUnpaintedWPForm::SetWindowBorder(border);
}

void TWPForm::Paint() {
    if (CanvasDIB() ? CanvasDIB()->ClipIsEmpty() : Canvas().ClipRect().IsEmpty()) return;
    if (Options().Has(wpPlainBackground) || FPainter.IsEmpty()) {
        FillBackground(*this);
    } else {
        // The client area takes NCBorder() as the margins that do not repeat, while PaintBorder()
        // uses those from Border(). Hence the temporary painter.
        TWallpaperPainter{FPainter.Bitmap, NCBorder(), FPainter.Origin}.Paint(*this);
    }
    TUnpaintedWPForm::Paint();
}

void TWPForm::PaintBorder(const TMessage& message) {
    // The flag is cleared before the redraw, because RDW_UPDATENOW with RDW_FRAME sends WM_NCPAINT
    // at once and so enters this method again. With the flag still set it would never come to an
    // end.
    if (std::exchange(FFrameDirty, false)) {
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    }
    const TColor color = CaptionControl() ? CaptionControl()->Color() : Color();
    PaintWindowBorder(*this, message, FPainter, {color, FFrameLines});
}

void TWPForm::HandleMessage(TMessage& message) {
    if (message.Msg == WM_NCPAINT) return PaintBorder(message);
    TUnpaintedWPForm::HandleMessage(message);
    if (message.Msg == WM_NCACTIVATE && CaptionControl()) {
        CaptionControl()->FadeTo(message.WParam ? 1 : 0);
        // The border is in the title bar's colour.
        PaintBorder({WM_NCPAINT});
    }
}
