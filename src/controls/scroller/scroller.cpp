/*
 * Sets up the scroll bar with its knob, keeps its options and looks, and handles the messages for
 * focus, hover and colour. The setters store the new value first and then restyle or lay out,
 * since those steps read the fields. The knob exists from the constructor on, but the arrows are
 * made on first demand and kept from then on, so code that touches them has to allow for null.
 */
#include "controls/scroller/scroller.h"

#include <utility>

#include "base/animation/anim_client.h"
#include "base/shared_timer.h"
#include "controls/endless_drag.h"
#include "platform/ui/system_colors.h"

namespace {

constexpr TColor kInitialColor = 0xC0C0C0;
constexpr int kShadeAmount = 86;
constexpr float kButtonShade = 1.35f;
constexpr TFXSpeed kHoverAttack = 96;
constexpr TFXSpeed kHoverRelease = 48;
constexpr double kInitialSelMin = 1.0 / 65536;

// Decides whether a button gets tbShowPressed. For the styles excluded here,
// TQuickScrollerBtn::PaintTriangle draws a heavier arrow while the button is down.
bool MovesWhenPressed(TBtnFrameStyle style) {
    return style != FS_VectorTransparent && style != FS_SoberGlass && style != FS_SoberLight &&
           style != FS_SoberLightFill;
}

TQuickBorderStyle ButtonBorder(TBtnFrameStyle style, bool barIsTransparent) {
    switch (style) {
        case FS_VutFlat2: return bsBlack;
        case FS_VectorTransparent: return bsNone;
        case FS_SoberGlass: return bsRoomSingle;
        default: return barIsTransparent ? bsMiterSingle : bsRoomSingle;
    }
}

TBtnCornerStyle OuterCorner(TQuickScrollerStyle style, bool vertical) {
    if (style == ssArrowEnds) return vertical ? BC_Arrow_Out_V : BC_Arrow_Out_H;
    if (style == ssRoundedEnds) return vertical ? BC_Rounded_Full_V : BC_Rounded_Full_H;
    return BC_Square;
}

}  // namespace

TQuickScroller::TQuickScroller(TComponent* owner) : TQuickBorderedControl(owner) {
    SetControlStyle(csClickEvents | csDoubleClicks, false);
    SetNoFlicker(true);
    CreateQuickFont();
    FKnob = Create<TQuickScrollerHandle>(this);
    FKnob->SetParent(this);
    // The CM_COLORCHANGED handler styles the knob through FKnob, so the knob has to exist before
    // the colour is set.
    SetColor(kInitialColor);
}

void TQuickScroller::AfterConstruction() {
    TQuickBorderedControl::AfterConstruction();
    // Options set before this point are applied again rather than replaced; only an empty set gets
    // the defaults.
    SetOptions(FOptions.IsEmpty() ? nbHideArrows | nbSlideKnob : FOptions);
}

void TQuickScroller::BeforeDestruction() {
    StopSharedTimerOf(this);
    RemoveAnimCallbacksOf(this);
    // The exchange leaves the mode at None, so the endless drag is ended here and a later mouse
    // release finds nothing to end.
    if (std::exchange(FDrag.Mode, TDragMode::None) == TDragMode::Endless) EndEndlessDrag();
    // Cleared before the base class tears down, so that a change or release raised meanwhile no
    // longer reaches the handlers.
    OnChange = OnRelease = {};
    TQuickBorderedControl::BeforeDestruction();
}

void TQuickScroller::Loaded() {
    TQuickBorderedControl::Loaded();
    // Without an OnPaintKnob handler these flags change nothing, because PaintsByEvent tests for
    // both.
    FOptions |= nbPaint_Arrows | nbPaint_Handle;
    UpdateLayout();
}

void TQuickScroller::ListProperties(TPropertyList& list) const {
    TQuickBorderedControl::ListProperties(list);
    list.push_back(TextProperty<TQuickScroller, &TQuickScroller::Text, &TQuickScroller::SetText>(L"Text"));
}

void TQuickScroller::HandleMessage(TMessage& message) {
    if (IsDestroying()) return TQuickBorderedControl::HandleMessage(message);
    switch (message.Msg) {
        case WM_GETDLGCODE: message.Result = DLGC_WANTARROWS; return;
        case WM_CONTEXTMENU: return ForwardContextMenu(*this, message);
        case CM_ENABLEDCHANGED: UpdateLayout(); break;
        case CM_COLORCHANGED:
            InitColorShades(FColorShades, ColorToRGB(Color()), kShadeAmount);
            StyleButtons();
            break;
        case CM_MOUSEENTER:
        case CM_MOUSELEAVE:
            // During a drag the knob keeps its hover state, and MouseUp then sets it from where
            // the pointer is.
            if (FDrag.Mode == TDragMode::None) FKnob->SetHover(message.Msg == CM_MOUSEENTER);
            break;
        case WM_KILLFOCUS:
            // Once the focus is gone the key-up message goes elsewhere, so a key change still in
            // progress is finished here.
            if (std::exchange(FChangedByKey, false)) DoRelease();
            [[fallthrough]];
        case WM_SETFOCUS:
            if (TabStop()) Invalidate();
            break;
    }
    TQuickBorderedControl::HandleMessage(message);
}

// Options and styles

void TQuickScroller::SetOptions(TNumBarOptions options) {
    const bool couldSelect = std::exchange(FOptions, options).Has(nbCanSelect);
    if (!options.Has(nbCanSelect)) {
        FSelMin = FSelLength = 0;
    } else if (!couldSelect) {
        SetSelMin(FSelMin > 0 ? FSelMin : kInitialSelMin);
    }
    if (!options.Has(nbHideArrows) && !FArrows[0]) CreateArrows();
    // Every call clears the knob's text, so a caption has to be set after the options.
    FKnob->SetCaption({});
    UpdateLayout();
}

void TQuickScroller::CreateArrows() {
    for (TQuickScrollerBtn*& arrow : FArrows) {
        arrow = Create<TQuickScrollerBtn>(this);
        arrow->SetParent(this);
    }
    // Its border overlaps theirs.
    FKnob->BringToFront();
    StyleButtons();
}

void TQuickScroller::SetOrientation(TTrackBarOrientation orientation) {
    if (std::exchange(FOrientation, orientation) == orientation) return;
    ShapeArrowEnds();
    UpdateLayout();
}

void TQuickScroller::SetArrowsWidth(int width) {
    if (std::exchange(FArrowsWidth, width) != width) UpdateLayout();
}

void TQuickScroller::SetStyle(TQuickScrollerStyle style) {
    if (std::exchange(FStyle, style) == style) return;
    SetTransparent(!IsOpaqueScrollerStyle(style));
    UpdateLayout();
}

void TQuickScroller::SetBtnStyle(TBtnFrameStyle style) {
    // Mapped before the comparison, so that asking for FS_Transparent twice counts as no change.
    if (style == FS_Transparent) style = FS_VectorTransparent;
    if (std::exchange(FBtnStyle, style) == style) return;
    StyleButtons();
    UpdateLayout();
}

void TQuickScroller::UpdateWindowStyle() {
    TQuickBorderedControl::UpdateWindowStyle();
    // The guard covers a call that arrives before the constructor has made the knob.
    if (FKnob && !IsDestroying()) StyleButtons();
}

void TQuickScroller::StyleButtons() {
    StyleButton(*FKnob);
    for (TQuickScrollerBtn* arrow : FArrows) {
        if (arrow) StyleButton(*arrow);
    }
    ShapeArrowEnds();
}

void TQuickScroller::StyleButton(TQuickBtn& button) const {
    button.SetColor(FStyle == ssDefault ? FColorShades.Color : ShadeColor(FColorShades, kButtonShade));
    button.SetStyle(FBtnStyle);
    button.SetBorderStyle(ButtonBorder(FBtnStyle, Transparent()));
    button.SetOptions(TTransBtnOptions(tbBorder).With(tbShowPressed, MovesWhenPressed(FBtnStyle)));
    button.SetFXWhen(FX_OnOver);
    button.SetFXAttack(kHoverAttack);
    button.SetFXRelease(kHoverRelease);
    button.SetFXType(FBtnStyle == FS_VutFlat2 ? FX_None : FX_Color);
}

// Corners run clockwise from the top left. A horizontal bar gives the left arrow its outer shape
// at top left and bottom left, and the right arrow at top right and bottom right; a vertical bar
// uses the top pair and the bottom pair. The tags matter beyond painting: SetDown steps backwards
// for an even tag and forwards for an odd one.
void TQuickScroller::ShapeArrowEnds() {
    if (!FArrows[0]) return;
    const TBtnCornerStyle outer = OuterCorner(FStyle, IsVertical());
    const TBtnCornerStyle topRight = IsVertical() ? outer : BC_Square, bottomLeft = IsVertical() ? BC_Square : outer;
    FArrows[0]->SetCorners({outer, topRight, BC_Square, bottomLeft});
    FArrows[1]->SetCorners({BC_Square, bottomLeft, outer, topRight});
    FArrows[0]->SetTag(IsVertical() ? spUpArrow : spLeftArrow);
    FArrows[1]->SetTag(IsVertical() ? spDownArrow : spRightArrow);
}
