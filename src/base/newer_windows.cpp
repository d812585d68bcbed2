#include "base/newer_windows.h"

#include <algorithm>
#include <utility>

namespace {

constinit TNewerWindows table;

/// The libraries that were loaded for the table: dwmapi, avrt, advapi32, PowrProf and SHCore. Those that every
/// process has are only looked up.
constexpr int kOwnLibraryCount = 5;
constinit HMODULE ownLibraries[kOwnLibraryCount] = {};

HMODULE LoadSystemLibrary(const wchar_t* name) {
    HMODULE* slot = std::ranges::find(ownLibraries, nullptr);
    return *slot = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

/// True as the transition field has always been given it: with every bit set.
constexpr BOOL AllOnesIf(bool condition) { return condition ? -1 : 0; }

}  // namespace

void BindNewerWindows() {
    UnbindNewerWindows();  // so that a second binding leaks nothing
#define BIND(name) table.name = FindExport<decltype(table.name)>(library, #name);
    HMODULE library = LoadSystemLibrary(L"dwmapi");
    DWMAPI_FUNCTIONS(BIND)
    library = GetModuleHandleW(L"user32");
    USER32_FUNCTIONS(BIND)
    library = LoadSystemLibrary(L"avrt");
    AVRT_FUNCTIONS(BIND)
    library = GetModuleHandleW(L"kernel32");
    KERNEL32_FUNCTIONS(BIND)
    library = LoadSystemLibrary(L"advapi32");
    ADVAPI32_FUNCTIONS(BIND)
    library = LoadSystemLibrary(L"PowrProf.dll");
    POWRPROF_FUNCTIONS(BIND)
    library = LoadSystemLibrary(L"SHCore.dll");
    SHCORE_FUNCTIONS(BIND)
    library = GetModuleHandleW(L"shell32");
    SHELL32_FUNCTIONS(BIND)
#undef BIND
}

void UnbindNewerWindows() {
    table = {};
    for (HMODULE& library : ownLibraries) {
        if (library) FreeLibrary(std::exchange(library, nullptr));
    }
}

TNewerWindows& NewerWindows() { return table; }

bool DwmAvailable() { return NewerWindows().DwmIsCompositionEnabled != nullptr; }

bool IsCompositionEnabled() {
    BOOL enabled = FALSE;
    return DwmAvailable() && SUCCEEDED(NewerWindows().DwmIsCompositionEnabled(&enabled)) && enabled;
}

bool EnableBlurBehindEx(HWND window, bool enable, bool transitionOnMaximized, HRGN region) {
    const auto enableBlur = NewerWindows().DwmEnableBlurBehindWindow;
    if (!enableBlur || !IsCompositionEnabled()) return false;

    DWM_BLURBEHIND blur{.dwFlags = DWM_BB_ENABLE | DWM_BB_TRANSITIONONMAXIMIZED,
                        .fEnable = enable ? TRUE : FALSE,
                        .fTransitionOnMaximized = AllOnesIf(transitionOnMaximized)};
    if (reinterpret_cast<UINT_PTR>(region) > 1) {
        blur.dwFlags |= DWM_BB_BLURREGION;
        blur.hRgnBlur = region;
    }
    return SUCCEEDED(enableBlur(window, &blur));
}

bool EnableBlurBehind(HWND window, bool enable) { return EnableBlurBehindEx(window, enable, false, nullptr); }

HRESULT GetDwmTimingInfo(HWND window, DWM_TIMING_INFO* info) {
    const auto getTiming = NewerWindows().DwmGetCompositionTimingInfo;
    return getTiming ? getTiming(window, info) : E_NOTIMPL;
}
