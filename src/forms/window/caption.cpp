#include "forms/window/caption.h"

#include <cmath>
#include <utility>

#include "base/color_math.h"
#include "base/win_tools.h"
#include "forms/window/vector_form.h"

namespace {

constexpr int kDefaultHeight = 20;
constexpr int kInactiveOpacity = 128;
/// How far to the left the text of an inactive bar stands, for each point of its size.
constexpr double kTextSlide = 3.0 / 22;

}  // namespace

TNewCaption::TNewCaption(TComponent* owner) : TQuickCustomControl(owner) {
    SetControlStyle(csAcceptsControls, true);
    SetQuickOption(qoNoFlicker | qoDIBOnly, true);
    SetHeight(kDefaultHeight);
    SetAlign(alTop);
    UpdateColors();
    if (const auto* control = dynamic_cast<TControl*>(owner)) SetCaption(control->Caption());
    if (auto* form = dynamic_cast<TUnpaintedWPForm*>(owner)) form->FCaptionControl = this;
}

void TNewCaption::Loaded() {
    if (QuickFont().Name().empty()) QuickFont().SetName(L"P_TitleBar");
    TQuickCustomControl::Loaded();
    UpdateColors();
    Touch() = {igPan | igTwoFingerTap, {}};
    SetTabletOptions(toPressAndHold);
}

TCustomForm* TNewCaption::Form() const { return dynamic_cast<TCustomForm*>(Owner()); }

// The look

void TNewCaption::SetStyle(TNewCaptionStyle style) {
    FStyle = style;
    SetTransparent(style == CS_Sober);
    if (style != CS_Sober) {
        SetControlOpacity(*this, kFullLevel);
    } else if (const auto* form = dynamic_cast<TUnpaintedWPForm*>(Owner())) {
        FActiveColor = FInactiveColor = form->Color();
    }
    UpdateColors();
    InvalidatePaintList(*this);
    Invalidate();
}

void TNewCaption::ChangeColor(TColor& field, TColor color) {
    field = color;
    UpdateColors();
}

void TNewCaption::ChangeInset(int& field, int pixels) {
    if (std::exchange(field, pixels) != pixels) InvalidateSelf();
}

void TNewCaption::UpdateColors() {
    if (FStyle == CS_Sober) return QuickFont().SetColor(ColorToRGB(FTextActiveColor));
    FadeTo(Form() && Form()->Active() ? 1 : 0);
}

void TNewCaption::FadeTo(float fade) {
    FFade = fade;
    if (FStyle == CS_Sober) {
        SetControlOpacity(*this, kInactiveOpacity + Round(std::abs(fade) * (kFullLevel - kInactiveOpacity)));
        if (Options.Has(NC_NoTextAnim)) return;
    } else {
        const auto blend = [&](TColor active, TColor inactive) {
            return ColorBlend(ColorToRGB(active), ColorToRGB(inactive), Round(fade * kFullLevel));
        };
        if (FStyle == CS_Normal) SetColor(blend(FActiveColor, FInactiveColor));
        QuickFont().SetColor(blend(FTextActiveColor, FTextInactiveColor));
    }
    InvalidateSelf();
}

TRect TNewCaption::GetRect_Opacity() const {
    return FStyle == CS_Normal ? TQuickCustomControl::GetRect_Opacity() : TRect{};
}

void TNewCaption::Paint() {
    TDIB* dib = CanvasDIB();
    if (!dib) return;
    if (FStyle == CS_Normal) {
        FillBackground(*this);
        PaintText(*dib, 0);
    } else if (FStyle != CS_OwnerDraw) {
        PaintText(*dib, Options.Has(NC_NoTextAnim) ? 0 : (FFade - 1) * QuickFont().Size() * kTextSlide);
    }
    OnPaint.Fire(this);
}

void TNewCaption::PaintText(TDIB& dib, double shift) {
    const TRectD rect{double(FTextLeft), double(FTextTop), double(Width() - FTextRightGap),
                      double((FTextTop + Height()) | 1)};
    if (rect.IsEmpty()) return;
    dib.DrawTextF(QuickFont(), Caption(), rect.Moved(shift, 0), tfMiddle | tfEndEllipsis | tfNoPrefix,
                  OpaquePixel(QuickFont().Color()), kFullTextOpacity);
}

void TNewCaption::ChangeScale(int m, int d) {
    for (int* inset : {&FTextLeft, &FTextTop, &FTextRightGap}) *inset = *inset * m / d;
    TQuickCustomControl::ChangeScale(m, d);
}

void TNewCaption::HandleMessage(TMessage& message) {
    if (message.Msg == CM_TEXTCHANGED && Form() && Form()->Visible()) {
        const int slide = Ceil(QuickFont().Size() * kTextSlide);
        InvalidateSelfRect({FTextLeft - slide - 1, 0, Width() - FTextRightGap + 1, Height()});
    }
    TQuickCustomControl::HandleMessage(message);
}

// Moving the form

void TNewCaption::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (EasyMove && button == mbLeft && !shift.Has(ssDouble)) {
        if (auto* form = dynamic_cast<TVectorForm*>(Owner())) {
            form->StartMoveOrSize(*this, shift, x, y, {});
        } else {
            FDragState = TDragState::Armed;
            FDragStart = {x, y};
        }
    }
    TQuickCustomControl::MouseDown(button, shift, x, y);
}

void TNewCaption::MouseMove(TShiftState shift, int x, int y) {
    TCustomForm* form = Form();
    const bool isHeld = FDragState != TDragState::None && shift.Has(ssLeft) && MouseCapture();
    if (isHeld && form && form->WindowState() == wsNormal) MoveForm(*form, TPoint{x, y} - FDragStart);
    TQuickCustomControl::MouseMove(shift, x, y);
}

void TNewCaption::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) FDragState = TDragState::None;
    TQuickCustomControl::MouseUp(button, shift, x, y);
}

void TNewCaption::MoveForm(TCustomForm& form, TPoint by) {
    if (FDragState == TDragState::Armed && !PassesDragThreshold(by)) return;
    FDragState = TDragState::Moving;
    TRect bounds = form.BoundsRect().Moved(by);
    if (auto* snapping = dynamic_cast<TCustomWPForm*>(&form)) snapping->SnapFormRect(TSizingEdge::None, bounds);
    form.SetBoundsRect(bounds);
}

void TNewCaption::DblClick() {
    auto* form = dynamic_cast<TUnpaintedWPForm*>(Owner());
    if (form && !Options.Has(NC_NoDblClickMaximize) && form->MinMax().AllowsMaximizing()) {
        form->SetMaximized(!form->Maximized());
    }
    TQuickCustomControl::DblClick();
}

void TNewCaption::DoGesture(const TGestureEventInfo& info, bool& handled) {
    if (Form()) ForwardGesture(*Form(), *this, info, handled);
}
