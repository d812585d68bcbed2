#include "vsthost/guards/api_hook.h"

#include <cstddef>
#include <cstring>

namespace {

template <class T>
T* InModule(HMODULE module, DWORD offset) {
    return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(module) + offset);
}

void** FindImportSlot(HMODULE module, const char* library, void* function) {
    const auto* headers = InModule<IMAGE_NT_HEADERS>(module, InModule<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    if (imports == 0) return nullptr;
    for (const auto* import = InModule<IMAGE_IMPORT_DESCRIPTOR>(module, imports); import->Name != 0; ++import) {
        if (_stricmp(InModule<char>(module, import->Name), library) != 0) continue;
        for (void** slot = InModule<void*>(module, import->FirstThunk); *slot; ++slot) {
            if (*slot == function) return slot;
        }
    }
    return nullptr;
}

}  // namespace

TApiHook::TApiHook(const char* library, const char* function, HMODULE module)
    : FRealAddress(FindExport<void*>(GetModuleHandleA(library), function)),
      FSlot(FindImportSlot(module ? module : GetModuleHandleW(nullptr), library, FRealAddress)) {}

bool TApiHook::Hook(void* replacement) { return FHooked = FSlot && WriteSlot(replacement); }

void TApiHook::Unhook() {
    if (FHooked) WriteSlot(FRealAddress);
    FHooked = false;
}

bool TApiHook::WriteSlot(void* address) {
    DWORD protection = 0;
    // The table may share its page with code.
    if (!VirtualProtect(FSlot, sizeof *FSlot, PAGE_EXECUTE_READWRITE, &protection)) return false;
    *FSlot = address;
    VirtualProtect(FSlot, sizeof *FSlot, protection, &protection);
    return true;
}
