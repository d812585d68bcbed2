#include "platform/ui/startup.h"
#include "support/startup_environment.h"

namespace {

const auto* const kEnvironment = StartUpForTests({kPlatformStartup});

}  // namespace
