/*
 * Opens a button's popup menu and keeps the button looking pressed while the menu is up.
 * `ShowPopup` at the cursor and `OpenPopupMenu` both fire `BeforePopup` first and then end in
 * `RunMenu`, which passes one request to the shared `PopupMenus()`. `OpenPopupMenu` changes the
 * corners, the down state and the effect for as long as the menu is open, and puts them back from
 * copies taken at the start.
 */
#include "base/win_tools.h"
#include "controls/button/custom_button.h"

namespace {

constexpr int kMenuBaseLightening = 128;
constexpr int kMenuTextDarkening = -48;
constexpr int kDisabledMenuBlend = 160;

}  // namespace

void TCustomQuickBtn::ShowPopup(bool atCursor) {
    // With neither a menu nor a handler it returns before `CloseActivePopup` is called, so a menu
    // that is open elsewhere stays open.
    if (!(PopupMenu() || BeforePopup) || PopupMenus().CloseActivePopup()) return;
    if (!atCursor) return MouseDown(mbLeft, {}, 0, 0);

    POINT cursor;
    TPoint point = ScreenToClient(GetCursorPos(&cursor) ? AsPoint(cursor) : TPoint{});
    BeforePopup.Fire(this, point);
    // `PopupMenu()` is read again here because the handler may have put another menu in its place.
    PopupAt(PopupMenu(), ClientToScreen(point), false);
}

void TCustomQuickBtn::OpenPopupMenu(TPopupMenu* menu, TPopupAlign align, TPopupWidth width) {
    // Were the menu to take the capture, the button would hear of a release and come up.
    SetControlState(csLButtonDown, false);
    SetMouseCapture(false);

    const TBtnCorners corners = FCorners;
    const bool wasDown = FDown;
    const TFXBlink blink = FFXBlink;
    const bool holdsHoverEffect = FFXWhen == FX_OnOver;
    if (FOptions.Has(tbFlatCornersOnPopup)) SquareCornersFor(align);
    if (!FOptions2.Has(tbKeepStateOnPopup)) SetDown(true);
    // `SetHover` starts the effect only under `FX_OnOver`, so with `FX_OnPress` a mouse that
    // leaves the button cannot end it while the menu is open.
    if (holdsHoverEffect) {
        FFXWhen = FX_OnPress;
        FFXBlink = FX_NoBlink;
        StartFX(true);
    }

    // The handler or a chosen menu item may free the button, so `self` is checked after each
    // before a member is touched.
    const TWatched<TControl> self(this);
    const TPopupMenu* knownMenu = menu ? menu : PopupMenu();
    TPoint anchor = PopupAnchor(align, knownMenu ? knownMenu->Alignment() : paLeft);
    BeforePopup.Fire(this, anchor);
    if (!self) return;
    const TFrameSpan edge = StraightEdge(faBottomEdge);
    RunMenu(menu ? menu : PopupMenu(),
            {.ScreenPoint = ClientToScreen(anchor),
             .Align = align,
             .TrackButton = FPopupButton == mbLeft ? mbLeft : mbRight,
             .MinWidth = width == TPopupWidth::AtLeastButton ? Round(edge.To - edge.From) : 0});
    if (!self) return;

    if (holdsHoverEffect) {
        FFXWhen = FX_OnOver;
        FFXBlink = blink;
        // Cleared directly so that the `SetHover` below sees a change and starts the effect again
        // if the cursor is still on the button. `FFXWhen` must be back at `FX_OnOver` by then.
        FHover = false;
        StartFX(false);
    }
    SetCorners(corners);
    // With `tbKeepStateOnPopup` a change is the doing of the chosen item.
    if (!FOptions2.Has(tbKeepStateOnPopup)) SetDown(wasDown);
    if (holdsHoverEffect && Parent()) {
        POINT cursor;
        SetHover(GetCursorPos(&cursor) && FindDragTarget(AsPoint(cursor), false) == this);
        SendMouseMoveAtCursor(Parent());
    }
}

void TCustomQuickBtn::SquareCornersFor(TPopupAlign align) {
    const auto square = [this](std::initializer_list<TCornerIndex> corners) {
        for (const TCornerIndex corner : corners) {
            if (FCorners[corner] != BC_Bulge_H && FCorners[corner] != BC_Arrow_Out_H) SetCorner(corner, BC_Square);
        }
    };
    if (align == Popup_Top) square({ciTopLeft, ciTopRight});
    if (align == Popup_Right) square({ciTopRight, ciBottomRight});
    if (align == Popup_Bottom) square({ciBottomLeft, ciBottomRight});
}

TFrameSpan TCustomQuickBtn::StraightEdge(TFrameAxis axis) const {
    return GetFrameContentSpan(FillFrameInfo(ControlSizeRect(*this)), axis);
}

// The anchor lies inside the border: at 100 × 24 pixels with a border of 2, `Popup_Right` gives x
// = 98, and `Popup_Bottom` with `paRight` gives (99, 22). Aligns other than right and top are
// placed as for the bottom.
TPoint TCustomQuickBtn::PopupAnchor(TPopupAlign align, TPopupAlignment menuAlignment) const {
    const int border = BorderWidth();
    if (align == Popup_Right) return {Width() - border, Round(StraightEdge(faRightEdge).From)};
    const int y = align == Popup_Top ? border : Height() - border;
    switch (menuAlignment) {
        case paRight: return {Width() - 1, y};
        case paCenter: return {Width() / 2, y};
        default: return {Round(StraightEdge(faBottomEdge).From), y};
    }
}

void TCustomQuickBtn::PopupAt(TPopupMenu* menu, TPoint screenPoint, bool rightButtonTracks) {
    RunMenu(menu,
            {.ScreenPoint = screenPoint, .Align = FPopupAlign, .TrackButton = rightButtonTracks ? mbRight : mbLeft});
}

void TCustomQuickBtn::RunMenu(TPopupMenu* menu, TPopupRequest request) {
    if (!menu) return;
    request.Component = this;
    if (FOptions.Has(tbOwnPopupProp)) request.Colors = PopupColors();
    PopupMenus().Popup(*menu, request);
}

TPopupColors TCustomQuickBtn::PopupColors() const {
    // The highlight keeps the hue and lightness of the darkened text and doubles its saturation up
    // to full: 0.3 becomes 0.6, and 0.7 becomes 1.
    const THLS text = ColorToHLS(ColorAdd(FontColor(), kMenuTextDarkening));
    return {.Base = ColorAdd(FaceColor(), kMenuBaseLightening),
            .Highlight = HLSToColor(text.H, text.L, std::min(2 * text.S, 1.0f)),
            .Blend = ShowDisabled() ? kDisabledMenuBlend : 0};
}

void TCustomQuickBtn::DoContextPopup(TPoint pos, bool& handled) {
    if (PopupMenu()) SetHover(false);
    TCustomSelector::DoContextPopup(pos, handled);
}
