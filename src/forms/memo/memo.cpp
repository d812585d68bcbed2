#include "forms/memo/memo.h"

#include <utility>

#include "base/color_math.h"

namespace {

constexpr int kSelColorInFocusRing = 160;  // of 256

}  // namespace

TQuickCustomMemo::TQuickCustomMemo(TComponent* owner) : TVectorPanel(owner) {
    SetQuickOption(qoTouchTarget, true);
    SetScrollOptions(sbPan);
    SetTabStop(true);
    SetCursor(crIBeam);
    UpdateTouchSettings();
    UpdateFocusRingColor();
}

void TQuickCustomMemo::AfterConstruction() {
    TVectorPanel::AfterConstruction();
    Reformat();
}

void TQuickCustomMemo::Loaded() {
    TVectorPanel::Loaded();
    UpdateFontOffset();
}

void TQuickCustomMemo::ChangeScale(int m, int d) {
    FTextMargin = {FTextMargin.X * m / d, FTextMargin.Y * m / d};
    TVectorPanel::ChangeScale(m, d);
}

void TQuickCustomMemo::ListProperties(TPropertyList& list) const {
    TVectorPanel::ListProperties(list);
    list.push_back(TextProperty<TQuickCustomMemo, &TQuickCustomMemo::Text, &TQuickCustomMemo::SetText>(L"Text"));
}

// Options and look

void TQuickCustomMemo::SetOptions(TQuickMemoOptions options) {
    if (std::exchange(FOptions, options) == options) return;
    UpdateFontOffset();
    Reformat();
}

void TQuickCustomMemo::SetAlignment(TAlignment alignment) {
    if (std::exchange(FAlignment, alignment) != alignment) Reformat();
}

void TQuickCustomMemo::SetTextMargin(TPoint margin) {
    if (std::exchange(FTextMargin, margin) != margin) Reformat();
}

void TQuickCustomMemo::SetSelColor(TColor color) {
    FSelColor = color;
    UpdateFocusRingColor();
    Invalidate();
}

void TQuickCustomMemo::UpdateFocusRingColor() {
    SetFocusRingColor(WithAlpha(ColorBlend(FSelColor, ColorToRGB(Color()), kSelColorInFocusRing), 0));
}

void TQuickCustomMemo::SetAccessMode(TQuickMemoAccessMode mode) {
    FAccessMode = mode;
    SetEffectiveMode(mode);
}

void TQuickCustomMemo::SetEffectiveMode(TQuickMemoAccessMode mode) {
    if (std::exchange(FEffectiveMode, mode) == mode) return;
    FMouseSelection.reset();
    if (!IsSelectable()) SetTabStop(false);
    SetCursor(IsSelectable() ? crIBeam : crDefault);
    UpdateTouchSettings();
    Reformat();
    DropFocus(*this);
}

void TQuickCustomMemo::UpdateTouchSettings() {
    SetTabletOptions(toPressAndHold);
    Touch().InteractiveGestures = igZoom | igPan;
    Touch().InteractiveGestureOptions.Set(igoPanSingleFingerHorizontal, false);
    Touch().InteractiveGestureOptions.Set(igoPanSingleFingerVertical, !IsSelectable());
}

// Messages

void TQuickCustomMemo::HandleMessage(TMessage& message) {
    const bool isTaken = RunEditMessage(message.Msg) ||
                         (message.Msg == WM_APPCOMMAND && RunAppCommand(GET_APPCOMMAND_LPARAM(message.LParam))) ||
                         (message.Msg == CM_DIALOGKEY && HandleDialogKey(message.CharCode()));
    if (isTaken) {
        message.Result = 1;
        return;
    }

    switch (message.Msg) {
        case WM_GETDLGCODE: message.Result = DLGC_WANTARROWS | (FOptions.Has(qmUseTab) ? DLGC_WANTTAB : 0); return;
        case WM_SETFOCUS: StartCaret(); break;
        case WM_KILLFOCUS: StopCaret(); break;
        case CM_COLORCHANGED: UpdateFocusRingColor(); break;
        case CM_FONTCHANGED:
            UpdateFontOffset();
            Reformat();
            break;
    }
    TVectorPanel::HandleMessage(message);
}

bool TQuickCustomMemo::RunEditMessage(UINT msg) {
    switch (msg) {
        case WM_UNDO: Undo(); return true;
        case WM_CUT: CutToClipboard(); return true;
        case WM_COPY: CopyToClipboard(); return true;
        case WM_PASTE: PasteFromClipboard(); return true;
        case WM_CLEAR: ClearSelection(); return true;
        default: return false;
    }
}

bool TQuickCustomMemo::RunAppCommand(int command) {
    switch (command) {
        case APPCOMMAND_UNDO:
        case APPCOMMAND_REDO: return RunEditMessage(WM_UNDO);
        case APPCOMMAND_CUT: return RunEditMessage(WM_CUT);
        case APPCOMMAND_COPY: return RunEditMessage(WM_COPY);
        case APPCOMMAND_PASTE: return RunEditMessage(WM_PASTE);
        default: return false;
    }
}
