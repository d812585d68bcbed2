#include "platform/ui/control.h"

#include <limits>
#include <utility>

#include "platform/core/exception.h"
#include "platform/ui/menu.h"
#include "platform/ui/win_control.h"

namespace {

/// Stores the value, and answers whether it is a new one.
template <class T>
bool Changes(T& field, const T& value) {
    return std::exchange(field, value) != value;
}

uint64_t hintTargetChanges = 0;

}  // namespace

uint64_t HintTargetChanges() { return hintTargetChanges; }

void NoteHintTargetChange() { ++hintTargetChanges; }

TControl::TControl(TComponent* owner) : TComponent(owner), FCanvas(std::make_unique<TControlCanvas>(*this)) {
    FFont.OnChange = Bind<&TControl::FontChanged>(this);
}

// `BeforeDestruction` has seen to both, unless a constructor threw.
TControl::~TControl() {
    LetGoOfMouse();
    TControl::SetParent(nullptr);
}

void TControl::BeforeDestruction() {
    LetGoOfMouse();
    SetParent(nullptr);
    TComponent::BeforeDestruction();
}

void TControl::Loaded() {
    TComponent::Loaded();
    AskParent();
    AdjustSize();
}

void TControl::ListProperties(TPropertyList& list) const {
    TComponent::ListProperties(list);
    list.push_back(TextProperty<TControl, &TControl::Caption, &TControl::SetCaption>(L"Caption"));
    list.push_back(TextProperty<TControl, &TControl::Hint, &TControl::SetHint>(L"Hint"));
    list.push_back(ReferenceProperty<TControl, &TControl::PopupMenu>(L"PopupMenu"));
}

void TControl::SetControlStyle(TControlStyle flags, bool on) {
    FControlStyle.Set(flags, on);
    TWinControl* window = AsWinControl() ? AsWinControl() : FParent;
    if (window && flags.Has(csTouch)) window->UpdateTouchRegistration();
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent) return;
    if (AsWinControl() && AsWinControl()->ContainsControl(parent)) throw Exception("A control cannot lie in itself");
    if (FParent) FParent->RemoveControl(*this);
    if (parent) parent->InsertControl(*this);
}

TControl& TControl::Root() { return FParent ? FParent->Root() : *this; }

void TControl::SetZOrder(bool topMost) { SetZOrderPosition(topMost ? std::numeric_limits<int>::max() : 0); }

void TControl::SetVisible(bool visible) {
    if (!Changes(FVisible, visible)) return;
    NoteHintTargetChange();
    Perform(CM_VISIBLECHANGED, visible);
    RequestAlign();
}

void TControl::SetEnabled(bool enabled) {
    if (!Changes(FEnabled, enabled)) return;
    NoteHintTargetChange();
    Perform(CM_ENABLEDCHANGED);
}

void TControl::SetHint(const std::wstring& hint) {
    if (Changes(FHint, hint)) NoteHintTargetChange();
}

void TControl::SetCaption(const std::wstring& caption) {
    if (FCaption == caption) return;
    FCaption = caption;
    Perform(CM_TEXTCHANGED);
}

void TControl::SetCursor(TCursor cursor) {
    if (Changes(FCursor, cursor)) Perform(CM_CURSORCHANGED);
}

TPopupMenu* TControl::PopupMenu() const { return FPopupMenu; }

void TControl::SetPopupMenu(TPopupMenu* menu) { FPopupMenu = menu; }

void TControl::SetColor(TColor color) {
    FParentColor = false;
    if (Changes(FColor, color)) Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool follow) {
    if (Changes(FParentColor, follow) && FParent) Perform(CM_PARENTCOLORCHANGED);
}

void TControl::FontChanged(TObject*) {
    FParentFont = false;
    Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool follow) {
    // A handler that copies the parent's font clears the switch by doing so, and sets it again from within.
    if (!Changes(FParentFont, follow) || !follow || !FParent || FIsAskingForParentFont) return;
    FIsAskingForParentFont = true;
    Perform(CM_PARENTFONTCHANGED);
    FIsAskingForParentFont = false;
}

void TControl::SetShowHint(bool show) {
    FParentShowHint = false;
    if (Changes(FShowHint, show)) Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool follow) {
    if (Changes(FParentShowHint, follow) && FParent) Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetTabletOptions(TTabletOptions options) {
    FParentTabletOptions = false;
    if (Changes(FTabletOptions, options)) Perform(CM_TABLETOPTIONSCHANGED);
}

void TControl::SetParentTabletOptions(bool follow) {
    if (Changes(FParentTabletOptions, follow) && FParent) Perform(CM_PARENTTABLETOPTIONSCHANGED);
}

void TControl::AskParent() {
    if (!FParent) return;
    for (const UINT msg :
         {CM_PARENTCOLORCHANGED, CM_PARENTFONTCHANGED, CM_PARENTSHOWHINTCHANGED, CM_PARENTTABLETOPTIONSCHANGED}) {
        Perform(msg);
    }
}

void TControl::FollowParent(const TMessage& message) {
    if (!FParent) return;
    switch (message.Msg) {
        case CM_PARENTCOLORCHANGED: {
            const TColor color = message.WParam ? TColor(message.LParam) : FParent->FColor;
            if (FParentColor && Changes(FColor, color)) Perform(CM_COLORCHANGED);
            break;
        }
        case CM_PARENTFONTCHANGED:
            if (!FParentFont) break;
            FFont.Assign(FParent->FFont);
            FParentFont = true;
            break;
        case CM_PARENTSHOWHINTCHANGED:
            if (FParentShowHint && Changes(FShowHint, FParent->FShowHint)) Perform(CM_SHOWHINTCHANGED);
            break;
        case CM_PARENTTABLETOPTIONSCHANGED:
            if (FParentTabletOptions && Changes(FTabletOptions, FParent->FTabletOptions)) {
                Perform(CM_TABLETOPTIONSCHANGED);
            }
            break;
    }
}

TRect TControl::GetRect_Opacity() const {
    return FControlStyle.Has(csOpaque) && FOpacity >= kFullLevel ? TRect{0, 0, Width(), Height()} : TRect{};
}

void TControl::InvalidateControl() {
    if (!FParent || !FParent->HandleAllocated()) return;
    const RECT area = AsRECT(GetRect_Outside().Moved(FBounds.TopLeft()));
    InvalidateRect(FParent->WindowHandle(), &area, TRUE);
}

void TControl::Update() {
    if (FParent) FParent->Update();
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
    TMessage message{msg, wParam, lParam};
    WndProc(message);
    return message.Result;
}

void TControl::HandleMessage(TMessage& message) {
    switch (message.Msg) {
        case WM_PAINT:
            if (message.WParam) {
                const TCanvasBinding binding(Canvas(), HDC(message.WParam));
                Paint();
            }
            break;
        case WM_CONTEXTMENU: HandleContextMenu(message); break;
        case WM_MOUSEWHEEL:
        case CM_MOUSEWHEEL: HandleWheel(message); break;
        case CM_HITTEST: message.Result = HTCLIENT; break;
        case CM_MOUSEENTER: OnMouseEnter.Fire(this); break;
        case CM_MOUSELEAVE: OnMouseLeave.Fire(this); break;
        case CM_CURSORCHANGED: HandleCursorChanged(); break;
        case CM_VISIBLECHANGED: InvalidateControl(); break;
        case CM_ENABLEDCHANGED:
        case CM_COLORCHANGED:
        case CM_FONTCHANGED: Invalidate(); break;
        case CM_PARENTCOLORCHANGED:
        case CM_PARENTFONTCHANGED:
        case CM_PARENTSHOWHINTCHANGED:
        case CM_PARENTTABLETOPTIONSCHANGED: FollowParent(message); break;
        default: IsMouseMessage(message.Msg) ? HandleMouseMessage(message) : DefaultHandler(message);
    }
}
