/*
 * Checks the bar that shows a popup menu's top items side by side and opens their submenus. The
 * constructor fills the fixture's menu, mirrors it in a TNewMenu 240 wide and shows the window at
 * kPoint. Tests then click or hover over entries by index and run their steps through Run, since
 * here the bar pops the menu up and not the test. Painting is compared through rendered snapshots.
 */
#include "forms/menu/menu_bar.h"

#include "menu_fixture.h"
#include "support/controls/test_window.h"
#include "support/pictures.h"

namespace {

class MenuBar : public TMenuTest {
protected:
    MenuBar() {
        // The hidden item gets no entry, so indices 0 to 3 are File, Edit, the line and Help.
        Add({L"&File", L"Edit", L"hidden", L"-", L"Help"});
        Add({L"New", L"Open"}, &Item(L"&File"));
        Add({L"Cut", L"Copy", L"Paste"}, &Item(L"Edit"));
        Add({L"About"}, &Item(L"Help"));
        Item(L"hidden").SetVisible(false);
        Bar = Window.Add<TNewMenu>({0, 0, 240, 22}, [&](TNewMenu& bar) {
            bar.SetColor(0x6B6259);
            bar.ExtraColor = 0x40B0FF;
            bar.SetMirrorMenu(Menu);
        });
        Window.Show(kPoint);
    }

    // An entry's edges are in the bar's own coordinates. The 10 is a height inside the bar, which
    // is 22 high.
    TPoint Entry(int index) const {
        const auto& entry = Bar->Entries().at(index);
        return Bar->ClientToScreen({(entry.Left + entry.Right) / 2, 10});
    }
    // The first level's Item() is the bar item it belongs to, so its caption still has the
    // ampersand.
    std::wstring Shown() const { return IsPopupActive() ? Level(0).Item()->Caption() : L""; }

    // Unlike RunMenu, this neither pops the menu up nor closes it at the end, so the callers' last
    // step does that.
    void Run(std::initializer_list<std::function<void()>> steps) {
        const TScript script(steps);
        ASSERT_TRUE(PumpUntil([&] { return script.IsFinished(); }));
    }

    TTestWindow Window{240, 110};
    TNewMenu* Bar;
};

TEST_F(MenuBar, SharesItsWidthAmongTheVisibleItems) {
    const auto before = Bar->Entries();
    ASSERT_EQ(before.size(), 4u);
    EXPECT_EQ(before[0].Caption, L"FILE");
    EXPECT_EQ(before[3].Right, 240);
    Bar->SetWidth(280);
    // The 40 extra pixels are split among four entries, 10 each, so the right edges move by 10,
    // 20, 30 and 40.
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(Bar->Entries()[index].Right, before[index].Right + 10 * (index + 1));
}

TEST_F(MenuBar, MouseAndArrowKeysMoveBetweenItsMenus) {
    // Makes a step that first checks what the step before has led to. It captures by copy, because
    // the parameters are gone by the time it runs.
    const auto expectThen = [&](const wchar_t* shown, std::function<void()> action) {
        return [=, this] {
            EXPECT_EQ(Shown(), shown);
            action();
        };
    };
    // The arrow keys pass over the line between Edit and Help and wrap at both ends. A click on
    // the entry whose menu is open closes that menu.
    Run({[&] { ClickAt(Entry(0)); }, expectThen(L"&File", [&] { MoveMouse(Entry(1)); }),
         expectThen(L"Edit",
                    [&] {
                        EXPECT_EQ(Level(0).BoundsRect().TopLeft(), Bar->ClientToScreen({Bar->Entries()[1].Left, 21}));
                        SaveScreen(TRect::FromSize(kPoint.X, kPoint.Y, 240, 110), L"menu_bar");
                        TapKey(VK_RIGHT);
                    }),
         expectThen(L"Help", [&] { TapKey(VK_RIGHT); }), expectThen(L"&File", [&] { TapKey(VK_LEFT); }),
         expectThen(L"Help", [&] { ClickAt(At(L"About")); }), expectThen(L"", [&] { ClickAt(Entry(1)); }),
         expectThen(L"Edit", [&] { ClickAt(Entry(1)); }), expectThen(L"", CloseActivePopup)});
    EXPECT_EQ(Log, L"About;");
    EXPECT_EQ(Bar->HotIndex(), -1);
}

TEST_F(MenuBar, OpensUpwardsAndMayBeFreedWhileOpen) {
    Menu->PopupAlign = Popup_Top;
    Bar->SetStyle(TNewMenuStyle::CS_Transparent);
    Run({[&] { ClickAt(Entry(1)); },
         [&] {
             // The menu ends one pixel below the bar's top edge, so the two overlap by a row.
             EXPECT_EQ(Level(0).BoundsRect().Bottom, kPoint.Y + 1);
             const TSnapshot picture = Window.Render();
             EXPECT_EQ(picture.At(1, 20), TTestWindow::kBackground);
             EXPECT_NE(picture.At(Bar->Entries()[1].Left + 3, 20), TTestWindow::kBackground);
             SaveScreen(TRect::FromSize(kPoint.X, kPoint.Y - 90, 240, 120), L"menu_bar_transparent");
             // Frees the bar while its menu is open. That has to close the menu, so the next step
             // finds none to close.
             Free(Bar);
         },
         [&] { EXPECT_FALSE(CloseActivePopup()); }});
}

TEST_F(MenuBar, PaintsItsHotEntryAlikeInEveryStyleButTheTransparentOne) {
    const struct {
        TNewMenuStyle Style;
        const char* Name;
    } styles[] = {{TNewMenuStyle::CS_Normal, "normal"},
                  {TNewMenuStyle::CS_OwnerDraw, "owner draw"},
                  {TNewMenuStyle::CS_Sober, "sober"},
                  {TNewMenuStyle::CS_Transparent, "transparent"}};
    Bar->SetHotIndex(1);
    TContactSheet sheet(1, {240, 22});
    std::vector<TSnapshot> pictures;
    for (const auto& [style, name] : styles) {
        Bar->SetStyle(style);
        pictures.push_back(Window.Render());
        sheet.Add(name, pictures.back().DIB());
    }
    sheet.Save("menu_bar_styles");

    EXPECT_TRUE(pictures[1].Difference(pictures[0]).IsEmpty());
    EXPECT_TRUE(pictures[2].Difference(pictures[0]).IsEmpty());
    // The bar's colour has a luminance of 96: its frame is 27 darker, and a pressed entry 33.
    const int inside = Bar->Entries()[1].Left + 4;
    // In numbers: 0x6B6259 less 0x1B in every channel is 0x50473E, and less 0x21 it is 0x4A4138.
    EXPECT_EQ(pictures[0].At(0, 11), 0x50473Eu);
    EXPECT_EQ(pictures[0].At(inside, 4), 0x4A4138u);
    EXPECT_EQ(pictures[3].At(1, 11), TTestWindow::kBackground);
    EXPECT_NE(pictures[3].At(inside, 20), TTestWindow::kBackground);
}

TEST_F(MenuBar, HintsAtAnEntryAndLetsOneDragChooseFromIt) {
    Item(L"Edit").SetHint(L"short|long");
    // The handler must run before the menu opens, while there is time to change it. "late;" would
    // show that it came after.
    auto opening = [&](TObject*) { Log += IsPopupActive() ? L"late;" : L"popup;"; };
    Bar->OnPopup = Bind(opening);
    MoveMouse(Entry(1));
    EXPECT_EQ(Application().Hint(), L"long");
    EXPECT_EQ(Log, L"");

    // One press opens the menu, and releasing over Copy chooses it without a second click.
    Run({[] { PressMouse(); }, [&] { MoveMouse(At(L"Copy")); }, [] { ReleaseMouse(); }, CloseActivePopup});
    EXPECT_EQ(Log, L"popup;Copy;");
    EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
