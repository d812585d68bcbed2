// The keyboard: focus, tab order, shortcuts, dialog keys and key events.
#include <algorithm>
#include <utility>

#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/screen.h"

namespace {

/// The answer to `WM_GETDLGCODE` by which a control keeps a dialog key for itself; 0 for other keys.
LRESULT DialogCodeOf(WORD key) {
    switch (key) {
        case VK_TAB: return DLGC_WANTTAB;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN: return DLGC_WANTARROWS;
        // Enter and Escape have no code of their own, so only a control that wants all keys can
        // keep them.
        case VK_RETURN:
        case VK_ESCAPE: return DLGC_WANTALLKEYS;
        default: return 0;
    }
}

/// Whoever runs the message loop has translated the key before it got to us.
void DropTranslatedCharacter(HWND window, UINT keyMessage) {
    const UINT character = keyMessage == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    MSG dropped;
    // `PeekMessageW` returns `WM_QUIT` whatever the filter says, and `PM_REMOVE` takes it off the
    // queue. It is posted again, or the message loop would never see it.
    if (PeekMessageW(&dropped, window, character, character, PM_REMOVE) && dropped.message == WM_QUIT) {
        PostQuitMessage(int(dropped.wParam));
    }
}

}  // namespace

// Focus

bool TWinControl::CanFocus() const {
    // At the top, a control that can stand alone passes without a look at `Visible` or `Enabled`;
    // one in a foreign window needs both.
    if (!Parent()) return CanStandAlone() || (FParentWindow && Visible() && Enabled());
    return Visible() && Enabled() && Parent()->CanFocus();
}

void TWinControl::SetFocus() {
    if (!CanFocus()) return;
    if (TCustomForm* form = GetParentForm(this)) {
        form->FocusControl(this);
    } else {
        ::SetFocus(Handle());
    }
}

void TWinControl::PassFocusToRoot() {
    if (Parent() && ContainsControl(FindControl(GetFocus()))) ::SetFocus(Root().AsWinControl()->FHandle);
}

void TWinControl::HandleFocusGained() {
    TCustomForm* innermost = nullptr;
    for (TWinControl* holder = this; holder; holder = holder->Parent()) {
        auto* form = dynamic_cast<TCustomForm*>(holder);
        if (!form) continue;
        // Each form on the way up notes the focused control, but none when it has the focus
        // itself. With a form inside a form, both note the control, while the screen gets the
        // inner form.
        form->FActiveControl = form == this ? nullptr : this;
        if (!innermost) innermost = form;
    }
    if (innermost) Screen().FActiveForm = innermost;
    // Runs last, so that the enter and exit handlers already find the new active control and form.
    Root().AsWinControl()->MoveEntered(this);
}

// A form keeps its place for when it is active again; a control in a foreign window has no such memory.
void TWinControl::HandleFocusLost(HWND next) {
    TWinControl& root = *Root().AsWinControl();
    // Null and foreign windows also count as outside. If the focus stays under this root,
    // `HandleFocusGained` of the next control moves the entered path instead.
    if (!root.CanStandAlone() && !root.ContainsControl(FindControl(next))) root.MoveEntered(nullptr);
}

// Each level keeps one link of the path to the focus, and the call goes down it link by link.
// Exits run from the inside out, enters from the outside in: from A > B to A > C, A stays entered,
// B gets `CM_EXIT`, then C gets `CM_ENTER`. When `target` is null or this control itself, no child
// holds it and the old path is only left.
void TWinControl::MoveEntered(TWinControl* target) {
    const auto holder = std::ranges::find_if(FWinControls, [&](auto* child) { return child->ContainsControl(target); });
    const TWatched<TWinControl> next(holder == FWinControls.end() ? nullptr : *holder);
    const TWatched<TWinControl> focus(target);
    // Each event may move the focus on, or free controls.
    const auto isStillDue = [&] { return next && focus && focus->Focused(); };

    if (FEnteredChild != next) {
        // Cleared before the events go out, so a focus change made by a handler can't leave the
        // same child twice.
        const TWatched<TWinControl> left(std::exchange(FEnteredChild, nullptr));
        if (left) left->MoveEntered(nullptr);
        if (left && !left->IsDestroying()) left->Perform(CM_EXIT);
        if (!isStillDue()) return;
        // Set before the event, so that a focus change made in the enter handler finds this child
        // entered and leaves it properly.
        FEnteredChild = next;
        next->Perform(CM_ENTER);
    }
    if (isStillDue()) next->MoveEntered(target);
}

// Tab order

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
    for (TWinControl* child : FTabList) {
        // A control comes before those inside it. Ones that can't take the focus are listed too;
        // `FindNextControl` passes over them.
        list.push_back(child);
        child->GetTabOrderList(list);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward) const {
    std::vector<TWinControl*> order;
    GetTabOrderList(order);
    if (!forward) std::ranges::reverse(order);
    // The current control goes to the end, so it is found only when no other will do. With A B C D
    // and B current, forward searches C D A B, backward A D C B. When `current` is not in the
    // list, the search starts at the first entry.
    if (const auto place = std::ranges::find(order, current); place != order.end())
        std::ranges::rotate(order, place + 1);
    const auto next =
        std::ranges::find_if(order, [](auto* control) { return control->FTabStop && control->CanFocus(); });
    return next == order.end() ? nullptr : *next;
}

bool TWinControl::SelectNext(TWinControl* current, bool forward) {
    TWinControl* next = FindNextControl(current, forward);
    if (next) next->SetFocus();
    return next != nullptr;
}

// Shortcuts and dialog keys

bool TWinControl::OfferKey(const TMessage& message) {
    // Kept aside because the handlers behind `Perform` may free this control.
    const HWND window = FHandle;
    const TWatched<TWinControl> self(this);
    // An unanswered key still counts as dealt with when the control is gone, since nobody is left
    // to receive it.
    if (Perform(CN_BASE + message.Msg, message.WParam, message.LParam) == 0) return !self;
    if (message.Msg == WM_KEYDOWN || message.Msg == WM_SYSKEYDOWN) DropTranslatedCharacter(window, message.Msg);
    return true;
}

bool TWinControl::HandleKeyNotification(TMessage& message) {
    // While designing, keys get no shortcut or dialog treatment.
    if (IsDesigning()) return false;
    switch (message.Msg) {
        case CN_KEYDOWN: {
            const LRESULT code = DialogCodeOf(message.CharCode());
            return IsMenuKey(message) || (code != 0 && OfferToDialog(CM_DIALOGKEY, message, code));
        }
        case CN_SYSKEYDOWN: return IsMenuKey(message);
        case CN_CHAR: return OfferToDialog(CM_DIALOGCHAR, message, DLGC_WANTCHARS);
        // Alt+Space is left to Windows for the system menu. The 0 skips the question whether the
        // control wants the character for itself.
        case CN_SYSCHAR: return message.CharCode() != VK_SPACE && OfferToDialog(CM_DIALOGCHAR, message, 0);
        default: return false;
    }
}

bool TWinControl::OfferToDialog(UINT msg, const TMessage& key, LRESULT wantedAs) {
    // For Tab, a control that answers only `DLGC_WANTARROWS` gives the key up, while
    // `DLGC_WANTTAB` or `DLGC_WANTALLKEYS` keeps it.
    if (wantedAs != 0 && (Perform(WM_GETDLGCODE) & (wantedAs | DLGC_WANTALLKEYS))) return false;
    return Root().Perform(msg, key.WParam, key.LParam) != 0;
}

bool TWinControl::IsMenuKey(TMessage& message) {
    // The innermost menu with the shortcut wins over those of the parents.
    for (TWinControl* holder = this; holder; holder = holder->Parent()) {
        TPopupMenu* menu = holder->GetPopupMenu();
        if (!menu) continue;
        menu->SetPopupComponent(holder);
        if (menu->IsShortCut(message)) return true;
    }
    return false;
}

void TWinControl::HandleDialogKey(TMessage& message) {
    const TShiftState shift = KeyDataToShiftState(message.LParam);
    const bool isTab = message.CharCode() == VK_TAB && !shift.HasAny(ssCtrl | ssAlt);
    // Only the root moves the focus. Ctrl+Tab, Alt+Tab, and Tab when no tab stop is found go to
    // the children like other dialog keys.
    if (isTab && !Parent() && SelectNext(FindControl(GetFocus()), !shift.Has(ssShift))) {
        message.Result = 1;
    } else {
        Broadcast(message);
    }
}

// Key events

bool TWinControl::HandleKey(TMessage& message) {
    const TWatched<TWinControl> self(this);
    for (TWinControl* holder = Parent(); holder; holder = holder->Parent()) {
        // Previewing parents come first, the nearest before the farther ones. Each may change the
        // key for the next or end it, and a freed control ends it too.
        if (holder->PreviewsKeys() && (holder->RaiseKeyEvent(message) || !self)) return true;
    }
    return RaiseKeyEvent(message) || !self;
}

bool TWinControl::RaiseKeyEvent(TMessage& message) {
    if (ControlStyle().Has(csNoStdEvents)) return false;
    WORD key = message.CharCode();
    switch (message.Msg) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: KeyDown(key, KeyDataToShiftState(message.LParam)); break;
        case WM_KEYUP:
        case WM_SYSKEYUP: KeyUp(key, KeyDataToShiftState(message.LParam)); break;
        case WM_CHAR: {
            wchar_t character = key;
            KeyPress(character);
            key = character;
            break;
        }
        default: return false;
    }
    // Written back so that a changed key goes on: if a handler turns `a` into `A`, the rest of the
    // handling sees `A`.
    message.WParam = key;
    return key == 0;
}
