/*
 * Follows keys from the input queue to the control, shortcut or accelerator that takes them, and
 * the focus as it moves. The tests type through the test support and compare the log, in which a
 * character that was used up on the way is simply absent. Setting up the focus writes to the log
 * too, so several tests empty it with `TakeLog` before the part they check.
 */
#include "probes.h"

namespace {

class Keyboard : public THostedTest {
protected:
    TPane* AddField(const char* name, TWinControl* parent = nullptr) {
        auto* field = Add<TPane>(name, {0, 0, 20, 20}, parent);
        field->SetTabStop(true);
        return field;
    }
};

class TAcceleratedShape : public TShape {
public:
    using TShape::TShape;

protected:
    void HandleMessage(TMessage& message) override {
        // Clicks on its accelerator as a button does. The result of 1 reports the character as
        // used, so it isn't typed into the focused field as well.
        if (message.Msg != CM_DIALOGCHAR || !IsAccel(message.CharCode(), Caption()))
            return TShape::HandleMessage(message);
        Click();
        message.Result = 1;
    }
};

}  // namespace

TEST_F(Keyboard, AKeyReachesTheFocusedControl) {
    AddField("a");
    auto* field = AddField("b");
    std::vector<std::pair<WORD, TShiftState>> keys;
    auto down = [&](TObject*, WORD& key, TShiftState shift) { keys.emplace_back(key, shift); };
    field->OnKeyDown = Bind(down);
    field->SetFocus();

    TypeText(L"xY");
    EXPECT_EQ(TakeLog(), (TLog{"b enter", "b char 120", "b char 89"}));
    // Key codes don't depend on case, so "x" arrives as 'X'. Shift is a key of its own here and
    // already counts itself as held.
    EXPECT_EQ(keys, (decltype(keys){{'X', {}}, {VK_SHIFT, ssShift}, {'Y', ssShift}}));
}

TEST_F(Keyboard, TabVisitsWhatCanBeFocusedInOrderAndTypesNothing) {
    auto* first = AddField("first");
    auto* group = Add<TPane>("group", {0, 0, 50, 50});
    AddField("inner", group);
    AddField("hidden")->Hide();
    AddField("disabled")->SetEnabled(false);
    // Moves the field between `first` and `group`. The group is no tab stop itself, but the focus
    // passes through it to `inner`, which logs an enter and an exit for both.
    AddField("early")->SetTabOrder(1);
    first->SetFocus();
    TakeLog();

    for (int tab = 0; tab < 3; ++tab) TapKey(VK_TAB);
    EXPECT_EQ(TakeLog(), (TLog{"first exit", "early enter", "early exit", "group enter", "inner enter", "inner exit",
                               "group exit", "first enter"}));
    TapKey(VK_TAB, ssShift);
    EXPECT_EQ(TakeLog(), (TLog{"first exit", "group enter", "inner enter"}));
}

TEST_F(Keyboard, AControlKeepsTheKeysItAsksFor) {
    auto* field = AddField("a");
    AddField("b");
    // A doubled ampersand stands for the character itself, so only G is an accelerator and "d" is
    // typed.
    Add<TAcceleratedShape>("button", {})->SetCaption(L"R&&D &Go");
    field->SetFocus();
    TakeLog();

    TypeText(L"dg");
    EXPECT_EQ(TakeLog(), (TLog{"a char 100", "button click"}));
    // Once the field asks for characters and tabs, a plain "g" and a tab are typed into it, while
    // Alt+G still clicks the button.
    field->DialogCode = DLGC_WANTTAB | DLGC_WANTCHARS;
    TypeText(L"g\t");
    TapKey('G', ssAlt);
    EXPECT_EQ(TakeLog(), (TLog{"a char 103", "a char 9", "button click"}));
}

TEST_F(Keyboard, AShortcutOfAParentsMenuActsAfterTheMenuIsBroughtUpToDate) {
    auto* menu = Create<TRecordingMenu>(Root.get());
    TMenuItem* paste = menu->Add(L"Paste", menu->Add(L"Edit"));
    paste->SetShortCut(ShortCut('V', ssCtrl));
    // Starts out disabled, so the shortcut can only work if `OnPopup` runs before the item is
    // judged.
    paste->SetEnabled(false);
    bool canPaste = true;
    auto update = [&](TObject*) { paste->SetEnabled(canPaste); };
    auto click = [&](TObject*) { Log.push_back("paste"); };
    menu->OnPopup = Bind(update);
    paste->OnClick = Bind(click);
    Root->SetPopupMenu(menu);
    AddField("a")->SetFocus();
    TakeLog();

    TapKey('V', ssCtrl);
    EXPECT_EQ(TakeLog(), TLog{"paste"});
    canPaste = false;
    TapKey('V', ssCtrl);
    // With the item disabled the key goes on to the field, where Ctrl+V is control character 22.
    EXPECT_EQ(TakeLog(), TLog{"a char 22"});
}

TEST_F(Keyboard, TheFocusLeavesAControlThatIsHiddenOrLosesItToTheHost) {
    auto* field = AddField("a");
    field->SetFocus();
    ::SetFocus(Host.Handle());
    field->SetFocus();
    field->Hide();
    // Focusing a hidden control does nothing, so no third "a enter" follows.
    field->SetFocus();
    EXPECT_EQ(TakeLog(), (TLog{"a enter", "a exit", "a enter", "a exit"}));
    EXPECT_TRUE(Root->Focused());
}

TEST(ShortCutText, NamesModifiersAndKeys) {
    EXPECT_EQ(ShortCutToText(ShortCut('Z', ssCtrl | ssShift)), L"Shift+Ctrl+Z");
    EXPECT_EQ(ShortCutToText(ShortCut(VK_F12, ssAlt)), L"Alt+F12");
    EXPECT_EQ(ShortCutToText(ShortCut(VK_DELETE)), L"Del");
    EXPECT_EQ(ShortCutToText(0), L"");
}
