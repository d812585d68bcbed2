// Runs Windows' own dialogs, and works them from inside their loops.
#include "forms/file_dialogs/favorites.h"
#include "forms/file_dialogs/favorites_panel.h"
#include "forms/file_dialogs/shell_dialog.h"
#include "support/scratch_folder.h"
#include "support/ui/ui_test.h"

// These two need Windows' main header before them.
#include <commctrl.h>
#include <dlgs.h>

namespace {

constexpr wchar_t kTitle[] = L"Choose a sound";
constexpr wchar_t kAdd[] = L"Add this folder to favorites";
constexpr wchar_t kRemove[] = L"Remove this folder from favorites";
// An item with a text of its own, so it counts in the indexes given to `ChooseFromMenu`.
constexpr wchar_t kSeparator[] = L"________________________";

using TTexts = std::vector<std::wstring>;

// Found by its title, which the fixture gives to both dialogs. Null while none is open.
HWND TheDialog() { return FindWindowW(nullptr, kTitle); }

/// The first window inside the dialog, at any depth, that `matches`.
HWND FindInside(std::function<bool(HWND)> matches) {
    // The callback can capture nothing, so the test and its result travel together through the one
    // `LPARAM`.
    std::pair<decltype(matches), HWND> search{std::move(matches), nullptr};
    // Call this only while the dialog is open: with a null parent, Windows goes through the
    // top-level windows instead.
    EnumChildWindows(
        TheDialog(),
        [](HWND window, LPARAM data) -> BOOL {
            auto& [test, found] = *reinterpret_cast<decltype(search)*>(data);
            if (test(window)) found = window;
            // Returning false ends the search, so a later match can't replace the first.
            return !found;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.second;
}

HWND Item(int id) {
    // `GetDlgItem` would look at direct children only, while some controls sit deeper.
    return FindInside([id](HWND window) { return GetDlgCtrlID(window) == id; });
}

TRect BoundsOf(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return AsRect(bounds);
}

// A mouse click at a screen position, so the window must be in view there.
void Click(HWND window) {
    const TRect bounds = BoundsOf(window);
    ClickAt({bounds.Left + 10, bounds.Top + 10});
}

void Choose(HWND combo, int index) {
    // Windows sends no notification for a selection made by message, so the parent is told by
    // hand, as if the user had chosen.
    SendMessageW(combo, CB_SETCURSEL, index, 0);
    for (const int code : {CBN_SELENDOK, CBN_SELCHANGE}) {
        SendMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), code), LPARAM(combo));
    }
}

// Posted, not sent, so that the step of the script returns before the dialog acts on the button
// and closes.
void Press(int button) { PostMessageW(TheDialog(), WM_COMMAND, button, 0); }

// Gives each test two folders with sounds, and an open and a save dialog with the same settings.
// The open dialog is tied to the save dialog, so a test can fill or read the favorites of one and
// work in the other. Both start in `Music` with the type Wave, unless a test changes that.
class TFileDialogTest : public TUiTest {
protected:
    TFileDialogTest() {
        Scratch.Write(L"Music\\one.wav");
        Scratch.Write(L"Music\\two.wav");
        Scratch.Write(L"Loops\\beat.wav");
        // The two pointers differ in type, so the list names their common base.
        for (TFavOpenDialog* dialog : std::initializer_list<TFavOpenDialog*>{Open.get(), Save.get()}) {
            dialog->Title = kTitle;
            dialog->Filter = L"Wave|*.wav|FLAC|*.flac";
            dialog->InitialDir = Music;
            dialog->Options |= ofNoChangeDir;
        }
        Open->SetAssociated(Save.get());
    }

    // Not before: an open dialog changes the current folder.
    ~TFileDialogTest() override {
        for (const auto& [name, picture] : Pictures) picture.Save(name);
    }

    // Keeps the picture in memory until the destructor saves it.
    void TakePicture(const char* name) { Pictures.emplace_back(name, TScreenshot(TheDialog())); }

    std::vector<std::pair<std::string, TScreenshot>> Pictures;
    // Must stand before the two paths below, which are made from it as the members are initialized
    // in this order.
    TScratchFolder Scratch;
    const std::wstring Music = Scratch.Path(L"Music");
    const std::wstring Loops = Scratch.Path(L"Loops");
    THostWindow Host;
    TOwned<TFavOpenDialog> Open = CreateOwned<TFavOpenDialog>();
    TOwned<TFavSaveDialog> Save = CreateOwned<TFavSaveDialog>();
};

// The classic style

class TClassicDialogTest : public TFileDialogTest {
protected:
    // Makes the dialogs take the classic style, whatever the system offers. The destructor undoes
    // it for the tests that follow.
    TClassicDialogTest() { VistaStyle.Replace(Bind(FNever)); }
    ~TClassicDialogTest() override { VistaStyle.Replace({}); }

private:
    // As a member it still exists when the destructor's body takes the replacement back.
    std::function<bool()> FNever = [] { return false; };
};

TEST_F(TClassicDialogTest, ThePanelAddsVisitsAndRemovesFavorites) {
    // Nothing creates this folder, so it is a favorite that leads nowhere. Choosing it must leave
    // `Music` shown, and it must be off the list at the end.
    const std::wstring gone = Scratch.Path(L"Gone");
    Save->Favorites().SetText(gone + L"\n" + Loops + L"\n" + LowerCase(Music));
    // `Execute` returns only when the dialog has closed, so the steps are set up before it, and
    // the last one must press a button that closes the dialog.
    const TScript script{[] { Click(Item(TFavoritesPanel::SetFavButton)); },
                         [&] {
                             EXPECT_FALSE(IsWindowEnabled(Item(TFavoritesPanel::SetFavButton)));
                             // Visiting favorites must not wipe what the user has typed, which a
                             // later step checks.
                             Open->SetTypedName(L"draft");
                             Choose(Item(TFavoritesPanel::FavCombo), 1);
                             EXPECT_EQ(Open->ShownFolder(), Music);
                             Click(Item(TFavoritesPanel::RemoveFavButton));
                         },
                         [] { Choose(Item(TFavoritesPanel::FavCombo), 1); },
                         [&] {
                             EXPECT_EQ(Open->ShownFolder(), Loops);
                             EXPECT_EQ(Open->TypedName(), L"draft");
                             EXPECT_TRUE(IsWindowEnabled(Item(TFavoritesPanel::SetFavButton)));
                             TakePicture("file_dialog_classic_open");
                             Press(IDCANCEL);
                         }};
    Open->FileName = L"proposed";
    EXPECT_FALSE(Open->Execute());
    // Cancelling leaves the proposed name, although "draft" was typed meanwhile.
    EXPECT_EQ(Open->FileName, L"proposed");
    // `Music` was listed in lower case and added once more, yet it appears once, spelled as the
    // folder shown.
    EXPECT_EQ(Open->Favorites().Text(), Loops + L"\r\n" + Music + L"\r\n");
    EXPECT_EQ(Save->Favorites().Text(), Open->Favorites().Text());
}

TEST_F(TClassicDialogTest, ThePanelStaysInLineAndTheNameFollowsTheType) {
    // The favorites stand below the file types with the same left and right edges, still inside
    // the dialog, and their button lines up with OK.
    const auto expectInLine = [] {
        // `cmb1` is the classic dialog's list of file types.
        const TRect types = BoundsOf(Item(cmb1));
        const TRect favorites = BoundsOf(Item(TFavoritesPanel::FavCombo));
        EXPECT_EQ(favorites.Left, types.Left);
        EXPECT_EQ(favorites.Right, types.Right);
        EXPECT_GT(favorites.Top, types.Bottom);
        EXPECT_LT(favorites.Bottom, BoundsOf(TheDialog()).Bottom);
        EXPECT_EQ(BoundsOf(Item(TFavoritesPanel::SetFavButton)).Left, BoundsOf(GetDlgItem(TheDialog(), IDOK)).Left);
    };
    const TScript script{[&] {
                             expectInLine();
                             // There are no favorites yet, so there is nothing to remove.
                             EXPECT_FALSE(IsWindowEnabled(Item(TFavoritesPanel::RemoveFavButton)));
                             // The new layout is checked in the next step, once the dialog has had
                             // time to handle the change of size.
                             SetWindowPos(TheDialog(), nullptr, 50, 50, 760, 560, SWP_NOZORDER);
                         },
                         [&] {
                             expectInLine();
                             Choose(Item(cmb1), 1);
                         },
                         [&] {
                             TakePicture("file_dialog_classic_save");
                             Press(IDOK);
                         }};
    Save->FileName = L"song.wav";
    EXPECT_TRUE(Save->Execute());
    EXPECT_EQ(Save->FileName, Music + L"\\song.flac");
    // `FilterIndex` counts from 1 and the combo box from 0, so item 1, FLAC, comes back as 2. Its
    // extension has replaced the one in "song.wav".
    EXPECT_EQ(Save->FilterIndex, 2);
}

TEST_F(TClassicDialogTest, AnswersSeveralFilesFromTheFirstFavorite) {
    // Both files are in `Music`, so they are found only if the first favorite wins over this
    // folder.
    Open->InitialDir = Loops;
    Open->Favorites().Add(Music);
    Open->SetInitDirFrom1st = true;
    Open->Options |= ofAllowMultiSelect;
    const TScript script{[&] {
        Open->SetTypedName(L"\"one.wav\" \"two.wav\"");
        Press(IDOK);
    }};
    EXPECT_TRUE(Open->Execute());
    EXPECT_EQ(Open->Files, (TTexts{Music + L"\\one.wav", Music + L"\\two.wav"}));
}

TEST_F(TClassicDialogTest, ClosingTakesTheHintDown) {
    // A menu item's own hint stands for as long as the mouse stays on the item.
    const TOwned<TWinControl> item = CreateOwned<TWinControl>();
    // Two ways to show a hint: for the application as a whole, and directly for one control.
    // Closing a dialog must clear both.
    const std::function<void()> hints[] = {[] { Application().SetHint(L"Save the palette"); },
                                           [&] { Application().DirectHint(item.get(), L"Save the palette"); }};
    for (const auto& showHint : hints) {
        showHint();
        const TScript script{[] { Press(IDCANCEL); }};
        EXPECT_FALSE(Open->Execute());
        EXPECT_EQ(Application().Hint(), L"");
    }
}

// The shell's style

class TShellDialogTest : public TFileDialogTest {
protected:
    /// Under Wine the menu hangs from a tool bar of one button.
    static void OpenMenu() {
        Click(FindInside([](HWND window) {
            wchar_t name[32]{};
            GetClassNameW(window, name, std::size(name));
            // The class is compared first, because the number of `TB_BUTTONCOUNT` means other
            // things to other kinds of window.
            return std::wstring_view(name) == TOOLBARCLASSNAMEW && SendMessageW(window, TB_BUTTONCOUNT, 0, 0) == 1;
        }));
    }

    /// Chooses the item of the open menu at `index`, which is to show these texts.
    static void ChooseFromMenu(const TTexts& expected, int index) {
        // `#32768` is the class of Windows' own menu windows, and this message asks such a window
        // for its menu.
        const auto menu = reinterpret_cast<HMENU>(SendMessageW(FindWindowW(L"#32768", nullptr), MN_GETHMENU, 0, 0));
        TTexts texts;
        for (int item = 0; item < GetMenuItemCount(menu); ++item) {
            wchar_t text[MAX_PATH]{};
            GetMenuStringW(menu, item, text, MAX_PATH, MF_BYPOSITION);
            texts.emplace_back(text);
        }
        EXPECT_EQ(texts, expected);
        RECT bounds{};
        // With no owner given, Windows takes the window of the popup menu itself, and the
        // rectangle is in screen coordinates, as the click needs.
        GetMenuItemRect(nullptr, menu, index, &bounds);
        ClickAt({bounds.left + 20, bounds.top + 5});
    }
};

// Going to a favourite cannot be seen here: Wine's dialog heeds `SetFolder` only before it shows.
TEST_F(TShellDialogTest, TheMenuRemovesAndAddsTheShownFolder) {
    Save->Favorites().SetText(LowerCase(Music) + L"\n" + Loops);
    // The dialog shows `Music`, which is a favorite, so the last item offers to remove it. Once it
    // is gone, the same place offers to add it, one index earlier. The menu writes "Music"
    // although the list has it in lower case.
    const auto remove = [] { ChooseFromMenu({L"Music", L"Loops", kSeparator, kRemove}, 3); };
    const auto add = [] { ChooseFromMenu({L"Loops", kSeparator, kAdd}, 2); };
    const TScript script{OpenMenu, remove, OpenMenu, add, [&] {
                             TakePicture("file_dialog_shell_open");
                             Press(IDCANCEL);
                         }};
    Open->FileName = Music + L"\\proposed";
    EXPECT_FALSE(Open->Execute());
    EXPECT_EQ(Open->FileName, Music + L"\\proposed");
    // The list went from both folders to `Loops` alone, and then `Music` was added behind it.
    EXPECT_EQ(Save->Favorites().Text(), Loops + L"\r\n" + Music + L"\r\n");
}

TEST_F(TShellDialogTest, ADriveRootCanBeRemoved) {
    Save->Favorites().Add(L"C:");
    // Takes the dialog to the root of the drive. The favorite has no backslash at its end, and the
    // folder shown must still be known as the same one, or the menu would offer to add it.
    Save->SetInitDirFrom1st = true;
    const TScript script{OpenMenu,
                         [] {
                             ChooseFromMenu({FavoriteText(L"C:", true), kSeparator, kRemove}, 2);
                         },
                         [] { Press(IDCANCEL); }};
    Save->Execute();
    EXPECT_EQ(Save->Favorites().Count(), 0);
}

TEST_F(TShellDialogTest, ASavedNameGetsTheExtensionOfTheType) {
    // Goes through the shell's own interface and gives no extension, so the one in the result
    // comes from the chosen type.
    const auto typeName = [&] { Save->NewDialog()->Dialog()->SetFileName(L"song"); };
    {
        const TScript script{typeName, [] { Press(IDOK); }};
        EXPECT_TRUE(Save->Execute());
        EXPECT_EQ(Save->FileName, Music + L"\\song.wav");
    }
    // Knows the list of types by its two entries, so a third type in the fixture's filter would
    // break this search.
    const auto isTypeCombo = [](HWND window) { return SendMessageW(window, CB_GETCOUNT, 0, 0) == 2; };
    // The name left by the first run, "song.wav", is proposed again, and the change of type turns
    // it into "song.flac" before OK is pressed.
    const TScript script{[&] { Choose(FindInside(isTypeCombo), 1); },
                         [&] {
                             EXPECT_EQ(Save->NewDialog()->TypedName(), L"song.flac");
                             TakePicture("file_dialog_shell_save");
                             Press(IDOK);
                         }};
    EXPECT_TRUE(Save->Execute());
    EXPECT_EQ(Save->FileName, Music + L"\\song.flac");
    EXPECT_EQ(Save->FilterIndex, 2);
}

TEST_F(TShellDialogTest, ClosingTakesTheHintDown) {
    Application().SetHint(L"Save the palette");
    const TScript script{[] { Press(IDCANCEL); }};
    EXPECT_FALSE(Save->Execute());
    EXPECT_EQ(Application().Hint(), L"");
}

TEST_F(TShellDialogTest, OpensSeveralFiles) {
    Open->Options |= ofAllowMultiSelect | ofFileMustExist;
    const TScript script{[&] {
        FILEOPENDIALOGOPTIONS options = 0;
        Open->NewDialog()->Dialog()->GetOptions(&options);
        // Compares the whole set, so an extra flag fails as well as a lost one. `FOS_NOCHANGEDIR`
        // comes from the option set in the fixture.
        EXPECT_EQ(options, DWORD(FOS_DEFAULTNOMINIMODE | FOS_NOCHANGEDIR | FOS_ALLOWMULTISELECT | FOS_FILEMUSTEXIST));
        // Several names go into one string, each in quotes, and come back as separate full paths.
        Open->NewDialog()->SetFileName(L"\"one.wav\" \"two.wav\"");
        Press(IDOK);
    }};
    EXPECT_TRUE(Open->Execute());
    EXPECT_EQ(Open->Files, (TTexts{Music + L"\\one.wav", Music + L"\\two.wav"}));
}

}  // namespace
