#include "controls/bases/graphic_control.h"

#include "controls/painting/window_painting.h"

TControl* LastRightClickControl = nullptr;

TQuickGraphicControl::TQuickGraphicControl(TComponent* owner)
    : TQuickControl(owner, qoSolid | qoTouchTarget),
      FDisabledFade(*this, Bind<&TQuickGraphicControl::AnimateDisabledFade>(this)) {
    SetCanvas(std::make_unique<TQuickControlCanvasEx>(*this, QuickOptions()));
}

TQuickGraphicControl::~TQuickGraphicControl() {
    if (LastRightClickControl == this) LastRightClickControl = nullptr;
}

void TQuickGraphicControl::SetSolid(bool solid) {
    SetQuickOption(qoSolid, solid);
    SetControlStyle(csNoStdEvents, !solid);
}

void TQuickGraphicControl::SetHotMargins(bool on) {
    SetQuickOption(qoHotMargins, on);
    UpdateHotRect();
}

void TQuickGraphicControl::SetShowDisabled(bool on) {
    if (on == ShowDisabled()) return;
    IsControlHidden(*this) ? FDisabledFade.JumpTo(on) : FDisabledFade.Start(on);
}

void TQuickGraphicControl::UpdateHotRect() {
    FHotRect = HotMargins() ? Margins().Around(ControlSizeRect(*this)) : ControlSizeRect(*this);
}

void TQuickGraphicControl::RequestAlign() {
    TQuickControl::RequestAlign();
    UpdateHotRect();
}

void TQuickGraphicControl::ChangeScale(int m, int d) {
    const TMargins reach{-FHotRect.Left, -FHotRect.Top, FHotRect.Right - Width(), FHotRect.Bottom - Height()};
    TQuickControl::ChangeScale(m, d);
    const TMargins scaled{reach.Left * m / d, reach.Top * m / d, reach.Right * m / d, reach.Bottom * m / d};
    FHotRect = scaled.Around(ControlSizeRect(*this));
}

void TQuickGraphicControl::InvalidateRect(const TRect& rect) {
    if (!Parent()) return;
    InvalidatePaintRootRect(*Parent(), *this, rect.Intersect(GetRect_Outside()).Moved(Left(), Top()));
}

void TQuickGraphicControl::HandleMessage(TMessage& message) {
    switch (message.Msg) {
        case WM_PAINT: return PaintGraphicControl(*this, message);
        case CM_HITTEST: message.Result = Solid(); return;
        case CM_DESIGNHITTEST:
            message.Result = QuickOptions().Has(qoDesignInteractive) && message.Pos().Y > Height() / 4;
            return;
        case CM_CURSORCHANGED:
            if (!IsControlHidden(*this)) ApplyControlCursor(*this);
            return;

        case WM_WINDOWPOSCHANGED:
            InvalidateParentPaintList(*this);
            UpdateHotRect();
            break;
        case CM_VISIBLECHANGED: InvalidateParentPaintList(*this); break;

        case WM_RBUTTONDOWN:
            if (!ControlStyle().Has(csTouch) || !MessageSourceShiftState(message).Has(ssTouch)) {
                LastRightClickControl = this;
            }
            break;
        case WM_CONTEXTMENU:
            if (LastRightClickControl == this) break;
            message.Result = 1;
            return;
    }
    TQuickControl::HandleMessage(message);
}
