#include "base/startup.h"
#include "graphics/startup.h"
#include "support/startup_environment.h"

namespace {

const auto* const kEnvironment = StartUpForTests({kBaseStartup, kGraphicsStartup});

}  // namespace
