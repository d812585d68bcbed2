/*
 * Checks the life of a form: layout, modal runs, closing, window state and the choice of a
 * monitor. `TDialog` writes its activations into the same log as its two fields, so one list shows
 * how form and focus events interleave. `ShowModal` returns only when something ends it, so the
 * modal tests set up a `TScript` beforehand, whose steps act while the loop runs.
 */
#include "platform/ui/screen.h"
#include "probes.h"

namespace {

class TDialog : public TForm {
public:
    TDialog(TComponent* owner, TLog& log) : TForm(owner), FLog(log) {}

    TPane* Field = nullptr;
    TPane* Other = nullptr;

    void Activate() override { FLog.push_back(fmt::format("activate {}", Application().ModalLevel())); }
    void Deactivate() override { FLog.push_back(fmt::format("deactivate {}", Application().ModalLevel())); }

protected:
    // Has run by the time `CreateOwned` returns, since the tests use `Field` straight away.
    // `Other` takes 30 pixels on the right and `Field` gets what remains, although it is added
    // first.
    void Describe() override {
        SetBounds(300, 300, 200, 100);
        SetKeyPreview(true);
        Field = AddField("field", alClient);
        Other = AddField("other", alRight);
    }

    void KeyDown(WORD& key, TShiftState) override {
        if (key != VK_RETURN) return;
        // Clearing the key uses it up, so the focused field logs no "char 13" when Return ends the
        // dialog.
        key = 0;
        SetModalResult(mrOk);
    }

private:
    TPane* AddField(const char* name, TAlign align) {
        auto* field = Create<TPane>(this, name, FLog);
        field->SetParent(this);
        field->SetAlign(align);
        field->SetWidth(30);
        field->SetTabStop(true);
        return field;
    }

    TLog& FLog;
};

class Form : public THostedTest {
protected:
    // Writes into the `Log` of the base fixture, which is destroyed after this member and so
    // outlives the dialog.
    TOwned<TDialog> Dialog = CreateOwned<TDialog>(Log);
};

}  // namespace

TEST_F(Form, IsLaidOutOnceDescribedAndKeepsThatWhenItGetsAWindow) {
    EXPECT_FALSE(Dialog->HandleAllocated());
    const TRect field = Dialog->Field->BoundsRect();
    const TPoint origin = Dialog->Field->ClientOrigin();
    EXPECT_EQ(field, (TRect{0, 0, Dialog->ClientWidth() - 30, Dialog->ClientHeight()}));
    Dialog->Show();
    EXPECT_EQ(Dialog->Field->BoundsRect(), field);
    EXPECT_EQ(Dialog->Field->ClientOrigin(), origin);
}

TEST_F(Form, RunsModallyWithTheHostDisabledAndGivesTheFocusBack) {
    Root->SetFocus();
    const TScript script{
        [&] {
            EXPECT_FALSE(IsWindowEnabled(Host.Handle()));
            EXPECT_EQ(Screen().ActiveForm(), Dialog.get());
            TypeText(L"a");
        },
        [] { TapKey(VK_RIGHT); },
        [] { TapKey(VK_RETURN); },
    };
    EXPECT_EQ(Dialog->ShowModal(), mrOk);
    EXPECT_EQ(TakeLog(),
              (TLog{"field enter", "activate 1", "field char 97", "field exit", "other enter", "deactivate 1"}));
    EXPECT_FALSE(IsWindowVisible(Dialog->Handle()));
    EXPECT_TRUE(IsWindowEnabled(Host.Handle()));
    EXPECT_TRUE(Root->Focused());
}

TEST_F(Form, StaysModalWhileItRefusesToClose) {
    int asked = 0;
    // Refuses the first time (1 > 1 is false) and agrees the second time. The final `mrCancel`
    // shows that the refused `mrOk` was dropped and not kept for later.
    auto query = [&](TObject*, bool& canClose) { canClose = ++asked > 1; };
    Dialog->OnCloseQuery = Bind(query);
    const TScript script{[&] { Dialog->SetModalResult(mrOk); },
                         [&] { SendMessageW(Dialog->Handle(), WM_CLOSE, 0, 0); }};
    EXPECT_EQ(Dialog->ShowModal(), mrCancel);
    EXPECT_EQ(asked, 2);
}

TEST_F(Form, EndsItsModalLoopWhenTheWorldEndsAroundIt) {
    const std::function<void()> endings[] = {
        [&] { Dialog->Hide(); },
        [&] { DestroyWindow(Dialog->Handle()); },
        [&] { Dialog.reset(); },
        [] { PostQuitMessage(7); },
    };
    // A new dialog for each round, because some endings destroy the old one, even from inside its
    // own `ShowModal`. The quit comes last, as its WM_QUIT stays in the queue and would reach the
    // loop of a later round.
    for (const auto& ending : endings) {
        Dialog = CreateOwned<TDialog>(Log);
        const TScript script{ending};
        EXPECT_EQ(Dialog->ShowModal(), mrCancel);
        EXPECT_TRUE(IsWindowEnabled(Host.Handle()));
        EXPECT_EQ(Application().ModalLevel(), 0);
    }
    // The modal loop has to leave the quit for the loop around it, exit code included. Taking it
    // out here also keeps it away from later tests.
    MSG quit;
    ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 7u);
}

TEST_F(Form, IsFreedFromTheQueueWhenItClosesForGood) {
    const TWatched<TForm> form(Create<TForm>(nullptr));
    auto close = [](TObject*, TCloseAction& action) { action = caFree; };
    form->OnClose = Bind(close);
    form->Show();
    form->Close();
    // `Close` must return with the form still alive; it is freed only once messages are pumped.
    ASSERT_TRUE(form);
    EXPECT_TRUE(PumpUntil([&] { return !form; }));
    EXPECT_EQ(Screen().CustomForms(), std::vector<TForm*>{Dialog.get()});
    EXPECT_EQ(Screen().ActiveForm(), nullptr);
}

TEST_F(Form, ReturnsFromMaximizedToItsBounds) {
    Dialog->Show();
    const TRect normal = Dialog->BoundsRect();
    Dialog->SetWindowState(wsMaximized);
    EXPECT_GT(Dialog->Field->Width(), 1000);
    // Goes past `SetWindowState`, so the form has to learn its new state from the window.
    ShowWindow(Dialog->Handle(), SW_RESTORE);
    EXPECT_EQ(Dialog->WindowState(), wsNormal);
    EXPECT_EQ(Dialog->BoundsRect(), normal);
}

TEST_F(Form, FindsItsMonitorAmongSeveral) {
    const TRect main{0, 0, 1000, 800}, side{1000, 200, 1600, 600};
    const TFakeMonitors monitors({{main, {0, 0, 1000, 700}}, {side, side}});
    // A right edge is exclusive, so 999 is on the main monitor and 1000 on the side one. Points on
    // neither go to the nearest: {1300, 0} is 200 above the side monitor but 300 from the main
    // one.
    const std::pair<TPoint, TRect> cases[] = {
        {{999, 300}, main}, {{1000, 300}, side}, {{1300, 0}, side}, {{1010, 790}, main}, {{-5000, 0}, main}};
    for (const auto& [point, bounds] : cases) EXPECT_EQ(Screen().MonitorFromPoint(point).BoundsRect, bounds) << point.X;
    EXPECT_EQ(Screen().DesktopRect(), (TRect{0, 0, 1600, 800}));

    // With a width of 200 the dialog spans 950 to 1150, so 50 columns are on the main monitor and
    // 150 on the side one.
    Dialog->SetLeft(950);
    EXPECT_EQ(Dialog->Monitor().BoundsRect, side);
    Dialog->SetPosition(poScreenCenter);
    Dialog->Show();
    // The middle of the main monitor's work area, which is 700 high, although the dialog was on
    // the side monitor before.
    EXPECT_EQ(Dialog->BoundsRect().Center(), (TPoint{500, 350}));
}
