// The children of a windowed control: their lists, their order, and finding one of them.
#include <algorithm>
#include <deque>
#include <ranges>

#include "platform/ui/win_control.h"

namespace {

/// Answers whether it had to move.
template <class T>
bool MoveInList(std::vector<T*>& list, T* item, int position) {
    const auto place = std::ranges::find(list, item);
    // Positions past either end land on it: in a list of three, 7 becomes 2 and -1 becomes 0. The
    // item has to be in the list already.
    position = std::clamp(position, 0, int(list.size()) - 1);
    if (place - list.begin() == position) return false;
    list.erase(place);
    // The position counts in the list without the item, so it ends up at exactly that index:
    // moving A to 1 in A B C leaves B C, then B A C.
    list.insert(list.begin() + position, item);
    return true;
}

/// A list that stays sound while handlers free or move the controls in it.
std::deque<TWatched<TControl>> Watch(const std::vector<TControl*>& controls) {
    return std::deque<TWatched<TControl>>(controls.begin(), controls.end());
}

}  // namespace

std::vector<TControl*> TWinControl::Controls() const {
    std::vector<TControl*> controls = FGraphicControls;
    controls.insert(controls.end(), FWinControls.begin(), FWinControls.end());
    return controls;
}

// Null gives false, so the result of `FindControl` can be passed in unchecked.
bool TWinControl::ContainsControl(const TControl* control) const {
    while (control && control != this) control = control->Parent();
    return control != nullptr;
}

void TWinControl::InsertControl(TControl& control) {
    TWinControl* window = control.AsWinControl();
    if (window) {
        // A window made for an earlier parent is dropped here; `UpdateControlState` at the end
        // sees to the new one, once the child has been aligned.
        window->DestroyHandle();
        window->FParentWindow = nullptr;
        FWinControls.push_back(window);
        FTabList.push_back(window);
    } else {
        FGraphicControls.push_back(&control);
    }
    control.FParent = this;
    NoteHintTargetChange();
    control.UpdateAnchorRules();
    UpdateTouchRegistration();
    // Sent when the list and `FParent` already agree; the last argument is 1 for a child that came
    // and 0 for one that left.
    Perform(CM_CONTROLCHANGE, WPARAM(&control), 1);
    control.AskParent();
    AlignControl(&control);
    window ? window->UpdateControlState() : control.Invalidate();
}

void TWinControl::RemoveControl(TControl& control) {
    if (TWinControl* window = control.AsWinControl()) {
        // This needs the parent link and the living window, so it comes before both are gone.
        window->PassFocusToRoot();
        if (window->Showing()) window->InvalidateControl();
        window->DestroyHandle();
        std::erase(FWinControls, window);
        std::erase(FTabList, window);
        // A plain pointer, which `MoveEntered` would otherwise follow to a control that is no
        // longer a child.
        if (FEnteredChild == window) FEnteredChild = nullptr;
    } else {
        // Unlike letting go, this tells a control in mid-press.
        if (control.MouseCapture()) ReleaseCapture();
        control.LetGoOfMouse();
        if (control.Visible()) control.InvalidateControl();
        std::erase(FGraphicControls, &control);
    }
    control.FParent = nullptr;
    NoteHintTargetChange();
    UpdateTouchRegistration();
    Perform(CM_CONTROLCHANGE, WPARAM(&control), 0);
    Realign();
}

void TWinControl::LetChildrenGo() {
    // Only the links are cut: no child is freed, notified or laid out again.
    for (TControl* child : Controls()) child->FParent = nullptr;
    FGraphicControls.clear();
    FWinControls.clear();
    FTabList.clear();
    FEnteredChild = nullptr;
    NoteHintTargetChange();
}

void TControl::SetZOrderPosition(int position) {
    // The position counts among the graphic siblings alone. Without a parent or a real move
    // nothing is repainted.
    if (!FParent || !MoveInList(FParent->FGraphicControls, this, position)) return;
    NoteHintTargetChange();
    InvalidateControl();
}

void TWinControl::SetZOrderPosition(int position) {
    if (!Parent() || !MoveInList(Parent()->FWinControls, this, position)) return;
    NoteHintTargetChange();
    RestackWindow();
}

int TWinControl::TabOrder() const {
    return Parent() ? int(std::ranges::find(Parent()->FTabList, this) - Parent()->FTabList.begin()) : -1;
}

void TWinControl::SetTabOrder(int order) {
    // Tab order has a list of its own, so restacking the windows leaves it as it was.
    if (Parent()) MoveInList(Parent()->FTabList, this, order);
}

TControl* TWinControl::ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls) {
    const auto isCandidate = [&](TControl& child) { return child.Visible() && (allowDisabled || child.Enabled()); };
    const auto takes = [](TControl& child, TPoint at) {
        return child.ClientRect().Contains(at) && child.Perform(CM_HITTEST, 0, PointToLParam(at)) != 0;
    };

    // Windows come first because they cover the graphic controls, and both lists are walked
    // backwards to meet the topmost child first.
    for (TWinControl* child : FWinControls | std::views::reverse) {
        if (!allowWinControls || !isCandidate(*child) || !child->BoundsRect().Contains(pos)) continue;
        const TPoint screenPos = ClientToScreen(pos);
        // The point goes by way of the screen because the child's client area need not start at
        // the corner of its bounds.
        if (TControl* inner = child->ControlAtPos(child->ScreenToClient(screenPos), allowDisabled, true)) return inner;
        // Nothing inside took the point, so the child is asked itself. `HTTRANSPARENT` lets the
        // search go on to whatever lies below.
        if (child->Perform(WM_NCHITTEST, 0, PointToLParam(screenPos)) != HTTRANSPARENT) return child;
    }
    for (TControl* child : FGraphicControls | std::views::reverse) {
        // A graphic child tests in its own coordinates: for one at (10, 20), the point (15, 50)
        // becomes (5, 30).
        if (isCandidate(*child) && takes(*child, pos - child->BoundsRect().TopLeft())) return child;
    }
    return nullptr;
}

void TWinControl::Broadcast(TMessage& message) {
    for (const TWatched<TControl>& child : Watch(Controls())) {
        if (child) child->WndProc(message);
        // The caller has to start with a zero `Result`, or the first child ends the round.
        // Children share one message, so each sees what an earlier one changed.
        if (message.Result != 0) return;
    }
}

void TWinControl::NotifyControls(UINT msg, WPARAM wParam, LPARAM lParam) {
    for (const TWatched<TControl>& child : Watch(Controls())) {
        // An earlier child's handler may have freed this one, which leaves its entry null.
        if (child) child->Perform(msg, wParam, lParam);
    }
}
