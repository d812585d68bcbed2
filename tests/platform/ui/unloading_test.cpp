#include "support/ui/leaks.h"
#include "support/ui/ui_test.h"

namespace {

void LoadShowAndUnload(HWND host) {
    TModuleHandle library(LoadLibraryW(L"form_fixture.dll"));
    ASSERT_TRUE(library);
    ASSERT_TRUE(FindExport<bool (*)(HWND)>(library.get(), "ShowFormIn")(host));

    const std::wstring classNames[] = {L"TUtilityWindow", L"TWinControl." + std::to_wstring(CS_DBLCLKS)};
    const HMODULE module = library.get();
    WNDCLASSW info;
    for (const auto& name : classNames) ASSERT_TRUE(GetClassInfoW(module, name.c_str(), &info)) << name;
    library.reset();
    ASSERT_EQ(GetModuleHandleW(L"form_fixture.dll"), nullptr);
    for (const auto& name : classNames) ASSERT_FALSE(GetClassInfoW(module, name.c_str(), &info)) << name;
    PumpMessages();
}

}  // namespace

TEST(Unloading, AHundredRoundsLeaveNoClassWindowOrHandleBehind) {
    const THostWindow host;
    // Windows fills caches of its own the first time.
    ASSERT_NO_FATAL_FAILURE(LoadShowAndUnload(host.Handle()));
    const int gdiObjects = CountGdiObjects();
    const int windows = CountWindows(host.Handle());
    const int kernelHandles = CountKernelHandles();
    const int slots = CountFreeThreadSlots();
    {
        const TRegionHandle extra = MakeRegion();
        ASSERT_EQ(CountGdiObjects(), gdiObjects + 1);
    }

    for (int round = 0; round < 100; ++round) ASSERT_NO_FATAL_FAILURE(LoadShowAndUnload(host.Handle()));
    EXPECT_EQ(CountGdiObjects(), gdiObjects);
    EXPECT_EQ(CountWindows(host.Handle()), windows);
    EXPECT_EQ(CountKernelHandles(), kernelHandles);
    EXPECT_EQ(CountFreeThreadSlots(), slots);
}
