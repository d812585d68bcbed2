// A vector form's window, its border and its glass.
#include "forms/window/vector_form.h"

#include <utility>

#include "base/newer_windows.h"
#include "forms/window/caption.h"
#include "forms/window/scaling.h"

namespace {

/// At 96 PPI.
struct TStyleRow {
    int CaptionMargin;
    int Border;
};

constexpr TStyleRow kStyleRows[] = {{0, 0}, {2, 1}};
/// Keeps the title bar of a maximised form off its outline.
constexpr TPoint kMaximizedCaptionMargin{2, 1};

constexpr int kSweepLevelWhenModal = 2;
constexpr int kSweepLevelWhenShown = 3;

}  // namespace

TVectorForm::TVectorForm(TComponent* owner) : TUnpaintedWPForm(owner) {
    SetQuickOption(qoClipByRects, true);
    SetParentTabletOptions(false);
    Touch() = {{}, {}};
    UpdateAccentColors();
}

void TVectorForm::CreateParams(TCreateParams& params) {
    TUnpaintedWPForm::CreateParams(params);
    params.ClassStyle |= CS_HREDRAW | CS_VREDRAW;
}

void TVectorForm::CreateWindowHandle(const TCreateParams& params) {
    TUnpaintedWPForm::CreateWindowHandle(params);
    FGlassState = {};
    SetUseWindowBorder(UseWindowBorder());
}

void TVectorForm::DoShow() {
    if (Active()) FadeActive(true);
    if (!Options().Has(wpNoBorderAnimOnShow) && !Maximized()) StartBorderAnim(kSweepLevelWhenShown);
    TUnpaintedWPForm::DoShow();
}

void TVectorForm::DoHide() {
    EndMoveOrSize();
    ResetFades();
    TUnpaintedWPForm::DoHide();
}

void TVectorForm::HandleMessage(TMessage& message) {
    switch (message.Msg) {
        case WM_NCHITTEST: message.Result = HTCLIENT; return;
        case WM_NCPAINT: return;
        case WM_CAPTURECHANGED: EndMoveOrSize(); break;
        case CM_MOUSELEAVE:
            // Or else the children without a cursor of their own would show the border's.
            if (!IsDragging()) ShowEdgeCursor(TSizingEdge::None);
            break;

        case CM_COLORCHANGED: UpdateAccentColors(); break;
        case WM_NCACTIVATE: FadeActive(message.WParam != 0); break;
        case CM_ACTIVATE:
            FadeActive(true);
            if (IsModal()) StartBorderAnim(kSweepLevelWhenModal);
            UpdateGlass();
            break;
        case CM_DEACTIVATE:
            FadeActive(false);
            UpdateGlass();
            break;
        case WM_DWMCOMPOSITIONCHANGED: UpdateGlass(); break;
    }
    TUnpaintedWPForm::HandleMessage(message);
}

// The border

void TVectorForm::ApplyStyleMetrics(TStyleMetrics metrics) {
    const auto scale = [&](int value) { return Round(Metrics().ScaleF(float(value))); };
    const TStyleRow& row = kStyleRows[int(metrics)];
    const TPoint maximizedMargin = Options().Has(wpNoMaximizedBorder) ? TPoint{} : kMaximizedCaptionMargin;
    const int border = scale(row.Border);

    FBorderlessRect = {};
    FCaptionMargin = {scale(row.CaptionMargin), scale(row.CaptionMargin)};
    FMaximizedCaptionMargin = {scale(maximizedMargin.X), scale(maximizedMargin.Y)};
    // Once to lift the old limits, and again for the size that it ends up with.
    FixMinMaxToContent();
    SetWindowBorder({border, border, border, border});
    FixMinMaxToContent();
}

void TVectorForm::SetUseWindowBorder(bool use) {
    TUnpaintedWPForm::SetUseWindowBorder(use);
    UpdateContentOrigin();
    UpdateGlass();
}

void TVectorForm::UpdateContentOrigin() {
    const TAlignLock lock(*this);
    TPoint origin{NCBorder().Left, NCBorder().Top};
    if (TNewCaption* caption = CaptionControl()) {
        const TPoint margin = UseWindowBorder() ? FCaptionMargin : FMaximizedCaptionMargin;
        caption->SetMargins({margin.X, margin.Y, margin.X, 0});
        origin.Y += margin.Y;
    }
    const TPoint shift = origin - std::exchange(FContentOrigin, origin);
    if (shift != TPoint{} && !IsScaling()) {
        for (TControl* child : Controls()) child->SetBoundsRect(child->BoundsRect().Moved(shift));
    }
    SetPadding(NCBorder());
    Realign();
}

void TVectorForm::SetWindowBorder(const TMargins& border) {
    const auto captionExtra = [&] { return FContentOrigin.Y - NCBorder().Top; };
    const bool autoSize = AutoSize();
    SetAutoSize(false);
    {
        const TAlignLock lock(*this);
        TRect content;
        GetContentPlacement(content);
        const int plainHeight = content.Height() - captionExtra();
        FWindowBorder = border;
        SetUseWindowBorder(UseWindowBorder());
        if (!IsScaling()) SetContentPlacement(content.Left, content.Top, content.Width(), plainHeight + captionExtra());
        // The children have moved along already: their anchors hold from the new size on.
        for (TControl* child : Controls()) child->SetAnchors(child->Anchors());
    }
    SetAutoSize(autoSize);
    Invalidate();
}

void TVectorForm::SaveRestoreSize() {
    if (!IsDragging()) TUnpaintedWPForm::SaveRestoreSize();
}

void TVectorForm::SetMaximized(bool maximized) {
    FBorderAnim = 1;
    TUnpaintedWPForm::SetMaximized(maximized);
}

void TVectorForm::ChangeScale(int m, int d) {
    SetPixelsPerInch(PixelsPerInch() * m / d);
    FCaptionMargin = ScalePoint(FCaptionMargin, m, d);
    FMaximizedCaptionMargin = ScalePoint(FMaximizedCaptionMargin, m, d);
    TUnpaintedWPForm::ChangeScale(m, d);
}

// Glass

TMargins TVectorForm::GlassMargins() const {
    if (SheetOfGlass) return {-1, -1, -1, -1};
    TMargins margins = NCBorder();
    if (CaptionControl()) margins.Top = CaptionControl()->BoundsRect().Bottom;
    return margins;
}

void TVectorForm::UpdateGlass() {
    if (!HandleAllocated()) return;
    const bool isWanted = CanHaveGlass() && !IsZoomedByPlacement() && !Parent() && !Options().Has(wpNoGlass);
    const auto extendFrame = NewerWindows().DwmExtendFrameIntoClientArea;
    bool isExtended = false;
    if (extendFrame && (isWanted || FGlassState.Has(gsFrameExtended)) && IsCompositionEnabled()) {
        const TMargins glass = isWanted ? GlassMargins() : TMargins{};
        const MARGINS margins{glass.Left, glass.Right, glass.Top, glass.Bottom};
        isExtended = SUCCEEDED(extendFrame(Handle(), &margins)) && isWanted;
    }
    if (FGlassState.Has(gsBlurBehind)) EnableBlurBehind(Handle(), false);
    FGlassState = TGlassState{}.With(gsFrameExtended, isExtended);
}

// TChildVectorForm

TChildVectorForm::TChildVectorForm(TComponent* owner) : TVectorForm(owner) {
    SetTabStop(true);
    SetOption(wpNoFlickerSizing, true);
}

void TChildVectorForm::ActivateAmongSiblings() {
    const auto tell = [](TCustomWPForm& form, bool active) {
        form.Perform(WM_NCACTIVATE, active);
        form.Perform(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE);
        active ? form.Activate() : form.Deactivate();
    };
    for (TControl* sibling : Parent()->Controls()) {
        auto* form = dynamic_cast<TCustomWPForm*>(sibling);
        if (form && form != this && form->Active()) tell(*form, false);
    }
    if (!Active()) tell(*this, true);
    if (IsWindowVisible(WindowHandle())) BringToFront();
}

void TChildVectorForm::HandleMessage(TMessage& message) {
    if (Parent() && message.Msg == WM_SETFOCUS) ActivateAmongSiblings();
    if (Parent() && message.Msg == WM_SIZE) {
        // The anchors measure from the bounds, which the base reads from the window.
        TVectorForm::HandleMessage(message);
        const TAnchors corner = akLeft | akTop;
        return SetAnchors(corner.With(akRight | akBottom, message.WParam == SIZE_MAXIMIZED));
    }
    TVectorForm::HandleMessage(message);
}
