/*
 * Checks that an open menu can end at any moment, by its owner, its host, a handler or an
 * exception, and leave no window, running animation or changed cursor behind. The tests open a
 * menu with one submenu, end it in some way and then call ExpectNothingLeft. The later ones follow
 * the flash of a chosen item, a window that outlives the menu and ends by the manual clock.
 */
#include "menu_fixture.h"
#include "platform/ui/screen.h"
#include "platform/ui/startup.h"

namespace {

class MenuLifetime : public TMenuTest {
protected:
    MenuLifetime() { Fill(); }

    // Apart from the constructor, because one test builds new menus and has to fill them again.
    void Fill() {
        Add({L"More", L"B"});
        Add({L"x"}, &Item(L"More"));
    }

    static void OpenSubmenu() {
        TapKey(VK_DOWN);
        TapKey(VK_RIGHT);
    }

    // A flash still running counts as something left, since its window is among the screen's
    // forms.
    void ExpectNothingLeft() {
        EXPECT_FALSE(IsPopupActive());
        EXPECT_TRUE(Screen().CustomForms().empty());
        EXPECT_TRUE(Clock.IsIdle());
        EXPECT_EQ(Screen().Cursor(), crDefault);
    }
};

TEST_F(MenuLifetime, EndsWithWhateverItDependsOn) {
    auto opener = CreateOwned<TComponent>();
    Menu->SetPopupComponent(opener.get());
    // Freeing the owner comes last, as it takes along the menu that the earlier rounds need.
    // Popping up a menu that is already open ends it too.
    const std::function<void()> ends[] = {
        [&] { opener.reset(); },
        [&] { SendMessageW(Host.Handle(), WM_ACTIVATEAPP, FALSE, 0); },
        [&] { PostMessageW(Host.Handle(), WM_NCMBUTTONDOWN, HTCAPTION, 0); },
        [&] { Menu->Popup(0, 0); },
        CloseApplicationWindows,
        [&] { Owner.reset(); },
    };
    for (const auto& end : ends) {
        RunMenu({OpenSubmenu, [&] { EXPECT_EQ(Menu->LevelCount(), 2); }, end, [&] { ExpectNothingLeft(); }});
    }
}

TEST_F(MenuLifetime, AnyHandlerMayFreeTheMenuOrItsItemsOrCloseItOrPopItUpAgain) {
    // The bound handlers call whatever `act` holds at that moment, so six hooks and four actions
    // combine into 24 runs.
    std::function<void()> act;
    auto plain = [&](TObject*) { act(); };
    auto withWindow = [&](TObject*, TQuickPopupMenuWindow&) { act(); };
    auto withItem = [&](TObject*, TMenuItem*) { act(); };
    const std::function<void()> hooks[] = {
        [&] { Menu->OnPopup = Bind(plain); },
        [&] { Menu->OnOpenWindow = Bind(withWindow); },
        [&] { Menu->OnSelectItem = Bind(withItem); },
        [&] { Item(L"More").OnClick = Bind(plain); },
        [&] { Menu->OnCloseWindow = Bind(withWindow); },
        [&] { Menu->OnCloseMenu = Bind(plain); },
    };
    const std::function<void()> acts[] = {[&] { Owner.reset(); }, [&] { Menu->Items()->Clear(); }, CloseActivePopup,
                                          [&] { Menu->Popup(0, 0); }};
    for (const auto& hook : hooks) {
        for (const auto& each : acts) {
            act = each;
            // The action of the previous run may have freed the menu or emptied it, so each run
            // starts with a new one.
            Owner = CreateOwned<TDataModule>();
            Menu = Create<TQuickPopupMenu>(Owner.get());
            Fill();
            hook();
            RunMenu({OpenSubmenu});
            ExpectNothingLeft();
        }
    }
}

TEST_F(MenuLifetime, AHandlerThatRaisesLeavesNothingOpen) {
    auto raise = [&](TObject*) { throw std::runtime_error("no presets"); };
    Item(L"More").OnClick = Bind(raise);
    const TScript script{OpenSubmenu};
    // The exception has to pass through the menu's loop to the caller. PopupFor is called
    // directly, since RunMenu cannot ask for a least width.
    EXPECT_THROW(Menu->PopupFor({.ScreenPoint = kPoint, .MinWidth = 300}), std::runtime_error);
    PumpMessages();
    ExpectNothingLeft();
    RunMenu({[&] { EXPECT_LT(Level(0).Width(), 300) << "the request held for that once"; }});
}

TEST_F(MenuLifetime, LeavesARequestToQuitForTheHost) {
    const TScript script{[] { PostQuitMessage(7); }};
    Menu->Popup(kPoint.X, kPoint.Y);
    // Plays the host's loop. If the menu's own loop swallowed WM_QUIT, the host would never learn
    // that it should end, nor get the exit code 7.
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT) DispatchMessageW(&msg);
    EXPECT_EQ(msg.message, UINT{WM_QUIT});
    EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(MenuLifetime, OpensNoEmptyLevel) {
    Item(L"x").Flags = qmfHideIfChild;
    RunMenu({OpenSubmenu, [&] { EXPECT_EQ(Menu->LevelCount(), 1); }});

    // As the first level the same item shows, unless its parent is disabled.
    const TScript script{[&] { TapKey('X'); }};
    Menu->PopupEx(kPoint.X, kPoint.Y, nullptr, &Item(L"More"));
    Item(L"More").SetEnabled(false);
    // Must return without opening a level: the script's one step is used up, so nothing would be
    // left to close it.
    Menu->PopupEx(kPoint.X, kPoint.Y, nullptr, &Item(L"More"));
    PumpMessages();
    EXPECT_EQ(Log, L"x;");
}

TEST_F(MenuLifetime, TheFlashOutlastsTheMenuAndEndsByItself) {
    SetComposition(true);
    TRect chosen;
    RunMenu({[&] {
        // Noted before the key is tapped, because afterwards there is no level left to ask.
        chosen = RectOf(L"B");
        TapKey('B');
    }});
    Owner.reset();
    ASSERT_EQ(Screen().CustomForms().size(), 1u);
    auto& flash = dynamic_cast<TQuickPopupMenuWindow&>(*Screen().CustomForms()[0]);
    EXPECT_EQ(flash.BoundsRect().BottomRight(), chosen.BottomRight());
    // The flash lies over this point, yet the host is found there, so the mouse goes through it.
    EXPECT_EQ(WindowFromPoint(AsPOINT(chosen.Center())), Host.Handle());
    Clock.Advance(320);
    EXPECT_NEAR(flash.GlassAlpha(), 24, 2);
    // Brings the time since the choice to 1152 in all.
    Clock.Advance(1152 - 320);
    PumpMessages();
    ExpectNothingLeft();
}

TEST_F(MenuLifetime, AnItemThatAsksNotToFlashLeavesNothingBehind) {
    SetComposition(true);
    Item(L"B").Flags = qmfNoAnim;
    RunMenu({[] { TapKey('B'); }});
    EXPECT_EQ(Log, L"B;");
    ExpectNothingLeft();
}

TEST_F(MenuLifetime, TheFlashEndsWithTheLibraryEvenAsTheMenuCloses) {
    SetComposition(true);
    bool flashed = false;
    auto unload = [&](TObject*, TQuickPopupMenuWindow& window) {
        flashed = window.IsFlashing();
        CloseApplicationWindows();
    };
    Menu->OnCloseWindow = Bind(unload);
    RunMenu({[] { TapKey('B'); }});
    // Without this check the test would pass even if no flash had begun.
    EXPECT_TRUE(flashed);
    ExpectNothingLeft();
}

}  // namespace
