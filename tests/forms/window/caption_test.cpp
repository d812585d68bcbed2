#include "forms/window/caption.h"

#include "form_test.h"
#include "forms/window/vector_form.h"

namespace {

class TitleBar : public TFormTest {
protected:
    template <class T>
    TNewCaption& ShowWithBar() {
        auto& form = MakeForm<T>({200, 200, 400, 300});
        form.SetCaption(L"Title");
        form.BeginLoading();
        auto* bar = form.template Add<TNewCaption>(L"Bar", form, {0, 0, 200, 20});
        form.EndLoading();
        form.Show();
        PumpMessages();
        Clock.RunUntilIdle();
        return *bar;
    }

    static TCustomWPForm& FormOf(TNewCaption& bar) { return static_cast<TCustomWPForm&>(*bar.Parent()); }
};

TEST_F(TitleBar, MovesAndMaximisesEitherKindOfForm) {
    for (const auto show : {&TitleBar::ShowWithBar<TWPForm>, &TitleBar::ShowWithBar<TVectorForm>}) {
        TNewCaption& bar = (this->*show)();
        TCustomWPForm& form = FormOf(bar);
        DragMouse({250, 210}, {251, 211});
        EXPECT_EQ(form.Left(), 200);
        DragMouse({250, 210}, {290, 240});
        EXPECT_EQ(form.BoundsRect().TopLeft(), (TPoint{240, 230}));
        bar.EasyMove = false;
        DragMouse({290, 240}, {250, 210});
        EXPECT_EQ(form.Left(), 240);
        bar.EasyMove = true;

        DoubleClickAt(CenterOf(bar));
        EXPECT_TRUE(form.Maximized());
        DoubleClickAt(CenterOf(bar));
        EXPECT_EQ(form.BoundsRect(), (TRect{240, 230, 440, 330}));
        bar.Options = NC_NoDblClickMaximize;
        DoubleClickAt(CenterOf(bar));
        bar.Options = {};
        form.SetMinMax({0, 0, 400, 300});
        DoubleClickAt(CenterOf(bar));
        EXPECT_FALSE(form.Maximized());
        Free(&form);
    }
}

TEST_F(TitleBar, FollowsTheFormsCaptionAndActivation) {
    TNewCaption& bar = ShowWithBar<TVectorForm>();
    TCustomWPForm& form = FormOf(bar);
    bar.SetActiveColor(0x0000C8);
    bar.SetInactiveColor(0x000000);
    const TScreenshot titled(form.Handle());
    EXPECT_EQ(titled.At(5, 10), 0x0000C8u);
    form.SetCaption(L"");
    EXPECT_NE(TScreenshot(form.Handle()), titled);
    EXPECT_EQ(TSnapshot::OfScreen(form).Count(0x0000C8), 200 * 20);

    ShowForm({500, 200, 600, 300});
    Clock.StepLate(300);
    EXPECT_NEAR(TScreenshot(form.Handle()).At(5, 10), 20, 1);
    Free(&bar);
    form.SetCaption(L"Bare");
    EXPECT_TRUE(Clock.RunUntilIdle());
}

TEST_F(TitleBar, SoberStylesShowTheFormAndSlideTheTextWhenInactive) {
    TNewCaption& bar = ShowWithBar<TVectorForm>();
    static_cast<TVectorForm&>(FormOf(bar)).SetOption(wpNoMaximizedBorder, true);
    bar.SetTextActiveColor(0xFFFFFF);
    bar.SetTextInactiveColor(0xFFFFFF);
    const auto inkAt = [&](float fade) {
        bar.FadeTo(fade);
        return TSnapshot::Of(bar).InkBounds(kFace);
    };
    for (const TNewCaptionStyle style : {CS_Sober, CS_SoberAlt}) {
        bar.SetStyle(style);
        bar.Options = {};
        const TRect active = inkAt(1);
        EXPECT_NEAR(active.Left, 20, 1);
        EXPECT_LT(inkAt(0).Left, active.Left);
        EXPECT_EQ(bar.Opacity(), style == CS_Sober ? 128 : 256);
        bar.Options = NC_NoTextAnim;
        EXPECT_NEAR(inkAt(0).Left, active.Left, style == CS_Sober);
    }
    bar.SetStyle(CS_OwnerDraw);
    EXPECT_TRUE(inkAt(1).IsEmpty());
}

}  // namespace
