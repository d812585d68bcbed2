/*
 * Starts the platform, base and graphics layers from a static initialiser, before the tests.
 */
#include "base/startup.h"
#include "graphics/startup.h"
#include "platform/ui/startup.h"
#include "support/startup_environment.h"

namespace {

const auto* const kEnvironment = StartUpForTests({kPlatformStartup, kBaseStartup, kGraphicsStartup});

}  // namespace
