#include "vsthost/guards/dll_guards.h"

#include <array>
#include <optional>

#include "vsthost/guards/api_hook.h"

namespace {

constexpr std::array kMessageBoxFunctions{"MessageBoxA", "MessageBoxW", "MessageBoxExA", "MessageBoxExW"};

void RemoveHandler(void* handler) { RemoveVectoredExceptionHandler(handler); }

constinit TUniqueHandle<void*, RemoveHandler> nullAccessHandler;
constinit std::optional<TApiHook> errorModeHook;
constinit std::array<std::optional<TApiHook>, kMessageBoxFunctions.size()> messageBoxHooks;

LONG CALLBACK ExitOnNullAccess(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    const ULONG_PTR accessedAddress = record.ExceptionInformation[1];
    if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && accessedAddress == 0) ExitProcess(record.ExceptionCode);
    return EXCEPTION_CONTINUE_SEARCH;
}

// On x64 it is the caller that clears the arguments away, so one function stands in whatever they are.
int WINAPI DoNothing() { return 0; }

void Silence(std::optional<TApiHook>& hook, const char* library, const char* function, HMODULE module) {
    hook.emplace(library, function, module).Hook(reinterpret_cast<void*>(DoNothing));
}

}  // namespace

void GuardErrorMode(bool withHandler) {
    SetErrorMode(GetErrorMode() | SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    if (withHandler && !nullAccessHandler) nullAccessHandler.reset(AddVectoredExceptionHandler(TRUE, ExitOnNullAccess));
}

void HookDllImports(HMODULE module, bool withMessageBoxes) {
    Silence(errorModeHook, "Kernel32.dll", "SetErrorMode", module);
    if (!withMessageBoxes) return;
    for (std::size_t i = 0; i < messageBoxHooks.size(); ++i) {
        Silence(messageBoxHooks[i], "User32.dll", kMessageBoxFunctions[i], module);
    }
}

void FreeDllHooks() {
    errorModeHook.reset();
    for (std::optional<TApiHook>& hook : messageBoxHooks) hook.reset();
}

void InstallDllGuardsIn(HMODULE module) {
    GuardErrorMode(true);
    HookDllImports(module, true);
}
