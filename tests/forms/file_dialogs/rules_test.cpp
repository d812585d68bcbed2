/*
 * Checks the rules behind the file dialogs without opening one. `AddFavorite` is tried on plain
 * string lists, with its order, its limit and its notion of equal folders. Then two dialog objects
 * pass their favorites to each other, and a table of names goes through `ApplyFilterExt`.
 */
#include <gtest/gtest.h>

#include "forms/file_dialogs/fav_dialog.h"
#include "forms/file_dialogs/favorites.h"

namespace {

std::wstring Folder(int number) { return L"C:\\" + std::to_wstring(number); }

TEST(Favorites, TheSeventeenthDropsTheLast) {
    TStringList list;
    // Each new folder goes to the front, so 17 ends up first, 2 last, and 1 falls out.
    for (int number = 1; number <= 17; ++number) AddFavorite(list, Folder(number), true, 16);
    ASSERT_EQ(list.Count(), 16);
    EXPECT_EQ(list[0], Folder(17));
    EXPECT_EQ(list[15], Folder(2));
}

TEST(Favorites, AFolderIsListedOnce) {
    TStringList list;
    list.SetText(L"D:\nc:\\music");
    // Case and a final backslash don't make another folder: the old entry goes and the new
    // spelling moves to the front. An empty name adds nothing.
    AddFavorite(list, L"C:\\Music\\", true, 16);
    AddFavorite(list, L"", true, 16);
    EXPECT_EQ(list.Text(), L"C:\\Music\r\nD:\r\n");
}

TEST(Favorites, ALimitOfNoneKeepsNone) {
    TStringList list;
    for (const int limit : {0, -1}) AddFavorite(list, Folder(1), true, limit);
    EXPECT_EQ(list.Count(), 0);
}

TEST(Favorites, LoadingKeepsTheFirstAndReachesTheAssociate) {
    const auto dialog = CreateOwned<TFavOpenDialog>();
    auto associate = CreateOwned<TFavSaveDialog>();
    dialog->SetAssociated(associate.get());
    // Tied both ways, so passing the list on must not go round in circles.
    associate->SetAssociated(dialog.get());
    TStringList source;
    for (int number = 1; number <= 17; ++number) source.Add(Folder(number));
    dialog->SetFavorites(source);
    // The source is the dialog's own list here, which must survive being replaced by itself.
    dialog->SetFavorites(dialog->Favorites());
    // Index 16 is the seventeenth, the one that loading leaves out.
    source.Delete(16);
    EXPECT_EQ(dialog->Favorites().Text(), source.Text());
    EXPECT_EQ(associate->Favorites().Text(), source.Text());

    associate.reset();
    EXPECT_EQ(dialog->Associated(), nullptr);
    // A dialog can't be its own associate.
    dialog->SetAssociated(dialog.get());
    EXPECT_EQ(dialog->Associated(), nullptr);
}

TEST(FileExtensions, FollowTheFilter) {
    // Starts at 1 like `FilterIndex`, in the order of the filter string below.
    enum { All = 1, Wave, Flac, Several };
    enum TMode { Open, Save, Replace };
    const struct {
        int Filter;
        const wchar_t* DefaultExt;
        TMode Mode;
        const wchar_t* Typed;
        const wchar_t* Expected;
        // Typing "song.flac" under Wave moves the filter to Flac, while "take.2" has no known
        // extension and becomes "take.2.wav".
        int FilterAfter;
    } cases[] = {
        {Wave, L"", Save, L"song", L"song.wav", Wave},
        {Wave, L"", Save, L"song.WAV", L"song.WAV", Wave},
        {Wave, L"", Save, L"take.2", L"take.2.wav", Wave},
        {Wave, L"", Save, L"song.flac", L"song.flac", Flac},
        {Wave, L"", Save, L"", L"", Wave},
        {Flac, L"", Replace, L"song.wav", L"song.flac", Flac},
        {Wave, L"", Open, L"song", L"song.wav", Wave},
        {Wave, L"", Open, L"song.txt", L"song.txt", Wave},
        {All, L"", Save, L"song", L"song", All},
        {All, L"", Open, L"song", L"song", All},
        {All, L"wav", Save, L"song.txt", L"song.txt", All},
        {Several, L"wav", Save, L"song", L"song.wav", Wave},
        {Several, L"aif", Save, L"song.aif", L"song.aif", Several},
    };
    const auto dialog = CreateOwned<TFavSaveDialog>();
    dialog->Filter = L"All|*.*|Wave|*.wav|FLAC|*.flac|Audio|*.wav;*.aif";
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        dialog->FilterIndex = row.Filter;
        dialog->DefaultExt = row.DefaultExt;
        EXPECT_EQ(dialog->ApplyFilterExt(row.Typed, row.Mode == Open, row.Mode == Replace), row.Expected);
        EXPECT_EQ(dialog->FilterIndex, row.FilterAfter);
    }
}

}  // namespace
