#include "controls/button/quick_button.h"
#include "form_test.h"
#include "forms/window/dialog_form.h"
#include "forms/window/wp_control.h"
#include "platform/ui/screen.h"

namespace {

class Dialog : public TFormTest {
protected:
    Dialog() {
        Form.SetCaption(L"Color selector");
        Form.SetBounds(200, 200, Form.Width(), Form.Height());
    }

    THostWindow Host;
    TMVBaseVectorForm& Form = *Create<TMVBaseVectorForm>(Owner.get());
};

TEST_F(Dialog, HasItsButtonsInTheUsualOrderAtAnyScale) {
    for (TSysBtn* button : {Form.MenuBtn, Form.MaxBtn, Form.MinBtn, Form.CaptionizeBtn}) {
        EXPECT_FALSE(button->Visible());
        button->Show();
    }
    Form.NewCaption->SetTextLeft(26);
    ScaleTo(Form, 192);
    Form.Show();
    MoveMouse(CenterOf(*Form.CloseBtn));
    Clock.Advance(2000);
    TScreenshot(Form.Handle()).Save("dialog");

    EXPECT_EQ(Form.MinMax(), (TSizeLimits{644, 506, 644, 506}));
    EXPECT_EQ(Form.MenuBtn->BoundsRect(), (TRect{2, 4, 44, 46}));
    int right = 642;
    for (const TSysBtn* button : {Form.CloseBtn, Form.MaxBtn, Form.MinBtn, Form.CaptionizeBtn}) {
        EXPECT_EQ(button->BoundsRect(), (TRect{right - 42, 4, right, 46}));
        right -= 42;
    }
}

TEST_F(Dialog, IsCancelledByItsButtonEscapeOrARightClickOutside) {
    const std::function<void()> ways[] = {
        [&] { ClickAt(CenterOf(*Form.CloseBtn)); },
        [] { TapKey(VK_ESCAPE); },
        [] {
            ClickAt({120, 120}, mbRight);
        },
    };
    for (const auto& cancel : ways) {
        const TScript script{cancel};
        EXPECT_EQ(Form.ShowModal(), mrCancel);
        PumpMessages();
    }
}

TEST_F(Dialog, RightClickOutsideSparesOneThatSaysSoOrIsNested) {
    const auto rightClick = [] { ClickAt({120, 120}, mbRight); };
    auto& inner = MakeForm<TVectorForm>({600, 200, 700, 300}, 2);
    const TScript script{
        [&] {
            const TScript nested{rightClick, [&] { inner.SetModalResult(mrOk); }};
            EXPECT_EQ(inner.ShowModal(), mrOk);
            Form.ModalCancelOptions = {};
        },
        rightClick,
        [&] { Form.SetModalResult(mrOk); },
    };
    EXPECT_EQ(Form.ShowModal(), mrOk);
}

TEST_F(Dialog, PutsTaggedControlsAtTheEndsOfTheRowUnderItsTitle) {
    const auto add = [&](int tag) {
        auto* control = Form.Add<TWPControl>(L"", Form, {50, 100, 30, 10});
        control->SetTag(tag);
        control->SetAlign(alCustom);
        return control->BoundsRect().TopLeft();
    };
    EXPECT_EQ(add(100), (TPoint{0, 25}));
    EXPECT_EQ(add(130), (TPoint{292, 25}));
    EXPECT_EQ(add(131), (TPoint{50, 100}));
}

TEST_F(Dialog, FormsBehindItShowThePlainCursor) {
    auto& behind = ShowForm({600, 200, 700, 300});
    const TScript script{[&] {
        SetCursor(Screen().Cursors(crSizeWE));
        EXPECT_EQ(behind.Perform(WM_SETCURSOR, WPARAM(behind.Handle()), MAKELPARAM(HTERROR, WM_MOUSEMOVE)), 1);
        EXPECT_EQ(GetCursor(), Screen().Cursors(crDefault));
        Form.Close();
    }};
    Form.ShowModal();
}

}  // namespace
