#pragma once

#include "platform/ui/handles.h"

/// Redirects the calls that one loaded module makes to one imported function, by its import address table. The module
/// must outlive the hook, and must not be running while the hook is set or removed.
class TApiHook : TScoped {
public:
    /// A null module is the program itself.
    TApiHook(const char* library, const char* function, HMODULE module);
    ~TApiHook() { Unhook(); }

    /// False when the module does not import the function, or its table cannot be written.
    bool Hook(void* replacement);
    void Unhook();
    bool Hooked() const { return FHooked; }

private:
    bool WriteSlot(void* address);

    void* FRealAddress;
    void** FSlot;
    bool FHooked = false;
};
