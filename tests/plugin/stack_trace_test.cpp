#include "plugin/stack_trace.h"

#include <fmt/xchar.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "abi/win32.h"

namespace {

/// Answers the address that it returns to.
[[gnu::noinline]] const void* CaptureFromMyCaller() {
    CaptureStack(__builtin_return_address(0));
    return __builtin_return_address(0);
}

[[gnu::noinline]] int CaptureAtDepth(int depth) {
    if (depth == 0) CaptureStack(nullptr);
    return depth == 0 ? 0 : 1 + CaptureAtDepth(depth - 1);
}

TEST(StackTrace, BeginsWhereItWasRaisedAndKeepsTheInnermostFrames) {
    const void* raiser = CaptureFromMyCaller();
    EXPECT_TRUE(CapturedStackText().starts_with(
        fmt::format(L"{:016X}:{:016X}: plugin_tests.exe\r", UINT_PTR(GetModuleHandleW(nullptr)), UINT_PTR(raiser))));

    CaptureAtDepth(200);
    EXPECT_EQ(std::ranges::count(CapturedStackText(), L'\r'), 128);
}

TEST(StackTrace, NamesModules) {
    EXPECT_EQ(StackLine(reinterpret_cast<void*>(0xABC)), L"0000000000000000:0000000000000ABC: \r");
    EXPECT_EQ(ModuleTag(L"C:\\Effects\\Plumo Wrapper_x64.dll"), L"EPlumo Wrapper_x64.dll");
    EXPECT_EQ(ModuleTag(L"C:\\Generators\\Routerack.dll"), L"GRouterack.dll");
    EXPECT_EQ(ModuleTag(L"C:\\Effects\\Routerack\\routerack.dll"), L"routerack.dll");
}

}  // namespace
