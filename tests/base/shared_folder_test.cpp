/*
 * Checks where the shared folder is found and how library names turn into paths. A folder counts
 * as shared when it holds the glyph library, and the search climbs from the host's folder and
 * falls back on the engine's. Some tests use scratch folders and a scratch registry, while others
 * write to fixed places on the drive or beside the test program and remove those files themselves.
 */
#include "base/shared_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <vector>

#include "base/file_tools.h"
#include "platform/core/exception.h"
#include "support/scratch_folder.h"
#include "support/scratch_registry.h"

namespace {

TEST(SharedFolder, NearestMarkerAboveTheHostWinsAndTheEngineComesLast) {
    const TScratchFolder root;
    const std::wstring host = root.Path(L"Apps\\Host\\"), engine = root.Path(L"Engine\\");
    EXPECT_THROW(FindSharedFolder(host, engine), Exception);
    // Listed from the weakest place to the strongest. Earlier markers stay, so each round shows
    // that the new folder beats all those before it; a folder itself beats its Shared subfolder.
    for (const std::wstring folder : {L"Engine\\Shared\\", L"Engine\\", L"Shared\\", L"Apps\\Shared\\", L"Apps\\",
                                      L"Apps\\Host\\Shared\\", L"Apps\\Host\\"}) {
        root.Write(folder + L"GlyphVault_x64.dll");
        EXPECT_EQ(FindSharedFolder(host, engine), root.Path(folder));
    }
}

/// Folders at fixed places on the system drive, removed again when this ends.
class TDriveFolders {
public:
    explicit TDriveFolders(std::initializer_list<const wchar_t*> tops) : FTops(tops.begin(), tops.end()) {}
    // A copy would remove the same folders a second time, perhaps while the first is still in use.
    TDriveFolders(const TDriveFolders&) = delete;
    TDriveFolders& operator=(const TDriveFolders&) = delete;
    ~TDriveFolders() {
        std::error_code ignored;
        // Removes whole trees, and ignores errors because a destructor must not throw.
        for (const std::filesystem::path& top : FTops) std::filesystem::remove_all(top, ignored);
    }

    void Write(const std::wstring& path) const {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        WriteFileBytes(path, {});
    }

private:
    std::vector<std::filesystem::path> FTops;
};

TEST(SharedFolder, HostInAppsFindsTheSharedFolderBesideItBeforeTheDriveAndTheEngine) {
    // The tests' own Wine prefix has neither; elsewhere they may be someone's, and are left alone.
    ASSERT_FALSE(std::filesystem::exists(L"C:\\Apps") || std::filesystem::exists(L"C:\\Shared"))
        << "C:\\Apps or C:\\Shared is in use";
    const TDriveFolders folders{L"C:\\Apps", L"C:\\Shared"};
    const TScratchFolder engine;
    engine.Write(L"GlyphVault_x64.dll");
    // This beats the engine's copy, and the nearer C:\Apps\Shared written later beats this one in
    // turn.
    folders.Write(L"C:\\Shared\\GlyphVault_x64.dll");
    folders.Write(L"C:\\Apps\\Host\\host.exe");
    EXPECT_EQ(FindSharedFolder(L"C:\\Apps\\Host\\", engine.Path()), L"C:\\Shared\\");
    folders.Write(L"C:\\Apps\\Shared\\GlyphVault_x64.dll");
    EXPECT_EQ(FindSharedFolder(L"C:\\Apps\\Host\\", engine.Path()), L"C:\\Apps\\Shared\\");
}

TEST(SharedFolder, LibrarySearchFolderIsTheLoadedLibrarysOwn) {
    const HMODULE video = LoadSharedDll(L"ffmpeg\\x64\\qnvideo_x64.dll", false);
    ASSERT_NE(video, nullptr);
    // The search folder set by loading remains after the library is freed, so it can still be read
    // below.
    FreeLibrary(video);
    wchar_t folder[MAX_PATH];
    // The function returns the length, which is where the terminator goes; a result of 0 gives an
    // empty text.
    folder[GetDllDirectoryW(MAX_PATH, folder)] = 0;
    EXPECT_EQ(folder, GetSharedFolder() + L"ffmpeg\\x64\\");
}

TEST(SharedFolder, CurrentDirectoryIsNeverSearched) {
    const TScratchFolder planted;
    planted.Write(L"GlyphVault_x64.dll");
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(planted.Path());
    // With neither host nor engine given, the marker in the current directory is the only
    // candidate and must not count.
    EXPECT_THROW(FindSharedFolder({}, {}), Exception);
    // A real library under a new name, so that a failed load can only come from the search and not
    // from a bad file.
    std::filesystem::copy_file(GetSharedFolder() + L"GlyphVault_x64.dll", L"planted_x64.dll");
    EXPECT_EQ(LoadSharedDll(L"planted", true), nullptr);
    // Windows does not remove a directory that is still current, so this must happen before the
    // scratch folder goes.
    std::filesystem::current_path(before);
}

TEST(SharedFolder, NamesResolveToTheirFiles) {
    // A name found nowhere comes back bare, with the suffix added once whatever its case, and
    // without its folder.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"absent", L"absent_x64.dll"},
                                                               {L"absent.dll", L"absent_x64.dll"},
                                                               {L"a.b\\ABSENT_X64.DLL", L"ABSENT_X64.DLL"}};
    for (const auto& [name, file] : cases) EXPECT_EQ(ResolveDllPath(name, true), file);
    // Without the suffix request the folder part stays, placed under the given subfolder.
    EXPECT_EQ(ResolveDllPath(L"a.b\\absent", false, L"sub"), L"sub\\a.b\\absent.dll");
    EXPECT_EQ(ResolveDllPath(L"GlyphVault.dll", true), GetHostFolder() + L"Shared\\GlyphVault_x64.dll");
    // A module already running resolves to its own full path.
    EXPECT_EQ(ResolveDllPath(L"base_tests.exe", false), GetModulePath(nullptr));
}

TEST(SharedFolder, SharedCopyOfALibraryWinsOverTheHostsCopy) {
    // The process number keeps runs side by side from touching each other's files.
    const std::wstring name = L"twice" + std::to_wstring(GetCurrentProcessId()), file = name + L"_x64.dll";
    for (const std::wstring& folder : {GetHostFolder(), GetSharedFolder()}) WriteFileBytes(folder + file, {});
    // Resolved while both copies exist, and compared only after they are removed, so a failure
    // leaves no files behind.
    const std::wstring resolved = ResolveDllPath(name, true);
    for (const std::wstring& folder : {GetHostFolder(), GetSharedFolder()}) std::filesystem::remove(folder + file);
    EXPECT_EQ(resolved, GetSharedFolder() + file);
}

TEST(SharedFolder, UsersEngineHidesTheMachinesUnlessItIsEmpty) {
    TScratchRegistry user, machine(HKEY_LOCAL_MACHINE);
    const std::wstring key = L"Software\\Quillon\\Shared\\Paths";
    EXPECT_EQ(ReadEngineLibraryPath(), L"");
    machine.Write(key, L"Morvane engine", L"C:\\All\\Engine.dll");
    // An empty value for the user counts as none, so the machine's is read.
    user.Write(key, L"Morvane engine", L"");
    // Only the folder of the registered path is used, and the file name is replaced.
    EXPECT_EQ(ReadEngineLibraryPath(), L"C:\\All\\MVEngine_x64.dll");
    // A value ending in a backslash is taken as the folder itself.
    user.Write(key, L"Morvane engine", L"D:\\Mine\\");
    EXPECT_EQ(ReadEngineLibraryPath(), L"D:\\Mine\\MVEngine_x64.dll");
}

TEST(FileTools, FoldersAreNoFilesAndUnknownOnesFallBack) {
    EXPECT_FALSE(FileExistsQuiet(GetTempFolder()));
    // An identifier that stands for no special folder yields the temporary one.
    EXPECT_EQ(GetSpecialFolder(0xFE), GetTempFolder());
}

}  // namespace
