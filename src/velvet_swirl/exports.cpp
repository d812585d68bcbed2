/*
 * Holds the library's two entry points: DllMain passes load and unload notices on with this
 * plugin's own stop step, and CreatePlugInstance makes a TChorusPlug.
 */
#include "plugin/library.h"
#include "velvet_swirl/chorus_plug.h"
#include "velvet_swirl/res_module.h"

namespace {

constexpr TStartupStep kOwnSteps[] = {{.Stop = FreeChorusResModule}};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processIsEnding) {
    return PlugLibraryMain(reason, processIsEnding, kOwnSteps);
}

ENTRY_POINT TPlumoPlug* CreatePlugInstance(TPlumoPlugHost* host, TPlugTag tag) {
    return CreateInstance<TChorusPlug>(host, tag);
}
