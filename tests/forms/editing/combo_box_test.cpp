/*
 * Checks the combo button: how its list of items becomes a menu, how menu, wheel and mouse buttons
 * change its value, and how handlers and options shape the result. AddCombo ties OnChange to
 * Changed, which logs each reported value in Changes, and Choose plays a menu selection from
 * opening to delivery. A value counts the real items in their given order, skipping separators and
 * headers, while a place in the menu counts every entry as displayed; the tests rest on keeping
 * the two apart.
 */
#include "forms/combo_box.h"

#include "editing_test.h"
#include "forms/menu/menu_window.h"
#include "support/ui/screenshot.h"

namespace {

class ComboBox : public TEditingTest {
protected:
    TQuickCombo& AddCombo(const std::vector<std::wstring>& items, TTransBtnOptions2 options = {}) {
        return *Window.Add<TQuickCombo>({10, 10, 130, 33}, [&](TQuickCombo& it) {
            it.SetItems(items);
            it.SetOptions2(options);
            // Bound last, so that filling the list and setting the options leave no entry in
            // Changes.
            it.OnChange = Bind<&ComboBox::Changed>(this);
        });
    }

    /// Opens the menu with the mouse, and chooses the entry at that place. Answers all the captions.
    std::wstring Choose(TQuickCombo& combo, int place) {
        std::wstring captions;
        // Built before the press, because it has to run while the menu is open. The place counts
        // headers and separators too, unlike a value.
        const TScript script{[&] {
            ASSERT_TRUE(IsPopupActive());
            for (const TMenuItem* item : ActivePopup()->Items()->Items()) captions += item->Caption() + L';';
            ActivePopup()->Items()->Item(place)->PostClick();
            CloseActivePopup();
        }};
        Window.Press(combo, {5, 5});
        Window.Release();
        // PostClick merely queued the choice. Without pumping, the caller would look at Changes
        // before the click had arrived.
        PumpMessages();
        return captions;
    }

    void Changed(TObject* sender) { Changes.push_back(static_cast<TQuickCombo*>(sender)->Value()); }

    // The values in the order reported; a change made by SetValue does not appear here.
    std::vector<int> Changes;
};

TEST_F(ComboBox, ValuesSkipSeparatorsAndHeaders) {
    auto& combo = AddCombo({L"-Head", L"A\\a", L"-", L"R&B"});
    EXPECT_EQ(combo.Max(), 1);
    EXPECT_EQ(combo.Caption(), L"A\\a");
    // Place 3 in the menu is value 1, because the header and the separator have no value.
    EXPECT_EQ(Choose(combo, 3), L"-Head;A\\a;-;R&B;");
    EXPECT_EQ(Changes, std::vector{1});
    // The ampersand is doubled so that it is drawn rather than taken as a shortcut mark.
    EXPECT_EQ(combo.Caption(), L"R&&B");
}

TEST_F(ComboBox, SortingAndDroppingEmptiesKeepEachItemsValue) {
    auto& combo = AddCombo({L"c", L"", L"a", L"b"}, tbSorted | tbRemoveEmptyMenus);
    EXPECT_EQ(Choose(combo, 1), L"a;b;c;");
    // Values follow the given list, empties included: c is 0, the empty item 1, a 2 and b 3. The
    // sorted menu reads a, b, c, so place 1 is b with value 3.
    EXPECT_EQ(Changes, std::vector{3});
}

TEST_F(ComboBox, WheelFollowsTheMenuAndWraps) {
    auto& combo = AddCombo({L"c", L"-", L"a", L"b"}, tbSorted);
    // The menu order is a, b, c with the values 1, 2, 0, and the start is c. One notch down wraps
    // to a, the next goes to b, and five notches at once still move a single entry, to c. One
    // notch up returns to b.
    for (const int notches : {-1, -1, -5, 1}) Window.Wheel(combo, {5, 5}, notches);
    EXPECT_EQ(Changes, (std::vector{1, 2, 0, 2}));
    SetCapture(Window.Form().Handle());
    // The wheel message still counts as handled, but the value stays.
    EXPECT_TRUE(combo.DoMouseWheel({}, WHEEL_DELTA, {}));
    ReleaseCapture();
    EXPECT_EQ(Changes.size(), 4u) << "not while a window holds the mouse";
}

TEST_F(ComboBox, ExtraButtonsStepAndReset) {
    auto& combo = AddCombo({L"a", L"b", L"c"});
    // X2 steps back from a and wraps to c, the middle button returns to the default 0, and X1
    // steps forward to b.
    for (const TMouseButton button : {mbX2, mbMiddle, mbX1}) Window.Click(combo, {5, 5}, button);
    combo.SetDefaultValue(1);
    // The value is already at the new default of 1, so this click adds no fourth change.
    Window.Click(combo, {5, 5}, mbMiddle);
    EXPECT_EQ(Changes, (std::vector{2, 0, 1}));
}

TEST_F(ComboBox, OneItemHasNeitherArrowNorMenu) {
    auto& combo = AddCombo({L"a", L"b"});
    combo.SetValue(1);
    EXPECT_TRUE(combo.Options().Has(tbDownArrow));
    // The current item goes away, and the combo falls back to the remaining one without reporting
    // a change.
    combo.Items().Delete(1);
    EXPECT_FALSE(combo.Options().Has(tbDownArrow));
    EXPECT_EQ(combo.Caption(), L"a");
    // Throwing from the handler makes the test fail if the click opens a menu after all.
    auto refuse = [](TObject*, TQuickPopupMenuWindow&) { throw Exception("A menu opened"); };
    combo.OnOpenWindow = Bind(refuse);
    Window.Click(combo, {5, 5});

    // With no items at all, wheel and side button have nothing to step to and must leave things as
    // they are.
    combo.Items().Clear();
    Window.Wheel(combo, {5, 5}, 1);
    Window.Click(combo, {5, 5}, mbX1);
    EXPECT_EQ(combo.Caption(), L"");
    EXPECT_TRUE(Changes.empty());
}

TEST_F(ComboBox, HandlersShapeTheEntries) {
    auto& combo = AddCombo({L"b", L"a"}, tbSorted);
    combo.SetHints({L"of b"});
    auto exclaim = [](TObject*, std::wstring& caption) { caption += L'!'; };
    std::vector<std::wstring> asked;
    auto flag = [&](TObject*, int index, TCIFlags& flags) {
        asked.push_back(combo.MenuItemInProgress()->Caption());
        // The index is the item's value, not its place: 0 is b, though b comes second in the
        // sorted menu.
        flags = index == 0 ? CIChecked | CICheckable | CIBreak : CIDisabled | CIHidden;
    };
    combo.OnAddMenuItem = Bind(exclaim);
    combo.OnGetItemFlags = Bind(flag);
    const auto root = CreateOwned<TMenuItem>();
    combo.FillMenu(*root, {});
    // The captions already carry the mark, so OnAddMenuItem runs before OnGetItemFlags for an
    // entry. MenuItemInProgress points to an entry during the filling and is null afterwards.
    EXPECT_EQ(asked, (std::vector<std::wstring>{L"a!", L"b!"}));
    EXPECT_EQ(combo.MenuItemInProgress(), nullptr);

    const TMenuItem &a = *root->Item(0), &b = *root->Item(1);
    EXPECT_EQ(b.Caption(), L"b!");
    // The one hint belongs to value 0 and follows b to its sorted place.
    EXPECT_EQ(b.Hint(), L"of b");
    EXPECT_TRUE(b.Default() && b.Checked() && b.AutoCheck() && b.Break() == mbBarBreak);
    EXPECT_FALSE(a.Default() || a.Enabled() || a.Visible());

    auto number = [](TObject*, int value, std::wstring& text) { text += L" #" + std::to_wstring(value); };
    combo.OnGetText = Bind(number);
    combo.SetValue(1);
    EXPECT_EQ(combo.Caption(), L"a #1");
    // With these options the text is no longer renewed, so it keeps the former value while the
    // image index follows the new one.
    combo.SetOption(tbNoText | tbGlyphFromValue, true);
    combo.SetValue(0);
    EXPECT_EQ(combo.Caption(), L"a #1");
    EXPECT_EQ(combo.ILIndex(), 0);
    combo.SetValue(1);
    EXPECT_EQ(combo.ILIndex(), 1);
}

TEST_F(ComboBox, RightClickRenamesTheCurrentItem) {
    auto& combo = AddCombo({L"-Head", L"A", L"-", L"B"});
    combo.SetOption(tbCanEdit, true);
    combo.SetValue(1);
    auto exclaim = [](TObject*, std::wstring& name) { name += L'!'; };
    combo.OnAcceptEdit = Bind(exclaim);
    for (const WORD key : {VK_ESCAPE, VK_RETURN}) {
        // Escape has to discard the typing: had the first round been kept, the second would end in
        // "Bass!ass!" and not in "Bass!". The handler adds its mark to the name before it is
        // stored.
        const TScript script{[] { TapKey(VK_END); }, [] { TypeText(L"ass"); }, [&] { TapKey(key); }};
        Window.Click(combo, {5, 5}, mbRight);
    }
    EXPECT_EQ(combo.Items().Text(), L"-Head\r\nA\r\n-\r\nBass!\r\n");
    EXPECT_EQ(combo.Caption(), L"Bass!");
}

TEST_F(ComboBox, MayBeFreedWhileItsMenuIsOpen) {
    auto& combo = AddCombo({L"-Pitch", L"Relative", L"Absolute", L"-", L"Off"}, tbMatchFontSize);
    combo.QuickFont().SetHeight(22);
    const float formerScale = DefaultMenuLook().Scale;
    const TScript script{[&] {
        ASSERT_TRUE(IsPopupActive());
        EXPECT_EQ(ActivePopup()->Window(0)->Look.Scale, 2);
        // The click is queued first and the combo freed after it, so the click is still pending
        // when its target is gone. It must not reach Changed.
        ActivePopup()->Items()->Item(2)->PostClick();
        Free(&combo);
    }};
    Window.Press(combo, {5, 5});
    Window.Release();
    PumpMessages();
    EXPECT_TRUE(Changes.empty());
    // The combo changes the shared menu look for its own menu, and the old scale has to come back
    // even when the combo dies meanwhile.
    EXPECT_EQ(DefaultMenuLook().Scale, formerScale);
}

TEST_F(ComboBox, MenuHangsFromEitherEdgeAndIsAtLeastAsWide) {
    auto& left = AddCombo({L"-Pitch", L"Relative", L"Absolute", L"-", L"Off"});
    auto& right = *Window.Add<TQuickCombo>({300, 10, 360, 33}, [](TQuickCombo& it) {
        it.SetItems({L"Rock & roll", L"Jazz", L"Rhythm & blues"});
        it.SetOptions2(tbSorted);
        it.SetOption(tbLeftPopupAlign, true);
    });
    // This one appears in the saved picture alone; no check below uses it.
    Window.Add<TQuickCombo>({160, 10, 260, 33}, [](TQuickCombo& it) { it.SetItems({L"Only one"}); });
    Window.Render().Save(L"combo_boxes");

    for (TQuickCombo* combo : {&left, &right}) {
        TRect menu;
        const TScript script{[&] {
            ASSERT_TRUE(IsPopupActive());
            TQuickPopupMenuWindow& window = *ActivePopup()->Window(0);
            // The bounds are copied while the window exists, as it is closed before they are
            // compared.
            menu = window.BoundsRect();
            TScreenshot(window.Handle()).Save(combo == &left ? "combo_menu" : "combo_menu_leftwards");
            CloseActivePopup();
        }};
        Window.Press(*combo, {5, 5});
        Window.Release();
        PumpMessages();
        const TPoint origin = combo->ClientToScreen({0, 0});
        const TRect box = TRect::FromSize(origin.X, origin.Y, combo->Width(), combo->Height());
        EXPECT_NEAR(menu.Top, box.Bottom, 3) << "from the bottom edge, over its border";
        if (combo == &left) {
            EXPECT_EQ(menu.Left, box.Left);
            EXPECT_EQ(menu.Width(), box.Width());
        } else {
            EXPECT_EQ(menu.Right, box.Right);
            // The box is 60 wide, too narrow for its captions, so the menu grows to the left from
            // the shared right edge.
            EXPECT_GT(menu.Width(), box.Width());
        }
    }
}

}  // namespace
