#include "base/shared_folder.h"

#include <gtest/gtest.h>

#include "base/file_tools.h"
#include "platform/core/exception.h"
#include "support/scratch_folder.h"
#include "support/scratch_registry.h"

namespace {

TEST(SharedFolder, NearestMarkerAboveTheHostWinsAndTheEngineComesLast) {
    const TScratchFolder root;
    const std::wstring host = root.Path(L"Apps\\Host\\"), engine = root.Path(L"Engine\\");
    EXPECT_THROW(FindSharedFolder(host, engine), Exception);
    for (const std::wstring folder : {L"Engine\\Shared\\", L"Engine\\", L"Shared\\", L"Apps\\Shared\\", L"Apps\\",
                                      L"Apps\\Host\\Shared\\", L"Apps\\Host\\"}) {
        root.Write(folder + L"GlyphVault_x64.dll");
        EXPECT_EQ(FindSharedFolder(host, engine), root.Path(folder));
    }
}

TEST(SharedFolder, CurrentDirectoryIsNeverSearched) {
    const TScratchFolder planted;
    planted.Write(L"GlyphVault_x64.dll");
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(planted.Path());
    EXPECT_THROW(FindSharedFolder({}, {}), Exception);
    std::filesystem::copy_file(GetSharedFolder() + L"GlyphVault_x64.dll", L"planted_x64.dll");
    EXPECT_EQ(LoadSharedDll(L"planted", true), nullptr);
    std::filesystem::current_path(before);
}

TEST(SharedFolder, NamesResolveToTheirFiles) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"absent", L"absent_x64.dll"},
                                                               {L"absent.dll", L"absent_x64.dll"},
                                                               {L"a.b\\ABSENT_X64.DLL", L"ABSENT_X64.DLL"}};
    for (const auto& [name, file] : cases) EXPECT_EQ(ResolveDllPath(name, true), file);
    EXPECT_EQ(ResolveDllPath(L"a.b\\absent", false, L"sub"), L"sub\\a.b\\absent.dll");
    EXPECT_EQ(ResolveDllPath(L"GlyphVault.dll", true), GetHostFolder() + L"Shared\\GlyphVault_x64.dll");
    EXPECT_EQ(ResolveDllPath(L"base_tests.exe", false), GetModulePath(nullptr));
}

TEST(SharedFolder, UsersEngineHidesTheMachinesUnlessItIsEmpty) {
    TScratchRegistry user, machine(HKEY_LOCAL_MACHINE);
    const std::wstring key = L"Software\\Quillon\\Shared\\Paths";
    EXPECT_EQ(ReadEngineLibraryPath(), L"");
    machine.Write(key, L"Morvane engine", L"C:\\All\\Engine.dll");
    user.Write(key, L"Morvane engine", L"");
    EXPECT_EQ(ReadEngineLibraryPath(), L"C:\\All\\MVEngine_x64.dll");
    user.Write(key, L"Morvane engine", L"D:\\Mine\\");
    EXPECT_EQ(ReadEngineLibraryPath(), L"D:\\Mine\\MVEngine_x64.dll");
}

TEST(FileTools, FoldersAreNoFilesAndUnknownOnesFallBack) {
    EXPECT_FALSE(FileExistsQuiet(GetTempFolder()));
    EXPECT_EQ(GetSpecialFolder(0xFE), GetTempFolder());
}

}  // namespace
