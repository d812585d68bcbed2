/*
 * Lists what the base layer starts and stops, and ties it to the lifetime of one TStartupSequence.
 */
#include "base/startup.h"

#include <utility>

#include "base/animation/anim_client.h"
#include "base/display_setup.h"
#include "base/font/font_presets.h"
#include "base/fpu.h"
#include "base/newer_windows.h"
#include "base/renderer_binding.h"
#include "base/shared_timer.h"
#include "base/touch_engine.h"
#include "base/vector_primitives.h"

namespace {

// The vector-primitives library comes before the renderer factory, which is looked up through its
// handle. The lambda drops that lookup's result, so a missing factory does not count as a failure
// here. The last two entries have no start because their objects are made on first use.
constexpr TStartupStep kSteps[] = {
    {ApplyMxcsr},
    {[] { BindVecPrims(); }, UnloadVecPrims},
    {BindNewerWindows, UnbindNewerWindows},
    {[] { BindAggCreateInstance(); }, [] { AggCreateInstance = nullptr; }},
    {InitDisplayMetrics, DoneDisplayMetrics},
    {InitQuickFonts, DoneQuickFonts},
    {StartAnimation, StopAnimation},
    {nullptr, FreeSharedTimer},
    {nullptr, FreeTouchEngine},
};

// A plain pointer: in a process that ends without stopping us, no static destructor may take things apart.
TStartupSequence* running = nullptr;

}  // namespace

// The exchange clears the pointer, so stopping without a start deletes null, which does nothing.
constinit const TStartupStep kBaseStartup{[] { running = new TStartupSequence(kSteps); },
                                          [] { delete std::exchange(running, nullptr); }};
