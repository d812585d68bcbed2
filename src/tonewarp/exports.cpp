/*
 * Opens the library to Windows and to the host: DllMain passes loading and unloading on to
 * PlugLibraryMain with the table of steps, and CreatePlugInstance makes a TTestPlug for the host
 * that asks.
 */
#include "forms/memo/memo.h"
#include "forms/overlay/wait_animation.h"
#include "plugin/library.h"
#include "tonewarp/dsp_library.h"
#include "tonewarp/editor/synth_res.h"
#include "tonewarp/test_plug.h"

namespace {

/// Those without a start begin with the first instance.
constexpr TStartupStep kSteps[] = {
    kWaitAnimationStartup, kMemoStartup, {.Stop = UnloadDspLibrary}, {.Stop = FreeSynthResModule}};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processIsEnding) {
    return PlugLibraryMain(reason, processIsEnding, kSteps);
}

ENTRY_POINT TPlumoPlug* CreatePlugInstance(TPlumoPlugHost* host, TPlugTag tag) {
    return CreateInstance<TTestPlug>(host, tag);
}
