#pragma once

#include "platform/core/startup.h"

/// What the windows and menus of both plug-ins need while the library is in use.
extern const TStartupStep kFormsStartup;
