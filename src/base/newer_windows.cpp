#include "base/newer_windows.h"

#include <vector>

namespace {

/// The table, and the system libraries that stay loaded for its sake.
class TBindings {
public:
    TBindings() {
#define BIND(name) Table.name = FindExport<decltype(Table.name)>(FLibraries.back(), #name);
        Load(L"dwmapi");
        DWMAPI_FUNCTIONS(BIND)
        Load(L"user32");
        USER32_FUNCTIONS(BIND)
        Load(L"avrt");
        AVRT_FUNCTIONS(BIND)
        Load(L"kernel32");
        KERNEL32_FUNCTIONS(BIND)
        Load(L"advapi32");
        ADVAPI32_FUNCTIONS(BIND)
        Load(L"PowrProf.dll");
        POWRPROF_FUNCTIONS(BIND)
        Load(L"SHCore.dll");
        SHCORE_FUNCTIONS(BIND)
        Load(L"shell32");
        SHELL32_FUNCTIONS(BIND)
#undef BIND
    }

    ~TBindings() {
        for (const HMODULE library : FLibraries) {
            if (library) FreeLibrary(library);
        }
    }

    TNewerWindows Table;

private:
    void Load(const wchar_t* name) {
        FLibraries.push_back(LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    }

    std::vector<HMODULE> FLibraries;
};

/// True as the transition field has always been given it: with every bit set.
constexpr BOOL AllOnesIf(bool condition) { return condition ? -1 : 0; }

}  // namespace

TNewerWindows& NewerWindows() {
    static TBindings bindings;
    return bindings.Table;
}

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
