/*
 * Checks how controls work out their covered area, look, parent and window, by building small
 * trees of probes under `Root` and reading back their state or a screenshot. The `Control` tests
 * run while `Root` has no window, so they see only what the controls keep themselves. The
 * `HostedControl` tests put `Root` into a host window first and so reach painting, handles and
 * visibility.
 */
#include "platform/core/exception.h"
#include "probes.h"

using Control = TProbeTest;
using HostedControl = THostedTest;

namespace {

constexpr TColor kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kGrey = 0x404040;

class TShadowedShape : public TShape {
public:
    using TShape::TShape;
    // Reaches 4 pixels past the bounds on each side, so that clipping and repainting have to
    // follow this method and not the bounds.
    TRect GetRect_Outside() const override { return TShape::GetRect_Outside().Inflated(4); }
};

}  // namespace

TEST_F(Control, CoversItsAreaOnlyWhenOpaqueInStyleAndDegree) {
    auto* shape = Add<TShadowedShape>("", {5, 5, 45, 25});
    EXPECT_EQ(shape->Opacity(), 256);
    EXPECT_EQ(shape->GetRect_Opacity(), TRect{});
    shape->SetControlStyle(csOpaque, true);
    EXPECT_EQ(shape->GetRect_Opacity(), (TRect{0, 0, 40, 20}));
    shape->StoreOpacity(255);
    EXPECT_EQ(shape->GetRect_Opacity(), TRect{});
    // Degrees from 256 up count as opaque: 255 has just given up the covered area, and 300 brings
    // it back.
    shape->StoreOpacity(300);
    EXPECT_EQ(shape->GetRect_Opacity(), (TRect{0, 0, 40, 20}));

    RECT clip;
    GetRgnBox(shape->GetRgn_BaseClip().get(), &clip);
    EXPECT_EQ(AsRect(clip), (TRect{-4, -4, 44, 24}));
}

TEST_F(Control, FollowsItsParentUntilItIsGivenAValueOfItsOwn) {
    auto* pane = Add<TPane>("", {});
    auto* follower = Add<TShape>("", {}, pane);
    auto* loner = Add<TShape>("", {}, pane);
    loner->SetColor(kBlue);
    loner->Font().SetSize(30);
    loner->SetShowHint(false);

    // The second change shows that following goes on after the first. Size 18 is a height of -24
    // at 96 dpi (18 * 96 / 72), and the loner's 30 is -40.
    for (const int size : {12, 18}) Root->Font().SetSize(size);
    Root->SetColor(kRed);
    Root->SetShowHint(true);
    const auto look = [](TControl* control) {
        return std::tuple(control->Color(), control->Font().Height(), control->ShowHint());
    };
    EXPECT_EQ(look(follower), std::tuple(kRed, -24, true));
    EXPECT_EQ(look(loner), std::tuple(kBlue, -40, false));

    pane->NotifyControls(CM_PARENTCOLORCHANGED, 1, kGreen);
    loner->SetParentFont(true);
    EXPECT_EQ(follower->Color(), kGreen);
    EXPECT_EQ(look(loner), std::tuple(kBlue, -24, false));
}

TEST_F(Control, OutlivesAParentThatDoesNotOwnIt) {
    auto* pane = Add<TPane>("", {});
    auto* child = Add<TPane>("", {}, pane);
    EXPECT_THROW(pane->SetParent(child), Exception);
    // `Root` owns both panes, so this only detaches the child, which is then left with no parent
    // to make its window in.
    Free(pane);
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_THROW(child->Handle(), Exception);
}

TEST_F(HostedControl, PaintsChildrenInOrderAndRepaintsWhatTheyLeave) {
    Root->SetColor(kGrey);
    auto* red = Add<TShape>("", {10, 10, 60, 60});
    auto* green = Add<TShadowedShape>("", {40, 40, 90, 90});
    auto* lower = Add<TPane>("", {100, 10, 150, 60});
    auto* upper = Add<TPane>("", {130, 10, 180, 60});
    red->SetColor(kRed);
    green->SetColor(kGreen);
    lower->SetColor(kBlue);
    upper->SetColor(kRed);

    const TScreenshot before(Root->Handle());
    before.Save("platform_children");
    EXPECT_EQ(before.At(9, 9), kGrey);
    EXPECT_EQ(before.At(10, 10), kRed);
    EXPECT_EQ(before.At(50, 50), kGreen);
    // Green's bounds end at 90 but its outer rectangle ends at 94, so 93 is the last pixel it may
    // paint.
    EXPECT_EQ(before.At(93, 93), kGreen);
    EXPECT_EQ(before.At(140, 20), kRed);

    green->SetLeft(300);
    upper->SendToBack();
    const TScreenshot after(Root->Handle());
    EXPECT_EQ(after.At(50, 50), kRed);
    EXPECT_EQ(after.At(93, 93), kGrey);
    EXPECT_EQ(after.At(310, 50), kGreen);
    EXPECT_EQ(after.At(140, 20), kBlue);
}

TEST_F(HostedControl, KeepsItsWindowFromHostToHostAndSurvivesTheHostsEnd) {
    auto* pane = Add<TPane>("", {0, 0, 10, 10});
    const HWND window = Root->Handle();
    {
        const THostWindow other({200, 200, 700, 700});
        Root->SetParentWindow(other.Handle());
        EXPECT_EQ(Root->Handle(), window);
        // The host's corner at 200,200 plus the 20,30 at which the fixture places `Root`.
        EXPECT_EQ(pane->ClientOrigin(), (TPoint{220, 230}));
    }
    EXPECT_FALSE(Root->HandleAllocated());
    EXPECT_FALSE(pane->HandleAllocated());

    Root->SetParentWindow(Host.Handle());
    EXPECT_TRUE(IsWindowVisible(pane->WindowHandle()));
}

TEST_F(HostedControl, MakesNoWindowUntilItIsShown) {
    // `Add` would set the parent at once, but the pane has to be hidden before it gets one.
    auto* pane = Create<TPane>(Root.get(), "", Log);
    pane->Hide();
    pane->SetParent(Root.get());
    auto* inner = Add<TPane>("", {0, 0, 10, 10}, pane);
    EXPECT_FALSE(pane->HandleAllocated() || inner->HandleAllocated());
    pane->Show();
    EXPECT_TRUE(IsWindowVisible(inner->WindowHandle()));
}
