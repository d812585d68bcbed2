/*
 * Brings up the floors of the library when Windows loads it and takes them down when it is
 * unloaded. One heap object holds them, and whether it exists decides the answer to Windows.
 * CreateInstance builds on the running floors: language first, as construction may already need
 * texts, then the object, then the check that it is usable.
 */
#include "plugin/library.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "base/startup.h"
#include "base/vector_primitives.h"
#include "controls/startup.h"
#include "forms/startup.h"
#include "graphics/startup.h"
#include "platform/core/exception.h"
#include "platform/ui/startup.h"
#include "plugin/language.h"
#include "plugin/plug_helper.h"
#include "plugin/stack_trace.h"

namespace {

struct TRunningLibrary {
    explicit TRunningLibrary(std::span<const TStartupStep> productSteps) {
        // The floors above the base draw as they start. Without the means, the library loads but makes no instances.
        if (!VecPrimsAreUsable()) return;
        std::vector steps{kGraphicsStartup, kControlsStartup, kFormsStartup, kPluginStartup};
        std::ranges::copy(productSteps, std::back_inserter(steps));
        UpperFloors.emplace(steps);
    }

    // Declared first, so it is started before the constructor's body asks for the vector
    // primitives, and destroyed last, after the floors that stand on it.
    TStartupSequence LowerFloors{std::array{kPlatformStartup, kBaseStartup}};
    std::optional<TStartupSequence> UpperFloors;
};

// A plain pointer: in a process that ends without unloading us, no static destructor may take things apart.
TRunningLibrary* running = nullptr;

bool StartLibrary(std::span<const TStartupStep> productSteps) {
    try {
        // When the constructor raises, the assignment does not happen and `running` stays null,
        // which makes the load fail.
        running = new TRunningLibrary(productSteps);
    } catch (const std::exception& error) {
        OutputDebugStringA(error.what());
    }
    return running != nullptr;
}

void StartPluginFloor() {
    Exception::SetStackTracer({CaptureStack, CapturedStackText});
    StartPlugHelper();
}

}  // namespace

constinit const TStartupStep kPluginStartup{StartPluginFloor, StopPlugHelper};

BOOL PlugLibraryMain(DWORD reason, void* processIsEnding, std::span<const TStartupStep> productSteps) noexcept {
    if (reason == DLL_PROCESS_ATTACH) return StartLibrary(productSteps);
    // Windows passes null here when the library is unloaded while the process goes on. After a
    // failed load `running` is null and the delete does nothing.
    if (reason == DLL_PROCESS_DETACH && !processIsEnding) delete std::exchange(running, nullptr);
    return TRUE;
}

TPlumoPlug* CreateInstance(TPlumoPlugHost* host, TPlugTag tag, TNativePlumoPlug* (*construct)(THostLink)) noexcept {
    if (!host || !VecPrimsAreUsable()) return nullptr;
    const THostLink link(*host, tag);
    try {
        SetupInstanceLanguage(link);
        TNativePlumoPlug* plug = construct(link);
        if (plug->IsUsable()) return plug;
        // Goes the full way of an instance that the host ends, including BeforeDestruction and the
        // helper's rest.
        plug->DestroyInstance();
    } catch (...) {
        link.ReportCaughtException();
        // An object whose constructor raised never gets to DestroyInstance, so the helper is put
        // to rest here.
        PlugHelper().RestIfUnused();
    }
    return nullptr;
}
