/*
 * Checks the items of a popup menu without opening it: checks and radio groups, posted clicks,
 * separators and ownership. Most items have captions of one letter, so `Captions` can sum up a
 * state of the whole menu in one short string, in menu order.
 */
#include "probes.h"

namespace {

class Menu : public TUiTest {
protected:
    std::wstring Captions(bool (TMenuItem::*which)() const) const {
        std::wstring captions;
        // Looks at the top level only; items of submenus are left out.
        for (const TMenuItem* item : Popup->Items()->Items()) captions += (item->*which)() ? item->Caption() : L"";
        return captions;
    }

    TOwned<TRecordingMenu> Popup = CreateOwned<TRecordingMenu>();
};

}  // namespace

TEST_F(Menu, ClicksToggleChecksAndChooseOneOfEachRadioGroup) {
    const auto add = [&](const wchar_t* caption, bool radio, int group) {
        TMenuItem* item = Popup->Add(caption);
        item->SetAutoCheck(true);
        item->SetRadioItem(radio);
        item->SetGroupIndex(group);
        return item;
    };
    TMenuItem *a = add(L"a", true, 0), *b = add(L"b", true, 0), *c = add(L"c", true, 1), *box = add(L"x", false, 0);
    // Clicking `b` takes the check from `a`, and clicking it again leaves it checked. `c` is in
    // another group, and `box` shares group 0 but is no radio item, so both keep theirs.
    for (TMenuItem* item : {box, a, c, b, b}) item->Click();
    EXPECT_EQ(Captions(&TMenuItem::Checked), L"bcx");
    a->SetEnabled(false);
    for (TMenuItem* item : {box, a}) item->Click();
    EXPECT_EQ(Captions(&TMenuItem::Checked), L"bc");
}

TEST_F(Menu, APostedClickComesLaterAndNeverToAnotherItem) {
    std::wstring clicked;
    auto click = [&](TObject* sender) { clicked += static_cast<TMenuItem*>(sender)->Caption(); };
    const auto add = [&](const wchar_t* caption) {
        TMenuItem* item = Popup->Add(caption);
        item->OnClick = Bind(click);
        return item;
    };
    add(L"a")->PostClick();
    add(L"gone")->PostClick();
    // Removes "gone" while its click is still waiting. That click must vanish and not land on "b",
    // which is added right afterwards.
    Popup->Items()->Clear(1);
    add(L"b")->PostClick();
    EXPECT_EQ(clicked, L"");
    PumpMessages();
    EXPECT_EQ(clicked, L"ab");
    EXPECT_EQ(FindWindowExW(HWND_MESSAGE, nullptr, L"TUtilityWindow", nullptr), nullptr);
}

TEST_F(Menu, SpareSeparatorsGoAndComeBack) {
    for (const wchar_t caption : std::wstring(L"-a--b-c-")) Popup->Add({caption});
    TMenuItem* items = Popup->Items();
    const auto shown = [&] {
        items->RethinkLines();
        return Captions(&TMenuItem::Visible);
    };
    // Item 6 is "c". Without it the lines around it have nothing to divide, so they go too, like
    // the leading one and one of the doubled pair.
    items->Item(6)->SetVisible(false);
    EXPECT_EQ(shown(), L"a-b");
    items->Item(6)->SetVisible(true);
    EXPECT_EQ(shown(), L"a-b-c");
    Popup->SetAutoLineReduction(maManual);
    EXPECT_EQ(shown(), L"-a--b-c-");
}

TEST_F(Menu, AFreedItemLeavesItsListAndTakesItsSubmenuAlong) {
    TMenuItem* parent = Popup->Add(L"a");
    const TWatched<TMenuItem> child(Popup->Add(L"child", parent));
    Popup->Add(L"b");
    EXPECT_EQ(child->GetParentMenu(), Popup.get());
    Free(parent);
    EXPECT_FALSE(child);
    EXPECT_EQ(Captions(&TMenuItem::Visible), L"b");
}
