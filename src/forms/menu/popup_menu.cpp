/*
 * Takes a popup menu from the request to its end and gives the rest of the program access to the
 * open one. PopupFor puts a request's settings in place and hands over to PopupEx, which closes
 * any open menu and then runs a TMenuTracker until the new one has closed. The free functions find
 * the open menu through TMenuTracker::Active(), so they need no pointer to it. StartMenus must run
 * before controls can reach these menus through IPopupMenus, and StopMenus takes that away again.
 */
#include "forms/menu/popup_menu.h"

#include <algorithm>

#include "forms/menu/menu_tracker.h"
#include "forms/menu/menu_window.h"
#include "graphics/image_strip.h"
#include "platform/core/on_leave.h"

namespace {

/// The keys that a navigation code of the host's stands for, with a positive and a negative value; 0 for none.
struct THostKey {
    int Code;
    WORD Positive;
    WORD Negative = 0;
};

// The sign of the value picks the key: code 0 gives VK_DOWN for 1 and VK_UP for -1. Codes with one
// key give none for a negative value.
constexpr THostKey kHostKeys[] = {
    {0, VK_DOWN, VK_UP}, {1, VK_DOWN, VK_UP}, {3, VK_DOWN, VK_UP}, {7, VK_DOWN, VK_UP},
    {10, VK_RETURN},     {11, VK_ESCAPE},     {13, VK_UP},         {14, VK_DOWN},
    {40, VK_UP},         {41, VK_DOWN},       {42, VK_LEFT},       {43, VK_RIGHT},
};

TWatched<TControl>& CaptureOwnerLink() {
    static TWatched<TControl> owner;
    return owner;
}

class TControlsPopupMenus final : public IPopupMenus {
public:
    void Popup(TPopupMenu& menu, const TPopupRequest& request) override {
        // Only a TQuickPopupMenu gets the whole request, with its alignment and least width; other
        // menus get the component and the point.
        if (auto* quickMenu = dynamic_cast<TQuickPopupMenu*>(&menu)) return quickMenu->PopupFor(request);
        menu.SetPopupComponent(request.Component);
        menu.Popup(request.ScreenPoint.X, request.ScreenPoint.Y);
    }
    // Without the leading colons these three would call themselves.
    bool IsPopupActive() const override { return ::IsPopupActive(); }
    bool CloseActivePopup() override { return ::CloseActivePopup(); }
    bool ClosePopupOnGesture() override { return ::ClosePopupOnGesture(); }
    bool IsPopupWindow(const TControl& form) const override {
        return dynamic_cast<const TQuickPopupMenuWindow*>(&form) != nullptr;
    }
};

constinit TControlsPopupMenus controlsPopupMenus;

}  // namespace

TQuickPopupMenu::TQuickPopupMenu(TComponent* owner) : TPopupMenu(owner) {}

// Defined here because the header only declares TDIBmp, and deleting FDragImage needs the complete
// type.
TQuickPopupMenu::~TQuickPopupMenu() = default;

// No events are raised: their handlers belong to an owner that may be half gone.
void TQuickPopupMenu::BeforeDestruction() {
    if (FTracker) FTracker->Abandon();
    EndDrag();
    TPopupMenu::BeforeDestruction();
}

void TQuickPopupMenu::SetOptions(TQuickPopupOptions options) {
    FOptions = options;
    if (FTracker) FTracker->ApplyMenuOpacity();
}

void TQuickPopupMenu::PopupEx(int x, int y, TComponent* popupComponent, TMenuItem* item) {
    const TWatched<TComponent> self(this);
    CloseActivePopup();
    // Closing the other menu can run code that frees this one, hence the watched pointer. A
    // tracker that is still set means this menu was the open one and its own PopupEx has yet to
    // return, so the call ends with the closing.
    if (!self || FTracker || IsDestroying()) return;
    if (popupComponent) SetPopupComponent(popupComponent);
    SetPopupPoint({x, y});
    // The tracker lives just for this statement. Nothing may touch the menu after it, since it may
    // have been freed while open.
    TMenuTracker(*this).Run({x, y}, item);
}

void TQuickPopupMenu::PopupFor(const TPopupRequest& request) {
    const TWatched<TComponent> self(this);
    // The former values are copied here, before the request changes them, and come back however
    // the function is left, unless the menu is gone by then.
    const TOnLeave restore([&, formerRequest = FRequest, formerWidth = ColumnWidth] {
        if (!self) return;
        FRequest = formerRequest;
        ColumnWidth = formerWidth;
    });
    FRequest = request;
    if (request.MinWidth > 0) ColumnWidth = request.MinWidth;
    PopupAlign = request.Align;
    PopupEx(request.ScreenPoint.X, request.ScreenPoint.Y, request.Component, nullptr);
}

void TQuickPopupMenu::DoPopup(TObject* sender) {
    // Comes first, so that whatever the base call sets off already finds Dragging() false.
    EndDrag();
    TPopupMenu::DoPopup(sender);
}

bool TQuickPopupMenu::IsShortCut(TWMKey& message) {
    bool result = false;
    OnBeforeIsShortCut.Fire(this, message, result);
    if (result || TPopupMenu::IsShortCut(message)) return true;
    OnIsShortCut.Fire(this, message, result);
    return result;
}

int TQuickPopupMenu::LevelCount() const { return FTracker ? FTracker->LevelCount() : 0; }

TQuickPopupMenuWindow* TQuickPopupMenu::Window(int level) const { return FTracker ? FTracker->Window(level) : nullptr; }

void TQuickPopupMenu::CloseMenuWindow(TQuickPopupMenuWindow* window) {
    if (FTracker) FTracker->CloseMenuWindow(window);
}

TQuickPopupMenuWindow* TQuickPopupMenu::DragWindow() const { return FDragWindow; }

void TQuickPopupMenu::EndDrag() {
    // The window is asked to go through Release and not freed on the spot. A second call finds
    // nothing left to do.
    if (FDragWindow) FDragWindow->Release();
    FDragWindow = nullptr;
    FDragImage.reset();
}

// The open menu

TQuickPopupMenu* ActivePopup() { return TMenuTracker::Active() ? TMenuTracker::Active()->Menu() : nullptr; }

bool CloseActivePopup() {
    TQuickPopupMenu* menu = ActivePopup();
    if (menu) menu->CloseMenuWindow(nullptr);
    // The pointer is only compared here, never followed, because closing may have freed the menu.
    return menu != nullptr;
}

bool ClosePopupOnGesture() {
    return IsPopupActive() && ActivePopup()->Options().Has(poClickAnyOutside) && CloseActivePopup();
}

int ForwardHostKeyToPopup(int code, int value) {
    const auto* keys = std::ranges::find(kHostKeys, code, &THostKey::Code);
    if (!IsPopupActive() || keys == std::end(kHostKeys)) return 0;
    // A value of 0, or a negative one for a code with a single key, presses nothing but still
    // answers 1: the code is known.
    const WORD key = value > 0 ? keys->Positive : value < 0 ? keys->Negative : 0;
    if (key != 0) TMenuTracker::Active()->HandleKeyDown(key);
    return 1;
}

TControl* CaptureOwner() { return CaptureOwnerLink(); }

void SetCaptureOwner(TControl* control) { CaptureOwnerLink() = control; }

void StartMenus() {
    StartMenuLook();
    SetPopupMenus(&controlsPopupMenus);
}

void StopMenus() {
    // An open menu ends first, then the controls lose access, and the look goes last, the reverse
    // of StartMenus.
    if (TMenuTracker::Active()) TMenuTracker::Active()->Abandon();
    SetPopupMenus(nullptr);
    StopMenuLook();
}
