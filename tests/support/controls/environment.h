// Including this starts everything up to the controls around the tests of the program.
#pragma once

#include "base/startup.h"
#include "controls/startup.h"
#include "graphics/startup.h"
#include "platform/ui/startup.h"
#include "support/startup_environment.h"

inline const auto* const kControlsEnvironment =
    StartUpForTests({kPlatformStartup, kBaseStartup, kGraphicsStartup, kControlsStartup});
