#include "controls/label.h"
#include "form_test.h"
#include "forms/window/plugin_form.h"

namespace {

constexpr TColor kPanelColor = 0x443E32;
constexpr TColor kLabelColor = 0x2060C0;

class TTestEditor : public TPluginSupportForm {
public:
    using TPluginSupportForm::TPluginSupportForm;

    TWPControlForm* Panel = nullptr;
    TQuickLabel* Label = nullptr;
    TWPControl* Field = nullptr;

private:
    void Describe() override {
        TPluginSupportForm::Describe();
        SetClientSize(300, 120);
        Panel = Add<TWPControlForm>(L"Panel", *this, {0, 0, 300, 120});
        Panel->SetColor(kPanelColor);
        Label = Add<TQuickLabel>(L"Label", *Panel, {20, 20, 60, 30});
        Label->SetOptions({});
        Label->SetColor(kLabelColor);
        Field = Add<TWPControl>(L"Field", *Panel, {200, 20, 60, 30});
    }
};

class Editor : public TFormTest {
protected:
    void Attach(const THostWindow& host) {
        Panel.AttachToParentWindow(host.Handle());
        PumpMessages();
    }

    THostWindow Host{{100, 100, 500, 300}};
    TOwned<TTestEditor> Form = CreateOwned<TTestEditor>();
    TWPControlForm& Panel = *Form->Panel;
};

TEST_F(Editor, PanelKeepsItsWindowFromHostToHostAndBackHome) {
    Panel.DetachFromParentWindow(nullptr, Form.get());
    const HWND window = Panel.Handle();
    EXPECT_EQ(GetParent(window), Form->Handle());

    const THostWindow second({520, 100, 920, 300});
    for (const THostWindow* host : {&std::as_const(Host), &second}) {
        Attach(*host);
        EXPECT_EQ(Panel.Handle(), window);
        EXPECT_EQ(GetParent(window), host->Handle());
        const TScreenshot shown(host->Handle());
        EXPECT_EQ(shown.At(5, 5), kPanelColor);
        EXPECT_EQ(shown.At(30, 30), kLabelColor);
    }

    Panel.DetachFromParentWindow(nullptr, Form.get());
    EXPECT_EQ(Panel.Handle(), window);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_FALSE(IsWindowVisible(Form->Handle()));
}

TEST_F(Editor, OpensAgainAfterTheHostHasDestroyedItsWindow) {
    Attach(THostWindow({520, 100, 920, 300}));
    Panel.DetachFromParentWindow(nullptr, Form.get());
    Attach(Host);
    EXPECT_EQ(TScreenshot(Host.Handle()).At(30, 30), kLabelColor);

    Panel.AttachToParentWindow(nullptr);
    EXPECT_FALSE(Panel.Visible());
    EXPECT_EQ(GetWindow(Host.Handle(), GW_CHILD), nullptr);
}

TEST_F(Editor, ComesToTheHostAtTheMainScale) {
    ScaleTo(*Form, 144);
    Attach(Host);
    EXPECT_EQ(Panel.BoundsRect(), (TRect{0, 0, 450, 180}));
    EXPECT_EQ(Form->Label->BoundsRect(), (TRect{30, 30, 120, 75}));
}

TEST_F(Editor, SeesEachKeyOnceAndLeavesTheUnusedOnesToEachHostInTurn) {
    std::vector<WORD> seen;
    auto useF2 = [&](TObject*, WORD& key, TShiftState) {
        seen.push_back(key);
        if (key == VK_F2) key = 0;
    };
    Panel.OnKeyDown = Bind(useF2);
    const THostWindow second({520, 100, 920, 300});
    Attach(Host);
    const HWND window = Panel.Handle();

    for (const THostWindow* host : {&second, &std::as_const(Host)}) {
        Attach(*host);
        EXPECT_EQ(Panel.Handle(), window);
        ClickAt(CenterOf(Panel));
        EXPECT_EQ(GetActiveWindow(), host->Handle());
        Panel.SetFocus();
        seen.clear();
        for (const WORD key : {VK_SPACE, VK_F2, VK_RETURN}) TapKey(key);

        EXPECT_EQ(seen, (std::vector<WORD>{VK_SPACE, VK_F2, VK_RETURN}));
        const auto received = host->Received(WM_KEYDOWN);
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[0].CharCode(), VK_SPACE);
        EXPECT_EQ(received[1].CharCode(), VK_RETURN);
        EXPECT_EQ(host->Received(WM_KEYUP).size(), 3u);

        TapKey('Q', ssAlt);
        const auto withAlt = host->Received(WM_SYSKEYDOWN);
        ASSERT_FALSE(withAlt.empty());
        EXPECT_EQ(withAlt.back().CharCode(), 'Q');
    }
}

TEST_F(Editor, WheelGoesToWhatIsUnderTheMouseExceptDuringADrag) {
    std::vector<TObject*> turned;
    auto note = [&](TObject* sender, TShiftState, int, TPoint, bool&) { turned.push_back(sender); };
    Panel.OnMouseWheel = Form->Label->OnMouseWheel = Bind(note);
    Attach(Host);

    for (TWinControl* focus : std::initializer_list<TWinControl*>{&Panel, Form->Field}) {
        const auto turnAt = [&](TPoint at) {
            turned.clear();
            SendMessageW(focus->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), PointToLParam(at));
            return turned;
        };
        EXPECT_EQ(turnAt(CenterOf(*Form->Label)), (std::vector<TObject*>{Form->Label, &Panel}));
        EXPECT_EQ(turnAt(CenterOf(Panel)), (std::vector<TObject*>{&Panel}));
        Form->Label->SetMouseCapture(true);
        EXPECT_TRUE(turnAt(CenterOf(*Form->Label)).empty());
        Form->Label->SetMouseCapture(false);
    }
    EXPECT_TRUE(Host.Received(WM_MOUSEWHEEL).empty());
}

TEST_F(Editor, FormInAForeignWindowLeavesTheFocusThereUntilItHasAnActiveControl) {
    Form->SetParentWindow(Host.Handle());
    Form->Show();
    PumpMessages();
    Form->SetFocus();
    EXPECT_EQ(GetFocus(), Host.Handle());
    Form->SetActiveControl(&Panel);
    Form->SetFocus();
    EXPECT_TRUE(Panel.Focused());
}

TEST_F(Editor, FormOffersKeysToTheFocusedControlAndKeepsTabFromMovingOn) {
    auto useF2 = [&](TObject*, WORD& key, TShiftState) { key = key == VK_F2 ? 0 : key; };
    Panel.OnKeyDown = Bind(useF2);
    for (TWinControl* stop : std::initializer_list<TWinControl*>{&Panel, Form->Field}) stop->SetTabStop(true);
    Form->Show();
    Panel.SetFocus();

    EXPECT_NE(Form->Perform(CN_KEYDOWN, VK_F2), 0);
    EXPECT_EQ(Form->Perform(CN_KEYDOWN, VK_F4), 0);
    TapKey(VK_TAB);
    EXPECT_TRUE(Panel.Focused());
}

}  // namespace
