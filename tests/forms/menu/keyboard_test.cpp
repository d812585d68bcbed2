/*
 * Taps keys into an open menu and checks which item becomes hot or gets clicked. Most tests are
 * tables given to Check, which has After open the menu once for each row and turn the outcome into
 * a short text. The last two tests go other ways: one passes on the host's navigation codes, and
 * one offers a shortcut to a menu that is not open.
 */
#include "menu_fixture.h"

namespace {

class MenuKeyboard : public TMenuTest {
protected:
    /// Opens the menu, taps the keys, and describes what is left: "levels:hot item", or the clicks once it has closed.
    std::wstring After(const std::vector<WORD>& keys) {
        std::wstring state;
        Log.clear();
        // The state is read in a later step, by which time a click posted by the closing menu has
        // been logged.
        RunMenu({[&] { std::ranges::for_each(keys, [](WORD key) { TapKey(key); }); },
                 [&] { state = IsPopupActive() ? std::to_wstring(Menu->LevelCount()) + L":" + Hot() : Log; }});
        return state;
    }

    // Each row pops the menu up again, so no hot item carries over. An expected "" means closed
    // without a click, while "1:" means still open with nothing hot.
    void Check(std::initializer_list<std::pair<std::vector<WORD>, const wchar_t*>> cases) {
        for (const auto& [keys, expected] : cases) EXPECT_EQ(After(keys), expected) << testing::PrintToString(keys);
    }
};

TEST_F(MenuKeyboard, WalksItemsAndLevels) {
    Add({L"-Head", L"A", L"-", L"off", L"hidden", L"B", L"More"});
    Add({L"x", L"y"}, &Item(L"More"));
    Item(L"off").SetEnabled(false);
    Item(L"hidden").SetVisible(false);
    Item(L"B").Flags = qmfNoClick;
    // The header, the line, the disabled and the hidden item are passed over, which leaves A, B
    // and More as stops, and movement wraps at both ends. Opening More by key leaves nothing hot
    // in it, so one more VK_DOWN is needed to reach x.
    Check({
        {{VK_DOWN}, L"1:A"},
        {{VK_DOWN, VK_DOWN}, L"1:B"},
        {{VK_UP}, L"1:More"},
        {{VK_END, VK_DOWN}, L"1:A"},
        {{VK_UP, VK_UP, VK_HOME}, L"1:A"},
        {{VK_NEXT}, L"1:B"},
        {{VK_DOWN, VK_PRIOR}, L"1:B"},
        {{VK_END, VK_RIGHT, VK_UP}, L"2:y"},
        {{VK_END, VK_RETURN, VK_DOWN, VK_LEFT}, L"1:More"},
        {{VK_END, VK_RIGHT, VK_ESCAPE}, L"1:More"},
        {{VK_END, VK_RIGHT, VK_DOWN, VK_RETURN}, L"x;"},
        {{VK_DOWN, VK_DOWN, VK_RETURN}, L"1:B"},
        {{VK_DOWN, VK_F3}, L""},
        {{VK_END, VK_RIGHT, VK_MENU}, L""},
    });
}

TEST_F(MenuKeyboard, FindsAcceleratorsBeforeInitials) {
    Add({L"Save", L"Clo&se", L"&Copy", L"&Cut", L"Paste", L"print", L"R&B", L"2x", L"&Quit"});
    Item(L"R&B").Flags = qmfNormalCaption;
    Item(L"&Quit").SetEnabled(false);
    // S chooses "Clo&se" although "Save" comes first. Two items share the accelerator C, so it
    // just moves between them, as P does between two initials. The flag on "R&B" makes its
    // ampersand plain text, so B finds nothing.
    Check({
        {{'S'}, L"Clo&se;"},
        {{'C'}, L"1:&Copy"},
        {{'C', 'C'}, L"1:&Cut"},
        {{'P', 'P', 'P'}, L"1:Paste"},
        {{'B', 'Q'}, L"1:"},
        {{'R'}, L"R&B;"},
        {{VK_NUMPAD2}, L"2x;"},
    });
    // The last row has left "2x;" in the log.
    Log.clear();
    RunMenu({[] { TapKey('S', ssAlt); }});
    EXPECT_EQ(Log, L"Clo&se;") << "with Alt held";
}

TEST_F(MenuKeyboard, StepsBetweenColumns) {
    Add({L"a1", L"a2", L"a3", L"b1", L"b2"});
    Item(L"b1").SetBreak(mbBarBreak);
    // The second column is shorter: moving right from a3 lands on b2, its last item. Past the
    // outer columns the movement wraps, keeping the row.
    Check({
        {{VK_DOWN, VK_DOWN, VK_RIGHT}, L"1:b2"},
        {{VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT}, L"1:b2"},
        {{VK_END, VK_RIGHT}, L"1:a2"},
        {{VK_DOWN, VK_LEFT}, L"1:b1"},
    });
}

TEST_F(MenuKeyboard, TakesTheHostsNavigationCodes) {
    Add({L"A", L"B", L"C"});
    EXPECT_EQ(ForwardHostKeyToPopup(0, 1), 0);
    RunMenu({[&] {
        EXPECT_EQ(ForwardHostKeyToPopup(0, 0), 1);
        EXPECT_EQ(ForwardHostKeyToPopup(2, 1), 0);
        EXPECT_EQ(ForwardHostKeyToPopup(41, -1), 1);
        EXPECT_EQ(Hot(), L"");
        ForwardHostKeyToPopup(7, -5);
        ForwardHostKeyToPopup(13, 1);
        ForwardHostKeyToPopup(10, 1);
    }});
    EXPECT_EQ(Log, L"B;");
}

TEST_F(MenuKeyboard, ShortcutsPassTheHandlersAndMayReachHiddenItems) {
    Add({L"hidden"});
    Item(L"hidden").SetShortCut(ShortCut(VK_F5));
    Item(L"hidden").SetVisible(false);
    auto before = [&](TObject*, TWMKey&, bool&) { Log += L"before;"; };
    auto after = [&](TObject*, TWMKey&, bool&) { Log += L"after;"; };
    Menu->OnBeforeIsShortCut = Bind(before);
    Menu->OnIsShortCut = Bind(after);
    TWMKey key{WM_KEYDOWN, VK_F5};
    EXPECT_FALSE(Menu->IsShortCut(key));
    Item(L"hidden").Flags = qmfClickIfInvisible;
    EXPECT_TRUE(Menu->IsShortCut(key));
    // The first call finds no item to click and goes on to the second handler. In the second call
    // the item takes the key, so "after;" is missing.
    EXPECT_EQ(Log, L"before;after;before;hidden;");
}

}  // namespace
