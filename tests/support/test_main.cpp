#include <gtest/gtest.h>

#ifdef _WIN32
#include <string_view>

#include "abi/win32.h"

namespace {

constexpr ATOM kDialogClass = 0x8002;

bool IsMessageBox(const CREATESTRUCTW& window) {
    const auto classAtom = reinterpret_cast<ULONG_PTR>(window.lpszClass);
    const bool isDialog =
        classAtom < MAXINTATOM ? classAtom == kDialogClass : std::wstring_view(window.lpszClass) == L"#32770";
    // A message box belongs to the system (Wine names no module for it); other dialogs, such as the file dialogs, come
    // from the modules that hold their templates.
    return isDialog && (!window.hInstance || window.hInstance == GetModuleHandleW(L"user32.dll"));
}

/// A message box that no test answers would wait for ever. It is refused, so that it answers at once without a button,
/// and the test fails.
LRESULT CALLBACK RefuseMessageBoxes(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && IsMessageBox(*reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs)) {
        ADD_FAILURE() << "A message box was about to wait for an answer that nobody gives";
        return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // A crash must end the test, not wait in a box.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    SetWindowsHookExW(WH_CBT, RefuseMessageBoxes, nullptr, GetCurrentThreadId());
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
