// Keeps a hosted library from stopping the process with a box that nobody will answer, as during a scan. There is one
// set of guards, for the library that was guarded last. Owner's thread only.
#pragma once

#include "abi/win32.h"

/// Turns the system's error boxes off for good. `withHandler` also has an access to address 0, anywhere in the process,
/// end it with that exception's code; this lasts until our own library is unloaded.
void GuardErrorMode(bool withHandler);

/// Has the module's calls to `SetErrorMode`, and perhaps to the message boxes, answer 0 and do nothing.
void HookDllImports(HMODULE module, bool withMessageBoxes);
/// Undoes that. Call it before the module is freed.
void FreeDllHooks();

/// All of the guards.
void InstallDllGuardsIn(HMODULE module);
