/*
 * Checks how a menu is filled from a list of strings and how its look is derived from colours,
 * scale and settings. The filling tests build the fixture's menu and compare it as text through
 * Outline, or look items up by caption. The look tests work on a TQuickMenuProp of their own or on
 * the shared DefaultMenuLook(), which the fixture rebuilds after each test.
 */
#include "menu_fixture.h"
#include "platform/core/string_list.h"

namespace {

std::wstring Outline(const TMenuItem& parent) {
    std::wstring text;
    for (const TMenuItem* item : parent.Items()) {
        text += (text.empty() ? L"" : L" ") + (item->IsLine() ? L"[" + item->Caption() + L"]" : item->Caption());
        if (item->Count() > 0) text += L"(" + Outline(*item) + L")";
    }
    return text;
}

using MenuBuilders = TMenuTest;

// Filling appends, so "old" stays in front. Without Flat, prefixes become submenus placed before
// the plain items. With Flat, headers and submenus alternate by depth: in A\S\T\q, A is a header,
// S a submenu and T a header inside it, which gives [-A] S(p [-T] q). Plain items then come before
// the first header.
TEST_F(MenuBuilders, SortStringsIntoFolders) {
    const struct {
        const wchar_t* Lines;
        bool Flat;
        TMenuFillOptions Options;
        const wchar_t* Expected;
    } cases[] = {
        {L"x\nA\\y\nA\\z\nB\\w", false, {}, L"old A(y z) B(w) x"},
        {L"x\nA\\y\nA\\z\nB\\w", true, {}, L"old x [-A] y z [-B] w"},
        {L"A\\y\nB\\w\nA\\z\nx", true, {}, L"old x [-A] y z [-B] w"},
        {L"A\\y\nA\\S\\p\nA\\S\\T\\q\nB\\S\\r", true, {}, L"old [-A] S(p [-T] q) y [-B] S(r)"},
        {L"A\\y\nA\\S\\p\nx\nA\\z", false, {}, L"old A(S(p) y z) x"},
        {L"-\n-Head\nPreset.dat", false, {}, L"old - -Head Preset.dat"},
        {L"-\n-Head\nv1.0\\Preset.dat", false, mfKeepLines | mfStripExtension, L"old v1.0(Preset) [-] [-Head]"},
    };
    for (const auto& [lines, flat, options, expected] : cases) {
        Menu->Items()->Clear();
        Add({L"old"});
        TStringList strings;
        strings.SetText(lines);
        FillQuickMenuFromStrings(*Menu->Items(), strings, flat, 0, {}, {}, options);
        EXPECT_EQ(Outline(*Menu->Items()), expected);
    }
}

TEST_F(MenuBuilders, InsertAnItemAtItsPlaceOrAtTheEnd) {
    Add({L"b"});
    InsertQuickMenuItem(*Menu->Items(), 0, L"a");
    InsertQuickMenuItem(*Menu->Items(), -1, L"c");
    EXPECT_EQ(Outline(*Menu->Items()), L"a b c");
    EXPECT_EQ(Item(L"a").Owner(), Menu->Items());
}

TEST_F(MenuBuilders, TagItemsAndLeaveNamesWholeWithoutASeparator) {
    TStringList strings;
    strings.Add(L"a\\b", 7);
    strings.Add(L"deFault", 9);
    std::wstring seen;
    auto created = [&](TQuickMenuItem& item, const std::wstring& text) { seen += text + std::to_wstring(item.Tag()); };

    FillQuickMenuFromStrings(*Menu->Items(), strings, false, 100, {}, Bind(created), mfTagFromObject);
    // The callback gets the whole string, not the last part of its path. The tag is the base plus
    // the number stored with the string: 100 + 7 and 100 + 9.
    EXPECT_EQ(seen, L"a\\b107deFault109");
    EXPECT_TRUE(Item(L"deFault").Default());
    EXPECT_FALSE(Item(L"b").Default());

    MenuPathSeparator = {};
    FillQuickMenuFromStrings(*Menu->Items(), strings, false, 100, {});
    // The separator is global and the fixture does not restore it, so it is put back before the
    // lookup below, which may throw.
    MenuPathSeparator = L"\\";
    EXPECT_EQ(Item(L"a\\b").Tag(), 100);
}

using MenuLook = TMenuTest;

TEST_F(MenuLook, OnlyTextShrinksBelowScaleOne) {
    TQuickMenuProp look;
    look.Assign(DefaultMenuLook());
    look.SetScale(0.5f);
    EXPECT_NEAR(look.Fonts[mfCaption].Height(), 9, 1e-4);
    EXPECT_LT(look.RowHeight, DefaultMenuLook().RowHeight);
    EXPECT_EQ(look.GutterWidth, 16);
    EXPECT_EQ(look.Border, 2);
    // Assign has to copy: scaling `look` must not reach the shared default.
    EXPECT_EQ(DefaultMenuLook().Fonts[mfCaption].Height(), 11);
}

TEST_F(MenuLook, DerivesADarkLookEvenFromWhite) {
    TQuickMenuProp look;
    look.SetMargins(2);
    look.SetColorsFromBase(0xFFFFFF, 0x102030);
    EXPECT_EQ(look.BaseColor, 0x5B5B5Bu);
    EXPECT_EQ(look.TextColor, 0xFFFFFFu);
    // The margins were set to 2 first, so zero shows that deriving the colours clears them.
    EXPECT_EQ(look.MarginLeft + look.MarginTop + look.MarginRight + look.MarginBottom, 0);
    EXPECT_EQ(look.Opacity, 236);
    look.SetColorsFromBase(0x808080, 0x102030);
    EXPECT_EQ(look.BaseColor, 0x202020u);
    look.BlendColors(128);
    EXPECT_EQ(look.TextColor, 0x585858u);
}

TEST_F(MenuLook, FollowsTheSettings) {
    SetComposition(true);
    EXPECT_EQ(PopupTransparencyMode(), TPopupTransparency::Animated);
    SetFancyAnimations(0);
    EXPECT_EQ(PopupTransparencyMode(), TPopupTransparency::None);
    EXPECT_EQ(DefaultMenuLook().MarginTop, 0);

    // A null pointer is how the table says that the system lacks this function.
    NewerWindows().DwmIsCompositionEnabled = nullptr;
    SetFancyAnimations(3);
    EXPECT_EQ(PopupTransparencyMode(), TPopupTransparency::Still);
    SetMenuTransparency(false);
    EXPECT_EQ(PopupTransparencyMode(), TPopupTransparency::None);
    // Switched back by hand, because the fixture's destructor does not reset this setting.
    SetMenuTransparency(true);

    DefaultMenuLook().TintColors(0x0000FF);
    EXPECT_GT(GetRValue(DefaultMenuLook().BaseColor), GetBValue(DefaultMenuLook().BaseColor));
    // Reporting the mouse rebuilds the shared look, which drops the tint.
    SetInputDeviceType(idtMouse);
    EXPECT_EQ(DefaultMenuLook().BaseColor, 0xC7C2B9u);
}

}  // namespace
