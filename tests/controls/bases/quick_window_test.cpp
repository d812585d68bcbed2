/*
 * Tests two services for windows that hold quick controls: making an ordinary form paint the
 * controls on it, and deciding whether an open popup menu blocks gestures. The form forwards its
 * paint and control change messages to the library's functions, while a fake menu service,
 * registered for as long as it lives, answers the questions about menus.
 */
#include "controls/bases/quick_window.h"

#include <gtest/gtest.h>

#include "controls/bases/patches.h"
#include "controls/painting/window_painting.h"
#include "controls/popup_menus.h"

namespace {

/// The least that a form needs to be a paint root.
class TRootForm : public TCustomForm, public IQuickOptionsOwner {
public:
    explicit TRootForm(TComponent* owner) : TCustomForm(owner) {
        SetBorderStyle(TFormBorderStyle::bsNone);
        SetCanvas(std::make_unique<TQuickControlCanvasEx>(*this));
        SetPaintRoot(*this, true);
    }

    // Goes to the canvas set in the constructor, which is where the options are kept.
    void SetQuickOptions(TQuickOptions options) override { FindQuickCanvas(*this)->Options = options; }
    void Paint() override { Canvas().FillRect(ClientRect(), kBack); }

protected:
    void CreateWindowHandle(const TCreateParams& params) override {
        TCustomForm::CreateWindowHandle(params);
        // Has to follow the inherited call, as there is no window to adjust before it.
        UpdateClipChildren(*this, GetControlQuickOptions(*this));
    }
    void HandleMessage(TMessage& message) override {
        // Painting ends here and never reaches the base class, whereas a control change is handled
        // and then passed on as well.
        if (message.Msg == WM_PAINT) return PaintQuickWindow(*this, message);
        if (message.Msg == CM_CONTROLCHANGE) HandleControlChange(*this, message);
        TCustomForm::HandleMessage(message);
    }
};

TEST(QuickWindow, AFormCanBeAPaintRoot) {
    const auto form = CreateOwned<TRootForm>();
    form->SetBounds(100, 100, 80, 60);
    form->Show();
    form->Update();

    auto* pane = Create<TPane>(form.get());
    pane->SetColor(kRed);
    pane->SetBounds(10, 20, 30, 15);
    pane->SetParent(form.get());
    pane->Update();
    EXPECT_EQ(TSnapshot::OfScreen(*form).InkBounds(kBack), pane->BoundsRect());
    EXPECT_EQ(TSnapshot::OfScreen(*form).Count(kRed), 30 * 15);
}

// Signs on globally when created and off when destroyed, so each row of the test below starts with
// a fresh service.
struct TFakeMenus final : IPopupMenus {
    TFakeMenus() { SetPopupMenus(this); }
    ~TFakeMenus() { SetPopupMenus(nullptr); }

    void Popup(TPopupMenu&, const TPopupRequest&) override { IsOpen = true; }
    bool IsPopupActive() const override { return IsOpen; }
    // Tells whether a menu was open and marks it closed in one step, so a second call returns
    // false.
    bool CloseActivePopup() override { return std::exchange(IsOpen, false); }
    bool ClosePopupOnGesture() override { return ClosesOnGesture && CloseActivePopup(); }
    bool IsPopupWindow(const TControl& form) const override { return &form == Window; }

    bool IsOpen = false;
    bool ClosesOnGesture = false;
    const TControl* Window = nullptr;
};

TEST(QuickWindow, GesturesAreBlockedOnlyBehindAMenuThatStaysOpen) {
    const struct {
        bool IsOpen, ClosesOnGesture, IsInMenu;
        bool Blocked, StaysOpen;
    } cases[] = {{false, false, false, false, false},
                 {true, false, false, true, true},
                 {true, true, false, false, false},
                 {true, true, true, false, true}};
    TTestWindow window(40, 40);
    window.Show();
    for (const auto& row : cases) {
        TFakeMenus menus;
        menus.IsOpen = row.IsOpen;
        menus.ClosesOnGesture = row.ClosesOnGesture;
        menus.Window = row.IsInMenu ? &window.Form() : nullptr;
        // An open menu blocks unless the gesture closes it, as in the third row, or the window
        // belongs to the menu, as in the fourth, where the menu stays open even though it would
        // close on a gesture.
        EXPECT_EQ(BlockGesturesBehindPopup(window.Root()), row.Blocked);
        EXPECT_EQ(menus.IsOpen, row.StaysOpen);
    }
}

}  // namespace
