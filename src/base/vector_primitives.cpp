#include "base/vector_primitives.h"

#include <algorithm>
#include <string>

#include "base/fpu.h"
#include "base/shared_folder.h"
#include "base/vector_primitive_names.h"
#include "platform/core/text.h"

namespace {

/// An entry that the system calls, and so has a typed pointer.
struct TCalledEntry {
    std::string_view Name;
    void (*Store)(void* address);
};

#define CALLED_ENTRY(result, name, parameters) \
    {#name, [](void* address) { name = reinterpret_cast<decltype(name)>(address); }},
constexpr TCalledEntry kCalledEntries[] = {VECPRIMS_ENTRIES(CALLED_ENTRY)};
#undef CALLED_ENTRY

HMODULE library = nullptr;
size_t boundCalledEntries = 0;

bool BindPrimitive(std::string_view name) {
    void* address = FindVecPrim(library, std::string(name));
    if (!address) {
        OutputDebugStringW((L"IPP function not found: " + ToWide(name)).c_str());
        return false;
    }
    const auto* entry = std::ranges::find(kCalledEntries, name, &TCalledEntry::Name);
    if (entry != std::end(kCalledEntries)) {
        entry->Store(address);
        ++boundCalledEntries;
    }
    return true;
}

}  // namespace

void* FindVecPrim(HMODULE module, const std::string& name) {
    void* address = FindExport<void*>(module, name.c_str());
    return address ? address : FindExport<void*>(module, ("legacy90" + name).c_str());
}

bool BindVecPrims() {
    if (library) return true;
    library = LoadSharedDll(L"vecprims_v2.dll", true);
    if (!library) return false;

    bool foundAll = true;
    for (const std::string_view name : kVecPrimNames) foundAll &= BindPrimitive(name);
    ResetFpu();
    ApplyMxcsr();
    return foundAll;
}

void UnloadVecPrims() {
    for (const TCalledEntry& entry : kCalledEntries) entry.Store(nullptr);
    boundCalledEntries = 0;
    if (library) FreeLibrary(library);
    library = nullptr;
}

bool VecPrimsAreUsable() { return boundCalledEntries == std::size(kCalledEntries); }

HMODULE GetVecPrimsHandle() { return library; }
