// Including this starts everything up to the forms around the tests of the program.
#pragma once

#include "forms/memo/memo.h"
#include "forms/startup.h"
#include "support/controls/environment.h"

inline const auto* const kFormsEnvironment = StartUpForTests({kFormsStartup, kMemoStartup});
