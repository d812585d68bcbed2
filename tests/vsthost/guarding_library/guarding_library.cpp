// Holds the guards as a shipped plug-in does, so that a test can unload them.
#include "abi/export.h"
#include "vsthost/guards/dll_guards.h"

ENTRY_POINT void GuardProcess() { GuardErrorMode(true); }
