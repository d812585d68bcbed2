#include "abi/export.h"
#include "engines/chorus/chorus_plug.h"

ENTRY_POINT AEffect* VSTPluginMain(TVstDispatcher host) noexcept { return ChorusEnginePlug::create(host); }

// Older hosts ask for "main", a name that C++ keeps for itself.
ENTRY_POINT AEffect* OlderEntry(TVstDispatcher host) noexcept __asm__("main") __attribute__((alias("VSTPluginMain")));
